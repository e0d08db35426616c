/*
 * Wraps SQLite's C interface for the engine: openFile() makes a connection with its authorizer,
 * collations and settings in place, and Statement runs SQL on it. Failing result codes pass
 * through errorFor(), which turns them into an EngineError with a text for the user. A Statement
 * prepares its SQL or borrows a prepared one from a StatementCache, and gives it back when it
 * ends, so the cache has to outlive the statements using it. The authorizer and prepare() share a
 * flag per thread that tells whether a statement changes rows.
 */
#include "data/engine/sqlite/sqlite_util.h"

#include <sys/statvfs.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <utility>

#include "data/database.h"
#include "data/engine/errors.h"
#include "data/folder.h"

namespace data::sqlite {

namespace {

// "no such table: sale" gives "sale".
QString nameAfterColon(const QString& message) {
  // A message without a colon is returned whole.
  const qsizetype colon = message.indexOf(QLatin1Char(':'));
  return colon < 0 ? message : message.mid(colon + 1).trimmed();
}

// A stored date, YYYY-MM-DD; read at every step of a list screen, so its digits are taken as
// they stand where they can be.
QDate isoDate(const char* bytes) {
  // Gives -1 at the first character that is not a digit, which sends the whole date to Qt's slower
  // parser below.
  const auto digits = [bytes](int from, int count) {
    int value = 0;
    for (int i = from; i < from + count; ++i) {
      if (bytes[i] < '0' || bytes[i] > '9') return -1;
      value = value * 10 + (bytes[i] - '0');
    }
    return value;
  };
  const int year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
  if (bytes[4] != '-' || bytes[7] != '-' || year < 0 || month < 0 || day < 0)
    return QDate::fromString(QString::fromLatin1(bytes, 10), Qt::ISODate);
  // The digits may still name no real day: 2024-02-30 gives an invalid QDate, which value() then
  // hands on as text.
  return QDate(year, month, day);
}

// What the authorizer saw while the statement being prepared on this thread was prepared.
thread_local bool preparedChangesRows = false;

// SQLite passes the lengths apart from the bytes, which need not end in a zero. The rule is the
// pointer given at registration.
int compareCaseFolded(void* rule, int aBytes, const void* a, int bBytes, const void* b) {
  return compareFolded(static_cast<const char*>(a), aBytes, static_cast<const char*>(b), bBytes,
                       *static_cast<const CaseRule*>(rule));
}

// SQLite calls this while it compiles a statement, not while it runs. Tables named sqlite_ are
// passed over, so a CREATE INDEX, which writes its entry to sqlite_master, does not count as
// changing rows. The answer is SQLITE_OK in every case: it watches and forbids nothing.
int noteRowChanges(void*, int action, const char* table, const char*, const char*, const char*) {
  if ((action == SQLITE_INSERT || action == SQLITE_UPDATE || action == SQLITE_DELETE) && table &&
      qstrnicmp(table, "sqlite_", 7) != 0)
    preparedChangesRows = true;
  return SQLITE_OK;
}

}  // namespace

EngineError errorFor(sqlite3* db, int rc, const QString& path) {
  // Without a handle there is no message of the connection, only the general text for the code.
  const QString message =
      db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
  // The low byte of an extended code is its primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, and
  // 2067 & 0xff is 19, SQLITE_CONSTRAINT.
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return EngineError(
          err::Busy,
          QCoreApplication::translate(
              "Engine", "The database is in use by another program; try again when it is free."));
    case SQLITE_READONLY:
      return EngineError(
          err::ReadOnly,
          QCoreApplication::translate("Engine",
                                      "The database file %1 cannot be written: the file or its "
                                      "folder is read-only. Nothing was saved.")
              .arg(shownPath(path)));
    case SQLITE_FULL:
      return EngineError(err::DiskFull,
                         QCoreApplication::translate(
                             "Engine",
                             "The disk is full: the database file %1 could not be written. Nothing "
                             "was saved.")
                             .arg(shownPath(path)));
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return EngineError(
          err::NotADatabase,
          QCoreApplication::translate("Engine",
                                      "The file %1 is not a database this program can open, or "
                                      "it is damaged.")
              .arg(shownPath(path)));
    case SQLITE_CANTOPEN: {
      // SQLite may have to create journal files beside the database, so a read-only folder can
      // show up as a file that cannot be opened.
      const QFileInfo folder(QFileInfo(path).absolutePath());
      if (folder.exists() && !folder.isWritable())
        return EngineError(
            err::ReadOnly,
            QCoreApplication::translate("Engine",
                                        "The database file %1 cannot be opened for writing: its "
                                        "folder is read-only.")
                .arg(shownPath(path)));
      return EngineError(err::Failed, QCoreApplication::translate(
                                          "Engine", "The database file %1 cannot be opened.")
                                          .arg(shownPath(path)));
    }
    case SQLITE_IOERR:
      return EngineError(err::Failed,
                         QCoreApplication::translate(
                             "Engine", "The database file %1 could not be read or written (%2).")
                             .arg(shownPath(path), message));
    case SQLITE_CONSTRAINT:
      // Compares the whole code, as the masked one does not tell which constraint failed. This
      // relies on the extended codes openFile() turns on.
      if (rc == SQLITE_CONSTRAINT_UNIQUE) return engine::valueTaken(message);
      return EngineError(err::TypeMismatch, QCoreApplication::translate(
                                                "Engine", "A value does not fit its column (%1).")
                                                .arg(message));
    default:
      break;
  }
  // SQLite has no code of its own for a missing table or column, so these are told apart by the
  // start of its message.
  if (message.startsWith(QLatin1String("no such table")))
    return EngineError(err::NoSuchTable,
                       QCoreApplication::translate("Engine", "The database has no table %1.")
                           .arg(nameAfterColon(message)));
  if (message.startsWith(QLatin1String("no such column")))
    return EngineError(err::NoSuchColumn,
                       QCoreApplication::translate("Engine", "The database has no column %1.")
                           .arg(nameAfterColon(message)));
  return EngineError(err::Failed, message);
}

