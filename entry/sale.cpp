#include "entry/sale.h"

#include <optional>

#include "data/store/items.h"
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
  const auto enoughFor = [&line](const data::items::StockRow& stock) {
    return stock.qty() - line.qty > 0;
  };
  const auto refuse = [&show] {
    show(msg::shown(msg::kNotEnoughStock));
    return SaleResult::Refused;
  };

  std::optional<data::items::StockRow> read(std::in_place, connection, line.item);
  if (!read->found()) {
    read.reset();
    // The sale is recorded all the same; no stock changes.
    show(msg::shown(msg::kNotAvailable));
    data::Transaction save(connection);
    if (data::items::StockRow(connection, line.item).found()) throw itemChanged();
    writeRows(connection, line, customer, options);
    save.commit();
    return SaleResult::Saved;
  }
  const bool enough = enoughFor(*read);
  read.reset();
  if (!enough) return refuse();

  bool stored = false;
  {
    data::Transaction save(connection);
    data::items::StockRow stock(connection, line.item);
    if (!stock.found()) throw itemChanged();
    if (enoughFor(stock)) {
      stock.set(stock.qty() - line.qty);
      writeRows(connection, line, customer, options);
      save.commit();
      stored = true;
    }
  }
  // Another program sold from the stock since it was read: the sale no longer fits.
  if (!stored) return refuse();
  if (options.announceStockUpdate) show(msg::shown(msg::kQtyUpdated));
  return SaleResult::Saved;
}

}  // namespace entry
