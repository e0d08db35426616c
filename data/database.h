#pragma once
// The engine beneath the store layer (data/store/): a connection to the shop's database, result
// sets with a current row, and all-or-nothing saves. Underneath is the shop's engine, chosen when
// the connection opens: SQLite over the shop's file, or a PostgreSQL server that the shop's
// settings name (data/engine/); nothing outside data/ sees which. Screens do not use these
// classes to reach rows: they call the store's named operations, which choose how each result is
// read.
//
// Statements handed over as text are taken as they are, in the open engine's spelling: what
// the engines spell differently (the mark of each value, in the order of Params; the key of a
// table's rows, which is the order they were added; a quoted name; the order of rows without a
// value) is asked of Connection::dialect() where the statement is built. Beyond that a statement
// uses only what both engines understand: no function only SQLite has.
//
// Usage, as an operation of the store does it:
//   data::Transaction save(connection);               // every change of rows happens in one
//   data::Recordset rs;
//   rs.openTable({QStringLiteral("itemmaster"), QStringLiteral("qty"),
//                 QStringLiteral("groupname = %1").arg(connection.dialect().parameter(1))},
//                connection, {groupText});
//   if (!rs.eof()) { rs.setField(u"qty"_s, rs.field(u"qty"_s).number() - 4); rs.update(); }
//   save.commit();
//
// Every failure throws data::EngineError (data/error.h).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "data/casefold.h"
#include "data/error.h"
#include "data/folder.h"
#include "data/shopsettings.h"
#include "data/value.h"

namespace data {

namespace engine {
class Session;
class Cursor;
class Dialect;
}  // namespace engine
namespace till {
class Side;
}

class Recordset;
class RowSource;
using RowList = std::vector<std::vector<Value>>;

// A row handed over cell by cell as it is stored, for writing rows out in bulk (an export): a
// cell that needs no conversion comes without a Value made of it. A text comes as its stored
// UTF-8 bytes (a date stored as a valid YYYY-MM-DD too, as its ten characters), which stand for
// the text QString::fromUtf8() makes of them; a number as a number, no value as null(); every
// other cell as the Value the row would give.
class CellSink {
 public:
  virtual void null() = 0;
  virtual void number(double number) = 0;
  virtual void text(const char* utf8, qsizetype size) = 0;
  virtual void value(const Value& value) = 0;
  virtual void endRow() = 0;
  // The Value the row gives, handed as the cells above would hand it.
  void cell(const Value& value);

 protected:
  ~CellSink() = default;
};

// Whose work the connections of this program do, which decides how long they wait for a shop's
// server: a till's (its saves are short; it gives up within seconds when the server stops
// answering, and the server ends a save of it that sits idle), or the set-up tool's long work (an
// import, a restore, a move to the server: as long as the connection holds). Set once at the
// start, before any connection opens; a till's by default.
enum class Work { Till, LongWork };
void setWork(Work work);
Work work();

class Connection {
 public:
  Connection();
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Opens the shop whose database a connection text names (data/folder.h builds them): the file,
  // or the server the settings of the file's folder name (data/shopsettings.h). Never creates a
  // file: a missing file is FileNotFound naming the path; a file that is not a database of this
  // engine (empty, garbage, an Access file) is NotADatabase, and the file is left untouched; a
  // server that cannot be reached is ServerGone.
  void open(const QString& connectionText);
  // Opens the database file at path on the file's engine, whatever settings lie beside it: a
  // till's own file (data/till/). Checked and refused as open() checks a shop's file.
  void openFile(const QString& path);
  // Ends every result set and row source still open on this connection. Closing a closed
  // connection does nothing. A save still pending is rolled back.
  void close();
  bool isOpen() const;
  // The database file's path, empty while closed; for a shop on a server, the server and
  // database as messages name them.
  QString path() const;
  // Which engine holds the shop this connection is open on (File while closed).
  EngineKind engineKind() const;
  bool onServer() const { return engineKind() == EngineKind::Server; }
  // How the open engine spells what differs between the engines, for a statement built in code.
  const engine::Dialect& dialect() const;

  // How the shop folds the texts it compares without regard to case (data/casefold.h): the same
  // on every till and in every index of the shop. Texts are compared so through
  // dialect().textEquals(column, index).
  CaseRule caseRule() const;
  // The shop's texts fold by the rule from now on: the item master's indexes are built again by
  // it (on a server the shop's folding function is made anew too). Inside a Transaction, or in
  // one of its own. Serial numbers the rule finds held twice refuse it (TypeMismatch, naming
  // them) and nothing changes. Another program with the file open at the same time would still
  // fold by the old rule: the set-up tool refuses to change it then.
  void setCaseRule(CaseRule rule);
  // A shop made before, whose item indexes fold ASCII letters only (a server shop: without a
  // folding of its own), folds them by its rule from now on: once, in one save, at the program's
  // start after a login. Another program saving just then, or a server user who may not make
  // indexes, leaves it for a later start; until then the file finds its texts folded all the
  // same, only without the help of an index, and the server compares them as before.
  void foldTextsOfOlderShop();

  // Runs a statement that returns no rows: a parameterised delete or update, "Delete From Bill".
  // Returns how many rows it changed. A statement that changes rows runs only inside a
  // Transaction; outside one it is NotInSave and nothing is written.
  int execute(const QString& sql, const Params& params = {});
  // Runs it once for each set of values, in one request where the engine can (a server): many
  // rows added at once. Returns how many rows it changed in all.
  int execute(const QString& sql, const std::vector<Params>& rows);

  bool inTransaction() const;
  // True where a statement that fails in a save ends the save on this connection's engine (a
  // server's): every later statement of it fails and its commit stores nothing.
  bool failedStatementEndsSave() const;