namespace {

// The file lies on a medium that cannot be written at all, and has no journal (or an empty one)
// whose changes SQLite would fold in: what it holds is all there is, and nobody can change it.
bool onReadOnlyMedium(const QString& path) {
  struct statvfs medium {};
  // When the medium cannot be asked, it counts as writable and the file is opened in the ordinary
  // way.
  if (::statvfs(QFile::encodeName(path).constData(), &medium) != 0 || !(medium.f_flag & ST_RDONLY))
    return false;
  // QFileInfo gives size 0 for a file that does not exist, so a missing journal and an empty one
  // pass alike.
  return QFileInfo(path + QStringLiteral("-wal")).size() == 0;
}

}  // namespace

sqlite3* openFile(const QString& path, OpenMode mode, int busyTimeoutMs, const QString& given) {
  QString uri = given;
  // A URI given by the caller is used as it stands, with the caller's mode. Create is left out
  // because it has to write.
  if (uri.isEmpty() && mode != OpenMode::Create && onReadOnlyMedium(path)) {
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    // immutable=1 makes SQLite skip locks and the journal. That only holds while nobody can change
    // the file, hence the test above.
    url.setQuery(QStringLiteral("immutable=1"));
    uri = url.toString(QUrl::FullyEncoded);
    mode = OpenMode::ReadOnly;
  }
  // NOMUTEX leaves out SQLite's lock per connection, so two threads must not use one connection at
  // the same time.
  int flags = SQLITE_OPEN_NOMUTEX | (uri.isEmpty() ? 0 : SQLITE_OPEN_URI);
  switch (mode) {
    case OpenMode::ReadOnly:
      flags |= SQLITE_OPEN_READONLY;
      break;
    case OpenMode::ReadWrite:
      flags |= SQLITE_OPEN_READWRITE;
      break;
    case OpenMode::Create:
      flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
      break;
  }
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(QFile::encodeName(uri.isEmpty() ? path : uri).constData(), &db,
                                 flags, nullptr);
  if (rc != SQLITE_OK) {
    // The error is built before the close because its message is read from the handle, which
    // SQLite usually gives even when opening fails.
    const EngineError error = errorFor(db, rc, path);
    sqlite3_close_v2(db);
    throw error;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, busyTimeoutMs);
  sqlite3_set_authorizer(db, noteRowChanges, nullptr);
  // A statement that needs an index whose collation is unknown fails, so the collations are
  // registered before the caller gets the handle.
  registerFoldCollations(db);
  try {
    harden(db, path);
  } catch (...) {
    // The caller never receives the pointer when this throws, so it has to be closed here.
    sqlite3_close_v2(db);
    throw;
  }
  return db;
}

