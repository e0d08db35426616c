/*
 * Runs a shop's reads and saves over one server connection. ServerEngine configures and opens the
 * Link, then lends it to the statements and row streams it makes, which hold references and must
 * not be used after the engine is gone. The dialect asks the engine whether texts are folded, so
 * its conditions change once foldTexts has run. Whole results pass through columnsOf and then
 * rowOf, which leave out the key column.
 */
#include "data/engine/server/serverengine.h"

#include "data/engine/server/serverfold.h"
#include "data/engine/server/servertable.h"

namespace data::server {

namespace {

engine::WholeResult wholeResult(const Result& result) {
  std::vector<int> visible;
  engine::WholeResult whole{columnsOf(result, visible), std::make_shared<RowList>()};
  whole.rows->reserve(size_t(result.rowCount()));
  for (int r = 0; r < result.rowCount(); ++r)
    whole.rows->push_back(rowOf(result, r, visible, whole.columns));
  return whole;
}

class ServerStatement final : public engine::Statement {
 public:
  ServerStatement(Link& link, const QString& sql) : link_(link), sql_(sql) {}
  // Outside a save the server refuses a statement that writes (the connection's transactions
  // are read-only there); in one, any statement may.
  bool writes() const override { return link_.inSave(); }
  // The count covers inserts, updates, deletes and merges; a select gives 0.
  int run(const Params& params) override { return int(link_.run(sql_, params).changed()); }
  int runEach(const std::vector<Params>& rows) override { return int(link_.runEach(sql_, rows)); }
  engine::WholeResult readAll(const Params& params) override {
    return wholeResult(link_.run(sql_, params));
  }

 private:
  Link& link_;
  QString sql_;
};

class ServerRowStream final : public engine::RowStream {
 public:
  ServerRowStream(Link& link, const QString& sql, const Params& params, bool streamed)
      : rows_(link, sql, params, streamed) {
    // Rows knows its columns as soon as it is built, so the names are ready before the first
    // next().
    for (int i = 0; i < rows_.columnCount(); ++i) names_ << rows_.columnName(i);
  }
  const QStringList& names() const override { return names_; }
  bool next(std::vector<Value>& row) override { return rows_.next(row); }
  bool next(CellSink& sink) override { return rows_.next(sink); }
  void end() noexcept override { rows_.end(); }

 private:
  Rows rows_;
  QStringList names_;
};

}  // namespace

// Fills visible with the result's own index of each column kept, for rowOf to read by. With the
// key column at 0 and two others after it, visible becomes 1, 2 while names and types are numbered
// 0, 1.
engine::Columns columnsOf(const Result& result, std::vector<int>& visible, const QString& table) {
  engine::Columns columns;
  visible.clear();
  for (int i = 0; i < result.columnCount(); ++i) {
    if (result.isKeyColumn(i)) continue;
    visible.push_back(i);
    columns.names.push_back(fileSpelling(result.columnName(i), table));
    columns.types.push_back(result.columnType(i));
  }
  return columns;
}

// Needs the visible and columns of the same columnsOf call: entry i of one belongs to entry i of
// the other.
std::vector<Value> rowOf(const Result& result, int row, const std::vector<int>& visible,
                         const engine::Columns& columns) {
  std::vector<Value> values;
  values.reserve(visible.size());
  for (size_t i = 0; i < visible.size(); ++i)
    values.push_back(result.value(row, visible[i], columns.types[i]));
  return values;
}

// PostgreSQL by itself puts nulls last when ascending and first when descending, so both are
// turned round here. The key comes last to settle ties: one descending term a with key k gives "
// order by a desc nulls last, k".
QString ServerDialect::orderBy(const std::vector<engine::OrderTerm>& terms,
                               const QString& key) const {
  QStringList parts;
  for (const engine::OrderTerm& term : terms)
    parts << term.column + (term.descending ? QStringLiteral(" desc nulls last")
                                            : QStringLiteral(" nulls first"));
  if (!key.isEmpty()) parts << key;
  return parts.isEmpty() ? QString()
                         : QStringLiteral(" order by ") + parts.join(QLatin1String(", "));
}

// The timeout, till and read-only setting come before connect() because they travel with the
// connection request. Without a folding function on the server the rule falls back to General and
// textsFolded_ stays false.
ServerEngine::ServerEngine(const ShopSettings& shop, int busyTimeoutMs) : link_(shop.serverUri()) {
  link_.setLockTimeout(busyTimeoutMs);
  // Each till keeps the customer bill it is making apart from the others'.
  link_.setTill(shop.till());
  link_.setReadOnlyOutsideSaves(true);
  link_.connect();
  const std::optional<CaseRule> rule = caseRuleOf(link_);
  caseRule_ = rule.value_or(CaseRule::General);
  textsFolded_ = rule.has_value();
}

std::unique_ptr<engine::Statement> ServerEngine::prepare(const QString& sql) {
  return std::make_unique<ServerStatement>(link_, sql);
}

std::unique_ptr<engine::RowStream> ServerEngine::readRows(const QString& sql, const Params& params,
                                                          bool streamed) {
  return std::make_unique<ServerRowStream>(link_, sql, params, streamed);
}

std::unique_ptr<engine::TableRows> ServerEngine::openTable(const TableRead& read,
                                                           const Params& params) {
  return std::make_unique<ServerTableRows>(*this, read, params);
}

int ServerDialect::folding() const {
  return engine::foldingOf(engine_);
}

QString ServerDialect::textEquals(const QString& column, int index) const {
  if (!engine_.textsFolded()) return column + QStringLiteral(" = ") + parameter(index);
  // Both sides are folded, so the value matches whatever its case, and the column side has the
  // same form as the folded indexes.
  return folded(column) + QStringLiteral(" = ") + folded(parameter(index));
}

engine::WholeResult ServerEngine::readGroups(const GroupRead& read) {
  // Stays true for a table or column the schema does not list, which is then grouped as text.
  bool text = true;
  if (const TableDef* table = findTable(read.table.toLatin1().constData()))
    for (const ColumnDef& column : table->columns)
      if (read.column.compare(QLatin1String(column.name), Qt::CaseInsensitive) == 0)
        text = column.type == ColumnType::Text;
  if (text && textsFolded_) return wholeResult(link_.run(groupsSql(read.table, read.column)));
  // Grouping gives its groups in order on the file, each as its row added first spells it.
  const QString c = serverName(read.column);
  // Distinct on keeps the first row of each value, and the order by makes that the one with the
  // lowest key.
  return wholeResult(
      link_.run(QStringLiteral("select distinct on (%1) %1 from %2 order by %1 nulls first, %3")
                    .arg(c, serverName(read.table), QLatin1String(kKeyColumn))));
}

void ServerEngine::foldTexts(CaseRule rule, bool olderShop) {
  // Another till may have done it while this one waited for the save's lock.
  if (olderShop)
    if (const std::optional<CaseRule> done = caseRuleOf(link_)) {
      // The rule the other till stored wins over the one passed in, so this engine agrees with the
      // function on the server.
      caseRule_ = *done;
      textsFolded_ = true;
      return;
    }
  server::foldTexts(link_, rule, olderShop);
  // Reached only when the server took the change; a throw above leaves both fields as they were.
  caseRule_ = rule;
  textsFolded_ = true;
}

void ServerEngine::close() noexcept {
  // Does nothing when no transaction is open.
  link_.rollback();
  link_.close();
}

}  // namespace data::server
