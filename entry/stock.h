#pragma once
// The stock lookup of a purchase or sale line in the item master.

#include "data/database.h"
#include "entry/pickers.h"

namespace entry {

// Opens the cursor on the qty of the master rows whose group, size and name equal the item's
// texts (the size compared as text, as the master holds it). Only the first row is ever changed.
void openStockLookup(data::Recordset& cursor, data::Connection& connection, const ItemKey& item);

// The stock of the current row as a number; a row with no value counts as 0.
double currentStock(const data::Recordset& cursor);

}  // namespace entry