  // How long a statement waits for another program's lock before Busy (about five seconds
  // unless set; tests shorten it).
  void setBusyTimeout(int milliseconds);

  // On a till of a shop on a server (data/till/): what the till does beside this connection's
  // saves, told when each begins and ends and by the store's operations as they change rows. Null
  // on any other connection; closing the connection drops it.
  till::Side* till() const;
  void setTill(std::shared_ptr<till::Side> side);

  // The inside, for the engine's own classes.
  engine::Session& session() const { return *session_; }

 private:
  friend class Transaction;
  friend class ReadSnapshot;
  // Shared with the saves and reads begun on it, which may outlive it.
  std::shared_ptr<engine::Session> session_;
};

// One save as one transaction, and the only way rows change: begins holding the save's lock
// (the file's write lock; the shop's lock on a server), waiting up to about five seconds for
// another program's save, then Busy; rolls back in its destructor unless commit() ran. Nested
// transactions on one connection join the outermost one, which alone commits. A save may outlive
// its connection: closing or destroying the connection rolls it back. Keep a save short: nothing
// waits for the user while one is open.
class Transaction {
 public:
  explicit Transaction(Connection& connection);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit();

 private:
  std::shared_ptr<engine::Session> session_;
  bool outermost_ = false;
  bool done_ = false;
  quint64 generation_ = 0;  // which opening of the connection this save began on
};

// A read of one moment: every statement run on the connection while it lives sees the database
// as it was when the first of them began, while other programs go on saving. Not inside a save.
class ReadSnapshot {
 public:
  explicit ReadSnapshot(Connection& connection);
  ~ReadSnapshot();
  ReadSnapshot(const ReadSnapshot&) = delete;
  ReadSnapshot& operator=(const ReadSnapshot&) = delete;

 private:
  std::shared_ptr<engine::Session> session_;
  quint64 generation_ = 0;
};

// The rows of a statement read one at a time, forward only, none kept: for reading a whole
// table out. It ends when its connection closes.
class RowReader {
 public:
  // Stepwise lets other statements run on the connection between two rows. Streamed reads the
  // rows of a statement without values in one stream where the engine can (a server's COPY),
  // with nothing else on the connection until the last row is read: a table read out whole.
  enum class Mode { Stepwise, Streamed };
  RowReader(Connection& connection, const QString& sql, const Params& params = {},
            Mode mode = Mode::Stepwise);
  ~RowReader();
  RowReader(const RowReader&) = delete;
  RowReader& operator=(const RowReader&) = delete;

  int columnCount() const;
  QString columnName(int column) const;
  // The next row into row; false when there is none left.
  bool next(std::vector<Value>& row);
  // The next row handed to sink, cell by cell, its end told; false when there is none left.
  bool next(CellSink& sink);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// The plain columns of one table's rows, those that match a condition, in an order: what
// Recordset::openTable reads by row keys. The parts are those of the statement
// "select <columns> from <table> [where <where>] [order by <orderBy>]".
struct TableRead {
  QString table;                          // "itemmaster"
  QString columns = QStringLiteral("*");  // "*", "qty", "groupname, itemname"
  QString where = {};                     // "groupname = ? and qty < ?" on the file, or empty
  QString orderBy = {};                   // "sdate", or empty for the table's own order
  // The statement the parts spell: "select * from sale order by sdate".
  QString statement() const;
};

// The values of one column, one row for each value (texts folded by the shop's rule,
// data/casefold.h), as grouping by it gives them: what Recordset::openGroups reads. Each value is
// spelled as the row added first spells it; a value without one comes first, then the rest in
// order (texts in the order of their foldings' characters).
struct GroupRead {
  QString table;
  QString column;
};

// A result set: a cursor with a current row. How its rows are read is chosen by the caller:
// openTable (by row keys, rows can change and be added), openWhole (every row read at once,
// read-only) or openGroups (seeking from one value to the next in an index).
class Recordset {
 public:
  Recordset();
  ~Recordset();
  Recordset(const Recordset&) = delete;
  Recordset& operator=(const Recordset&) = delete;

  // Each open stands on the first row, or at both BOF and EOF when there is none; opening an
  // open result set closes it first.
  //
  // The rows of one table by their keys: only the keys are read, each row is fetched when it is
  // needed, and its rows can be changed and added. The keys are those of the rows as they were
  // at open; the first is read at open (on a server that the connection has read this result
  // from before, when it is first needed), the rest when a move, a count or a grid first needs
  // them or before anything else on the connection changes rows, so a result set opened only to
  // add a row costs no more on a million rows than on ten.
  void openTable(const TableRead& read, Connection& connection, const Params& params = {});
  // Any statement that returns rows (sums, grouping), read whole at open; read-only.
  void openWhole(const QString& sql, Connection& connection, const Params& params = {});
  // The groups, found by one seek per value where an index of the column serves, else read
  // whole; read-only. The same rows in the same order either way.
  void openGroups(const GroupRead& read, Connection& connection);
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

  // Makes a change pending, inside the Transaction open on the connection: outside one it is
  // NotInSave and nothing changes.
  void setField(const QString& name, const Value& value);
  // Starts a new row; set its columns with setField, then update(). Drops a pending change.
  // Only inside a Transaction, as setField.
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

 private:
  std::unique_ptr<engine::Cursor> cursor_;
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
  // The values of one column of those rows, as value() gives them.
  virtual std::vector<Value> columnValues(qint64 first, qint64 count, int column) const;
  // The same rows as rows() gives them, handed to sink cell by cell, each row's end told: for
  // writing them out. Returns how many rows were handed.
  virtual qint64 cells(qint64 first, qint64 count, CellSink& sink) const;
};

}  // namespace data
