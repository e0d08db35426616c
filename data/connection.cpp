#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "data/connection_impl.h"
#include "data/firstlook.h"
#include "data/folder.h"
#include "data/shopsettings.h"

namespace data {

namespace {

using sqlite::check;
using sqlite::errorFor;

EngineError closedConnection() {
  return EngineError(err::NotOpen, QStringLiteral("The connection to the database is closed."));
}

void rollback(Connection::Impl* c) {
  if (c->server)
    c->server->rollback();
  else
    sqlite3_exec(c->db, "ROLLBACK", nullptr, nullptr, nullptr);
}

QString firstText(sqlite3* db, const char* sql, const QString& path) {
  sqlite::Statement statement(db, QString::fromUtf8(sql), path);
  if (!statement.step()) return {};
  const Value value = statement.value(0, ColumnType::Text);
  return value.isText() ? value.text() : QString();
}

}  // namespace

void Connection::Impl::attach(ConnectionClient* client) {
  clients.push_back(client);
}

void Connection::Impl::detach(ConnectionClient* client) {
  clients.erase(std::remove(clients.begin(), clients.end(), client), clients.end());
}

void Connection::Impl::aboutToWrite(const void* writer) {
  const std::vector<ConnectionClient*> waiting = clients;
  for (ConnectionClient* client : waiting) client->connectionWriting(writer);
}

QString Connection::Impl::rowKey(const QString& table) {
  for (const auto& [name, key] : rowKeys)
    if (name == table) return key;
  sqlite::Statement columns(db, QStringLiteral("select name from pragma_table_info(?)"), path);
  columns.bind({table});
  QStringList taken;
  while (columns.step()) taken << columns.value(0, ColumnType::Text).text();
  for (const char* candidate : {"rowid", "_rowid_", "oid"}) {
    const QString key = QLatin1String(candidate);
    if (taken.contains(key, Qt::CaseInsensitive)) continue;
    rowKeys.emplace_back(table, key);
    return key;
  }
  throw EngineError(
      err::UnsafeSchema,
      QStringLiteral("The table %1 has columns named rowid, _rowid_ and oid; its rows "
                     "cannot be told apart. Restore a backup "
                     "(tarvello-admin restore FILE).")
          .arg(table));
}

void Connection::Impl::requireWritable() const {
  if (readOnly)
    throw EngineError(err::ReadOnly,
                      QStringLiteral("The database file %1 is read-only; nothing can be saved.")
                          .arg(shownPath(path)));
}

void Connection::Impl::requireSave() const {
  if (!inSave())
    throw EngineError(err::NotInSave,
                      QStringLiteral("Rows of the database change only inside a save; nothing "
                                     "was written."));
}

Connection::Connection() : impl_(std::make_shared<Impl>()) {}

Connection::~Connection() {
  close();
}

void Connection::open(const QString& connectionText) {
  close();
  const QString path = databasePath(connectionText);
  if (const ShopSettings shop = ShopSettings::of(connectionFolder(connectionText));
      shop.onServer()) {
    auto link = std::make_unique<server::Link>(shop.serverUri());
    link->setLockTimeout(impl_->busyTimeoutMs);
    // Each till keeps the customer bill it is making apart from the others'.
    link->setTill(shop.till());
    link->connect();
    impl_->path = link->shown();
    impl_->server = std::move(link);
    return;
  }
  // A file refused here is left as it was: nothing has had a chance to write to it.
  firstLook(path);

  sqlite3* db = sqlite::openFile(path, sqlite::OpenMode::ReadWrite, impl_->busyTimeoutMs);
  try {
    // The first read: a damaged file fails here, before any screen works with it.
    sqlite::run(db, "select count(*) from sqlite_master", path);
    sqlite::run(db, "PRAGMA synchronous=FULL", path);
    const bool readOnly = sqlite3_db_readonly(db, "main") == 1;
    if (!readOnly && firstText(db, "PRAGMA journal_mode", path)
                             .compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
      sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    impl_->readOnly = readOnly;
  } catch (...) {
    sqlite3_close_v2(db);
    throw;
  }
  impl_->db = db;
  impl_->path = path;
}

void Connection::close() {
  if (!impl_->isOpen()) return;
  const std::vector<ConnectionClient*> clients = impl_->clients;
  for (ConnectionClient* client : clients) client->connectionClosing();
  impl_->clients.clear();
  impl_->statements.clear();
  impl_->rowKeys.clear();
  if (impl_->server) {
    impl_->server->rollback();
    impl_->server.reset();
  } else {
    if (!sqlite3_get_autocommit(impl_->db))
      sqlite3_exec(impl_->db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(impl_->db);
  }
  impl_->db = nullptr;
  impl_->path.clear();
  impl_->readOnly = false;
  impl_->transactionDepth = 0;
  impl_->innerFailed = false;
  ++impl_->generation;
}

bool Connection::isOpen() const {
  return impl_->isOpen();
}

EngineKind Connection::engineKind() const {
  return impl_->server ? EngineKind::Server : EngineKind::File;
}

QString Connection::path() const {
  return impl_->path;
}

bool Connection::inTransaction() const {
  return impl_->inSave();
}

void Connection::setBusyTimeout(int milliseconds) {
  impl_->busyTimeoutMs = milliseconds;
  if (impl_->db) sqlite3_busy_timeout(impl_->db, milliseconds);
  if (impl_->server) impl_->server->setLockTimeout(milliseconds);
}

int Connection::execute(const QString& sql, const Params& params) {
  if (!impl_->isOpen()) throw closedConnection();
  if (impl_->server) {
    if (!sql.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive)) {
      impl_->requireSave();
      impl_->aboutToWrite(nullptr);
    }
    return int(impl_->server->run(sql, params).changed());
  }
  sqlite::Statement statement(impl_->db, sql, impl_->path, &impl_->statements);
  if (statement.hasTail())
    throw EngineError(err::Failed, QStringLiteral("Only one statement can be run at a time."));
  const bool writes = statement.changesRows();
  if (writes) {
    impl_->requireWritable();
    impl_->requireSave();
    impl_->aboutToWrite(nullptr);
  }
  statement.bind(params);
  while (statement.step()) {
  }
  statement.finalize();
  return writes ? sqlite3_changes(impl_->db) : 0;
}

Transaction::Transaction(Connection& connection) : connection_(connection.impl_) {
  Connection::Impl* c = connection_.get();
  if (!c->isOpen()) throw closedConnection();
  c->requireWritable();
  if (c->transactionDepth == 0) {
    if (c->server)
      c->server->begin();
    else
      sqlite::run(c->db, "BEGIN IMMEDIATE", c->path);
    outermost_ = true;
    c->innerFailed = false;
  }
  ++c->transactionDepth;
  generation_ = c->generation;
}

Transaction::~Transaction() {
  if (done_) return;
  Connection::Impl* c = connection_.get();
  if (!c->isOpen() || c->generation != generation_) return;
  --c->transactionDepth;
  if (outermost_) {
    if (c->server ? c->server->inTransaction() : !sqlite3_get_autocommit(c->db)) {
      try {
        c->aboutToWrite(nullptr);
      } catch (const EngineError&) {
        // A result set that cannot read its keys now reads them after the rollback.
      }
      rollback(c);
    }
  } else {
    c->innerFailed = true;
  }
}

void Transaction::commit() {
  if (done_) return;
  done_ = true;
  Connection::Impl* c = connection_.get();
  if (!c->isOpen() || c->generation != generation_)
    throw EngineError(err::NotOpen,
                      QStringLiteral("The connection closed before the save was complete; nothing "
                                     "was stored."));
  --c->transactionDepth;
  if (!outermost_) return;
  if (c->innerFailed) {
    c->aboutToWrite(nullptr);
    rollback(c);
    throw EngineError(err::Failed,
                      QStringLiteral("A part of the save failed; nothing was stored."));
  }
  if (c->server) {
    c->server->commit();
    return;
  }
  const int rc = sqlite3_exec(c->db, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    EngineError error = errorFor(c->db, rc, c->path);
    if (!sqlite3_get_autocommit(c->db)) sqlite3_exec(c->db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw error;
  }
}

ReadSnapshot::ReadSnapshot(Connection& connection) : connection_(connection.impl_) {
  Connection::Impl* c = connection_.get();
  if (!c->isOpen()) throw closedConnection();
  if (c->inSave())
    throw EngineError(err::Failed, QStringLiteral("A read of one moment cannot begin in a save."));
  if (c->server) {
    c->server->beginRead();
    generation_ = c->generation;
    return;
  }
  sqlite::run(c->db, "BEGIN", c->path);
  // The moment is taken at the first read, not at BEGIN.
  sqlite::run(c->db, "select count(*) from sqlite_master", c->path);
  generation_ = c->generation;
}

ReadSnapshot::~ReadSnapshot() {
  Connection::Impl* c = connection_.get();
  if (c->generation != generation_) return;
  if (c->server)
    c->server->rollback();
  else if (c->db && !sqlite3_get_autocommit(c->db))
    sqlite3_exec(c->db, "ROLLBACK", nullptr, nullptr, nullptr);
}

struct RowReader::Impl final : ConnectionClient {
  Connection::Impl* connection = nullptr;
  sqlite::Statement statement;
  std::unique_ptr<server::Rows> serverRows;
  std::vector<ColumnType> types;
  QStringList names;

  ~Impl() {
    serverRows.reset();
    if (connection) connection->detach(this);
  }
  void connectionClosing() override {
    statement.finalize();
    if (serverRows) serverRows->end();
    connection = nullptr;
  }
};

RowReader::RowReader(Connection& connection, const QString& sql, const Params& params)
    : impl_(std::make_unique<Impl>()) {
  Connection::Impl* c = connection.impl();
  if (!c->isOpen()) throw closedConnection();
  if (c->server) {
    impl_->serverRows = std::make_unique<server::Rows>(*c->server, sql, params);
    for (int i = 0; i < impl_->serverRows->columnCount(); ++i)
      impl_->names << impl_->serverRows->columnName(i);
    impl_->connection = c;
    c->attach(impl_.get());
    return;
  }
  impl_->statement = sqlite::Statement(c->db, sql, c->path);
  if (impl_->statement.changesRows())
    throw EngineError(err::Failed, QStringLiteral("A row reader only reads."));
  impl_->statement.bind(params);
  for (int i = 0; i < impl_->statement.columnCount(); ++i) {
    impl_->names << impl_->statement.columnName(i);
    impl_->types.push_back(impl_->statement.columnType(i));
  }
  impl_->connection = c;
  c->attach(impl_.get());
}

RowReader::~RowReader() = default;

int RowReader::columnCount() const {
  return int(impl_->names.size());
}

QString RowReader::columnName(int column) const {
  return impl_->names.value(column);
}

bool RowReader::next(std::vector<Value>& row) {
  if (!impl_->connection) throw closedConnection();
  if (impl_->serverRows) return impl_->serverRows->next(row);
  if (!impl_->statement.step()) return false;
  row.resize(impl_->types.size());
  for (size_t i = 0; i < impl_->types.size(); ++i)
    row[i] = impl_->statement.value(int(i), impl_->types[i]);
  return true;
}

}  // namespace data
