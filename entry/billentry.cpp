#include "entry/billentry.h"

#include <QPushButton>

#include "entry/messages.h"
#include "entry/sale.h"
#include "frame/messagebox.h"
#include "frame/screennames.h"
#include "report/bill.h"

namespace entry {

using frame::translate;

namespace {

frame::FrameSettings billFrame() {
  frame::FrameSettings settings;
  settings.name = frame::screen::kBillentry;
  settings.layout = frame::Layout::Entry;
  settings.title = QStringLiteral(QT_TRANSLATE_NOOP("Billentry", "BILL MASTER"));
  settings.titleTwips = QRect(4725, 1440, 2670, 450);
  return settings;
}

}  // namespace

Billentry::Billentry(QWidget* parent) : LineScreen(billFrame(), customerLineControls(), parent) {
  command2_ = addButton(QStringLiteral("Command2"), translate("Billentry", "Print Bill"),
                        QRect(8640, 8160, 2052, 372));
  setTabOrderWith({command2_});
  connect(saveButton(), &QPushButton::clicked, this, [this] { run([this] { save(); }); });
  connect(refreshButton(), &QPushButton::clicked, this, [this] { run([this] { refresh(); }); });
  connect(command2_, &QPushButton::clicked, this, [this] { run([this] { printBill(); }); });
}

void Billentry::load() {
  openAndListGroups();
  // Every opening starts a new bill; a bill left from the last time is dropped here, printed
  // or not.
  data::bill::empty(connection());
  showToday();
}

void Billentry::save() {
  if (!checked()) return;
  SaleSaveOptions options;
  options.announceStockUpdate = false;
  options.alsoOnBill = true;
  const auto show = [this](const QString& text) { frame::MessageBox::show(this, text); };
  // A refused line leaves every box and the status line as they are.
  if (saveSale(connection(), itemLine(), customer(), show, options) == SaleResult::Refused) return;
  // The next line is for the same customer: name and address stay.
  clearLine(false);
  setStatus(msg::shown(msg::kSubmitted));
}

// A new customer: the screen is cleared, but the bill keeps its lines.
void Billentry::refresh() {
  clearLine(true);
}

void Billentry::printBill() {
  report::showBill(this);
}

}  // namespace entry
