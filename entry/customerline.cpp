/*
 * Lays out the controls of a line sold to a customer and gives a derived screen the steps around
 * its save. load() opens the connection before the group list is filled. For a save, checked()
 * tests the boxes, line() then collects their contents without converting the numbers, and
 * clearLine() empties them afterwards. The check and the total box work on the same set of
 * pointers, boxes_.
 */
#include "entry/customerline.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "data/convert.h"

namespace entry {

CustomerLineScreen::CustomerLineScreen(const frame::FrameSettings& settings, QWidget* parent)
    : Screen(settings, parent), pickers_(*this) {
  txtdate_ = addTextBox("txtdate", QRect(3600, 3360, 2172, 372), 0, true);
  addCaption("Date", 1560, 3480, txtdate_);
  txtcname_ = addTextBox("txtcname", QRect(8040, 3360, 2172, 372), 40);
  addCaption("Customer Name", 6000, 3480, txtcname_);
  txtcaddress_ = addMemoBox("txtcaddress", QRect(3600, 3960, 6615, 975), 40);
  addCaption("Customer Address", 1560, 4080, txtcaddress_);
  QComboBox* cmbgroup = addComboBox("cmbgroup", QRect(3600, 5160, 2175, 315));
  addCaption("Item Group", 1560, 5160, cmbgroup);
  QComboBox* cmbitemname = addComboBox("cmbitemname", QRect(8040, 5160, 2175, 315));
  addCaption("Item 's Name", 6000, 5160, cmbitemname);
  QComboBox* cmbsize = addComboBox("cmbsize", QRect(3600, 5640, 2175, 315));
  addCaption("Size", 1560, 5640, cmbsize);
  txtprice_ = addTextBox("txtprice", QRect(8040, 5640, 2172, 372), 6);
  addCaption("Price", 6000, 5520, txtprice_);
  txtqty_ = addTextBox("txtqty", QRect(3600, 6120, 2172, 372), 6);
  addCaption("Quantity", 1560, 6120, txtqty_);
  txttamount_ = addTextBox("txttamount", QRect(8040, 6120, 2172, 372));
  addCaption("Total Amount", 6000, 6000, txttamount_);
  cmdSubmitEnquiry_ = addButton("cmdSubmitEnquiry", "SAVE", QRect(6480, 6720, 2052, 372));
  cmdRefresh_ = addButton("cmdRefresh", "Refresh", QRect(8520, 6720, 2052, 372));

  setActivationFocus(txtcname_);
  pickers_.attach(cmbgroup, cmbitemname, cmbsize);
  // Copies the pointers, so it comes after the boxes are made and before attachTotal(). The date
  // and the address are left out, so checked() lets an empty address through.
  boxes_ = {&pickers_, txtcname_, txtprice_, txtqty_, txttamount_};
  attachTotal(*this, boxes_);
}

void CustomerLineScreen::setTabOrderWith(std::initializer_list<QWidget*> ownButtons) {
  std::vector<QWidget*> order = {
      txtdate_,  txtcname_, txtcaddress_, pickers_.group(),  pickers_.itemName(), pickers_.size(),
      txtprice_, txtqty_,   txttamount_,  cmdSubmitEnquiry_, cmdRefresh_};
  order.insert(order.end(), ownButtons.begin(), ownButtons.end());
  order.push_back(escapeButton());
  // Links each control to the one before it; starting at 1 gives the first pair, date and customer
  // name.
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void CustomerLineScreen::load() {
  openAndListGroups();
  showToday();
}

void CustomerLineScreen::openAndListGroups() {
  openConnection();
  pickers_.fillGroups();
}

void CustomerLineScreen::showToday() {
  txtdate_->setText(data::todayText());
}

bool CustomerLineScreen::checked() {
  // firstMissing() gives an empty text when nothing is missing; the status line is then left as it
  // was.
  const QString missing = firstMissing(boxes_);
  if (!missing.isEmpty()) setStatus(missing);
  return missing.isEmpty();
}

SaleLine CustomerLineScreen::line() const {
  return {txtdate_->text(),  txtcname_->text(), txtcaddress_->text(), pickers_.key(),
          txtprice_->text(), txtqty_->text(),   txttamount_->text()};
}

void CustomerLineScreen::clearLine(bool customerToo) {
  // The date is renewed with each line, so a screen left open past midnight does not keep
  // yesterday's.
  showToday();
  if (customerToo) {
    txtcname_->clear();
    txtcaddress_->clear();
  }
  pickers_.clearTexts();
  for (QLineEdit* box : {txtprice_, txtqty_, txttamount_}) box->clear();
  txtcname_->setFocus();
}

}  // namespace entry
