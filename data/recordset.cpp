#include <functional>
#include <optional>

#include "data/connection_impl.h"
#include "data/convert.h"
#include "data/groupscan.h"
#include "data/rowsources.h"
#include "data/servercursor.h"

namespace data {

namespace {

using sqlite::Statement;

EngineError noCurrentRecord() {
  return EngineError(err::NoCurrentRecord, QStringLiteral("No current record"));
}

EngineError notOpen() {
  return EngineError(err::NotOpen, QStringLiteral("The result set is not open."));
}

EngineError mismatch(const QString& text, const char* kind, const QString& column) {
  return EngineError(err::TypeMismatch,
                     QStringLiteral("The text \"%1\" cannot be stored in the %2 column %3.")
                         .arg(text, QLatin1String(kind), column));
}

}  // namespace

Value forColumn(const Value& value, ColumnType type, const QString& column) {
  if (value.isNull()) return value;
  switch (type) {
    case ColumnType::Number:
      if (value.isNumber()) return value;
      if (value.isText()) {
        if (const auto number = engineNumber(value.text())) return Value(*number);
        throw mismatch(value.text(), "number", column);
      }
      throw mismatch(*textForm(value), "number", column);
    case ColumnType::Date:
      if (value.isDate()) return value;
      if (value.isText()) {
        if (const auto date = engineDate(value.text())) return Value(*date);
        throw mismatch(value.text(), "date", column);
      }
      throw mismatch(*textForm(value), "date", column);
    case ColumnType::Text:
      break;
  }
  return value.isText() ? value : Value(*textForm(value));
}

struct Recordset::Impl final : ConnectionClient {
  Connection::Impl* connection = nullptr;
  bool keyed = false;
  QString table;
  KeyedStatements statements;  // how a row, or the rows of a range of keys, are read
  QStringList names;
  std::vector<ColumnType> types;
  std::shared_ptr<KeyList> keys;  // shared with row sources, copied before it changes
  std::shared_ptr<RowList> rows;  // a result read whole
  qint64 position = -1;
  Statement fetch;

  // The keys after the first row are read when they are first needed, or before anything else
  // on the connection changes rows, so they are the rows as they were at open. A result set
  // opened only to add a row (the sale screen's "select * from sale ") never reads a table's
  // keys. Until then keys holds the first key and the keys of the rows added here.
  bool keysComplete = true;
  Statement keyStatement;  // its values bound; run again to read every key
  std::vector<qint64> addedKeys;

  // The current row as last fetched, while nothing on the connection has written since.
  qint64 cachedKey = -1;
  sqlite3_int64 cachedChanges = -1;
  std::vector<Value> cached;

  bool editing = false;
  bool adding = false;
  std::vector<std::optional<Value>> pending;

  // The same cursor on a shop's server: every operation goes there while it is open.
  std::unique_ptr<ServerCursor> server;

  ~Impl() { close(); }

  bool isOpen() const { return connection != nullptr; }
  qint64 count() const { return keyed ? keys->size() : qint64(rows->size()); }
  bool onRow() const { return isOpen() && position >= 0 && position < count(); }

  void requireOpen() const {
    if (!isOpen()) throw notOpen();
  }
  void requireUpdatable() const {
    requireOpen();
    if (!keyed)
      throw EngineError(err::NotUpdatable,
                        QStringLiteral("The rows of this result cannot be changed."));
  }

