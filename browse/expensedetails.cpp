/*
 * Sets up a list screen over the rows of data::expenses::openList; the behaviour comes from
 * Browser, which is given two sets of settings and a table of record boxes. The constructor passes
 * the settings on first, then adds the boxes, then puts them in Tab order by name. On load the
 * date box takes the focus before Browser::load runs.
 */
#include "browse/expensedetails.h"

#include "data/store/expenses.h"
#include "frame/screennames.h"

namespace browse {

using frame::translate;

namespace {

frame::FrameSettings frameSettings() {
  frame::FrameSettings settings;
  settings.name = frame::screen::kExpensedetails;
  settings.layout = frame::Layout::List;
  settings.standing = data::till::Standing::NeedsServer;
  settings.title = QStringLiteral(QT_TRANSLATE_NOOP("Expensedetails", "Expense Master Details"));
  settings.titleTwips = QRect(4770, 2040, 3030, 450);
  settings.previewKeys = true;
  return settings;
}

BrowserSettings browserSettings() {
  BrowserSettings settings;
  settings.openRows = data::expenses::openList;
  settings.statusLiteral = translate("Expensedetails", "Date  is ");
  settings.statusColumn = QStringLiteral("edate");
  settings.gridLeft = 600;
  settings.revealsItemName = false;
  return settings;
}

using Box = RecordBoxSettings;
// The first string of an entry is the name by which the constructor's tab order and load() find
// the box, so a box renamed here has to be renamed there too.
const std::vector<RecordBoxSettings> kRecordBoxes = {
    {"txtedate",
     "edate",
     QT_TRANSLATE_NOOP("Expensedetails", " Date"),
     {3480, 3240},
     {1440, 3360},
     0,
     Box::ReadOnly},
    {"txtedetail",
     "detail",
     QT_TRANSLATE_NOOP("Expensedetails", "Detail"),
     {7920, 3120},
     {5880, 3360},
     0,
     Box::Memo},
    {"txtTamount",
     "amount",
     QT_TRANSLATE_NOOP("Expensedetails", "Total Amount"),
     {3480, 4320},
     {1440, 4320},
     3},
};

}  // namespace

Expensedetails::Expensedetails(QWidget* parent)
    : Browser(frameSettings(), browserSettings(), parent) {
  addRecordBoxes(kRecordBoxes);
  setBrowserTabOrder(
      {QStringLiteral("txtedate"), QStringLiteral("txtedetail"), QStringLiteral("txtTamount")});
}

void Expensedetails::load() {
  // No activation focus on this screen: the focus starts on the first control of the tab order.
  recordBox(QStringLiteral("txtedate"))->setFocus(Qt::OtherFocusReason);
  Browser::load();
}

}  // namespace browse
