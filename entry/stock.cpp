/*
 * Reads an item's stock from the master through a cursor the caller owns.
 */
#include "entry/stock.h"

#include "data/convert.h"

namespace entry {

void openStockLookup(data::Recordset& cursor, data::Connection& connection, const ItemKey& item) {
  // The values follow the question marks, size before name, unlike the order in ItemKey.
  cursor.open("select qty from itemmaster where groupname = ? and itemsize = ? and itemname = ?",
              connection, {item.group, item.size, item.itemName});
}

double currentStock(const data::Recordset& cursor) {
  const data::Value stock = cursor.field("qty");
  if (stock.isNumber()) return stock.number();
  if (stock.isText()) return data::numberFromText(stock.text());
  return 0;
}

}  // namespace entry
