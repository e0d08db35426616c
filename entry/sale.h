#pragma once
// The sale rule, shared by the sale screen and the bill screen: look the item up in the master,
// lower its stock or refuse the sale, and write the sale row (and the bill's line), as one save.
// It knows no widgets: what the user is to see goes to the caller's show().
//
//   const auto show = [this](const QString& text) { frame::MessageBox::show(this, text); };
//   if (entry::saveSale(connection(), itemLine(), customer(), show) == entry::SaleResult::Saved)
//     ...
//
// No save is open while show() runs, so no other program waits on the user's answer: the stock
// is read, the sale decided and its rows written in one short save, and the boxes come after it.

#include <QString>
#include <functional>

#include "data/database.h"
#include "data/store/lines.h"

namespace entry {

enum class SaleResult {
  Saved,    // the sale row is written (the stock lowered, or the item not in the master)
  Refused,  // not enough stock: nothing written
};

struct SaleSaveOptions {
  // Show "item qty updated" after the stock is lowered (the bill screen does not).
  bool announceStockUpdate = true;
  // The line is also a line of the bill being made (the table Bill), written in the same save.
  bool alsoOnBill = false;
};

// A message for the user: modal, the rule goes on when it returns.
using Show = std::function<void(const QString& text)>;

// 1. the item looked up by group, size (compared as text) and name;
// 2. not in the master: show "THAT ITEM IS NOT AVIALABLE", then the sale is written without a
//    stock change;
// 3. else, when the first matching row's stock less the quantity leaves zero or less: show
//    "Sorry Not Enough Stock ", nothing written: Refused;
// 4. else the lowered stock and the sale row are written as one save, then, if asked, show
//    "item qty updated".
// The save lowers the stock where it is still as read; where another program changed it
// meanwhile, the save reads it again held for itself (on a server the item's row is locked to the
// save), so no change of stock is lost and the sale is decided once more: a stock lowered so far
// that the sale no longer fits is refused as in 3; an item that came or went meanwhile is
// StockChanged, with nothing written. Throws data::EngineError on any failure, with nothing
// written.
SaleResult saveSale(data::Connection& connection, const data::ItemLine& line,
                    const data::Customer& customer, const Show& show,
                    const SaleSaveOptions& options = {});

}  // namespace entry
