/*
 * Builds the sale screen on the customer controls shared with the bill screen and records one sale
 * at a time. The base class checks and reads the boxes, saveSale() decides on the stock and
 * writes, and save() clears the line only after a stored sale.
 */
#include "entry/saleentry.h"

#include <QPushButton>

#include "entry/messages.h"
#include "entry/sale.h"
#include "frame/messagebox.h"
#include "frame/screennames.h"

namespace entry {

using frame::translate;

namespace {

frame::FrameSettings saleFrame() {
  frame::FrameSettings settings;
  settings.name = frame::screen::kSaleentry;
  settings.layout = frame::Layout::Entry;
  settings.title = QStringLiteral(QT_TRANSLATE_NOOP("Saleentry", "SALE MASTER"));
  settings.titleTwips = QRect(4650, 1440, 2820, 450);
  return settings;
}

}  // namespace

Saleentry::Saleentry(QWidget* parent) : LineScreen(saleFrame(), customerLineControls(), parent) {
  setTabOrderWith({});
  connect(saveButton(), &QPushButton::clicked, this, [this] { run([this] { save(); }); });
  connect(refreshButton(), &QPushButton::clicked, this, [this] { run([this] { reset(); }); });
}

void Saleentry::save() {
  if (!checked()) return;
  const auto show = [this](const QString& text) { frame::MessageBox::show(this, text); };
  // A refused sale leaves every box and the status line as they are.
  if (saveSale(connection(), itemLine(), customer(), show) == SaleResult::Refused) return;
  // Also reached for an item not in the master, whose sale is stored without a stock change.
  reset();
  setStatus(msg::shown(msg::kSubmitted));
}

void Saleentry::reset() {
  clearLine(true);
}

}  // namespace entry