void check(sqlite3* db, int rc, const QString& path) {
  // ROW and DONE are the good answers of a step, so they pass as OK does.
  if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) throw errorFor(db, rc, path);
}

void harden(sqlite3* db, const QString& path) {
  // Both start at the opposite of what is wanted, so the test below passes only on values SQLite
  // itself has written back.
  int defensive = 0, trusted = 1;
  check(db, sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, &defensive), path);
  check(db, sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, &trusted), path);
  if (defensive != 1 || trusted != 0)
    throw EngineError(err::Failed, QCoreApplication::translate(
                                       "Engine", "The engine's safe settings could not be made."));
}

void run(sqlite3* db, const char* sql, const QString& path) {
  check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr), path);
}

void registerFoldCollations(sqlite3* db) {
  // Static, because SQLite keeps the address of each rule for as long as the connection lives and
  // passes it to every comparison.
  static constexpr CaseRule kRules[] = {CaseRule::General, CaseRule::Turkic};
  for (const CaseRule& rule : kRules)
    sqlite3_create_collation_v2(db, foldCollation(rule).toUtf8().constData(), SQLITE_UTF8,
                                const_cast<CaseRule*>(&rule), compareCaseFolded, nullptr);
}

QString foldCollation(CaseRule rule) {
  // These names are written into the index definitions in the file. Under a changed name, indexes
  // built earlier would ask for a collation nobody registers.
  return rule == CaseRule::Turkic ? QStringLiteral("CASEFOLD_TURKISH") : QStringLiteral("CASEFOLD");
}

// Only text columns get the collation: under the Turkish rule a text column a and a number column
// b give ("a" COLLATE CASEFOLD_TURKISH, "b").
QString indexSql(const TableDef& table, const IndexDef& index, CaseRule rule) {
  QStringList parts;
  for (const QString& name : QString::fromLatin1(index.columns).split(QLatin1Char(','))) {
    const QString column = name.trimmed();
    QString part = quotedName(column);
    for (const ColumnDef& def : table.columns)
      if (column.compare(QLatin1String(def.name), Qt::CaseInsensitive) == 0 &&
          def.type == ColumnType::Text)
        part += QStringLiteral(" COLLATE ") + foldCollation(rule);
    parts << part;
  }
  return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
      .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(),
           quotedName(QLatin1String(index.name)), quotedName(QLatin1String(table.name)),
           parts.join(QLatin1String(", ")));
}

QString quotedName(const QString& name) {
  QString inner = name;
  // A quote inside a name is doubled, so a"b becomes "a""b" and cannot end the name early.
  inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + inner + QLatin1Char('"');
}

ColumnType typeFromDeclared(const char* declaredType) {
  // SQLite gives no declared type for an expression such as count(*). Text does no harm there, as
  // value() goes by what is stored for numbers.
  if (!declaredType) return ColumnType::Text;
  const QByteArray type = QByteArray(declaredType).toUpper();
  // Matches parts of the name, dates first: DATETIME gives Date, DECIMAL(10,2) gives Number, and
  // VARCHAR(20) falls through to Text.
  if (type.contains("DATE") || type.contains("TIME")) return ColumnType::Date;
  if (type.contains("REAL") || type.contains("INT") || type.contains("NUM") ||
      type.contains("DOUB") || type.contains("FLOA") || type.contains("DEC") ||
      type.contains("CURRENCY"))
    return ColumnType::Number;
  return ColumnType::Text;
}

StatementCache::~StatementCache() {
  clear();
}

// Takes the statement out of the cache, so two live Statements with the same SQL never share one
// handle. The second finds nothing and prepares its own.
sqlite3_stmt* StatementCache::take(const QByteArray& sql, bool* changesRows) {
  for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) {
    if (it->sql != sql) continue;
    sqlite3_stmt* statement = it->statement;
    *changesRows = it->changesRows;
    // erase() needs a forward iterator, and base() points one past the element. With three kept
    // and the match on the last, next(it).base() is begin() + 2, that very entry.
    kept_.erase(std::next(it).base());
    return statement;
  }
  return nullptr;
}