  int columnIndex(const QString& name) const {
    for (int i = 0; i < int(names.size()); ++i)
      if (names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    throw EngineError(err::NoSuchColumn,
                      QStringLiteral("There is no column %1 in this result.").arg(name));
  }

  void opened(Connection::Impl* on) {
    connection = on;
    connection->attach(this);
    position = count() > 0 ? 0 : -1;
  }

  static void requireLive(Connection::Impl* on) {
    if (!on->isOpen())
      throw EngineError(err::NotOpen, QStringLiteral("The connection to the database is closed."));
  }

  void openKeyed(const TableRead& read, Connection::Impl* on, const Params& params) {
    const QString from = QStringLiteral(" from ") + sqlite::quotedName(read.table);
    const QString key = on->rowKey(read.table);
    statements.fetch = QStringLiteral("select ") + read.columns + from + QStringLiteral(" where ") +
                       key + QStringLiteral(" = ?");
    statements.range = QStringLiteral("select ") + key + QStringLiteral(", ") + read.columns +
                       from + QStringLiteral(" where ") + key +
                       QStringLiteral(" between ? and ? order by ") + key;
    Statement rowStatement(on->db, statements.fetch, on->path, &on->statements);
    readColumns(rowStatement);

    // Without an ordering the rows come in the table's order: SQLite would otherwise walk a
    // covering index (the groups' index of itemmaster) and give them in its order.
    QString keySql = QStringLiteral("select ") + key + from;
    if (!read.where.isEmpty()) keySql += QStringLiteral(" where ") + read.where;
    keySql += QStringLiteral(" order by ") + (read.orderBy.isEmpty() ? key : read.orderBy);
    Statement keyStatement(on->db, keySql, on->path, &on->statements);
    keyStatement.bind(params);
    auto list = std::make_shared<KeyList>();
    sqlite3_stmt* raw = keyStatement.get();
    sqlite3_stmt_status(raw, SQLITE_STMTSTATUS_SORT, 1);  // counts from this run only
    sqlite3_stmt_status(raw, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);
    int rc = sqlite3_step(raw);
    if (rc == SQLITE_ROW) list->push_back(sqlite3_column_int64(raw, 0));
    // Where the first key cost a sort or a long scan, reading the rest now is cheaper than
    // running the statement again later.
    const bool firstWasDear = sqlite3_stmt_status(raw, SQLITE_STMTSTATUS_SORT, 0) > 0 ||
                              sqlite3_stmt_status(raw, SQLITE_STMTSTATUS_FULLSCAN_STEP, 0) > 1000;
    if (rc == SQLITE_ROW && firstWasDear) {
      while ((rc = sqlite3_step(raw)) == SQLITE_ROW) list->push_back(sqlite3_column_int64(raw, 0));
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) sqlite::check(on->db, rc, on->path);

    keyed = true;
    table = read.table;
    keys = std::move(list);
    fetch = std::move(rowStatement);
    keysComplete = rc == SQLITE_DONE;
    if (!keysComplete) {
      sqlite3_reset(raw);  // keeps its values for the second run
      this->keyStatement = std::move(keyStatement);
    }
  }

  // Reads every key. Rows added here before stay at the end, where an added row stands.
  void completeKeys() {
    if (keysComplete) return;
    auto list = std::make_shared<KeyList>();
    const qint64 firstKey = keys->front();
    qint64 firstAt = -1;
    sqlite3_stmt* raw = keyStatement.get();
    int rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
      const qint64 key = sqlite3_column_int64(raw, 0);
      if (!addedKeys.empty() &&
          std::find(addedKeys.begin(), addedKeys.end(), key) != addedKeys.end())
        continue;
      if (firstAt < 0 && key == firstKey) firstAt = list->size();
      list->push_back(key);
    }
    if (rc != SQLITE_DONE) {
      sqlite3_reset(raw);
      sqlite::check(connection->db, rc, connection->path);
    }
    keysComplete = true;
    keyStatement.finalize();
    for (const qint64 key : addedKeys) list->push_back(key);
    // On an added row it keeps its place from the end; on the first row it stays on that row,
    // even where another program has since written rows before it or deleted it.
    const qint64 firstRows = keys->size() - qint64(addedKeys.size());
    if (position >= firstRows) {
      position = list->size() - (keys->size() - position);
    } else if (position == 0 && firstRows == 1) {
      if (firstAt < 0) {
        auto withFirst = std::make_shared<KeyList>();
        withFirst->push_back(firstKey);
        for (qint64 at = 0; at < list->size(); ++at) withFirst->push_back(list->at(at));
        list = std::move(withFirst);
      } else {
        position = firstAt;
      }
    }
    keys = std::move(list);
    addedKeys.clear();
  }

  void connectionWriting(const void* writer) override {
    if (writer != this) completeKeys();
  }

