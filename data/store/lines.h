#pragma once
// The store's operations on the tables of lines: sale, purchase and Bill. A line names its item
// by the three texts as they stood on the screen; its size, price, quantity and total are numbers
// (the size text 18''X12'' is stored as 18).

#include <QString>

#include "data/database.h"
#include "data/store/items.h"

namespace data {

// One line of a sale, a bill or a purchase, as it is stored.
struct ItemLine {
  QString date;  // today's date as the screen shows it, in the short date form
  items::ItemKey item;
  double size = 0;
  double price = 0;
  double qty = 0;
  double total = 0;
};

// Who a sale or a bill line is for.
struct Customer {
  QString name;
  QString address;  // CR LF line breaks; may be empty
};

namespace sales {
// Adds one sale row, inside the caller's Transaction.
void add(Connection& connection, const ItemLine& line, const Customer& customer);
// The browsing result set: every sale in the order of its date.
void openList(Recordset& rows, Connection& connection);
// The sum of every sale's total; null when there is none.
Value total(Connection& connection);
}  // namespace sales

namespace purchases {
// Adds one purchase row, inside the caller's Transaction.
void add(Connection& connection, const ItemLine& line, const QString& dealer);
void openList(Recordset& rows, Connection& connection);
Value total(Connection& connection);
}  // namespace purchases

namespace bill {
// Adds one line to the bill being made, inside the caller's Transaction.
void add(Connection& connection, const ItemLine& line, const Customer& customer);
// Empties the bill, as one save: a new bill starts.
void empty(Connection& connection);
}  // namespace bill

}  // namespace data
