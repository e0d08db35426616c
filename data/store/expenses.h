#pragma once
// The store's operations on the daily expenses, expense.

#include <QString>

#include "data/database.h"

namespace data::expenses {

// Adds one expense as one save: the date as the screen shows it, the detail as typed.
void add(Connection& connection, const QString& date, const QString& detail, double amount);
// The browsing result set: every expense in the order of its date.
void openList(Recordset& rows, Connection& connection);

}  // namespace data::expenses
