/*
 * Collects the texts of a new item and stores them under a serial number that the screen proposes.
 * load() opens the connection and shows the first proposal; save() checks the boxes and hands that
 * number to store(), which either commits the item and returns the next proposal or puts another
 * free number in the box and returns nothing. The boxes are emptied only after a commit, so a
 * refused save can be repeated without typing again.
 */
#include "entry/itementry.h"

#include <QLineEdit>
#include <QPushButton>

#include "data/store/items.h"
#include "entry/messages.h"
#include "entry/required.h"
#include "frame/screennames.h"

namespace entry {

using frame::translate;

namespace {

frame::FrameSettings itemFrame() {
  frame::FrameSettings settings;
  settings.name = frame::screen::kItementry;
  settings.layout = frame::Layout::Entry;
  settings.title = QStringLiteral(QT_TRANSLATE_NOOP("Itementry", "ITEM MASTER"));
  settings.titleTwips = QRect(4695, 1440, 2730, 450);
  settings.titleBoxTwips = QRect(4200, 1440, 3735, 495);
  return settings;
}

}  // namespace

Itementry::Itementry(QWidget* parent) : Screen(itemFrame(), parent) {
  txtSerialNo_ = addTextBox(QStringLiteral("txtSerialNo"), QRect(3600, 3360, 2172, 372), 0, true);
  addCaption(translate("Itementry", "Serial Number"), 1560, 3480, txtSerialNo_);
  txtitemname_ = addTextBox(QStringLiteral("txtitemname"), QRect(8040, 3360, 2172, 372), 40);
  addCaption(translate("Itementry", "Item's Name"), 6000, 3480, txtitemname_);
  txtCodeNo_ = addTextBox(QStringLiteral("txtCodeNo"), QRect(3600, 3840, 2172, 372));
  addCaption(translate("Itementry", "Code No."), 1560, 3960, txtCodeNo_);
  txtGroupname_ = addTextBox(QStringLiteral("txtGroupname"), QRect(8040, 3840, 2172, 372), 40);
  addCaption(translate("Itementry", "Group 's Name"), 6000, 3960, txtGroupname_);
  txtSize_ = addTextBox(QStringLiteral("txtSize"), QRect(3600, 4320, 2172, 372), 30);
  addCaption(translate("Itementry", "Size"), 1560, 4320, txtSize_);
  txtwhitestd_ = addTextBox(QStringLiteral("txtwhitestd"), QRect(8040, 4320, 2172, 372), 3);
  addCaption(translate("Itementry", "White Std."), 6000, 4320, txtwhitestd_);
  txtredstd_ = addTextBox(QStringLiteral("txtredstd"), QRect(3600, 4800, 2172, 372), 3);
  addCaption(translate("Itementry", "R. Colour Std."), 1560, 4800, txtredstd_);
  txtspstd_ = addTextBox(QStringLiteral("txtspstd"), QRect(8040, 4800, 2172, 372), 3);
  addCaption(translate("Itementry", "S.P. Colour Std."), 6000, 4800, txtspstd_);
  txtdeluxstd_ = addTextBox(QStringLiteral("txtdeluxstd"), QRect(3600, 5280, 2172, 372), 3);
  addCaption(translate("Itementry", "Delux Colour Std."), 1560, 5280, txtdeluxstd_);
  txtqty_ = addTextBox(QStringLiteral("txtqty"), QRect(8040, 5280, 2172, 372));
  addCaption(translate("Itementry", "Quantity"), 6000, 5400, txtqty_);
  cmdSubmitEnquiry_ = addButton(QStringLiteral("cmdSubmitEnquiry"), translate("Itementry", "SAVE"),
                                QRect(6480, 6720, 2052, 372));
  cmdRefresh_ = addButton(QStringLiteral("cmdRefresh"), translate("Itementry", "Refresh"),
                          QRect(8520, 6720, 2052, 372));

  // The order follows the boxes row by row, left to right, not the order of the texts in save().
  setTabOrder({txtSerialNo_, txtitemname_, txtCodeNo_, txtGroupname_, txtSize_, txtwhitestd_,
               txtredstd_, txtspstd_, txtdeluxstd_, txtqty_, cmdSubmitEnquiry_, cmdRefresh_,
               escapeButton()});

  setHint(txtitemname_, translate("Itementry", "Please Enter the Item Name"));
  setHint(txtCodeNo_, translate("Itementry", "Please Enter the Item Code No"));
  setHint(txtGroupname_, translate("Itementry", "Please Enter the Item Group"));
  setHint(txtSize_, translate("Itementry", "Please Enter the Item Size for exp. 18''X12''"));
  setHint(txtwhitestd_, translate("Itementry", "Please Enter the Item's White Colour Standred "));
  setHint(txtredstd_, translate("Itementry", "Please Enter the Item's Red Colour Standred "));
  setHint(txtspstd_, translate("Itementry", "Please Enter the Item's S.P. Colour Standred "));
  setHint(txtdeluxstd_, translate("Itementry", "Please Enter the Item's Delux Colour Standred "));
  setHint(txtqty_, msg::shown(msg::kQuantityHint));
  // The serial number comes first in the tab order but already holds a proposal, so typing starts
  // at the name.
  setActivationFocus(txtitemname_);

  connect(cmdSubmitEnquiry_, &QPushButton::clicked, this, [this] { run([this] { save(); }); });
  connect(cmdRefresh_, &QPushButton::clicked, this, [this] { run([this] { refresh(); }); });
}

void Itementry::load() {
  openConnection();
  // Read through the connection, so openConnection() must come first. The number is only shown,
  // not reserved: store() looks at it again.
  txtSerialNo_->setText(data::items::serialToGive(connection()));
}

void Itementry::save() {
  // The serial number is not among the texts asked for, as the screen fills it itself.
  if (!allFilled(*this, {
                            {txtitemname_->text(), msg::kName},
                            {txtGroupname_->text(), msg::kAddress},
                            {txtSize_->text(), msg::kQualification},
                            {txtCodeNo_->text(), msg::kCourseId},
                            {txtwhitestd_->text(), msg::kAge},
                            {txtredstd_->text(), msg::kCourseDescription},
                            {txtspstd_->text(), msg::kCounceller},
                            {txtdeluxstd_->text(), msg::kFees},
                            {txtqty_->text(), msg::kQuantity},
                        }))
    return;

  const std::optional<QString> next = store(txtSerialNo_->text());
  // Without a value nothing was stored, and store() has already shown the new number and its
  // message, so the boxes and the status line are left alone.
  if (!next) return;
  emptyBoxes();
  txtSerialNo_->setText(*next);
  reset(*next);
  // Has to follow reset(), which puts the focus in the item's name: after a save the focus ends in
  // the serial number box, after Refresh in the name.
  txtSerialNo_->setFocus();
  setStatus(msg::shown(msg::kSubmitted));
}

// The serial number is checked inside the save, so that another program's item that took the
// proposal meanwhile is seen, and the unique index refuses it to the second of two programs that
// give it out at the same moment; the user then saves again with the next free number.
std::optional<QString> Itementry::store(const QString& proposed) {
  try {
    data::Transaction transaction(connection());
    const data::items::SerialNumbers serials(connection());
    // While 12 is free, toGive() gives 12 back for 12 and the save goes on. If it gives 13
    // instead, 13 is offered and the function returns before add(), with the transaction
    // uncommitted.
    if (const QString free = serials.toGive(proposed); free != proposed) {
      offer(proposed, free);
      return std::nullopt;
    }
    // Every text goes to the engine as typed; it converts the number columns and refuses a text
    // that is no number, and the typed texts then stay in the boxes.
    data::items::add(connection(),
                     {proposed, txtitemname_->text(), txtGroupname_->text(), txtCodeNo_->text(),
                      txtSize_->text(), txtwhitestd_->text(), txtredstd_->text(), txtspstd_->text(),
                      txtdeluxstd_->text(), txtqty_->text()});
    transaction.commit();
    // A value is returned only after the commit, so to save() it means that the item is stored.
    return serials.after(proposed);
  } catch (const data::EngineError& error) {
    // Only a duplicate is handled here; other engine errors, such as a text that is no number, go
    // on to the caller, and save() is left before it empties the boxes.
    if (error.number() != data::err::Duplicate) throw;
  }
  // The transaction and serials of the try block are gone by now, so the free number is looked up
  // with a new SerialNumbers.
  offer(proposed, data::items::SerialNumbers(connection()).toGive(proposed));
  return std::nullopt;
}

// Changes the number and the status line only; the other boxes keep their texts for the next SAVE.
void Itementry::offer(const QString& taken, const QString& free) {
  txtSerialNo_->setText(free);
  setStatus(msg::serialTaken(taken, free));
}

void Itementry::refresh() {
  reset(data::items::serialToGive(connection()));
}

void Itementry::reset(const QString& proposal) {
  // Must come before the proposal is set, as it clears the serial number box too.
  emptyBoxes();
  txtSerialNo_->setText(proposal);
  txtitemname_->setFocus();
}

void Itementry::emptyBoxes() {
  for (QLineEdit* box : {txtSerialNo_, txtitemname_, txtGroupname_, txtCodeNo_, txtSize_,
                         txtwhitestd_, txtredstd_, txtspstd_, txtdeluxstd_, txtqty_})
    box->clear();
}

}  // namespace entry
