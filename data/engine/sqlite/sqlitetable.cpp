#include "data/engine/sqlite/sqlitetable.h"

#include <deque>
#include <functional>
#include <unordered_map>

#include "data/engine/rowsources.h"

namespace data::sqlite {

namespace {

// Resets a statement when it goes out of scope.
struct Resetting {
  explicit Resetting(Statement& statement) : statement(statement) {}
  ~Resetting() { statement.reset(); }
  Statement& statement;
};

// A grid's rows fetched by their keys when asked for: keys that follow one another are read in
// one walk along the table.
class KeysetSource final : public engine::ConnectedSource {
 public:
  KeysetSource(engine::Session& session, SqliteEngine& engine, const QString& fetchSql,
               const QString& rangeSql, const engine::Columns& columns,
               std::shared_ptr<const KeySet> keys)
      : ConnectedSource(session, columns.names),
        fetch_(engine.statement(fetchSql)),
        range_(engine.statement(rangeSql)),
        types_(columns.types),
        keys_(std::move(keys)) {}

  qint64 rowCount() const override { return live() ? qint64(keys_->size()) : 0; }

  std::vector<Value> row(qint64 row) const override;
  RowList rows(qint64 first, qint64 count) const override;
  std::vector<Value> columnValues(qint64 first, qint64 count, int column) const override;
  qint64 cells(qint64 first, qint64 count, CellSink& sink) const override;

 private:
  void ended() override {
    fetch_.finalize();
    range_.finalize();
    cache_.clear();
    order_.clear();
  }

  // Walks the rows at positions first .. first + count - 1 in order and hands each over with
  // the statement standing on it, its columns from skip on, or with none for a row that has gone
  // or cannot be read: keys that follow one another are read in one walk along the table, others
  // one by one.
  using Hand = std::function<void(qint64 row, const Statement* statement, int skip)>;
  void walk(qint64 first, qint64 count, const Hand& hand) const;
  using Take = std::function<void(qint64 row, std::vector<Value>&& values)>;
  // The same rows as values; with a column (>= 0) each row is only that column's value.
  void read(qint64 first, qint64 count, const Take& take, int column = -1) const;
  std::vector<Value> emptyRow(int column) const {
    return column < 0 ? nullRow() : std::vector<Value>(1);
  }
  // The values of the statement's row into values, from the statement's column skip on.
  void fill(const Statement& statement, int skip, int column, std::vector<Value>& values) const;
  void remember(qint64 row, std::vector<Value>&& values) const;

  // The grid asks for each visible cell: a few screens of rows are kept, read a page at a time.
  static constexpr size_t kCachedRows = 512;
  static constexpr qint64 kPageRows = 64;

