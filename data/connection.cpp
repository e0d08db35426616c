#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

#include "data/connection_impl.h"

namespace data {

namespace {

using sqlite::check;
using sqlite::errorFor;

QString shown(const QString& path) {
  return QDir::toNativeSeparators(path);
}

quint32 bigEndian(const unsigned char* bytes, int count) {
  quint32 value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | bytes[i];
  return value;
}

EngineError notADatabase(const QString& path) {
  return EngineError(
      err::NotADatabase,
      QStringLiteral("The file %1 is not a database this program can open.").arg(shown(path)));
}

// Before SQLite opens the file: it must be there and be a file. Only its name is looked at.
void checkDatabaseFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists())
    throw EngineError(err::FileNotFound,
                      QStringLiteral("The database file %1 was not found.").arg(shown(path)));
  if (!info.isFile()) throw notADatabase(path);
  if (!info.isReadable())
    throw EngineError(err::Failed,
                      QStringLiteral("The database file %1 cannot be read.").arg(shown(path)));
}

// Looks at the file's header before any statement runs: SQLite would take an empty file for a
// new database and write to it. The header is read through SQLite's own handle of the file:
// closing a handle of our own would drop the locks that every connection of this program holds
// on the file, and another program ending its connection would then take itself for the last
// one and remove the journal that holds our saves.
void checkDatabaseHeader(sqlite3* db, const QString& path) {
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
      !file->pMethods)
    throw notADatabase(path);
  sqlite3_int64 size = 0;
  unsigned char bytes[100];
  if (file->pMethods->xFileSize(file, &size) != SQLITE_OK || size < qint64(sizeof bytes) ||
      file->pMethods->xRead(file, bytes, int(sizeof bytes), 0) != SQLITE_OK)
    throw notADatabase(path);
  static const char magic[] = "SQLite format 3";  // with its terminating zero: 16 bytes
  if (memcmp(bytes, magic, sizeof magic) != 0) throw notADatabase(path);

  qint64 pageSize = bigEndian(bytes + 16, 2);
  if (pageSize == 1) pageSize = 65536;
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) throw notADatabase(path);
  // A journal (the -wal file) that holds pages may still have to be folded back into the file: a
  // power cut during that work leaves the first page saying the file is longer than it is yet.
  // SQLite completes it from the journal; the file's size says nothing then.
  if (QFileInfo(path + QStringLiteral("-wal")).size() > 0) return;
  // A database file is whole pages; the page count in the header counts when the change counter
  // agrees with the number it was written for.
  if (size % pageSize != 0) throw notADatabase(path);
  const quint32 pageCount = bigEndian(bytes + 28, 4);
  if (pageCount != 0 && bigEndian(bytes + 24, 4) == bigEndian(bytes + 92, 4) &&
      size < qint64(pageCount) * pageSize)
    throw notADatabase(path);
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

void Connection::Impl::requireWritable() const {
  if (readOnly)
    throw EngineError(err::ReadOnly,
                      QStringLiteral("The database file %1 is read-only; nothing can be saved.")
                          .arg(shown(path)));
}

void Connection::Impl::lockForChange(const void* holder) {
  requireWritable();
  if (inSave()) return;
  if (!ownLock) {
    sqlite::run(db, "BEGIN IMMEDIATE", path);
    ownLock = true;
  }
  if (std::find(lockHolders.begin(), lockHolders.end(), holder) == lockHolders.end())
    lockHolders.push_back(holder);
}

void Connection::Impl::releaseLock(const void* holder) {
  lockHolders.erase(std::remove(lockHolders.begin(), lockHolders.end(), holder), lockHolders.end());
  if (ownLock && lockHolders.empty() && !inSave()) {
    ownLock = false;
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

void Connection::Impl::commitPoint() {
  if (inSave() || !ownLock) return;
  ownLock = false;
  const int rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    EngineError error = errorFor(db, rc, path);
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    lockHolders.clear();
    throw error;
  }
  // Other result sets still hold pending changes: they keep the lock if it can be had again.
  if (!lockHolders.empty()) {
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK)
      ownLock = true;
    else
      lockHolders.clear();
  }
}

