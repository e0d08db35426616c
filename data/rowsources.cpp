#include "data/rowsources.h"

#include <deque>
#include <functional>
#include <unordered_map>

namespace data {

namespace {

// Ends when its connection closes: from then on it shows no rows.
class ConnectedSource : public RowSource, protected ConnectionClient {
 public:
  ConnectedSource(Connection::Impl* connection, const QStringList& names)
      : connection_(connection), names_(names) {
    connection_->attach(this);
  }
  ~ConnectedSource() override {
    if (connection_) connection_->detach(this);
  }
  int columnCount() const override { return int(names_.size()); }
  QString columnName(int column) const override { return names_.value(column); }
  Value value(qint64 row, int column) const override {
    if (column < 0 || column >= columnCount()) return Value();
    return this->row(row)[size_t(column)];
  }

 protected:
  void connectionClosing() override {
    ended();
    connection_ = nullptr;
  }
  virtual void ended() = 0;
  bool live() const { return connection_ != nullptr; }
  std::vector<Value> nullRow() const { return std::vector<Value>(size_t(columnCount())); }

  Connection::Impl* connection_;
  QStringList names_;
};

class KeysetSource final : public ConnectedSource {
 public:
  KeysetSource(Connection::Impl* connection, const KeyedStatements& statements,
               const QStringList& names, const std::vector<ColumnType>& types,
               std::shared_ptr<const KeyList> keys)
      : ConnectedSource(connection, names),
        fetch_(connection->db, statements.fetch, connection->path, &connection->statements),
        range_(connection->db, statements.range, connection->path, &connection->statements),
        types_(types),
        keys_(std::move(keys)) {}

  qint64 rowCount() const override { return live() ? qint64(keys_->size()) : 0; }

  std::vector<Value> row(qint64 row) const override;
  RowList rows(qint64 first, qint64 count) const override;
  std::vector<Value> columnValues(qint64 first, qint64 count, int column) const override;

 private:
  void ended() override {
    fetch_.finalize();
    range_.finalize();
    cache_.clear();
    order_.clear();
  }

  using Take = std::function<void(qint64 row, std::vector<Value>&& values)>;
  // Reads the rows at positions first .. first + count - 1 and hands each to take, in order:
  // keys that follow one another are read in one walk along the table, others one by one. A row
  // that has gone, or cannot be read, is handed over empty. With a column (>= 0) each row is
  // only that column's value.
  void read(qint64 first, qint64 count, const Take& take, int column = -1) const;
  std::vector<Value> fetchOne(qint64 key, int column) const;
  std::vector<Value> emptyRow(int column) const {
    return column < 0 ? nullRow() : std::vector<Value>(1);
  }
  // The values of the statement's row into values, from the statement's column skip on.
  void fill(const sqlite::Statement& statement, int skip, int column,
            std::vector<Value>& values) const;
  void remember(qint64 row, std::vector<Value>&& values) const;

  // The grid asks for each visible cell: a few screens of rows are kept, read a page at a time.
  static constexpr size_t kCachedRows = 512;
  static constexpr qint64 kPageRows = 64;

  mutable sqlite::Statement fetch_;
  mutable sqlite::Statement range_;
  std::vector<ColumnType> types_;
  std::shared_ptr<const KeyList> keys_;
  mutable std::unordered_map<qint64, std::vector<Value>> cache_;
  mutable std::deque<qint64> order_;
};

void KeysetSource::fill(const sqlite::Statement& statement, int skip, int column,
                        std::vector<Value>& values) const {
  if (column >= 0) {
    values[0] = statement.value(column + skip, types_[size_t(column)]);
    return;
  }
  for (int i = 0; i < columnCount(); ++i)
    values[size_t(i)] = statement.value(i + skip, types_[size_t(i)]);
}

std::vector<Value> KeysetSource::fetchOne(qint64 key, int column) const {
  std::vector<Value> values = emptyRow(column);
  try {
    fetch_.bindKey(1, key);
    if (fetch_.step()) fill(fetch_, 0, column, values);
    fetch_.reset();
  } catch (const EngineError&) {
    fetch_.reset();
    return emptyRow(column);  // a row that cannot be read shows empty, like a row that has gone
  }
  return values;
}

void KeysetSource::read(qint64 first, qint64 count, const Take& take, int column) const {
  const qint64 end = std::min(first + count, rowCount());
  for (qint64 at = std::max<qint64>(first, 0); at < end;) {
    const qint64 run = keys_->ascendingRun(at, end - at);
    const qint64 low = keys_->at(at);
    if (run == 1) {
      take(at++, fetchOne(low, column));
      continue;
    }
    qint64 next = 0;  // the place in the run of the row expected next
    try {
      range_.bindKey(1, low);
      range_.bindKey(2, low + (run - 1));
      while (range_.step()) {
        const qint64 offset = sqlite3_column_int64(range_.get(), 0) - low;
        while (next < offset) take(at + next++, emptyRow(column));  // deleted since it was keyed
        std::vector<Value> values = emptyRow(column);
        fill(range_, 1, column, values);
        take(at + next++, std::move(values));
      }
    } catch (const EngineError&) {
      // The rest of the run shows empty, as rows that cannot be read do.
    }
    range_.reset();
    while (next < run) take(at + next++, emptyRow(column));
    at += run;
  }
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

class WholeSource final : public ConnectedSource {
 public:
  WholeSource(Connection::Impl* connection, const QStringList& names,
              std::shared_ptr<const RowList> rows)
      : ConnectedSource(connection, names), rows_(std::move(rows)) {}

  qint64 rowCount() const override { return live() ? qint64(rows_->size()) : 0; }
  std::vector<Value> row(qint64 row) const override {
    if (row < 0 || row >= rowCount()) return nullRow();
    return (*rows_)[size_t(row)];
  }

 private:
  void ended() override { rows_ = std::make_shared<const RowList>(); }
  std::shared_ptr<const RowList> rows_;
};

}  // namespace

std::vector<Value> RowSource::columnValues(qint64 first, qint64 count, int column) const {
  std::vector<Value> list;
  for (qint64 at = std::max<qint64>(first, 0); at < first + count && at < rowCount(); ++at)
    list.push_back(value(at, column));
  return list;
}

RowList RowSource::rows(qint64 first, qint64 count) const {
  RowList list;
  for (qint64 at = std::max<qint64>(first, 0); at < first + count && at < rowCount(); ++at)
    list.push_back(row(at));
  return list;
}

std::shared_ptr<RowSource> keysetRowSource(Connection::Impl* connection,
                                           const KeyedStatements& statements,
                                           const QStringList& names,
                                           const std::vector<ColumnType>& types,
                                           std::shared_ptr<const KeyList> keys) {
  return std::make_shared<KeysetSource>(connection, statements, names, types, std::move(keys));
}

std::shared_ptr<RowSource> wholeRowSource(Connection::Impl* connection, const QStringList& names,
                                          std::shared_ptr<const RowList> rows) {
  return std::make_shared<WholeSource>(connection, names, std::move(rows));
}

}  // namespace data
