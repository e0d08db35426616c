#pragma once
// Saledetails, "Sale Master Details": the sales one at a time in order of sale date, with the
// grand total of all sales.

#include "browse/browser.h"

class QLineEdit;

namespace browse {

class Saledetails : public Browser {
  Q_OBJECT
 public:
  explicit Saledetails(QWidget* parent = nullptr);

 protected:
  void dataOpened() override;

 private:
  QLineEdit* txtgtotal_ = nullptr;
};

}  // namespace browse