Connection::Connection() : impl_(std::make_unique<Impl>()) {}

Connection::~Connection() {
  close();
}

void Connection::open(const QString& connectionText) {
  close();
  const QString path = databasePath(connectionText);
  checkDatabaseFile(path);

  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  try {
    check(db, rc, path);
    checkDatabaseHeader(db, path);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, impl_->busyTimeoutMs);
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
  if (!impl_->db) return;
  const std::vector<ConnectionClient*> clients = impl_->clients;
  for (ConnectionClient* client : clients) client->connectionClosing();
  impl_->clients.clear();
  impl_->statements.clear();
  if (!sqlite3_get_autocommit(impl_->db))
    sqlite3_exec(impl_->db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close_v2(impl_->db);
  impl_->db = nullptr;
  impl_->path.clear();
  impl_->readOnly = false;
  impl_->transactionDepth = 0;
  impl_->innerFailed = false;
  impl_->ownLock = false;
  impl_->lockHolders.clear();
  ++impl_->generation;
}

bool Connection::isOpen() const {
  return impl_->db != nullptr;
}

QString Connection::path() const {
  return impl_->path;
}

sqlite3* Connection::handle() const {
  return impl_->db;
}

bool Connection::inTransaction() const {
  return impl_->inSave();
}

void Connection::setBusyTimeout(int milliseconds) {
  impl_->busyTimeoutMs = milliseconds;
  if (impl_->db) sqlite3_busy_timeout(impl_->db, milliseconds);
}

void Connection::execute(const QString& sql, const Params& params) {
  if (!impl_->db)
    throw EngineError(err::NotOpen, QStringLiteral("The connection to the database is closed."));
  sqlite::Statement statement(impl_->db, sql, impl_->path);
  if (statement.hasTail())
    throw EngineError(err::Failed, QStringLiteral("Only one statement can be run at a time."));
  if (!sqlite3_stmt_readonly(statement.get())) {
    impl_->requireWritable();
    impl_->aboutToWrite(nullptr);
  }
  statement.bind(params);
  while (statement.step()) {
  }
  statement.finalize();
  impl_->commitPoint();
}

Transaction::Transaction(Connection& connection) : connection_(connection) {
  Connection::Impl* c = connection.impl();
  if (!c->db)
    throw EngineError(err::NotOpen, QStringLiteral("The connection to the database is closed."));
  c->requireWritable();
  if (c->transactionDepth == 0) {
    if (c->ownLock) {
      // Changes made pending before the save began become part of it.
      c->ownLock = false;
      c->lockHolders.clear();
    } else {
      sqlite::run(c->db, "BEGIN IMMEDIATE", c->path);
    }
    outermost_ = true;
    c->innerFailed = false;
  }
  ++c->transactionDepth;
  generation_ = c->generation;
}

Transaction::~Transaction() {
  if (done_) return;
  Connection::Impl* c = connection_.impl();
  if (!c->db || c->generation != generation_) return;
  --c->transactionDepth;
  if (outermost_) {
    if (!sqlite3_get_autocommit(c->db)) {
      try {
        c->aboutToWrite(nullptr);
      } catch (const EngineError&) {
        // A result set that cannot read its keys now reads them after the rollback.
      }
      sqlite3_exec(c->db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
  } else {
    c->innerFailed = true;
  }
}

void Transaction::commit() {
  if (done_) return;
  done_ = true;
  Connection::Impl* c = connection_.impl();
  if (!c->db || c->generation != generation_)
    throw EngineError(err::NotOpen,
                      QStringLiteral("The connection closed before the save was complete; nothing "
                                     "was stored."));
  --c->transactionDepth;
  if (!outermost_) return;
  if (c->innerFailed) {
    c->aboutToWrite(nullptr);
    sqlite3_exec(c->db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw EngineError(err::Failed,
                      QStringLiteral("A part of the save failed; nothing was stored."));
  }
  const int rc = sqlite3_exec(c->db, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    EngineError error = errorFor(c->db, rc, c->path);
    if (!sqlite3_get_autocommit(c->db)) sqlite3_exec(c->db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw error;
  }
}

}  // namespace data
