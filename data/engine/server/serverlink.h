#pragma once
// The server engine's own helpers around libpq, for a shop whose data lives on a PostgreSQL
// server: one connection that finds out by itself when the server went and connects again at the
// next operation, statements prepared once per connection, and values in and out in the forms
// the file gives them. Statements here are written as the server takes them ("$1" for values);
// the engine's dialect (data/engine/server/serverengine.h) spells the program's.

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "data/engine/server/serverwire.h"
#include "data/error.h"
#include "data/schema.h"
#include "data/value.h"

struct pg_conn;
struct pg_result;

namespace data {
class CellSink;
}  // namespace data

namespace data::server {

// The key column every table of a server shop carries, filled by the server; hidden from every
// result the screens see.
inline constexpr char kKeyColumn[] = "row_key";

// The name every connection of the program gives itself on the server: a restore looks for the
// tills that have the shop open by it.
inline constexpr char kApplicationName[] = "tarvello";

// How long the program waits for the server beyond what a save may wait for rows another till
// holds: then the server is taken for gone.
inline constexpr int kAnswerMarginMs = 5000;
// How long the server lets a save of a till sit without its next statement before it ends the
// session (and so frees the rows it holds): a till whose network stalled.
inline constexpr int kIdleInSaveMs = 3000;
// The lock timeout is shortened to what is left of a save's budget once this much has gone.
inline constexpr int kBudgetStepMs = 100;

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
  bool isTruth(int column) const;         // a boolean column, read as a number
  qint64 changed() const;                 // rows an insert, update, delete or merge changed

 private:
  pg_result* result_ = nullptr;
};

