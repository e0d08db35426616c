/*
 * Reads and changes rows of itemmaster, matching texts through sameText, whose conditions take
 * their parameters in column order. Stock goes two ways: StockRow keeps a result set open on the
 * row and writes through it, while stockOf hands back a Stock that setStockAsRead later checks
 * against the table before writing. Both report a stored change to the connection's till, if it
 * has one. add, update and remove call requireServer before opening their own Transaction, whereas
 * addImported and the stock writers rely on one the caller has open. Serial numbers are worked out
 * in memory from one pass over the table.
 */
#include "data/store/items.h"

#include <algorithm>
#include <cmath>

#include "data/convert.h"
#include "data/engine/engine.h"
#include "data/store/rows.h"
#include "data/till/side.h"

namespace data::items {

namespace {

const QString kItemmaster = QStringLiteral("itemmaster");
// The texts the shop finds an item by, compared without regard to case.
const QString kGroupname = QStringLiteral("groupname");
const QString kItemname = QStringLiteral("itemname");
const QString kSerialNo = QStringLiteral("serial_no");
// An item's stock is looked up by its group, size and name, in the order of ItemKey's values.
const QStringList kStockKey = {kGroupname, QStringLiteral("itemsize"), kItemname};

// The condition that each column equals its value, folded by the shop's rule: the values from
// the first-th on, in the order of the columns.
QString sameText(const Connection& connection, const QStringList& columns, int first = 1) {
  // The caller's values must follow the order of columns. With kStockKey and first = 3 the
  // conditions use parameters 3, 4 and 5, leaving 1 and 2 to the statement around them.
  QStringList conditions;
  for (const QString& column : columns)
    conditions << connection.dialect().textEquals(column, first++);
  return conditions.join(QLatin1String(" and "));
}

// The texts of one column of a read, in its order; a row without a value gives nothing.
QStringList texts(Recordset& rows, const QString& column) {
  QStringList list;
  // Runs the result set to its end, so the caller has no current row left afterwards.
  for (; !rows.eof(); rows.moveNext())
    if (const auto text = textForm(rows.field(column))) list << *text;
  return list;
}

}  // namespace

QStringList groups(Connection& connection) {
  Recordset rows;
  rows.openGroups({kItemmaster, kGroupname}, connection);
  return texts(rows, QStringLiteral("groupname"));
}

QStringList namesOfGroup(Connection& connection, const QString& group) {
  Recordset rows;
  rows.openTable({kItemmaster, QStringLiteral("itemname"), sameText(connection, {kGroupname})},
                 connection, {group});
  return texts(rows, QStringLiteral("itemname"));
}

QStringList sizesOf(Connection& connection, const QString& group, const QString& itemName) {
  Recordset rows;
  rows.openTable(
      {kItemmaster, QStringLiteral("itemSize"), sameText(connection, {kGroupname, kItemname})},
      connection, {group, itemName});
  return texts(rows, QStringLiteral("itemSize"));
}

namespace {
// A stock as a number; no value counts as 0.
double stockNumber(const Value& stock) {
  // Text is accepted as well as numbers, since a Value carries whatever form the engine returned.
  if (stock.isNumber()) return stock.number();
  if (stock.isText()) return numberFromText(stock.text());
  return 0;
}
}  // namespace

StockRow::StockRow(Connection& connection, const ItemKey& item)
    : connection_(connection), item_(item) {
  // The result set stays on the first matching row, as nothing here calls moveNext; qty() and
  // set() therefore work on the same row for the life of the object.
  rows_.openTable({kItemmaster, QStringLiteral("qty"), sameText(connection, kStockKey)}, connection,
                  {item.group, item.size, item.itemName});
}

double StockRow::qty() const {
  return stockNumber(rows_.field(QStringLiteral("qty")));
}

void StockRow::set(double qty) {
  // Read before setField replaces the value, because the till is told both the old and the new
  // stock.
  const double before = this->qty();
  rows_.setField(QStringLiteral("qty"), qty);
  rows_.update();
  // Comes after update(), so a write that throws is not reported to the till.
  if (till::Side* till = connection_.till()) till->stockSet(connection_, item_, before, qty);
}

double Stock::qty() const {
  return stockNumber(stored);
}

Stock stockOf(Connection& connection, const ItemKey& item) {
  static char site;  // its address names the statement
  // The builder's text is kept under the address of site, so it must depend on nothing but the
  // connection's dialect; the item's texts go in as parameters.
  const QString sql = connection.dialect().spelled(&site, [&connection] {
    // The row's key under a name of its own: a shop's server shows no key column by its name.
    return QStringLiteral(
               "select %1 as stock_row, qty from itemmaster where %2 order by %1 limit 1")
        .arg(connection.dialect().keyColumn(kItemmaster), sameText(connection, kStockKey));
  });
  Recordset first;
  first.openWhole(sql, connection, {item.group, item.size, item.itemName});
  // No match gives the default Stock: found is false, row is -1 and qty() is 0. Check found to
  // tell this from an item whose stock is 0.
  if (first.eof()) return {};
  return {true, qint64(first.field(0).number()), first.field(1)};
}

bool setStockAsRead(Connection& connection, const ItemKey& item, const Stock& read, double qty) {
  static char noneRead, oneRead;  // their addresses name the statements
  const engine::Dialect& sql = connection.dialect();
  // Parameter 1 is the new stock, 2 the row key and 3 to 5 the item's texts. The text ends after
  // "and qty " so that each branch below can finish the condition.
  const auto where = [&] {
    return QStringLiteral("update itemmaster set qty = %1 where %2 = %3 and %4 and qty ")
        .arg(sql.parameter(1), sql.keyColumn(kItemmaster), sql.parameter(2),
             sameText(connection, kStockKey, 3));
  };
  // In SQL "qty = null" matches no row, so a stock read as null needs "is null" and one parameter
  // fewer. The two texts differ, hence two statement addresses. Say 5 was read and 3 is to be
  // stored: if the row holds 4 by now, the condition fails, execute returns 0 and the result is
  // false.
  const bool set =
      read.stored.isNull()
          ? connection.execute(
                sql.spelled(&noneRead, [&] { return where() + QStringLiteral("is null"); }),
                {qty, double(read.row), item.group, item.size, item.itemName}) == 1
          : connection.execute(
                sql.spelled(&oneRead,
                            [&] { return where() + QStringLiteral("= ") + sql.parameter(6); }),
                {qty, double(read.row), item.group, item.size, item.itemName, read.stored}) == 1;
  // The till hears of the change only when the row was really written.
  if (till::Side* till = connection.till(); set && till)
    till->stockSet(connection, item, read.qty(), qty);
  return set;
}

SerialNumbers::SerialNumbers(Connection& connection) {
  // Text order puts 10 before 9, so every row is read.
  RowReader rows(connection, QStringLiteral("select serial_no from itemmaster"));
  for (std::vector<Value> row; rows.next(row);) {
    const auto serial = textForm(row[0]);
    if (!serial) continue;
    const double number = numberFromText(*serial);
    // An infinite value would become highest_ and leave no next number to give, so such rows are
    // left out.
    if (!std::isfinite(number)) continue;
    held_.push_back(number);
    // highest_ starts at 0, so negative serial numbers are held but never lower it, and the first
    // number given is 1.
    highest_ = std::max(highest_, number);
  }
}

bool SerialNumbers::holds(double number) const {
  // Compares numbers, not texts: two spellings that read as the same number count as one serial
  // number.
  return std::find(held_.begin(), held_.end(), number) != held_.end();
}

QString SerialNumbers::toGive(const QString& wanted) const {
  const double number = wanted.isEmpty() ? 0 : numberFromText(wanted);
  // Comparing with plainDecimal's text turns down a wanted text that is spelled differently from
  // the number read out of it. An empty text becomes 0 and fails the first test.
  const bool wantable = number >= 1 && std::isfinite(number) && number == std::floor(number) &&
                        plainDecimal(number) == wanted;
  if (wantable && !holds(number)) return wanted;
  // floor keeps the result whole when a fractional number is held: with 12.5 as the highest, 13 is
  // given. Gaps below the highest are not filled here.
  return plainDecimal(std::floor(highest_) + 1);
}

QString SerialNumbers::after(const QString& given) const {
  // Counts the given number as held without reading the table again. With 12 as the highest,
  // giving 13 leads to 14, while giving a free 5 leads to 13.
  return plainDecimal(std::floor(std::max(highest_, numberFromText(given))) + 1);
}

QString serialToGive(Connection& connection) {
  return SerialNumbers(connection).toGive();
}

void addImported(Connection& connection, const std::vector<Params>& items) {
  if (items.empty()) return;
  // The order is the contract with the caller: each Params is bound by position, so moving a name
  // here would put values in the wrong columns.
  static const QStringList columns{QStringLiteral("serial_no"), QStringLiteral("itemname"),
                                   QStringLiteral("groupname"), QStringLiteral("codeno"),
                                   QStringLiteral("itemSize"),  QStringLiteral("whitestd"),
                                   QStringLiteral("Redstd"),    QStringLiteral("spstd"),
                                   QStringLiteral("Deluxstd"),  QStringLiteral("qty")};
  connection.execute(connection.dialect().insertInto(kItemmaster, columns), items);
}

namespace {

// New items and changes to items are made on the shop's server alone.
void requireServer(Connection& connection, till::ServerWork work) {
  if (till::Side* till = connection.till()) till->requireServer(work);
}

}  // namespace

void add(Connection& connection, const NewItem& item) {
  // Asked before the Transaction opens, so a refusal that throws leaves no save begun.
  requireServer(connection, till::ServerWork::NewItem);
  Transaction save(connection);
  addRow(connection, kItemmaster,
         {{QStringLiteral("serial_no"), item.serialNo},
          {QStringLiteral("itemname"), item.itemName},
          {QStringLiteral("groupname"), item.groupName},
          {QStringLiteral("codeno"), item.codeNo},
          {QStringLiteral("itemSize"), item.size},
          {QStringLiteral("whitestd"), item.whiteStd},
          {QStringLiteral("Redstd"), item.redStd},
          {QStringLiteral("spstd"), item.spStd},
          {QStringLiteral("Deluxstd"), item.deluxStd},
          {QStringLiteral("qty"), item.qty}});
  save.commit();
}

void openList(Recordset& rows, Connection& connection) {
  rows.openTable({kItemmaster, QStringLiteral("*"), {}, QStringLiteral("serial_no")}, connection);
}

std::optional<ItemValues> update(Connection& connection, const QString& serialNo,
                                 const ItemValues& values, const ItemValues& asShown) {
  requireServer(connection, till::ServerWork::ChangeItem);
  Transaction save(connection);
  Recordset item;
  item.openTable({kItemmaster, QStringLiteral("*"), sameText(connection, {kSerialNo})}, connection,
                 {serialNo});
  // Keeps the first row's current values, to hand back if no row matches asShown.
  std::optional<ItemValues> first;
  for (; !item.eof(); item.moveNext()) {
    ItemValues now;
    for (const ItemColumn& column : kItemColumns)
      now.*column.value = item.field(QLatin1String(column.name));
    // Leaving the loop here keeps the result set on the matching row; eof() afterwards means that
    // none matched.
    if (now == asShown) break;
    if (!first) first = now;
  }
  // With two rows holding qty 5 and 8 and a browser that showed 7, neither matches and the values
  // of the row with 5 come back. With no rows at all, first is empty and the code goes on.
  if (item.eof() && first) return first;
  if (!item.eof()) {
    // Size is written to the matched row alone. The statement below leaves itemSize out because it
    // reaches all rows of the serial number and would give them one size.
    item.setField(QStringLiteral("itemSize"), values.size);
    item.update();
  }
  item.close();
  const engine::Dialect& sql = connection.dialect();
  // The new values overwrite these seven columns in the other rows of the serial number too,
  // though only one was compared with asShown. Where no row exists this changes nothing, and the
  // caller gets nullopt just as after a successful change.
  connection.execute(
      QStringLiteral("update itemmaster set itemname = %1, groupname = %2, whitestd = %3, redstd "
                     "= %4, spstd = %5, Deluxstd = %6, qty = %7 where %8")
          .arg(sql.parameter(1), sql.parameter(2), sql.parameter(3), sql.parameter(4),
               sql.parameter(5), sql.parameter(6), sql.parameter(7),
               sameText(connection, {kSerialNo}, 8)),
      {values.itemName, values.groupName, values.whiteStd, values.redStd, values.spStd,
       values.deluxStd, values.qty, serialNo});
  save.commit();
  return std::nullopt;
}

int remove(Connection& connection, const QString& serialNo) {
  requireServer(connection, till::ServerWork::ChangeItem);
  Transaction save(connection);
  // execute's count of affected rows is the result; 0 means that no row had the serial number.
  const int removed = connection.execute(
      QStringLiteral("delete from itemmaster where ") + sameText(connection, {kSerialNo}),
      {serialNo});
  save.commit();
  return removed;
}

QStringList groupOfEveryItem(Connection& connection) {
  // Forward only, the one column, in the table's own order: no row keys are read first.
  RowReader rows(connection, QStringLiteral("select groupname from itemMaster order by %1")
                                 .arg(connection.dialect().keyColumn(kItemmaster)));
  QStringList list;
  for (std::vector<Value> row; rows.next(row);)
    if (const auto text = textForm(row[0])) list << *text;
  return list;
}

void openShort(Recordset& rows, Connection& connection, double threshold) {
  // The comparison is strict: at a threshold of 5, a stock of 4 is listed and 5 is not. A null qty
  // satisfies no comparison in SQL, so such rows stay out, although StockRow counts them as 0.
  rows.openTable({QStringLiteral("itemMaster"), QStringLiteral("*"),
                  QStringLiteral("qty < %1").arg(connection.dialect().parameter(1))},
                 connection, {threshold});
}

void openShortInGroup(Recordset& rows, Connection& connection, const QString& group,
                      double threshold) {
  // The group's condition takes parameter 1, so the threshold must be parameter 2 and come second
  // in the list.
  rows.openTable({QStringLiteral("itemMaster"), QStringLiteral("*"),
                  sameText(connection, {kGroupname}) + QStringLiteral(" and qty < ") +
                      connection.dialect().parameter(2)},
                 connection, {group, threshold});
}

}  // namespace data::items
