/*
 * Builds the purchase screen from a table of controls and records one purchase for each SAVE that
 * passes the check. The base class checks the required boxes, reads them into a line and empties
 * them. save() adds the steps between: one transaction for the purchase row and the stock, a
 * message box, then the clearing and the closing status text.
 */
#include "entry/purchaseentry.h"

#include <QPushButton>

#include "data/store/items.h"
#include "data/till/till.h"
#include "entry/messages.h"
#include "frame/messagebox.h"
#include "frame/screennames.h"

namespace entry {

using frame::translate;

namespace {

frame::FrameSettings purchaseFrame() {
  frame::FrameSettings settings;
  settings.name = frame::screen::kPurchaseentry;
  settings.layout = frame::Layout::Entry;
  settings.title = QStringLiteral(QT_TRANSLATE_NOOP("Purchaseentry", "PURCHASE MASTER"));
  settings.titleTwips = QRect(4065, 1440, 3990, 450);
  return settings;
}

const std::vector<LineControl>& purchaseControls() {
  using C = LineControl;
  // Built on the first call and kept, so the reference returned stays valid. The rows stand in tab
  // order, so moving one changes how the keyboard walks the screen.
  static const std::vector<LineControl> controls = {
      {C::Date,
       "txtdate",
       {3600, 3360, 2172, 372},
       QT_TRANSLATE_NOOP("LineScreen", "Date"),
       {1560, 3480}},
      {C::Party,
       "txtdname",
       {8040, 3360, 2172, 372},
       QT_TRANSLATE_NOOP("LineScreen", "Delear's Name"),
       {6000, 3480},
       40},
      {C::Group,
       "cmbgroup",
       {3600, 3840, 2175, 315},
       QT_TRANSLATE_NOOP("LineScreen", "Item Group"),
       {1560, 3840}},
      {C::ItemName,
       "cmbitemname",
       {8040, 3840, 2175, 315},
       QT_TRANSLATE_NOOP("LineScreen", "Item 's Name"),
       {6000, 3960}},
      {C::Size,
       "cmbsize",
       {3600, 4320, 2175, 315},
       QT_TRANSLATE_NOOP("LineScreen", "Size"),
       {1560, 4320}},
      {C::Price,
       "txtprice",
       {8040, 4320, 2172, 372},
       QT_TRANSLATE_NOOP("LineScreen", "Price"),
       {6000, 4320},
       6},
      {C::Qty,
       "txtqty",
       {3600, 4800, 2172, 372},
       QT_TRANSLATE_NOOP("LineScreen", "Quantity"),
       {1560, 4800},
       6},
      {C::Total,
       "txttamount",
       {8040, 4800, 2172, 372},
       QT_TRANSLATE_NOOP("LineScreen", "Total Amount"),
       {6000, 4800}},
  };
  return controls;
}

}  // namespace

Purchaseentry::Purchaseentry(QWidget* parent)
    : LineScreen(purchaseFrame(), purchaseControls(), parent) {
  setTabOrderWith({});
  connect(saveButton(), &QPushButton::clicked, this, [this] { run([this] { save(); }); });
  connect(refreshButton(), &QPushButton::clicked, this, [this] { run([this] { reset(); }); });
}

void Purchaseentry::save() {
  if (!checked()) return;
  // Read once, before the transaction: a number too large throws here with nothing written, and
  // the row and the stock use the same quantity.
  const data::ItemLine line = itemLine();

  // The purchase row, then the stock it raises: stored together or not at all.
  bool found = false;
  data::till::saveOrKeep(connection(), [&] {
    data::Transaction save(connection());
    data::purchases::add(connection(), line, party());
    data::items::StockRow stock(connection(), line.item);
    found = stock.found();
    // With 12 in stock and 5 bought, the stock becomes 17.
    if (found) stock.set(stock.qty() + line.qty);
    save.commit();
  });
  // The purchase is recorded either way; the box says whether a stock was raised.
  frame::MessageBox::show(this, msg::shown(found ? msg::kQtyUpdated : msg::kNotAvailable));

  // An exception from the save skips this, so the typed line stays in the boxes.
  reset();
  setStatus(msg::shown(msg::kSubmitted));
}

void Purchaseentry::reset() {
  clearLine(true);
}

}  // namespace entry
