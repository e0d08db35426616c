#include "entry/billentry.h"

#include <QPushButton>

#include "entry/messages.h"
#include "report/bill.h"

namespace entry {

namespace {

// The bill's lines, written beside each sale row and printed by the bill report.
constexpr char kEmptyBill[] = "Delete From Bill";
constexpr char kBillRows[] = "select  *  from Bill ";

frame::FrameSettings billFrame() {
  frame::FrameSettings settings;
  settings.name = "Billentry";
  settings.layout = frame::Layout::Entry;
  settings.title = "BILL MASTER";
  settings.titleTwips = QRect(4725, 1440, 2670, 450);
  return settings;
}

}  // namespace

Billentry::Billentry(QWidget* parent) : CustomerLineScreen(billFrame(), parent) {
  command2_ = addButton("Command2", "Print Bill", QRect(8640, 8160, 2052, 372));
  setTabOrderWith({command2_});
  connect(saveButton(), &QPushButton::clicked, this, [this] { run([this] { save(); }); });
  connect(refreshButton(), &QPushButton::clicked, this, [this] { run([this] { refresh(); }); });
  connect(command2_, &QPushButton::clicked, this, [this] { run([this] { printBill(); }); });
}

void Billentry::load() {
  openAndListGroups();
  // Every opening starts a new bill; a bill left from the last time is dropped here, printed
  // or not.
  connection().execute(kEmptyBill);
  showToday();
}

void Billentry::save() {
  if (!checked()) return;
  const SaleLine billLine = line();
  SaleSaveOptions options;
  options.announceStockUpdate = false;
  options.alsoWrite = [&billLine](data::Connection& c) { addLineRow(c, kBillRows, billLine); };
  // A refused line leaves every box and the status line as they are.
  if (saveSale(this, connection(), billLine, options) == SaleResult::Refused) return;
  // The next line is for the same customer: name and address stay.
  clearLine(false);
  setStatus(QString::fromUtf8(msg::kSubmitted));
}

// A new customer: the screen is cleared, but the bill keeps its lines.
void Billentry::refresh() {
  clearLine(true);
}

void Billentry::printBill() {
  report::showBill(this);
}

}  // namespace entry
