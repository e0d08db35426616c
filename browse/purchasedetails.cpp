/*
 * Sets up a browsing screen over the purchase rows and adds a grand total beneath the record
 * boxes. Two settings functions and a table of boxes describe the screen to Browser, and the
 * constructor adds what is particular to this one. The record boxes are each tied to a column of
 * the rows from openList, while the total comes from a query of its own, made in dataOpened() on
 * the screen's connection.
 */
#include "browse/purchasedetails.h"

#include <QLineEdit>

#include "browse/grandtotal.h"
#include "data/store/lines.h"
#include "frame/screennames.h"

namespace browse {

using frame::translate;

namespace {

// A free function, since its result is an argument to the Browser constructor and is needed before
// this object's own members exist.
frame::FrameSettings frameSettings() {
  frame::FrameSettings settings;
  settings.name = frame::screen::kPurchasedetails;
  settings.layout = frame::Layout::List;
  settings.standing = data::till::Standing::NeedsServer;
  settings.title = QStringLiteral(QT_TRANSLATE_NOOP("purchasedetails", "Purchase Master Details"));
  settings.titleTwips = QRect(4035, 2040, 4500, 450);
  settings.previewKeys = true;
  return settings;
}

BrowserSettings browserSettings() {
  BrowserSettings settings;
  settings.openRows = data::purchases::openList;
  settings.statusLiteral = translate("purchasedetails", "Item  is ");
  settings.statusColumn = QStringLiteral("itemname");
  settings.gridLeft = 480;
  // The grid shows the purchases as they stand at each "Show All".
  settings.bindsOnShowAll = true;
  return settings;
}

using Box = RecordBoxSettings;
// Each entry ties a box name to a column name, and the two can differ: txtGroupname shows
// itemgroup here. The constructor finds boxes by these names, so a rename must be made there too.
const std::vector<RecordBoxSettings> kRecordBoxes = {
    {"txtPdate",
     "pDate",
     QT_TRANSLATE_NOOP("purchasedetails", "Date"),
     {3480, 3240},
     {1440, 3360},
     0,
     Box::ReadOnly},
    {"txtitemname",
     "itemname",
     QT_TRANSLATE_NOOP("purchasedetails", "Item's Name"),
     {7920, 3120},
     {5880, 3240},
     40},
    {"txtGroupname",
     "itemgroup",
     QT_TRANSLATE_NOOP("purchasedetails", "Group 's Name"),
     {7920, 3600},
     {5880, 3720},
     40},
    {"txtDname",
     "dealername",
     QT_TRANSLATE_NOOP("purchasedetails", "Dealer Name"),
     {3480, 3720},
     {1440, 3840}},
    {"txtSize",
     "itemSize",
     QT_TRANSLATE_NOOP("purchasedetails", "Size"),
     {3480, 4200},
     {1440, 4200},
     30},
    {"Txtqty", "qty", QT_TRANSLATE_NOOP("purchasedetails", "Quantity"), {7920, 4080}, {5880, 4080}},
    {"txtprice",
     "price",
     QT_TRANSLATE_NOOP("purchasedetails", "Price"),
     {3480, 4680},
     {1440, 4680}},
    {"txtTamount",
     "totalamount",
     QT_TRANSLATE_NOOP("purchasedetails", "Total Amount"),
     {3480, 5160},
     {1440, 5160}},
};

}  // namespace

Purchasedetails::Purchasedetails(QWidget* parent)
    : Browser(frameSettings(), browserSettings(), parent) {
  addRecordBoxes(kRecordBoxes);
  // Kept out of kRecordBoxes because no column of a purchase row holds this figure.
  txtgtotal_ = addTextBox(QStringLiteral("txtgtotal"), QRect(3120, 7680, 2172, 372), 0, true);
  addCaption(translate("purchasedetails", "Grand Total"), 1200, 7800, txtgtotal_);

  setBrowserTabOrder(
      {QStringLiteral("txtPdate"), QStringLiteral("txtitemname"), QStringLiteral("txtDname"),
       QStringLiteral("txtGroupname"), QStringLiteral("txtSize"), QStringLiteral("Txtqty"),
       QStringLiteral("txtprice"), QStringLiteral("txtTamount")},
      {QStringLiteral("txtgtotal")});
  // Looks the box up by name, so it must come after addRecordBoxes().
  setActivationFocus(recordBox(QStringLiteral("txtitemname")));
}

void Purchasedetails::dataOpened() {
  run([this] { showGrandTotal(txtgtotal_, data::purchases::total(connection())); });
}

}  // namespace browse
