#pragma once
// Bill entry: makes a customer bill one line at a time. Each saved line is a sale that lowers the
// item's stock and is also a line of the table Bill, which the printed bill lists. Opening the
// screen starts a new, empty bill.

#include "entry/line.h"
#include "entry/pickers.h"
#include "entry/sale.h"
#include "frame/memobox.h"
#include "frame/screen.h"

class QLineEdit;
class QPushButton;

namespace entry {

class Billentry : public frame::Screen {
  Q_OBJECT
 public:
  explicit Billentry(QWidget* parent = nullptr);

 protected:
  void load() override;

 private:
  void save();
  void refresh();
  void printBill();
  SaleLine line() const;

  QLineEdit* txtdate_;
  QLineEdit* txtcname_;
  frame::MemoBox* txtcaddress_;
  QLineEdit* txtprice_;
  QLineEdit* txtqty_;
  QLineEdit* txttamount_;
  QPushButton* cmdSubmitEnquiry_;
  QPushButton* cmdRefresh_;
  QPushButton* command2_;
  Pickers pickers_;
  LineBoxes boxes_;
};

}  // namespace entry
