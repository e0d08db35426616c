#include "entry/sale.h"

#include "data/store/items.h"
#include "data/till/till.h"
#include "entry/messages.h"

namespace entry {

namespace {

data::EngineError itemChanged() {
  return data::EngineError(data::err::StockChanged,
                           msg::shown(QT_TRANSLATE_NOOP(
                               "EntryScreens",
                               "The item was changed by another program while the sale was made; "
                               "nothing was saved. Save again.")));
}

void writeRows(data::Connection& connection, const data::ItemLine& line,
               const data::Customer& customer, const SaleSaveOptions& options) {
  data::sales::add(connection, line, customer);
  if (options.alsoOnBill) data::bill::add(connection, line, customer);
}

}  // namespace

SaleResult saveSale(data::Connection& connection, const data::ItemLine& line,
                    const data::Customer& customer, const Show& show,
                    const SaleSaveOptions& options) {
  // Zero left is not enough either.
  const auto enoughIn = [&line](const data::items::Stock& stock) {
    return stock.qty() - line.qty > 0;
  };
  const auto refuse = [&show] {
    show(msg::shown(msg::kNotEnoughStock));
    return SaleResult::Refused;
  };

  // Each save on the till's own file where the shop's server is away (data/till/till.h). The
  // stock is read inside the save, which ends before any box is shown: an item missing or short
  // ends it with nothing written.
  enum class Found { Missing, Short, Stored };
  Found found = Found::Stored;
  data::till::saveOrKeep(connection, [&] {
    data::Transaction save(connection);
    const data::items::Stock read = data::items::stockOf(connection, line.item);
    found = !read.found ? Found::Missing : enoughIn(read) ? Found::Stored : Found::Short;
    if (found != Found::Stored) return;
    // The stock is lowered where the item is still as it was read: on a server another till may
    // change it between the read and the write. Where it did, the sale is decided again on the
    // item as it is now.
    bool lowered = data::items::setStockAsRead(connection, line.item, read, read.qty() - line.qty);
    if (!lowered) {
      // Read again held for this save (on a server the item's row is locked to it until the save
      // ends), so that the decision on it stands.
      data::items::StockRow now(connection, line.item);
      if (!now.found()) throw itemChanged();
      lowered = now.qty() - line.qty > 0;
      if (lowered) now.set(now.qty() - line.qty);
    }
    if (!lowered) {
      found = Found::Short;
      return;
    }
    writeRows(connection, line, customer, options);
    save.commit();
  });
  if (found == Found::Missing) {
    // The sale is recorded all the same; no stock changes.
    show(msg::shown(msg::kNotAvailable));
    data::till::saveOrKeep(connection, [&] {
      data::Transaction save(connection);
      if (data::items::stockOf(connection, line.item).found) throw itemChanged();
      writeRows(connection, line, customer, options);
      save.commit();
    });
    return SaleResult::Saved;
  }
  // Not enough stock, as read or as another program left it meanwhile: nothing was written.
  if (found == Found::Short) return refuse();
  if (options.announceStockUpdate) show(msg::shown(msg::kQtyUpdated));
  return SaleResult::Saved;
}

}  // namespace entry
