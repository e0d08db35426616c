#include "data/store/lines.h"

namespace data {

namespace {

// Adds a row with the columns of a sale line (sale and Bill have the same nine) through a
// cursor on the table.
void addCustomerLine(Connection& connection, const QString& table, const ItemLine& line,
                     const Customer& customer) {
  Recordset rows;
  rows.openTable({table}, connection);
  rows.addNew();
  rows.setField(QStringLiteral("sDate"), line.date);
  rows.setField(QStringLiteral("cname"), customer.name);
  rows.setField(QStringLiteral("caddress"), customer.address);
  rows.setField(QStringLiteral("itemgroup"), line.item.group);
  rows.setField(QStringLiteral("itemname"), line.item.itemName);
  rows.setField(QStringLiteral("itemSize"), line.size);
  rows.setField(QStringLiteral("price"), line.price);
  rows.setField(QStringLiteral("qty"), line.qty);
  rows.setField(QStringLiteral("totalamount"), line.total);
  rows.update();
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
  rows.openTable({QStringLiteral("sale"), QStringLiteral("*"), {}, QStringLiteral("sdate")},
                 connection);
}

Value total(Connection& connection) {
  return sumOf(connection, QStringLiteral("select sum(totalamount) from sale "));
}

}  // namespace sales

namespace purchases {

void add(Connection& connection, const ItemLine& line, const QString& dealer) {
  Recordset rows;
  rows.openTable({QStringLiteral("purchase")}, connection);
  rows.addNew();
  rows.setField(QStringLiteral("pDate"), line.date);
  rows.setField(QStringLiteral("dealername"), dealer);
  rows.setField(QStringLiteral("itemgroup"), line.item.group);
  rows.setField(QStringLiteral("itemname"), line.item.itemName);
  rows.setField(QStringLiteral("itemSize"), line.size);
  rows.setField(QStringLiteral("price"), line.price);
  rows.setField(QStringLiteral("qty"), line.qty);
  rows.setField(QStringLiteral("totalamount"), line.total);
  rows.update();
}

void openList(Recordset& rows, Connection& connection) {
  rows.openTable({QStringLiteral("purchase"), QStringLiteral("*"), {}, QStringLiteral("pdate")},
                 connection);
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
