#include "data/store/lines.h"

#include "data/store/rows.h"

namespace data {

namespace {

// The columns of the item part of a line, after the ones given.
ColumnValues withItem(ColumnValues columns, const ItemLine& line) {
  columns.insert(columns.end(), {{QStringLiteral("itemgroup"), line.item.group},
                                 {QStringLiteral("itemname"), line.item.itemName},
                                 {QStringLiteral("itemSize"), line.size},
                                 {QStringLiteral("price"), line.price},
                                 {QStringLiteral("qty"), line.qty},
                                 {QStringLiteral("totalamount"), line.total}});
  return columns;
}

// sale and Bill hold the same nine columns.
void addCustomerLine(Connection& connection, const QString& table, const ItemLine& line,
                     const Customer& customer) {
  addRow(connection, table,
         withItem({{QStringLiteral("sDate"), line.date},
                   {QStringLiteral("cname"), customer.name},
                   {QStringLiteral("caddress"), customer.address}},
                  line));
}

// The browsing result set of a table of lines: every row in the order of its date.
void openByDate(Recordset& rows, Connection& connection, const QString& table,
                const QString& dateColumn) {
  rows.openTable({table, QStringLiteral("*"), {}, dateColumn}, connection);
}

Value sumOf(Connection& connection, const QString& statement) {
  Recordset sum;
  sum.openWhole(statement, connection);
  return sum.field(0);
}

}  // namespace

namespace sales {

void add(Connection& connection, const ItemLine& line, const Customer& customer) {
  addCustomerLine(connection, QStringLiteral("sale"), line, customer);
}

void openList(Recordset& rows, Connection& connection) {
  openByDate(rows, connection, QStringLiteral("sale"), QStringLiteral("sdate"));
}

Value total(Connection& connection) {
  return sumOf(connection, QStringLiteral("select sum(totalamount) from sale "));
}

}  // namespace sales

namespace purchases {

void add(Connection& connection, const ItemLine& line, const QString& dealer) {
  addRow(connection, QStringLiteral("purchase"),
         withItem({{QStringLiteral("pDate"), line.date}, {QStringLiteral("dealername"), dealer}},
                  line));
}

void openList(Recordset& rows, Connection& connection) {
  openByDate(rows, connection, QStringLiteral("purchase"), QStringLiteral("pdate"));
}

Value total(Connection& connection) {
  return sumOf(connection, QStringLiteral("select sum(totalamount) from purchase"));
}

}  // namespace purchases

namespace bill {

void add(Connection& connection, const ItemLine& line, const Customer& customer) {
  addCustomerLine(connection, QStringLiteral("Bill"), line, customer);
}

void empty(Connection& connection) {
  Transaction save(connection);
  connection.execute(QStringLiteral("Delete From Bill"));
  save.commit();
}

}  // namespace bill

}  // namespace data