void StatementCache::keep(const QByteArray& sql, sqlite3_stmt* statement, bool changesRows) {
  // The reset ends a read left half done, which would otherwise hold its lock on the file while
  // the statement lies in the cache.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  // The front is the entry given back longest ago. It is finalized first, since erasing the entry
  // alone would leak the handle.
  if (kept_.size() >= kLimit) {
    sqlite3_finalize(kept_.front().statement);
    kept_.erase(kept_.begin());
  }
  kept_.push_back({sql, statement, changesRows});
}

void StatementCache::clear() {
  for (Kept& kept : kept_) sqlite3_finalize(kept.statement);
  kept_.clear();
}

Statement::Statement(sqlite3* db, const QString& sql, const QString& path) : db_(db), path_(path) {
  prepare(sql.toUtf8());
}

Statement::Statement(sqlite3* db, const QString& sql, const QString& path, StatementCache* cache)
    : db_(db), path_(path) {
  const QByteArray utf8 = sql.toUtf8();
  if (cache) stmt_ = cache->take(utf8, &changesRows_);
  if (!stmt_) prepare(utf8);
  // SQL with more text behind its first statement is not kept: a cached statement skips prepare(),
  // and with it the search for such a tail.
  if (cache && !hasTail_) {
    cache_ = cache;
    sql_ = utf8;
  }
}

void Statement::prepare(const QByteArray& utf8) {
  const char* tail = nullptr;
  // Cleared before and read straight after, since the authorizer only ever sets it and the next
  // prepare on this thread would overwrite the answer.
  preparedChangesRows = false;
  const int rc = sqlite3_prepare_v2(db_, utf8.constData(), int(utf8.size()), &stmt_, &tail);
  changesRows_ = preparedChangesRows;
  if (rc != SQLITE_OK) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    throw errorFor(db_, rc, path_);
  }
  // SQLite reports success with no statement when the text holds only spaces or comments.
  if (!stmt_)
    throw EngineError(err::Failed,
                      QCoreApplication::translate("Engine", "The statement is empty."));
  // "select 1; " has no tail, "select 1; select 2" has one. A comment after the semicolon counts
  // as a tail too.
  for (; tail && *tail; ++tail) {
    if (*tail != ' ' && *tail != '\t' && *tail != '\n' && *tail != '\r' && *tail != ';') {
      hasTail_ = true;
      break;
    }
  }
}

Statement::~Statement() {
  finalize();
}

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_),
      stmt_(std::exchange(other.stmt_, nullptr)),
      path_(std::move(other.path_)),
      hasTail_(other.hasTail_),
      changesRows_(other.changesRows_),
      cache_(std::exchange(other.cache_, nullptr)),
      sql_(std::move(other.sql_)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    // The statement held so far is given up first, or its handle would be lost. Moving onto itself
    // is kept out, as this would end the very statement being moved.
    finalize();
    db_ = other.db_;
    stmt_ = std::exchange(other.stmt_, nullptr);
    path_ = std::move(other.path_);
    hasTail_ = other.hasTail_;
    changesRows_ = other.changesRows_;
    cache_ = std::exchange(other.cache_, nullptr);
    sql_ = std::move(other.sql_);
  }
  return *this;
}

void Statement::finalize() {
  // cache_ is set only for statements that may be reused; the others end here. Clearing both
  // pointers makes a second call do nothing.
  if (stmt_ && cache_)
    cache_->keep(sql_, stmt_, changesRows_);
  else if (stmt_)
    sqlite3_finalize(stmt_);
  stmt_ = nullptr;
  cache_ = nullptr;
}

void Statement::bind(const Params& params) {
  const int expected = sqlite3_bind_parameter_count(stmt_);
  // Checked before anything is bound, because SQLite would silently take a missing value as null.
  if (expected != int(params.size())) throw engine::wrongValueCount(expected, int(params.size()));
  // SQLite counts parameters from 1, the list from 0.
  for (int i = 0; i < expected; ++i) bindAt(i + 1, params[size_t(i)]);
}

