/*
 * Replays a till's kept save on the server step by step and records its key in kept_saves within
 * the same transaction, so rows, stock changes and key are stored together or not at all.
 * kept_saves must exist before a save is sent, so makeSentTable comes before sendKept. The two
 * reports first ask hasSentTable and come back empty where the table is missing. What sendKept
 * writes about the first stock change, its quantity, the stock before and after and the beyond
 * mark, is what salesBeyondStock later selects on.
 */
#include "data/till/sent.h"

#include <cmath>
#include <optional>

#include "data/engine/engine.h"
#include "data/store/items.h"
#include "data/store/rows.h"

namespace data::till {

namespace {

QString textOf(const Value& value);
double numberOf(const Value& value);

// The first column that matches, ignoring case, wins. A missing column gives a default Value
// rather than an error, so one lookup serves tables with different columns.
Value columnOf(const ColumnValues& values, const char* name) {
  for (const auto& [column, value] : values)
    if (column.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return value;
  return {};
}

// Takes seconds since 1970, as extract(epoch) gives them, and keeps the fraction down to
// milliseconds: 1.5 becomes 1500 ms. Anything but a number gives an invalid QDateTime.
QDateTime momentOf(const Value& seconds) {
  if (!seconds.isNumber()) return {};
  return QDateTime::fromMSecsSinceEpoch(qint64(seconds.number() * 1000), Qt::UTC);
}

QString textOf(const Value& value) {
  return value.isText() ? value.text() : QString();
}

double numberOf(const Value& value) {
  return value.isNumber() ? value.number() : 0;
}

}  // namespace

// Walks the steps twice: rows first, for the kind and the figures, then stock changes, for the
// item. With several rows, the last one sets the figures it carries.
KeptSummary summaryOf(const KeptSave& save) {
  KeptSummary summary;
  bool sale = false, bill = false, purchase = false, expense = false, newBill = false;
  for (const Step& step : save.steps) {
    if (step.kind == Step::Kind::NewBill) newBill = true;
    if (step.kind != Step::Kind::Row) continue;
    const auto is = [&step](const char* table) {
      return step.table.compare(QLatin1String(table), Qt::CaseInsensitive) == 0;
    };
    sale |= is("sale");
    bill |= is("Bill");
    purchase |= is("purchase");
    expense |= is("expense");
    const ColumnValues& row = step.values;
    if (is("expense")) {
      summary.amount = numberOf(columnOf(row, "amount"));
      summary.detail = textOf(columnOf(row, "detail"));
      continue;
    }
    // The row gives no size here, so it stays empty unless a stock step replaces the whole item
    // below.
    summary.item = {textOf(columnOf(row, "itemgroup")), textOf(columnOf(row, "itemname")), {}};
    summary.qty = numberOf(columnOf(row, "qty"));
    summary.amount = numberOf(columnOf(row, "totalamount"));
    summary.detail = textOf(columnOf(row, is("purchase") ? "dealername" : "cname"));
  }
  // The size as the item master holds it, where the save changed a stock.
  for (const Step& step : save.steps)
    if (step.kind == Step::Kind::Stock) summary.item = step.item;
  // The order decides when a save touched several tables: one with rows in both sale and Bill is a
  // "bill line". A new bill counts only when none of the four tables got a row.
  summary.kind = bill       ? QStringLiteral("bill line")
                 : sale     ? QStringLiteral("sale")
                 : purchase ? QStringLiteral("purchase")
                 : expense  ? QStringLiteral("expense")
                 : newBill  ? QStringLiteral("new bill")
                            : QStringLiteral("save");
  return summary;
}

bool hasSentTable(Connection& server) {
  Recordset found;
  found.openWhole(QStringLiteral("select count(*) from information_schema.tables where "
                                 "table_schema = current_schema() and table_name = 'kept_saves'"),
                  server);
  return found.field(0).isNumber() && found.field(0).number() > 0;
}

void makeSentTable(Connection& server) {
  Transaction save(server);
  // The primary key on save_key is what the "on conflict" in sendKept relies on. The item columns
  // are citext, so salesBeyondStock matches them without regard to case.
  server.execute(QStringLiteral(
      "create table if not exists kept_saves (save_key text primary key, till text not null, "
      "kept_at timestamptz not null, sent_at timestamptz not null default now(), kind text not "
      "null, item_group citext, item_name citext, item_size citext, qty double precision, "
      "stock_before double precision, stock_after double precision, beyond_stock boolean not "
      "null default false)"));
  save.commit();
}

bool sendKept(Connection& server, const KeptSave& save, const QString& till) {
  Transaction transaction(server);
  // The first change of stock the save made, as the server's stock takes it.
  const items::ItemKey* item = nullptr;
  double moved = 0;
  std::optional<double> before, after;
  bool beyond = false;
  // The steps run in the order they were kept, which matters for a bill: emptying it after a line
  // was added would remove that line too.
  for (const Step& step : save.steps) {
    switch (step.kind) {
      case Step::Kind::Row:
        addRow(server, step.table, step.values);
        break;
      case Step::Kind::Stock: {
        items::StockRow stock(server, step.item);
        // An item deleted meanwhile has no stock to change; the row of the sale is stored.
        if (!stock.found()) break;
        const double now = stock.qty();
        // The change is applied to the stock the server has now, not to the till's own figure: a
        // kept change of -2 on a server stock of 7 sets 5, whatever the till had counted.
        stock.set(now + step.change);
        // Later stock changes are still made above, but only the first one found on the server is
        // described in kept_saves.
        if (item) break;
        item = &step.item;
        moved = std::abs(step.change);
        before = now;
        after = now + step.change;
        // As a sale on the server is refused: not enough when none would be left.
        beyond = step.change < 0 && !(now + step.change > 0);
        break;
      }
      case Step::Kind::NewBill:
        server.execute(QStringLiteral("Delete From Bill"));
        break;
    }
  }
  // The key is claimed last, yet still guards the whole save: if it is there already, the insert
  // touches no row and the steps above are undone with the transaction. Without a stock change the
  // item, quantity and stock columns are null, which keeps the save out of salesBeyondStock.
  const int claimed = server.execute(
      QStringLiteral("insert into kept_saves (save_key, till, kept_at, kind, item_group, "
                     "item_name, item_size, qty, stock_before, stock_after, beyond_stock) values "
                     "(%1) on conflict (save_key) do nothing")
          .arg(server.dialect().parameters(11)),
      {save.key, till, save.madeAt.toUTC().toString(Qt::ISODateWithMs), summaryOf(save).kind,
       item ? Value(item->group) : Value(), item ? Value(item->itemName) : Value(),
       item ? Value(item->size) : Value(), item ? Value(moved) : Value(),
       before ? Value(*before) : Value(), after ? Value(*after) : Value(), Value(beyond ? 1 : 0)});
  // Its key is there already: another sending of it was stored, and this one is dropped.
  if (claimed == 0) return false;
  // If the server is lost around here, the caller cannot know whether the save was stored. Sending
  // it again with the same key settles that.
  transaction.commit();
  return true;
}

std::vector<BeyondStock> salesBeyondStock(Connection& server) {
  std::vector<BeyondStock> sales;
  if (!hasSentTable(server)) return sales;
  // Picks the sales and bill lines of each item that has at least one save marked beyond_stock,
  // leaving out items whose stock in itemmaster is above zero again. An item no longer in
  // itemmaster stays listed. Sorting by item before sent_at keeps the sales of one item together.
  RowReader rows(
      server,
      QStringLiteral(
          "select k.till, extract(epoch from k.kept_at), extract(epoch from k.sent_at), "
          "k.item_group, k.item_name, k.item_size, k.qty, k.stock_before, k.stock_after, "
          "k.beyond_stock from kept_saves k where k.qty > 0 and k.stock_after is not null and "
          "exists (select 1 from kept_saves b where b.beyond_stock and b.item_group = "
          "k.item_group and b.item_name = k.item_name and b.item_size = k.item_size) and not "
          "exists (select 1 from itemmaster i where i.groupname = k.item_group and i.itemname = "
          "k.item_name and i.itemsize = k.item_size and i.qty > 0) and k.kind in ('sale', "
          "'bill line') order by k.item_group, k.item_name, k.item_size, k.sent_at"));
  for (std::vector<Value> row; rows.next(row);)
    sales.push_back({textOf(row[0]),
                     momentOf(row[1]),
                     momentOf(row[2]),
                     {textOf(row[3]), textOf(row[4]), textOf(row[5])},
                     numberOf(row[6]),
                     numberOf(row[7]),
                     numberOf(row[8]),
                     numberOf(row[9]) != 0});
  return sales;
}

std::vector<TillSent> sentByTill(Connection& server) {
  std::vector<TillSent> tills;
  if (!hasSentTable(server)) return tills;
  // The grouping is by the till name stored with each save, so saves sent under two names count as
  // two tills.
  RowReader rows(server, QStringLiteral("select till, count(*), extract(epoch from max(sent_at)) "
                                        "from kept_saves group by till order by till"));
  for (std::vector<Value> row; rows.next(row);)
    tills.push_back({textOf(row[0]), qint64(numberOf(row[1])), momentOf(row[2])});
  return tills;
}

}  // namespace data::till
