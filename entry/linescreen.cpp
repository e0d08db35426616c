/*
 * Builds an item line's boxes from a table of controls and then loads, checks, reads and clears
 * them by role. The constructor stores each box in the member for its role and keeps the table's
 * order for the tab order. load() opens the connection before the groups are listed. For a save,
 * checked() comes first, then itemLine() and customer() turn the boxes into values, and
 * clearLine() readies the screen for the next line.
 */
#include "entry/linescreen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "data/convert.h"
#include "entry/line.h"
#include "entry/messages.h"
#include "entry/required.h"

namespace entry {

using frame::translate;

// The table for a customer's line: role, object name, place, caption, caption position and, where
// given, a length limit. Moving an entry also moves it in the tab order.
const std::vector<LineControl>& customerLineControls() {
  using C = LineControl;
  static const std::vector<LineControl> controls = {
      {C::Date,
       "txtdate",
       {3600, 3360, 2172, 372},
       QT_TRANSLATE_NOOP("LineScreen", "Date"),
       {1560, 3480}},
      {C::Party,
       "txtcname",
       {8040, 3360, 2172, 372},
       QT_TRANSLATE_NOOP("LineScreen", "Customer Name"),
       {6000, 3480},
       40},
      {C::Address,
       "txtcaddress",
       {3600, 3960, 6615, 975},
       QT_TRANSLATE_NOOP("LineScreen", "Customer Address"),
       {1560, 4080},
       40},
      {C::Group,
       "cmbgroup",
       {3600, 5160, 2175, 315},
       QT_TRANSLATE_NOOP("LineScreen", "Item Group"),
       {1560, 5160}},
      {C::ItemName,
       "cmbitemname",
       {8040, 5160, 2175, 315},
       QT_TRANSLATE_NOOP("LineScreen", "Item 's Name"),
       {6000, 5160}},
      {C::Size,
       "cmbsize",
       {3600, 5640, 2175, 315},
       QT_TRANSLATE_NOOP("LineScreen", "Size"),
       {1560, 5640}},
      {C::Price,
       "txtprice",
       {8040, 5640, 2172, 372},
       QT_TRANSLATE_NOOP("LineScreen", "Price"),
       {6000, 5520},
       6},
      {C::Qty,
       "txtqty",
       {3600, 6120, 2172, 372},
       QT_TRANSLATE_NOOP("LineScreen", "Quantity"),
       {1560, 6120},
       6},
      {C::Total,
       "txttamount",
       {8040, 6120, 2172, 372},
       QT_TRANSLATE_NOOP("LineScreen", "Total Amount"),
       {6000, 6000}},
  };
  return controls;
}

LineScreen::LineScreen(const frame::FrameSettings& settings,
                       const std::vector<LineControl>& controls, QWidget* parent)
    : Screen(settings, parent), pickers_(*this) {
  QComboBox* pickers[3] = {};
  for (const LineControl& control : controls) {
    const QString name = QString::fromLatin1(control.name);
    QWidget* widget = nullptr;
    switch (control.role) {
      case LineControl::Address:
        widget = address_ = addMemoBox(name, control.place, control.maxLength);
        break;
      case LineControl::Group:
      case LineControl::ItemName:
      case LineControl::Size:
        // Turns the role into an index from 0: Group gives 0, ItemName 1 and Size 2, the order in
        // which attach() takes them below. The three roles must stay next to each other in the
        // enum.
        widget = pickers[control.role - LineControl::Group] = addComboBox(name, control.place);
        break;
      default: {
        QLineEdit* box =
            addTextBox(name, control.place, control.maxLength, control.role == LineControl::Date);
        // Indexed by the role's value: 0 is the date, 1 the party, 6 the price, 7 the quantity and
        // 8 the total. The null places are the roles with cases of their own above; a new role
        // that ends up here needs its own entry.
        QLineEdit** role[] = {&txtdate_, &party_,    nullptr,  nullptr,     nullptr,
                              nullptr,   &txtprice_, &txtqty_, &txttamount_};
        *role[control.role] = box;
        widget = box;
      }
    }
    addCaption(translate("LineScreen", control.caption), control.captionAt.x(),
               control.captionAt.y(), widget);
    declared_.push_back(widget);
  }
  cmdSubmitEnquiry_ = addButton(QStringLiteral("cmdSubmitEnquiry"), translate("LineScreen", "SAVE"),
                                QRect(6480, 6720, 2052, 372));
  cmdRefresh_ = addButton(QStringLiteral("cmdRefresh"), translate("LineScreen", "Refresh"),
                          QRect(8520, 6720, 2052, 372));

  // The calls below use members filled by the loop, so a table must name the party, the three
  // pickers, price, quantity and total.
  setActivationFocus(party_);
  pickers_.attach(pickers[0], pickers[1], pickers[2]);
  attachTotal(*this, txtprice_, txtqty_, txttamount_);
}

void LineScreen::setTabOrderWith(std::initializer_list<QWidget*> ownButtons) {
  std::vector<QWidget*> order = declared_;
  order.push_back(cmdSubmitEnquiry_);
  order.push_back(cmdRefresh_);
  order.insert(order.end(), ownButtons.begin(), ownButtons.end());
  order.push_back(escapeButton());
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void LineScreen::load() {
  openAndListGroups();
  showToday();
}

void LineScreen::openAndListGroups() {
  openConnection();
  pickers_.fillGroups();
}

void LineScreen::showToday() {
  const QString today = data::todayText();
  // setText() drops the selection and the undo history even for an equal text, so the box is
  // touched only when the date differs.
  if (txtdate_->text() != today) txtdate_->setText(today);
}

bool LineScreen::checked() {
  // Neither the date nor the address is asked for, so a line without an address passes.
  return allFilled(*this, {
                              {pickers_.itemName()->currentText(), msg::kName},
                              {pickers_.group()->currentText(), msg::kAddress},
                              {pickers_.size()->currentText(), msg::kQualification},
                              {txtprice_->text(), msg::kCourseId},
                              {party_->text(), msg::kAge},
                              {txttamount_->text(), msg::kCounceller},
                              {txtqty_->text(), msg::kQuantity},
                          });
}

data::ItemLine LineScreen::itemLine() const {
  const data::items::ItemKey item = pickers_.key();
  // The size goes out twice, as text inside the key and as a number. A text without a number
  // counts as 0, and a number too large for a double throws.
  return {txtdate_->text(),
          item,
          data::checkedNumberFromText(item.size),
          data::checkedNumberFromText(txtprice_->text()),
          data::checkedNumberFromText(txtqty_->text()),
          data::checkedNumberFromText(txttamount_->text())};
}

QString LineScreen::party() const {
  return party_->text();
}

data::Customer LineScreen::customer() const {
  // A table without an address box leaves nothing to read, and the customer then gets an empty
  // address.
  return {party_->text(), address_ ? address_->text() : QString()};
}

void LineScreen::clearLine(bool partyToo) {
  showToday();
  if (partyToo) {
    party_->clear();
    if (address_) address_->clear();
  }
  pickers_.clearTexts();
  for (QLineEdit* box : {txtprice_, txtqty_, txttamount_}) box->clear();
  party_->setFocus();
}

}  // namespace entry