// A value the server sent in text form, as its column's kind reads it. A number the program
// cannot read is TypeMismatch naming the column.
Value fieldValue(const char* bytes, int length, ColumnType type, bool truth, const QString& column);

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

  // A save: it locks only the rows it reads to change (ServerTableRows) and waits for rows
  // another till holds at most the lock timeout in all (about five seconds; then Busy). It
  // begins with its first statement, in the same request.
  void begin();
  // A read of one moment: every statement until rollback() sees the shop as it was at its start.
  void beginRead();
  // Stores the save; a commit whose outcome is not known (the connection went, the standby did
  // not confirm it) is ServerGone saying to look at the list before saving again.
  void commit();
  void rollback() noexcept;
  bool inTransaction() const { return transaction_; }
  // True while a save (begin()) is open, not a read of one moment.
  bool inSave() const { return transaction_ && !reading_; }
  // Which save is under way: rises at every save's beginning.
  quint64 saveNumber() const { return saves_; }
  // How long a save waits in all for rows another till holds before Busy; 0 waits not at all.
  void setLockTimeout(int milliseconds);
  // Every transaction but a save is read-only: a statement that changes rows outside a save is
  // refused by the server, as NotInSave. Set before connect().
  void setReadOnlyOutsideSaves(bool readOnly) { readOnlyOutsideSaves_ = readOnly; }

  // Runs one statement ("$1" marks its first value) and returns its result; every failure throws.
  Result run(const QString& sql, const Params& params = {});
  // Runs it once for each set of values, all in one request; the rows changed in all.
  qint64 runEach(const QString& sql, const std::vector<Params>& rows);
  // A write of a save whose result is not needed at once: it goes with the save's next request
  // or its commit, in the same round trip, and take() gets its result then (a failure, or what
  // take throws, is thrown by that request: the save then stores nothing). Outside a save it
  // runs at once.
  void defer(const QString& sql, const Params& params, std::function<void(const Result&)> take);
  // Sends the deferred writes now, after the transaction's beginning where it was not sent yet.
  void flush();
  // The same for a statement run once (not kept prepared).
  Result runOnce(const QString& sql, const Params& params = {});
  // Runs statements that take no values, one after another (the set-up tool's tables).
  void script(const QString& sql);
  // Sends rows to COPY table (columns) FROM STDIN: each row its values in COPY's text form.
  void copyRows(const QString& copySql, const QByteArray& rows);
  // Starts COPY (statement) TO STDOUT; copyLine() then gives one row at a time in COPY's text
  // form, false after the last. Nothing else runs on the link meanwhile; a stream left before
  // its end (endCopyOut) gives up the connection.
  void startCopyOut(const QString& sql);
  bool copyLine(QByteArray& line);
  void endCopyOut() noexcept;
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
  enum class Pending { None, Save, Read };  // a beginning not sent yet
  // A request: statements sent together, each with what its result is for.
  struct Request {
    static constexpr size_t npos = size_t(-1);
    struct Unit {
      size_t prepare = npos;  // the step that prepares it, if any
      size_t run = 0;         // the step that runs it
      std::string prepared;   // the name it is prepared under
      std::string key;        // its text
      std::function<void(const Result&)> take;
    };
    std::vector<Step> steps;
    std::vector<Unit> units;
    std::unordered_map<std::string, std::string> preparing;  // text -> name, in this request
    bool begins = false;  // it begins the save or the read of one moment
  };
  struct Deferred {
    QByteArray sql;
    Params params;
    std::function<void(const Result&)> take;
  };

  QByteArray sessionOptions() const;
  void ensureConnected();
  bool alive();
  EngineError errorOf(pg_result* result, bool duringCommit);
  EngineError lostInSave() const;
  // The one place where the program finds the server gone (see serverlink.cpp).
  EngineError gone(Broken broken, bool duringCommit, const QString& reason = {});
  Patience patience() const;
  static Step statementStep(Step::Kind kind, const QByteArray& sql, const Params& params = {},
                            const std::string& name = {});
  Request startRequest();
  size_t add(Request& request, const QByteArray& sql, const Params& params, bool keep,
             std::function<void(const Result&)> take = {});
  pg_result* send(Request& request, bool duringCommit, bool keepLast);
  pg_result* execute(const QByteArray& sql, const Params& params, bool keep = true);
  Result checked(pg_result* result);

  pg_conn* conn_ = nullptr;
  QString uri_;
  QString shown_;
  QString till_;
  int lockBudgetMs_ = 5000;
  int lockInSaveMs_ = 5000;  // the lock timeout in effect in the save under way
  QElapsedTimer saveClock_;
  bool transaction_ = false;
  bool reading_ = false;  // the transaction is a read of one moment
  Pending pending_ = Pending::None;
  bool readOnlyOutsideSaves_ = false;
  bool lost_ = false;     // the connection broke inside a save: the save is gone
  bool warned_ = false;   // the server warned while the last commit was stored
  bool copying_ = false;  // a COPY TO STDOUT under way
  // The set-up tool's long work (data::Work): a save may run for minutes, and the link waits for
  // the server as long as the connection holds, without a till's bounds.
  bool longWork_ = false;
  quint64 writes_ = 0;
  quint64 saves_ = 0;
  std::unordered_map<std::string, std::string> prepared_;  // statement text -> name
  std::unordered_map<std::string, Columns> columns_;       // statement text -> its columns
  std::vector<Deferred> deferred_;                         // writes of the save not sent yet
  int nextName_ = 0;
};

// The rows of a statement read forward, a batch at a time through a cursor of the server when a
// save or a read of one moment is open on the link, else read whole; or, streamed (a statement
// without values), in one COPY ... TO STDOUT, with nothing else on the link until the last row.
class Rows {
 public:
  Rows(Link& link, const QString& sql, const Params& params, bool streamed = false);
  ~Rows();
  Rows(const Rows&) = delete;
  Rows& operator=(const Rows&) = delete;
  int columnCount() const { return int(types_.size()); }
  QString columnName(int column) const { return names_.value(column); }
  bool next(std::vector<Value>& row);
  // The next row handed to sink cell by cell (data/database.h): when streamed, straight from the
  // stream's bytes where a cell needs no value made of it.
  bool next(CellSink& sink);
  // The link is going: nothing more is read.
  void end() noexcept;

 private:
  void takeColumns(const Result& result);
  void fetch();
  bool nextCopied(std::vector<Value>& row);

  Link* link_;
  QString cursor_;
  Result batch_;
  int row_ = 0;
  bool last_ = false;
  bool copying_ = false;
  QByteArray line_;   // the row of the stream being read
  QByteArray field_;  // and its field, unescaped
  std::vector<ColumnType> types_;
  std::vector<bool> truths_;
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
