#include "data/store/lines.h"

#include <QLocale>
#include <optional>

#include "data/convert.h"
#include "data/engine/engine.h"
#include "data/store/rows.h"
#include "data/till/side.h"
#include "data/till/till.h"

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

// The date of a line as its date column holds it, nullopt where the text is no date. A shop
// saves line after line on one day: the last text is read only once in each regional setting.
std::optional<QDate> lineDate(const QString& text) {
  static QString lastText;
  static QString lastLocale;
  static std::optional<QDate> last;
  const QString locale = QLocale().name();
  if (text != lastText || locale != lastLocale || lastText.isNull()) {
    last = engineDate(text);
    lastText = text;
    lastLocale = locale;
  }
  return last;
}

ColumnValues customerLine(const ItemLine& line, const Customer& customer) {
  return withItem({{QStringLiteral("sDate"), line.date},
                   {QStringLiteral("cname"), customer.name},
                   {QStringLiteral("caddress"), customer.address}},
                  line);
}

// A line through a result set on the table, which converts each value as its column stores it
// and names what the table lacks. The till has heard of the line already.
void addThroughTable(Connection& connection, const QString& table, const ItemLine& line,
                     const Customer& customer) {
  writeRow(connection, table, customerLine(line, customer));
}

// sale and Bill hold the same nine columns, written by one statement kept for the next line.
// Where it fails on the file (nothing of it is stored then) the line goes through the table
// instead, which says what is wrong as the engine says it.
// site names the statement of the table for Dialect::spelled.
void addCustomerLine(Connection& connection, const QString& table, const void* site,
                     const ItemLine& line, const Customer& customer) {
  if (till::Side* till = connection.till();
      till && till->addingRow(connection, table, customerLine(line, customer)))
    return;
  const std::optional<QDate> date = lineDate(line.date);
  if (!date) return addThroughTable(connection, table, line, customer);
  const engine::Dialect& sql = connection.dialect();
  try {
    connection.execute(
        sql.spelled(site,
                    [&] {
                      return QStringLiteral(
                                 "insert into %1 (sDate, cname, caddress, itemgroup, itemname, "
                                 "itemSize, price, qty, totalamount) values (%2)")
                          .arg(sql.name(table), sql.parameters(9));
                    }),
        {*date, customer.name, customer.address, line.item.group, line.item.itemName, line.size,
         line.price, line.qty, line.total});
  } catch (const EngineError&) {
    // Where the failed statement has ended the save, its own error stands.
    if (connection.failedStatementEndsSave()) throw;
    addThroughTable(connection, table, line, customer);
  }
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
  static char site;  // its address names the statement
  addCustomerLine(connection, QStringLiteral("sale"), &site, line, customer);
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
  static char site;  // its address names the statement
  addCustomerLine(connection, QStringLiteral("Bill"), &site, line, customer);
}

void empty(Connection& connection) {
  till::saveOrKeep(connection, [&connection] {
    Transaction save(connection);
    connection.execute(QStringLiteral("Delete From Bill"));
    if (till::Side* till = connection.till()) till->billEmptied(connection);
    save.commit();
  });
}

}  // namespace bill

}  // namespace data
