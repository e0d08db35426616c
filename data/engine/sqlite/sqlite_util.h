#pragma once
// The engine's own helpers around the SQLite C API: one check that turns a return code into an
// EngineError, a prepared statement that finalizes itself, and how values go in and come out.

#include <sqlite3.h>

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

#include "data/casefold.h"
#include "data/error.h"
#include "data/schema.h"
#include "data/value.h"

namespace data {
class CellSink;
}

namespace data::sqlite {

// The EngineError for a failed SQLite call on the database file at path.
EngineError errorFor(sqlite3* db, int rc, const QString& path);
// Throws errorFor(...) unless rc is SQLITE_OK, SQLITE_ROW or SQLITE_DONE.
void check(sqlite3* db, int rc, const QString& path);

// The settings every connection of the program and the set-up tool runs with: no statement can
// write the schema or the file's pages behind SQLite's back (SQLITE_DBCONFIG_DEFENSIVE), and
// nothing stored in the file (a view, a trigger, a default) may call a function that has effects
// (trusted_schema off). Throws when SQLite refuses them.
void harden(sqlite3* db, const QString& path);

// How a database file is opened.
enum class OpenMode {
  ReadOnly,   // never writes the file
  ReadWrite,  // the file must exist
  Create,     // an empty or missing file becomes a new database
};
// The one place SQLite opens a file: extended result codes on, waiting up to busyTimeoutMs for
// another program's lock, with the safe settings (harden). Throws errorFor(...) when it cannot be
// opened; nothing is read yet, so a file that is no database fails at the first statement.
// Statements prepared on it tell whether they change rows (Statement::changesRows). With a uri
// ("file:...?mode=ro") the file is opened through it; errors still name path. A file on a
// read-only medium (a disc, a memory stick with its lock on, a file system mounted read-only)
// without a journal to fold in is opened read-only as a file nobody can change: SQLite then
// needs no lock and no shared-memory file beside it, which such a medium could not hold.
sqlite3* openFile(const QString& path, OpenMode mode, int busyTimeoutMs = 5000,
                  const QString& uri = QString());

// The collation an index of the shop's texts is built with under a rule of case folding
// (data/casefold.h): CASEFOLD or CASEFOLD_TURKISH. Every connection openFile makes knows both; a
// program that does not (the sqlite3 shell) refuses to use or change such an index rather than
// answering or writing by another folding.
QString foldCollation(CaseRule rule);
// Makes both collations known to a connection opened otherwise (the tests' and the benchmark's
// own, which look at the file as another program would).
void registerFoldCollations(sqlite3* db);

// The statement that makes one of the set-up tool's indexes, its text columns in the rule's
// collation.
QString indexSql(const TableDef& table, const IndexDef& index, CaseRule rule);

// Runs statements that take no values and return no rows (BEGIN, COMMIT, PRAGMA ...).
void run(sqlite3* db, const char* sql, const QString& path);

// A table or column name as an SQL identifier, in double quotes (a quote inside doubled).
QString quotedName(const QString& name);

// The kind of value a column holds, from its declared type ("REAL", "DATE", "TEXT").
ColumnType typeFromDeclared(const char* declaredType);

// Prepared statements kept for their next use on one connection: preparing a statement costs
// more than running the short ones of a save. The connection clears it before it closes.
class StatementCache {
 public:
  StatementCache() = default;
  ~StatementCache();
  StatementCache(const StatementCache&) = delete;
  StatementCache& operator=(const StatementCache&) = delete;

  // nullptr when none is kept; changesRows tells what Statement::changesRows() told.
  sqlite3_stmt* take(const QByteArray& sql, bool* changesRows);
  void keep(const QByteArray& sql, sqlite3_stmt* statement, bool changesRows);
  void clear();  // finalizes every kept statement

 private:
  static constexpr size_t kLimit = 32;
  struct Kept {
    QByteArray sql;
    sqlite3_stmt* statement;
    bool changesRows;
  };
  std::vector<Kept> kept_;
};

class Statement {
 public:
  Statement() = default;
  Statement(sqlite3* db, const QString& sql, const QString& path);
  // Takes the statement from the cache when it holds one, and gives it back there when done.
  Statement(sqlite3* db, const QString& sql, const QString& path, StatementCache* cache);
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  explicit operator bool() const { return stmt_ != nullptr; }
  // True when running it adds, changes or deletes rows of a table (as SQLite's authorizer saw it
  // while preparing it); settings and checks of the file do not count.
  bool changesRows() const { return changesRows_; }
  sqlite3_stmt* get() const { return stmt_; }
  // True when more text than one statement was handed over.
  bool hasTail() const { return hasTail_; }

  void bind(const Params& params);
  void bindAt(int index, const Value& value);  // index from 1
  void bindKey(int index, qint64 key);
  // True when a row is there, false when the statement is done; a failure throws.
  bool step();
  void reset();
  void finalize();

  int columnCount() const;
  QString columnName(int column) const;
  ColumnType columnType(int column) const;  // from the column's declared type
  Value value(int column, ColumnType type) const;
  // The same cell handed to sink, without a Value where none is needed (data/database.h).
  void handCell(int column, ColumnType type, CellSink& sink) const;

 private:
  void prepare(const QByteArray& utf8);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
  QString path_;
  bool hasTail_ = false;
  bool changesRows_ = false;
  StatementCache* cache_ = nullptr;
  QByteArray sql_;  // its text, while it goes back to a cache
};

}  // namespace data::sqlite
