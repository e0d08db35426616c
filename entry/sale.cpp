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

  // Each read and save on the till's own file where the shop's server is away (data/till/till.h).
  data::items::Stock read;
  data::till::saveOrKeep(connection, [&] { read = data::items::stockOf(connection, line.item); });
  if (!read.found) {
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
  if (!enoughIn(read)) return refuse();

  bool stored = false;
  data::till::saveOrKeep(connection, [&] {
    data::Transaction save(connection);
    // The stock is lowered where the item is still as it was read; where another program changed
    // it meanwhile, the sale is decided again on the item as it is now.
    bool lowered = data::items::setStockAsRead(connection, line.item, read, read.qty() - line.qty);
    if (!lowered) {
      // Read again held for this save (on a server the item's row is locked to it until the save
      // ends), so that the decision on it stands.
      data::items::StockRow now(connection, line.item);
      if (!now.found()) throw itemChanged();
      lowered = now.qty() - line.qty > 0;
      if (lowered) now.set(now.qty() - line.qty);
    }
    if (lowered) {
      writeRows(connection, line, customer, options);
      save.commit();
      stored = true;
    }
  });
  // Another program sold from the stock since it was read: the sale no longer fits.
  if (!stored) return refuse();
  if (options.announceStockUpdate) show(msg::shown(msg::kQtyUpdated));
  return SaleResult::Saved;
}

}  // namespace entry