  void openWhole(const QString& sql, Connection::Impl* on, const Params& params,
                 const GroupRead* groups = nullptr) {
    Statement statement(on->db, sql, on->path, &on->statements);
    if (statement.hasTail())
      throw EngineError(err::Failed, QStringLiteral("Only one statement can be run at a time."));
    if (statement.changesRows()) {
      on->requireWritable();
      on->requireSave();
      on->aboutToWrite(nullptr);
    }
    statement.bind(params);
    readColumns(statement);
    // The groups of an indexed column are sought one by one; the columns stay the statement's.
    if (const auto seek =
            groups ? groupSeekStatement(on->db, groups->table, groups->column) : std::nullopt)
      statement = Statement(on->db, *seek, on->path, &on->statements);
    auto list = std::make_shared<RowList>();
    while (statement.step()) {
      std::vector<Value> row(names.size());
      for (int i = 0; i < int(names.size()); ++i)
        row[size_t(i)] = statement.value(i, types[size_t(i)]);
      list->push_back(std::move(row));
    }
    keyed = false;
    rows = std::move(list);
  }

  void readColumns(const Statement& statement) {
    names.clear();
    types.clear();
    for (int i = 0; i < statement.columnCount(); ++i) {
      names.push_back(statement.columnName(i));
      types.push_back(statement.columnType(i));
    }
  }

  void close() {
    if (!connection) return;
    dropPending();
    connection->detach(this);
    reset();
  }

  void connectionClosing() override { reset(); }

  void reset() {
    editing = adding = false;
    pending.clear();
    fetch.finalize();
    keyStatement.finalize();
    keysComplete = true;
    addedKeys.clear();
    connection = nullptr;
    keyed = false;
    keys.reset();
    rows.reset();
    names.clear();
    types.clear();
    position = -1;
    cachedKey = -1;
    cached.clear();
  }

  void dropPending() {
    editing = adding = false;
    pending.clear();
  }

  const std::vector<Value>& currentRow() {
    if (!onRow()) throw noCurrentRecord();
    if (!keyed) return (*rows)[size_t(position)];
    const qint64 key = keys->at(position);
    const sqlite3_int64 changes = sqlite3_total_changes64(connection->db);
    if (key == cachedKey && changes == cachedChanges) return cached;
    fetch.bindKey(1, key);
    const bool found = fetch.step();
    std::vector<Value> values;
    if (found) {
      values.reserve(names.size());
      for (int i = 0; i < int(names.size()); ++i)
        values.push_back(fetch.value(i, types[size_t(i)]));
    }
    fetch.reset();
    if (!found) throw noCurrentRecord();  // the row was deleted since it was keyed
    cached = std::move(values);
    cachedKey = key;
    cachedChanges = changes;
    return cached;
  }

  Value field(int index) {
    requireOpen();
    if (index < 0 || index >= int(names.size()))
      throw EngineError(err::NoSuchColumn,
                        QStringLiteral("There is no column %1 in this result.").arg(index));
    if (adding) return pending[size_t(index)].value_or(Value());
    if (!onRow()) throw noCurrentRecord();
    if (editing && pending[size_t(index)]) return *pending[size_t(index)];
    return currentRow()[size_t(index)];
  }

  void setField(const QString& name, const Value& value) {
    requireUpdatable();
    const int index = columnIndex(name);
    if (!adding && !editing) {
      if (!onRow()) throw noCurrentRecord();
      currentRow();  // a row deleted since it was keyed cannot be changed
      connection->requireWritable();
      connection->requireSave();
      editing = true;
      pending.assign(names.size(), std::nullopt);
    }
    pending[size_t(index)] = value;
  }

  void addNew() {
    requireUpdatable();
    dropPending();
    connection->requireWritable();
    connection->requireSave();
    adding = true;
    pending.assign(names.size(), std::nullopt);
  }

  void update() {
    requireOpen();
    if (!editing && !adding) return;
    QStringList columns;
    Params values;
    try {
      for (int i = 0; i < int(names.size()); ++i) {
        if (!pending[size_t(i)]) continue;
        values.push_back(forColumn(*pending[size_t(i)], types[size_t(i)], names[i]));
        columns.push_back(sqlite::quotedName(names[i]));
      }
      connection->requireSave();  // the save the change was begun in has ended
      store(columns, values);
    } catch (...) {
      dropPending();
      throw;
    }
  }