  mutable Statement fetch_;
  mutable Statement range_;
  std::vector<ColumnType> types_;
  std::shared_ptr<const KeySet> keys_;
  mutable std::unordered_map<qint64, std::vector<Value>> cache_;
  mutable std::deque<qint64> order_;
};

void KeysetSource::fill(const Statement& statement, int skip, int column,
                        std::vector<Value>& values) const {
  if (column >= 0) {
    values[0] = statement.value(column + skip, types_[size_t(column)]);
    return;
  }
  for (int i = 0; i < columnCount(); ++i)
    values[size_t(i)] = statement.value(i + skip, types_[size_t(i)]);
}

void KeysetSource::walk(qint64 first, qint64 count, const Hand& hand) const {
  // A row that cannot be read shows empty, like a row that has gone; what hand() throws goes on.
  const auto stepped = [](Statement& statement) {
    try {
      return statement.step();
    } catch (const EngineError&) {
      return false;
    }
  };
  const qint64 end = std::min(first + count, rowCount());
  for (qint64 at = std::max<qint64>(first, 0); at < end;) {
    const qint64 run = keys_->ascendingRun(at, end - at);
    const qint64 low = keys_->at(at);
    if (run == 1) {
      const Resetting reset(fetch_);
      fetch_.bindKey(1, low);
      hand(at++, stepped(fetch_) ? &fetch_ : nullptr, 0);
      continue;
    }
    const Resetting reset(range_);
    range_.bindKey(1, low);
    range_.bindKey(2, low + (run - 1));
    qint64 next = 0;  // the place in the run of the row expected next
    while (stepped(range_)) {
      const qint64 offset = sqlite3_column_int64(range_.get(), 0) - low;
      while (next < offset) hand(at + next++, nullptr, 1);  // deleted since it was keyed
      hand(at + next++, &range_, 1);
    }
    // The rest of the run shows empty, as rows that cannot be read do.
    while (next < run) hand(at + next++, nullptr, 1);
    at += run;
  }
}

void KeysetSource::read(qint64 first, qint64 count, const Take& take, int column) const {
  walk(first, count, [&](qint64 row, const Statement* statement, int skip) {
    std::vector<Value> values = emptyRow(column);
    if (statement) fill(*statement, skip, column, values);
    take(row, std::move(values));
  });
}

qint64 KeysetSource::cells(qint64 first, qint64 count, CellSink& sink) const {
  qint64 rows = 0;
  walk(first, count, [&](qint64, const Statement* statement, int skip) {
    for (int column = 0; column < columnCount(); ++column) {
      if (statement)
        statement->handCell(column + skip, types_[size_t(column)], sink);
      else
        sink.null();
    }
    sink.endRow();
    ++rows;
  });
  return rows;
}

void KeysetSource::remember(qint64 row, std::vector<Value>&& values) const {
  if (cache_.count(row)) return;
  if (order_.size() >= kCachedRows) {
    cache_.erase(order_.front());
    order_.pop_front();
  }
  order_.push_back(row);
  cache_.emplace(row, std::move(values));
}

std::vector<Value> KeysetSource::row(qint64 row) const {
  if (row < 0 || row >= rowCount()) return nullRow();
  if (auto found = cache_.find(row); found != cache_.end()) return found->second;
  // The page of rows around it: a grid paints its neighbours next.
  read(row - row % kPageRows, kPageRows,
       [this](qint64 at, std::vector<Value>&& values) { remember(at, std::move(values)); });
  if (auto found = cache_.find(row); found != cache_.end()) return found->second;
  return nullRow();
}

RowList KeysetSource::rows(qint64 first, qint64 count) const {
  RowList list;
  if (count > 0) list.reserve(size_t(std::min<qint64>(count, rowCount())));
  read(first, count,
       [&list](qint64, std::vector<Value>&& values) { list.push_back(std::move(values)); });
  return list;
}

std::vector<Value> KeysetSource::columnValues(qint64 first, qint64 count, int column) const {
  if (column < 0 || column >= columnCount()) return RowSource::columnValues(first, count, column);
  std::vector<Value> list;
  if (count > 0) list.reserve(size_t(std::min<qint64>(count, rowCount())));
  read(
      first, count,
      [&list](qint64, std::vector<Value>&& values) { list.push_back(std::move(values[0])); },
      column);
  return list;
}

}  // namespace

SqliteTableRows::SqliteTableRows(SqliteEngine& engine, const TableRead& read, const Params& params)
    : engine_(engine), table_(read.table), key_(engine.dialect().keyColumn(read.table)) {
  const engine::Dialect& dialect = engine.dialect();
  const QString from = QStringLiteral(" from ") + dialect.name(read.table);
  fetchSql_ = QStringLiteral("select ") + read.columns + from + QStringLiteral(" where ") + key_ +
              QStringLiteral(" = ") + dialect.parameter(1);
  rangeSql_ = QStringLiteral("select ") + key_ + QStringLiteral(", ") + read.columns + from +
              QStringLiteral(" where ") + key_ + QStringLiteral(" between ") +
              dialect.parameter(1) + QStringLiteral(" and ") + dialect.parameter(2) +
              dialect.orderBy({}, key_);
  fetch_ = engine.statement(fetchSql_);
  columns_ = columnsOf(fetch_);

  // Without an ordering the rows come in the table's order: SQLite would otherwise walk a
  // covering index (the groups' index of itemmaster) and give them in its order.
  QString keySql = QStringLiteral("select ") + key_ + from;
  if (!read.where.isEmpty()) keySql += QStringLiteral(" where ") + read.where;
  keySql += dialect.orderBy(engine::orderTerms(read.orderBy), key_);
  keys_ = engine.statement(keySql);
  keys_.bind(params);
}

engine::TableRows::Start SqliteTableRows::start() {
  Start start;
  sqlite3_stmt* raw = keys_.get();
  sqlite3_stmt_status(raw, SQLITE_STMTSTATUS_SORT, 1);  // counts from this run only
  sqlite3_stmt_status(raw, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);
  int rc = sqlite3_step(raw);
  if (rc == SQLITE_ROW) start.keys->push_back(sqlite3_column_int64(raw, 0));
  // Where the first key cost a sort or a long scan, reading the rest now is cheaper than
  // running the statement again later.
  const bool firstWasDear = sqlite3_stmt_status(raw, SQLITE_STMTSTATUS_SORT, 0) > 0 ||
                            sqlite3_stmt_status(raw, SQLITE_STMTSTATUS_FULLSCAN_STEP, 0) > 1000;
  if (rc == SQLITE_ROW && firstWasDear) {
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW)
      start.keys->push_back(sqlite3_column_int64(raw, 0));
  }
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) check(engine_.db(), rc, engine_.path());
  start.complete = rc == SQLITE_DONE;
  if (start.complete)
    keys_.finalize();
  else
    sqlite3_reset(raw);  // keeps its values for the second run
  return start;
}

