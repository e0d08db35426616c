#include "data/rowsources.h"

#include <deque>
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
  KeysetSource(Connection::Impl* connection, const QString& fetchSql, const QStringList& names,
               const std::vector<ColumnType>& types, std::shared_ptr<const KeyList> keys)
      : ConnectedSource(connection, names),
        fetch_(connection->db, fetchSql, connection->path, &connection->statements),
        types_(types),
        keys_(std::move(keys)) {}

  qint64 rowCount() const override { return live() ? qint64(keys_->size()) : 0; }

  std::vector<Value> row(qint64 row) const override;

 private:
  void ended() override {
    fetch_.finalize();
    cache_.clear();
    order_.clear();
  }

  // The grid asks for each visible cell: a few screens of rows are kept.
  static constexpr size_t kCachedRows = 512;

  mutable sqlite::Statement fetch_;
  std::vector<ColumnType> types_;
  std::shared_ptr<const KeyList> keys_;
  mutable std::unordered_map<qint64, std::vector<Value>> cache_;
  mutable std::deque<qint64> order_;
};

std::vector<Value> KeysetSource::row(qint64 row) const {
  if (row < 0 || row >= rowCount()) return nullRow();
  if (auto found = cache_.find(row); found != cache_.end()) return found->second;
  std::vector<Value> values = nullRow();
  try {
    fetch_.bindKey(1, keys_->at(row));
    if (fetch_.step()) {
      for (int i = 0; i < columnCount(); ++i)
        values[size_t(i)] = fetch_.value(i, types_[size_t(i)]);
    }
    fetch_.reset();
  } catch (const EngineError&) {
    fetch_.reset();
    return nullRow();  // a row that cannot be read shows empty, like a row that has gone
  }
  if (order_.size() >= kCachedRows) {
    cache_.erase(order_.front());
    order_.pop_front();
  }
  order_.push_back(row);
  cache_.emplace(row, values);
  return values;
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

std::shared_ptr<RowSource> keysetRowSource(Connection::Impl* connection, const QString& fetchSql,
                                           const QStringList& names,
                                           const std::vector<ColumnType>& types,
                                           std::shared_ptr<const KeyList> keys) {
  return std::make_shared<KeysetSource>(connection, fetchSql, names, types, std::move(keys));
}

std::shared_ptr<RowSource> wholeRowSource(Connection::Impl* connection, const QStringList& names,
                                          std::shared_ptr<const RowList> rows) {
  return std::make_shared<WholeSource>(connection, names, std::move(rows));
}

}  // namespace data