  void store(const QStringList& columns, const Params& values) {
    const bool wasAdding = adding;
    QString sql;
    if (adding) {
      sql =
          columns.isEmpty()
              ? QStringLiteral("insert into %1 default values").arg(sqlite::quotedName(table))
              : QStringLiteral("insert into %1 (%2) values (%3)")
                    .arg(
                        sqlite::quotedName(table), columns.join(QLatin1String(", ")),
                        QStringList(columns.size(), QStringLiteral("?")).join(QLatin1String(", ")));
    } else {
      if (columns.isEmpty()) return dropPending();
      sql = QStringLiteral("update %1 set %2 = ? where %3 = ?")
                .arg(sqlite::quotedName(table), columns.join(QLatin1String(" = ?, ")),
                     connection->rowKey(table));
    }
    Statement statement(connection->db, sql, connection->path, &connection->statements);
    for (int i = 0; i < int(values.size()); ++i) statement.bindAt(i + 1, values[size_t(i)]);
    // A changed row keeps its place: the keys are read before it changes. An added one is
    // kept apart until they are.
    if (!wasAdding) completeKeys();
    connection->aboutToWrite(this);
    if (!wasAdding) statement.bindKey(int(values.size()) + 1, keys->at(position));
    statement.step();
    if (!wasAdding && sqlite3_changes(connection->db) == 0) throw noCurrentRecord();
    const qint64 newKey = sqlite3_last_insert_rowid(connection->db);
    statement.finalize();

    editing = adding = false;
    pending.clear();

    cachedKey = -1;
    if (wasAdding) {
      if (keys.use_count() > 1) keys = std::make_shared<KeyList>(*keys);
      keys->push_back(newKey);
      if (!keysComplete) addedKeys.push_back(newKey);
      position = keys->size() - 1;
    }
  }

  void move(qint64 to) {
    dropPending();
    position = to;
  }