void SqliteTableRows::allKeys(KeySet& keys) {
  sqlite3_stmt* raw = keys_.get();
  int rc;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) keys.push_back(sqlite3_column_int64(raw, 0));
  if (rc != SQLITE_DONE) {
    sqlite3_reset(raw);
    check(engine_.db(), rc, engine_.path());
  }
  keys_.finalize();
}

std::optional<std::vector<Value>> SqliteTableRows::row(qint64 key) {
  fetch_.bindKey(1, key);
  const bool found = fetch_.step();
  std::optional<std::vector<Value>> values;
  if (found) {
    values.emplace();
    values->reserve(columns_.names.size());
    for (int i = 0; i < int(columns_.names.size()); ++i)
      values->push_back(fetch_.value(i, columns_.types[size_t(i)]));
  }
  fetch_.reset();
  return values;
}

qint64 SqliteTableRows::insert(const QStringList& columns, const Params& values) {
  Statement statement = engine_.statement(engine_.dialect().insertInto(table_, columns));
  for (int i = 0; i < int(values.size()); ++i) statement.bindAt(i + 1, values[size_t(i)]);
  statement.step();
  statement.finalize();
  return sqlite3_last_insert_rowid(engine_.db());
}

qint64 SqliteTableRows::update(const QStringList& columns, const Params& values, qint64 key) {
  Statement statement = engine_.statement(engine_.dialect().updateByKey(table_, columns, key_));
  for (int i = 0; i < int(values.size()); ++i) statement.bindAt(i + 1, values[size_t(i)]);
  statement.bindKey(int(values.size()) + 1, key);
  statement.step();
  const qint64 changed = sqlite3_changes(engine_.db());
  statement.finalize();
  return changed;
}

std::shared_ptr<RowSource> SqliteTableRows::rowSource(engine::Session& session,
                                                      std::shared_ptr<const KeySet> keys) {
  return std::make_shared<KeysetSource>(session, engine_, fetchSql_, rangeSql_, columns_,
                                        std::move(keys));
}

}  // namespace data::sqlite
