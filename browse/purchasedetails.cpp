#include "browse/purchasedetails.h"

#include <QLineEdit>

#include "browse/grandtotal.h"

namespace browse {

namespace {

frame::FrameSpec frameSpec() {
  frame::FrameSpec spec;
  spec.name = QStringLiteral("purchasedetails");
  spec.layout = frame::Layout::List;
  spec.title = QStringLiteral("Purchase Master Details");
  spec.titleTwips = QRect(4035, 2040, 4500, 450);
  spec.previewKeys = true;
  return spec;
}

BrowserSpec browserSpec() {
  BrowserSpec spec;
  spec.source = QStringLiteral("select * from purchase order by pdate");
  spec.statusLiteral = QStringLiteral("Item  is ");
  spec.statusColumn = QStringLiteral("itemname");
  spec.gridLeft = 480;
  // The grid shows the purchases as they stand at each "Show All".
  spec.bindsOnShowAll = true;
  return spec;
}

using Box = RecordBoxSpec;
const std::vector<RecordBoxSpec> kRecordBoxes = {
    {"txtPdate", "pDate", "Date", {3480, 3240}, {1440, 3360}, 0, Box::ReadOnly},
    {"txtitemname", "itemname", "Item's Name", {7920, 3120}, {5880, 3240}, 40},
    {"txtGroupname", "itemgroup", "Group 's Name", {7920, 3600}, {5880, 3720}, 40},
    {"txtDname", "dealername", "Dealer Name", {3480, 3720}, {1440, 3840}},
    {"txtSize", "itemSize", "Size", {3480, 4200}, {1440, 4200}, 30},
    {"Txtqty", "qty", "Quantity", {7920, 4080}, {5880, 4080}},
    {"txtprice", "price", "Price", {3480, 4680}, {1440, 4680}},
    {"txtTamount", "totalamount", "Total Amount", {3480, 5160}, {1440, 5160}},
};

}  // namespace

purchasedetails::purchasedetails(QWidget* parent) : Browser(frameSpec(), browserSpec(), parent) {
  addRecordBoxes(kRecordBoxes);
  txtgtotal_ = addTextBox(QStringLiteral("txtgtotal"), QRect(3120, 7680, 2172, 372), 0, true);
  addCaption(QStringLiteral("Grand Total"), 1200, 7800, txtgtotal_);

  setBrowserTabOrder({"txtPdate", "txtitemname", "txtDname", "txtGroupname", "txtSize", "Txtqty",
                      "txtprice", "txtTamount"},
                     {"txtgtotal"});
  setActivationFocus(recordBox(QStringLiteral("txtitemname")));
}

void purchasedetails::dataOpened() {
  run([this] {
    showGrandTotal(txtgtotal_, connection(),
                   QStringLiteral("select sum(totalamount) from purchase"));
  });
}

}  // namespace browse