  void moveBy(const std::function<qint64(qint64 position, qint64 count)>& where);
};

Recordset::Recordset() : impl_(std::make_unique<Impl>()) {}

Recordset::~Recordset() = default;

QString TableRead::statement() const {
  QString text = QStringLiteral("select %1 from %2").arg(columns, table);
  if (!where.isEmpty()) text += QStringLiteral(" where ") + where;
  if (!orderBy.isEmpty()) text += QStringLiteral(" order by ") + orderBy;
  return text;
}

void Recordset::openTable(const TableRead& read, Connection& connection, const Params& params) {
  close();
  Impl::requireLive(connection.impl());
  if (connection.impl()->server) {
    impl_->server = std::make_unique<ServerCursor>();
    impl_->server->openTable(read, connection.impl(), params);
    return;
  }
  impl_->openKeyed(read, connection.impl(), params);
  impl_->opened(connection.impl());
}

void Recordset::openWhole(const QString& sql, Connection& connection, const Params& params) {
  close();
  Impl::requireLive(connection.impl());
  if (connection.impl()->server) {
    impl_->server = std::make_unique<ServerCursor>();
    impl_->server->openWhole(sql, connection.impl(), params);
    return;
  }
  impl_->openWhole(sql, connection.impl(), params);
  impl_->opened(connection.impl());
}

void Recordset::openGroups(const GroupRead& read, Connection& connection) {
  close();
  Impl::requireLive(connection.impl());
  if (connection.impl()->server) {
    impl_->server = std::make_unique<ServerCursor>();
    impl_->server->openWhole(read.statement, connection.impl(), {});
    return;
  }
  impl_->openWhole(read.statement, connection.impl(), {}, &read);
  impl_->opened(connection.impl());
}

void Recordset::close() {
  if (impl_->server) {
    impl_->server.reset();
    return;
  }
  impl_->close();
}

bool Recordset::isOpen() const {
  if (impl_->server) return impl_->server->isOpen();
  return impl_->isOpen();
}

namespace {

qint64 rowsOf(const Recordset::Impl& rs) {
  return rs.server ? rs.server->count() : rs.count();
}

qint64 positionOf(const Recordset::Impl& rs) {
  return rs.server ? rs.server->rawPosition() : rs.position;
}

}  // namespace

bool Recordset::bof() const {
  return !isOpen() || rowsOf(*impl_) == 0 || positionOf(*impl_) < 0;
}

bool Recordset::eof() const {
  return !isOpen() || rowsOf(*impl_) == 0 || positionOf(*impl_) >= rowsOf(*impl_);
}

// Every move: the keys read whole first, then the new place (-1 for none), or NoCurrentRecord.
void Recordset::Impl::moveBy(const std::function<qint64(qint64 position, qint64 count)>& where) {
  if (server) {
    if (!server->isOpen()) throw notOpen();
    server->completeKeys();
    const qint64 to = where(server->rawPosition(), server->count());
    if (to < -1) throw noCurrentRecord();
    server->moveTo(to);
    return;
  }
  requireOpen();
  completeKeys();
  const qint64 to = where(position, count());
  if (to < -1) throw noCurrentRecord();
  move(to);
}

void Recordset::moveFirst() {
  impl_->moveBy([](qint64, qint64 count) { return count == 0 ? -2 : 0; });
}

void Recordset::moveLast() {
  impl_->moveBy([](qint64, qint64 count) { return count == 0 ? -2 : count - 1; });
}

void Recordset::moveNext() {
  impl_->moveBy([](qint64 position, qint64 count) {
    return count == 0 || position >= count ? -2 : position + 1;
  });
}

void Recordset::movePrevious() {
  impl_->moveBy(
      [](qint64 position, qint64 count) { return count == 0 || position < 0 ? -2 : position - 1; });
}

int Recordset::fieldCount() const {
  if (impl_->server) return impl_->server->fieldCount();
  return int(impl_->names.size());
}

QString Recordset::fieldName(int index) const {
  if (impl_->server) return impl_->server->fieldName(index);
  return impl_->names.value(index);
}

Value Recordset::field(const QString& name) const {
  if (impl_->server) {
    if (!impl_->server->isOpen()) throw notOpen();
    return impl_->server->field(impl_->server->columnIndex(name));
  }
  impl_->requireOpen();
  return impl_->field(impl_->columnIndex(name));
}

Value Recordset::field(int index) const {
  if (impl_->server) {
    if (!impl_->server->isOpen()) throw notOpen();
    return impl_->server->field(index);
  }
  return impl_->field(index);
}

void Recordset::setField(const QString& name, const Value& value) {
  if (impl_->server) {
    if (!impl_->server->isOpen()) throw notOpen();
    return impl_->server->setField(name, value);
  }
  impl_->setField(name, value);
}

void Recordset::addNew() {
  if (impl_->server) {
    if (!impl_->server->isOpen()) throw notOpen();
    return impl_->server->addNew();
  }
  impl_->addNew();
}

void Recordset::update() {
  if (impl_->server) {
    if (!impl_->server->isOpen()) throw notOpen();
    return impl_->server->update();
  }
  impl_->update();
}

void Recordset::cancelUpdate() {
  if (impl_->server) {
    if (impl_->server->isOpen()) impl_->server->dropPending();
    return;
  }
  if (impl_->isOpen()) impl_->dropPending();
}

bool Recordset::editPending() const {
  if (impl_->server) return impl_->server->editPending();
  return impl_->editing || impl_->adding;
}

std::shared_ptr<RowSource> Recordset::rowSource() const {
  if (impl_->server) {
    if (!impl_->server->isOpen()) throw notOpen();
    return impl_->server->rowSource();
  }
  impl_->requireOpen();
  impl_->completeKeys();
  if (impl_->keyed)
    return keysetRowSource(impl_->connection, impl_->statements, impl_->names, impl_->types,
                           impl_->keys);
  return wholeRowSource(impl_->connection, impl_->names, impl_->rows);
}

qint64 Recordset::position() const {
  if (!isOpen()) return -1;
  if (impl_->server)
    impl_->server->completeKeys();
  else
    impl_->completeKeys();
  return std::clamp<qint64>(positionOf(*impl_), -1, rowsOf(*impl_));
}

qint64 Recordset::rowCount() const {
  if (!isOpen()) return 0;
  if (impl_->server)
    impl_->server->completeKeys();
  else
    impl_->completeKeys();
  return rowsOf(*impl_);
}

}  // namespace data
