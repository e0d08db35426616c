#pragma once
// Purchase entry: records one purchase from a dealer and raises the item's stock.

#include "entry/linescreen.h"

namespace entry {

class Purchaseentry : public LineScreen {
  Q_OBJECT
 public:
  explicit Purchaseentry(QWidget* parent = nullptr);

 private:
  void save();
  void reset();
};

}  // namespace entry
