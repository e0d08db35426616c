#pragma once
// The engine layer the screens speak to: a connection to the shop's database file, result sets
// with a current row, and all-or-nothing saves. Underneath is SQLite; no screen sees it.
//
// Usage, as a screen does it:
//   data::Connection conn;
//   conn.open(data::screenConnectionText());          // throws data::EngineError
//   data::Recordset rs;
//   rs.open("select qty from itemmaster where groupname = ?", conn, {groupText});
//   if (!rs.eof()) { rs.setField("qty", rs.field("qty").number() - 4); rs.update(); }
//
// Every failure throws data::EngineError (data/error.h).

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "data/error.h"
#include "data/folder.h"
#include "data/value.h"

struct sqlite3;

namespace data {

class Recordset;
class RowSource;
using RowList = std::vector<std::vector<Value>>;

class Connection {
 public:
  Connection();
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Opens the file a connection text names (data/folder.h builds them). Never creates a file: a
  // missing file is FileNotFound naming the path; a file that is not a database of this engine
  // (empty, garbage, an Access file) is NotADatabase, and the file is left untouched.
  void open(const QString& connectionText);
  // Ends every result set and row source still open on this connection. Closing a closed
  // connection does nothing. A save still pending is rolled back.
  void close();
  bool isOpen() const;
  QString path() const;  // the database file's path, empty while closed

  // Runs a statement that returns no rows: a parameterised delete or update, "Delete From Bill".
  void execute(const QString& sql, const Params& params = {});

  bool inTransaction() const;

  // How long a statement waits for another program's lock before Busy (about five seconds
  // unless set; tests shorten it).
  void setBusyTimeout(int milliseconds);

  // The SQLite handle, for the engine's own parts, the set-up tool and the benchmark.
  sqlite3* handle() const;

  struct Impl;
  Impl* impl() const { return impl_.get(); }

 private:
  std::unique_ptr<Impl> impl_;
};

// One save as one transaction: begins with BEGIN IMMEDIATE (waiting up to about five seconds for
// another program's write lock, then Busy), rolls back in its destructor unless commit() ran.
// Nested transactions on one connection join the outermost one, which alone commits.
class Transaction {
 public:
  explicit Transaction(Connection& connection);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit();

 private:
  Connection& connection_;
  bool outermost_ = false;
  bool done_ = false;
  quint64 generation_ = 0;  // which opening of the connection this save began on
};

// A result set: a cursor with a current row over the rows of one statement.
//
// A statement on one table without grouping ("select * from sale order by sdate", "select qty
// from itemmaster where ...") is read as a keyset: only the row keys are read, each row is
// fetched when it is needed, and its rows can be changed and added. The keys are those of the
// rows as they were at open; the first is read at open, the rest when a move, a count or a grid
// first needs them or before anything else on the connection changes rows, so a result set
// opened only to add a row costs no more on a million rows than on ten. Any other statement
// (grouping, sums) is read whole at open and is read-only.
class Recordset {
 public:
  Recordset();
  ~Recordset();
  Recordset(const Recordset&) = delete;
  Recordset& operator=(const Recordset&) = delete;

  // Opens on a statement; stands on the first row, or at both BOF and EOF when there is none.
  // Opening an open result set closes it first.
  void open(const QString& sql, Connection& connection, const Params& params = {});
  // Ends the result set; a pending change is dropped, with nothing written.
  void close();
  bool isOpen() const;

  bool bof() const;  // before the first row (also true when empty)
  bool eof() const;  // after the last row (also true when empty)

  // Moves of a cursor: moveFirst/moveLast on an empty result set, moveNext at EOF and
  // movePrevious at BOF throw NoCurrentRecord (3021). Moving drops a pending change.
  void moveFirst();
  void moveLast();
  void moveNext();
  void movePrevious();

  int fieldCount() const;
  QString fieldName(int index) const;
  // The value of a column of the current row, by name without regard to case or by position.
  // No current row: NoCurrentRecord. Unknown name: NoSuchColumn. A pending change reads back.
  Value field(const QString& name) const;
  Value field(int index) const;

  // Makes a change pending and locks the database for writing until the row is stored or the
  // change dropped (it joins a Transaction that is open on the connection).
  void setField(const QString& name, const Value& value);
  // Starts a new row; set its columns with setField, then update(). Drops a pending change.
  void addNew();
  // Stores the pending change or the new row. Texts handed to number or date columns are
  // converted by the engine; a text it cannot convert is TypeMismatch and nothing is stored.
  // After an added row is stored the result set holds it as its last row and stands on it.
  // A failed store drops the pending change.
  void update();
  // Drops a pending change or new row; nothing is written.
  void cancelUpdate();
  bool editPending() const;

  // The rows as they are now, for a grid: does not move the current row, and keeps its own copy
  // of the row keys, so later moves, changes and added rows do not change what it shows.
  std::shared_ptr<RowSource> rowSource() const;

  // Position of the current row, 0-based; -1 at BOF, rowCount() at EOF.
  qint64 position() const;
  qint64 rowCount() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// Rows of a result set as a table, read on demand: what the grid shows. It ends (shows no rows)
// when its connection closes.
class RowSource {
 public:
  virtual ~RowSource() = default;
  virtual qint64 rowCount() const = 0;
  virtual int columnCount() const = 0;
  virtual QString columnName(int column) const = 0;
  // Null for a row that has gone (deleted since, or the connection closed).
  virtual Value value(qint64 row, int column) const = 0;
  virtual std::vector<Value> row(qint64 row) const = 0;
  // The rows from first on, count of them or fewer at the end, as row() gives them: for reading
  // every row once (an export), in far fewer steps than row by row.
  virtual RowList rows(qint64 first, qint64 count) const;
};

}  // namespace data
