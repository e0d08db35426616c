#pragma once
// Sale entry: records one sale to a customer and lowers the item's stock, refusing a sale that
// would leave no stock.

#include "entry/line.h"
#include "entry/pickers.h"
#include "entry/sale.h"
#include "frame/memobox.h"
#include "frame/screen.h"

class QLineEdit;
class QPushButton;

namespace entry {

class Saleentry : public frame::Screen {
  Q_OBJECT
 public:
  explicit Saleentry(QWidget* parent = nullptr);

 protected:
  void load() override;

 private:
  void save();
  void reset();
  SaleLine line() const;

  QLineEdit* txtdate_;
  QLineEdit* txtcname_;
  frame::MemoBox* txtcaddress_;
  QLineEdit* txtprice_;
  QLineEdit* txtqty_;
  QLineEdit* txttamount_;
  QPushButton* cmdSubmitEnquiry_;
  QPushButton* cmdRefresh_;
  Pickers pickers_;
  LineBoxes boxes_;
};

}  // namespace entry
