#pragma once
// The details menu ViewAllDetails: five entries to the list screens; Escape closes it.

#include "app/menu.h"

namespace app {

class ViewAllDetails : public Menu {
  Q_OBJECT
 public:
  ViewAllDetails();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace app
