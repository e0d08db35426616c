#pragma once
// The server engine's own helpers around libpq, for a shop whose data lives on a PostgreSQL
// server: one connection that finds out by itself when the server went and connects again at the
// next operation, statements prepared once per connection, and values in and out in the forms
// the file gives them. Statements here are written as the server takes them ("$1" for values);
// the engine's dialect (data/engine/server/serverengine.h) spells the program's.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <unordered_map>
#include <vector>

#include "data/error.h"
#include "data/schema.h"
#include "data/value.h"

struct pg_conn;
struct pg_result;

namespace data::server {

// The key column every table of a server shop carries, filled by the server; hidden from every
// result the screens see.
inline constexpr char kKeyColumn[] = "row_key";

// The name every connection of the program gives itself on the server: a restore looks for the
// tills that have the shop open by it.
inline constexpr char kApplicationName[] = "tarvello";

// The shop's write lock (an advisory lock of the server), which one save at a time holds.
inline constexpr qint64 kShopLockKey = 7627384412;

class Result {
 public:
  Result() = default;
  explicit Result(pg_result* result) : result_(result) {}
  ~Result();
  Result(Result&& other) noexcept;
  Result& operator=(Result&& other) noexcept;
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;

  int rowCount() const;
  int columnCount() const;
  QString columnName(int column) const;
  ColumnType columnType(int column) const;
  bool isKeyColumn(int column) const;
  Value value(int row, int column, ColumnType type) const;
  qint64 key(int row, int column) const;  // a bigint column in text form
  qint64 changed() const;                 // rows an insert, update, delete or merge changed

 private:
  pg_result* result_ = nullptr;
};

// The columns a statement's result shows, as a result set keeps them.
struct Columns {
  QStringList names;
  std::vector<ColumnType> types;
  std::vector<int> visible;
};

class Link {
 public:
  explicit Link(const QString& uri);
  ~Link();
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;

  // Connects; throws ServerGone with the reason when the server cannot be reached.
  void connect();
  void close();
  // The server as messages name it: host and database, never a password.
  const QString& shown() const { return shown_; }

  // The save's lock: a save begins, holding the shop's write lock, which one save at a time
  // holds, as the file's engine gives one program at a time the right to write. Another till's
  // save makes it wait up to the lock timeout, then Busy.
  void begin();
  // A read of one moment: every statement until rollback() sees the shop as it was at its start.
  void beginRead();
  void commit();
  void rollback() noexcept;
  bool inTransaction() const { return transaction_; }
  // True while a save (begin()) is open, not a read of one moment.
  bool inSave() const { return transaction_ && save_; }
  // How long a statement waits for another till's lock before Busy; 0 waits not at all.
  void setLockTimeout(int milliseconds);
  // Every transaction but a save is read-only: a statement that changes rows outside a save is
  // refused by the server, as NotInSave. Set before connect().
  void setReadOnlyOutsideSaves(bool readOnly) { readOnlyOutsideSaves_ = readOnly; }

  // Runs one statement ("$1" marks its first value) and returns its result; every failure throws.
  Result run(const QString& sql, const Params& params = {});
  // The same for a statement run once (not kept prepared).
  Result runOnce(const QString& sql, const Params& params = {});
  // Runs statements that take no values, one after another (the set-up tool's tables).
  void script(const QString& sql);
  // Sends rows to COPY table (columns) FROM STDIN: each row its values in COPY's text form.
  void copyRows(const QString& copySql, const QByteArray& rows);
  // The columns of a statement's result, known for this connection once a result of it was read.
  const Columns* knownColumns(const QString& sql) const {
    const auto found = columns_.find(sql.toStdString());
    return found == columns_.end() ? nullptr : &found->second;
  }
  void rememberColumns(const QString& sql, Columns columns) {
    columns_[sql.toStdString()] = std::move(columns);
  }
  // The till this connection works for: the bill lines it sees are its own.
  void setTill(const QString& till) { till_ = till; }

  // Rises at every statement that may have changed rows, and when the connection is made again:
  // a row read before may have changed since.
  quint64 writes() const { return writes_; }

 private:
  QByteArray sessionOptions() const;
  void ensureConnected();
  bool alive();
  EngineError errorOf(pg_result* result, bool duringCommit);
  pg_result* execute(const QByteArray& sql, const Params& params, bool keep = true);
  Result checked(pg_result* result);

  pg_conn* conn_ = nullptr;
  QString uri_;
  QString shown_;
  QString till_;
  int lockTimeoutMs_ = 5000;
  bool transaction_ = false;
  bool save_ = false;
  bool readOnlyOutsideSaves_ = false;
  bool lost_ = false;  // the connection broke inside a save: the save is gone
  quint64 writes_ = 0;
  struct Prepared {
    std::string name;
    int values;  // how many it takes
  };
  std::unordered_map<std::string, Prepared> prepared_;  // statement text -> the statement
  std::unordered_map<std::string, Columns> columns_;    // statement text -> its columns
  int nextName_ = 0;
};

// The rows of a statement read forward, a batch at a time through a cursor of the server when a
// save or a read of one moment is open on the link, else read whole.
class Rows {
 public:
  Rows(Link& link, const QString& sql, const Params& params);
  ~Rows();
  Rows(const Rows&) = delete;
  Rows& operator=(const Rows&) = delete;
  int columnCount() const { return int(types_.size()); }
  QString columnName(int column) const { return names_.value(column); }
  bool next(std::vector<Value>& row);
  // The link is going: nothing more is read.
  void end() noexcept;

 private:
  void fetch();

  Link* link_;
  QString cursor_;
  Result batch_;
  int row_ = 0;
  bool last_ = false;
  std::vector<ColumnType> types_;
  QStringList names_;
};

// The name of a result's column as the file spells it (the server folds names to lower case):
// that of a column of the table, or of any table, or the name as it is.
QString fileSpelling(const QString& name, const QString& table = {});

// A value in the text form of COPY FROM STDIN.
QByteArray copyText(const Value& value);

// A table or column name for the server: lower case, in double quotes, as unquoted names fold.
QString serverName(const QString& name);

// A message of libpq or the server as a sentence of the program's: blanks and line breaks made
// single blanks, and a full stop at its end where it has none.
QString sentence(const QString& text);

// True when libpq can read the text as a connection URI or string; why not in *why (libpq's
// message, which never repeats a password).
bool readable(const QString& text, QString* why = nullptr);

}  // namespace data::server
