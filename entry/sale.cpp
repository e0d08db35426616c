#include "entry/sale.h"

#include "data/convert.h"
#include "entry/messages.h"
#include "entry/stock.h"
#include "frame/messagebox.h"

namespace entry {

namespace {

struct LineNumbers {
  double size;
  double price;
  double qty;
  double total;
};

LineNumbers numbersOf(const SaleLine& line) {
  return {data::checkedNumberFromText(line.item.size), data::checkedNumberFromText(line.price),
          data::checkedNumberFromText(line.qty), data::checkedNumberFromText(line.total)};
}

}  // namespace

void addLineRow(data::Connection& connection, const QString& selectAll, const SaleLine& line) {
  const LineNumbers numbers = numbersOf(line);
  data::Recordset rows;
  rows.open(selectAll, connection);
  rows.addNew();
  rows.setField("sDate", line.date);
  rows.setField("cname", line.customer);
  rows.setField("caddress", line.address);
  rows.setField("itemgroup", line.item.group);
  rows.setField("itemname", line.item.itemName);
  rows.setField("itemSize", numbers.size);
  rows.setField("price", numbers.price);
  rows.setField("qty", numbers.qty);
  rows.setField("totalamount", numbers.total);
  rows.update();
}

SaleResult saveSale(QWidget* boxParent, data::Connection& connection, const SaleLine& line,
                    const SaleSaveOptions& options) {
  const double sold = numbersOf(line).qty;

  data::Transaction save(connection);
  data::Recordset stock;
  openStockLookup(stock, connection, line.item);
  if (stock.eof()) {
    // The sale is recorded all the same; no stock changes.
    frame::MessageBox::show(boxParent, QString::fromUtf8(msg::kNotAvailable));
  } else {
    stock.setField("qty", currentStock(stock) - sold);
    // What is left, read back from the pending change: zero left is not enough either.
    if (currentStock(stock) <= 0) {
      frame::MessageBox::show(boxParent, QString::fromUtf8(msg::kNotEnoughStock));
      stock.cancelUpdate();
      return SaleResult::Refused;  // the save rolls back: nothing written
    }
    stock.update();
    if (options.announceStockUpdate)
      frame::MessageBox::show(boxParent, QString::fromUtf8(msg::kQtyUpdated));
  }
  stock.close();

  addLineRow(connection, "select * from sale ", line);
  if (options.alsoWrite) options.alsoWrite(connection);
  save.commit();
  return SaleResult::Saved;
}

}  // namespace entry
