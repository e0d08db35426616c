#pragma once
// A result set on a shop's server: the same cursor the file's engine gives (keys read, rows
// fetched when needed, pending changes, added rows), over a connection to PostgreSQL. Each table
// on the server carries a key column of its own (server::kKeyColumn), which no result shows.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/connection_impl.h"
#include "data/serverlink.h"

namespace data {

// The value as its column stores it; the engine converts texts the screens hand over.
Value forColumn(const Value& value, ColumnType type, const QString& column);

class ServerCursor final : public ConnectionClient {
 public:
  ServerCursor() = default;
  ~ServerCursor();
  ServerCursor(const ServerCursor&) = delete;
  ServerCursor& operator=(const ServerCursor&) = delete;

  void openTable(const TableRead& read, Connection::Impl* connection, const Params& params);
  void openWhole(const QString& sql, Connection::Impl* connection, const Params& params);
  void close();
  bool isOpen() const { return connection_ != nullptr; }
  qint64 count() const;
  qint64 rawPosition() const {
    count();  // the first row read, if it was not yet
    return position_;
  }

  void moveTo(qint64 position);  // drops a pending change
  void completeKeys();

  int fieldCount() const { return int(names_.size()); }
  QString fieldName(int index) const { return names_.value(index); }
  int columnIndex(const QString& name) const;
  Value field(int index);

  void setField(const QString& name, const Value& value);
  void addNew();
  void update();
  void dropPending();
  bool editPending() const { return editing_ || adding_; }

  std::shared_ptr<RowSource> rowSource();

 private:
  void connectionClosing() override { reset(); }
  void connectionWriting(const void* writer) override {
    if (writer != this) completeKeys();
  }
  void opened(Connection::Impl* connection, const std::function<void()>& read);
  void openKeyed(const TableRead& read, const Params& params);
  void readWhole(const QString& sql, const Params& params);
  void readFirst();
  void readColumns(const server::Result& result);
  const std::vector<Value>& currentRow();
  bool onRow() const {
    if (!isOpen()) return false;
    const qint64 rows = count();  // reads the first row first, if it was not yet
    return position_ >= 0 && position_ < rows;
  }
  void requireUpdatable() const;
  void store();
  void reset();
  server::Link& link() const { return *connection_->server; }

  Connection::Impl* connection_ = nullptr;
  bool keyed_ = false;
  QString table_;
  QString fetchSql_;  // "select row_key, ... from t where row_key = ?"
  QString firstSql_;  // the first two rows, with the columns
  bool firstRead_ = true;
  QString columnsSql_;
  QStringList names_;
  std::vector<ColumnType> types_;
  std::vector<int> visible_;  // the result's columns the cursor shows (not the key column)
  std::shared_ptr<std::vector<qint64>> keys_;
  std::shared_ptr<std::vector<std::vector<Value>>> rows_;
  qint64 position_ = -1;

  bool keysComplete_ = true;
  QString keySql_;
  Params keyParams_;
  std::vector<qint64> addedKeys_;

  qint64 cachedKey_ = -1;
  quint64 cachedWrites_ = 0;
  std::vector<Value> cached_;

  bool editing_ = false;
  bool adding_ = false;
  std::vector<std::optional<Value>> pending_;
};

}  // namespace data
