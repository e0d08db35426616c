#pragma once
// Sale entry: records one sale to a customer and lowers the item's stock, refusing a sale that
// would leave no stock.

#include "entry/linescreen.h"

namespace entry {

class Saleentry : public LineScreen {
  Q_OBJECT
 public:
  explicit Saleentry(QWidget* parent = nullptr);

 private:
  void save();
  void reset();
};

}  // namespace entry
