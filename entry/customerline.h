#pragma once
// What the sale and bill screens share: a line sold to a customer, with the same boxes at the
// same places (date, customer name and address, the item pickers, price, quantity, total, SAVE
// and Refresh), the same load step and the same check before the sale save.

#include "entry/line.h"
#include "entry/pickers.h"
#include "entry/sale.h"
#include "frame/memobox.h"
#include "frame/screen.h"

class QLineEdit;
class QPushButton;

namespace entry {

class CustomerLineScreen : public frame::Screen {
  Q_OBJECT
 public:
  explicit CustomerLineScreen(const frame::FrameSettings& settings, QWidget* parent = nullptr);

 protected:
  // The connection, the group list and today's date.
  void load() override;
  void openAndListGroups();
  void showToday();

  // The tab order of the shared controls, with the screen's own buttons after Refresh.
  void setTabOrderWith(std::initializer_list<QWidget*> ownButtons);

  // The message of the first empty required field, shown in the status line; false when one is
  // empty.
  bool checked();
  SaleLine line() const;
  // Empties the boxes for the next line; the customer's name and address only when asked.
  void clearLine(bool customerToo);

  QPushButton* saveButton() const { return cmdSubmitEnquiry_; }
  QPushButton* refreshButton() const { return cmdRefresh_; }

 private:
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
