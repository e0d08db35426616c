#include "browse/expensedetails.h"

namespace browse {

namespace {

frame::FrameSpec frameSpec() {
  frame::FrameSpec spec;
  spec.name = QStringLiteral("Expensedetails");
  spec.layout = frame::Layout::List;
  spec.title = QStringLiteral("Expense Master Details");
  spec.titleTwips = QRect(4770, 2040, 3030, 450);
  spec.previewKeys = true;
  return spec;
}

BrowserSpec browserSpec() {
  BrowserSpec spec;
  spec.source = QStringLiteral("select * from expense order by edate");
  spec.statusLiteral = QStringLiteral("Date  is ");
  spec.statusColumn = QStringLiteral("edate");
  spec.gridLeft = 600;
  spec.revealsItemName = false;
  return spec;
}

using Box = RecordBoxSpec;
const std::vector<RecordBoxSpec> kRecordBoxes = {
    {"txtedate", "edate", " Date", {3480, 3240}, {1440, 3360}, 0, Box::ReadOnly},
    {"txtedetail", "detail", "Detail", {7920, 3120}, {5880, 3360}, 0, Box::Memo},
    {"txtTamount", "amount", "Total Amount", {3480, 4320}, {1440, 4320}, 3},
};

}  // namespace

Expensedetails::Expensedetails(QWidget* parent) : Browser(frameSpec(), browserSpec(), parent) {
  addRecordBoxes(kRecordBoxes);
  setBrowserTabOrder({"txtedate", "txtedetail", "txtTamount"});
}

void Expensedetails::load() {
  // No activation focus on this screen: the focus starts on the first control of the tab order.
  recordBox(QStringLiteral("txtedate"))->setFocus(Qt::OtherFocusReason);
  Browser::load();
}

}  // namespace browse