void Statement::bindAt(int index, const Value& value) {
  int rc = SQLITE_OK;
  switch (value.kind()) {
    case Value::Kind::Null:
      rc = sqlite3_bind_null(stmt_, index);
      break;
    case Value::Kind::Text: {
      const QByteArray utf8 = value.text().toUtf8();
      // SQLITE_TRANSIENT makes SQLite copy the bytes, which are gone at the end of this case,
      // before the statement is stepped.
      rc = sqlite3_bind_text64(stmt_, index, utf8.constData(), sqlite3_uint64(utf8.size()),
                               SQLITE_TRANSIENT, SQLITE_UTF8);
      break;
    }
    case Value::Kind::Number:
      rc = sqlite3_bind_double(stmt_, index, value.number());
      break;
    case Value::Kind::Date: {
      // ISO text sorts by date and compares with the stored dates.
      const QByteArray iso = value.date().toString(Qt::ISODate).toLatin1();
      rc = sqlite3_bind_text(stmt_, index, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
      break;
    }
  }
  check(db_, rc, path_);
}

void Statement::bindKey(int index, qint64 key) {
  // Bound as an integer because a double, as bindAt() uses, is exact only up to 2^53:
  // 9007199254740993 would turn into 9007199254740992 and find another row.
  check(db_, sqlite3_bind_int64(stmt_, index, key), path_);
}

bool Statement::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // The message is read first; the reset then lets go of the statement's locks and leaves it ready
  // to run again.
  EngineError error = errorFor(db_, rc, path_);
  sqlite3_reset(stmt_);
  throw error;
}

void Statement::reset() {
  if (stmt_) {
    sqlite3_reset(stmt_);
    // sqlite3_reset() keeps the bound values, so they are cleared separately.
    sqlite3_clear_bindings(stmt_);
  }
}

int Statement::columnCount() const {
  return sqlite3_column_count(stmt_);
}

QString Statement::columnName(int column) const {
  return QString::fromUtf8(sqlite3_column_name(stmt_, column));
}

ColumnType Statement::columnType(int column) const {
  return typeFromDeclared(sqlite3_column_decltype(stmt_, column));
}

Value Statement::value(int column, ColumnType type) const {
  // What is stored decides, not the column's type: a number in a text column comes out as a
  // number. The type matters only for telling dates from text.
  switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_NULL:
      return Value();
    case SQLITE_INTEGER:
      return Value(double(sqlite3_column_int64(stmt_, column)));
    case SQLITE_FLOAT:
      return Value(sqlite3_column_double(stmt_, column));
    default:
      break;
  }
  // The text is asked for before its length, as fetching it may convert the cell. The pointer
  // holds only until the next step, so the value is built from it at once.
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  const int size = sqlite3_column_bytes(stmt_, column);
  // Ten bytes is also what isoDate() needs, since it reads positions 0 to 9 unchecked.
  if (type == ColumnType::Date && size == 10) {
    const QDate date = isoDate(bytes);
    if (date.isValid()) return Value(date);
  }
  return Value(QString::fromUtf8(bytes, size));
}

// Gives the sink the same cell as value() would, but without building a QString or QDate for the
// common cases. A change to one has to be made in the other.
void Statement::handCell(int column, ColumnType type, CellSink& sink) const {
  switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_NULL:
      return sink.null();
    case SQLITE_INTEGER:
      return sink.number(double(sqlite3_column_int64(stmt_, column)));
    case SQLITE_FLOAT:
      return sink.number(sqlite3_column_double(stmt_, column));
    default:
      break;
  }
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  const int size = sqlite3_column_bytes(stmt_, column);
  // A date column's valid YYYY-MM-DD is a date to value(), written out as the same ten
  // characters; any other form of a date is left to value().
  if (type == ColumnType::Date && size == 10) {
    int parts[3] = {0, 0, 0};
    bool digits = bytes[4] == '-' && bytes[7] == '-';
    // For 2024-03-15 the dashes at 4 and 7 move on to the next part, leaving 2024, 3 and 15. A
    // character that is not a digit ends the loop.
    for (int i = 0, part = 0; i < 10 && digits; ++i) {
      if (i == 4 || i == 7) {
        ++part;
        continue;
      }
      digits = bytes[i] >= '0' && bytes[i] <= '9';
      parts[part] = parts[part] * 10 + (bytes[i] - '0');
    }
    // Valid dates go out as the stored bytes. 2024-02-30 has the form but is no day, so it takes
    // the way through value().
    if (digits && QDate::isValid(parts[0], parts[1], parts[2])) return sink.text(bytes, size);
    return sink.value(value(column, type));
  }
  sink.text(bytes, size);
}

}  // namespace data::sqlite
