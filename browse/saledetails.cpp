/*
 * Sets up the browser screen for sales from two settings objects and a table of record boxes, and
 * adds a grand total field of its own. The constructor hands the settings to Browser, creates the
 * boxes, then refers to them by name for tab order and focus. The total is filled in later, in
 * dataOpened.
 */
#include "browse/saledetails.h"

#include <QLineEdit>

#include "browse/grandtotal.h"
#include "data/store/lines.h"
#include "frame/screennames.h"

namespace browse {

using frame::translate;

namespace {

frame::FrameSettings frameSettings() {
  frame::FrameSettings settings;
  settings.name = frame::screen::kSaledetails;
  settings.layout = frame::Layout::List;
  settings.standing = data::till::Standing::NeedsServer;
  // The title is only marked for translation here and holds the English text, whereas the captions
  // the constructor adds itself go through translate at once.
  settings.title = QStringLiteral(QT_TRANSLATE_NOOP("Saledetails", "Sale Master Details"));
  settings.titleTwips = QRect(4500, 2040, 3570, 450);
  settings.previewKeys = true;
  return settings;
}

BrowserSettings browserSettings() {
  BrowserSettings settings;
  // Stores the function itself; no rows are read while the settings are built.
  settings.openRows = data::sales::openList;
  // Both spaces after "Item" belong to the text given to translate, so a change here has to be
  // made in the translations too.
  settings.statusLiteral = translate("Saledetails", "Item  is ");
  settings.statusColumn = QStringLiteral("itemname");
  settings.gridLeft = 960;
  // Backspace typed into a record box only deletes a character here.
  settings.backspaceOnlyWithGrid = true;
  return settings;
}

using Box = RecordBoxSettings;
// The first string of an entry is the name the constructor uses again below, so spellings such as
// the capital in "Txtqty" must stay in step. The order here is not the tab order, which the
// constructor lists separately. Entries that stop early leave the remaining settings at their
// defaults.
const std::vector<RecordBoxSettings> kRecordBoxes = {
    {"txtSdate",
     "sDate",
     QT_TRANSLATE_NOOP("Saledetails", "Sale Date"),
     {3480, 3240},
     {1440, 3360},
     0,
     Box::ReadOnly},
    {"txtitemname",
     "itemname",
     QT_TRANSLATE_NOOP("Saledetails", "Item's Name"),
     {7920, 4200},
     {5880, 4320},
     40},
    {"txtGroupname",
     "itemgroup",
     QT_TRANSLATE_NOOP("Saledetails", "Group 's Name"),
     {7920, 4680},
     {5880, 4800},
     40},
    {"txtCname",
     "cname",
     QT_TRANSLATE_NOOP("Saledetails", "Customer Name"),
     {3480, 3720},
     {1440, 3840}},
    {"txtSize",
     "itemSize",
     QT_TRANSLATE_NOOP("Saledetails", "Size"),
     {3480, 4200},
     {1440, 4200},
     30},
    {"txtcaddress",
     "caddress",
     QT_TRANSLATE_NOOP("Saledetails", "Customer Address"),
     {7920, 3120},
     {5880, 3360},
     0,
     Box::Memo},
    {"Txtqty", "qty", QT_TRANSLATE_NOOP("Saledetails", "Quantity"), {7920, 5160}, {5880, 5160}},
    {"txtprice", "price", QT_TRANSLATE_NOOP("Saledetails", "Price"), {3480, 4680}, {1440, 4680}, 3},
    {"txtTamount",
     "totalamount",
     QT_TRANSLATE_NOOP("Saledetails", "Total Amount"),
     {3480, 5160},
     {1440, 5160},
     3},
};

}  // namespace

Saledetails::Saledetails(QWidget* parent) : Browser(frameSettings(), browserSettings(), parent) {
  addRecordBoxes(kRecordBoxes);
  // Assigned before addCaption, which takes the pointer on the next line.
  txtgtotal_ = addTextBox(QStringLiteral("txtgtotal"), QRect(3120, 7560, 2172, 372), 0, true);
  addCaption(translate("Saledetails", "Grand Total"), 1200, 7680, txtgtotal_);

  setBrowserTabOrder(
      {QStringLiteral("txtSdate"), QStringLiteral("txtcaddress"), QStringLiteral("txtCname"),
       QStringLiteral("txtSize"), QStringLiteral("txtitemname"), QStringLiteral("txtprice"),
       QStringLiteral("txtGroupname"), QStringLiteral("txtTamount"), QStringLiteral("Txtqty")},
      {QStringLiteral("txtgtotal")});
  setActivationFocus(recordBox(QStringLiteral("txtitemname")));
}

void Saledetails::dataOpened() {
  // The total comes from its own query function on the connection, not from adding up the records
  // shown.
  run([this] { showGrandTotal(txtgtotal_, data::sales::total(connection())); });
}

}  // namespace browse
