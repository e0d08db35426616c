#pragma once
// Sale entry: records one sale to a customer and lowers the item's stock, refusing a sale that
// would leave no stock.

#include "entry/customerline.h"

namespace entry {

class Saleentry : public CustomerLineScreen {
  Q_OBJECT
 public:
  explicit Saleentry(QWidget* parent = nullptr);

 private:
  void save();
  void reset();
};

}  // namespace entry
