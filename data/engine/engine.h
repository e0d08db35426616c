#pragma once
// The engine beneath data::Connection: one open connection to a shop's database, on the shop's
// file (data/engine/sqlite/) or on its server (data/engine/server/), chosen once when the shop is
// opened (openEngine, data/engine/open.h). Connection, Transaction, ReadSnapshot, RowReader and
// Recordset (data/database.h) hold one through their Session (data/engine/session.h) and the
// cursor core (data/engine/cursor.h), and never ask which one it is; the set-up tool asks kind().
//
// What the engines spell differently in a statement is a named operation of their Dialect, used
// where a statement is built: no engine reads or rewrites a statement's text, each takes it as it
// is handed over.

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "data/casefold.h"
#include "data/database.h"
#include "data/schema.h"
#include "data/shopsettings.h"

namespace data::engine {

class TableRows;

// The columns of a result as the screens see them: names as the file spells them, and the kind
// of value each holds.
struct Columns {
  QStringList names;
  std::vector<ColumnType> types;
};

// A result read whole at its opening.
struct WholeResult {
  Columns columns;
  std::shared_ptr<RowList> rows;
};

// A term of a result's order: a column, ascending or descending.
struct OrderTerm {
  QString column;
  bool descending = false;
};
// The terms of a TableRead's orderBy ("sdate", "groupname, qty desc").
std::vector<OrderTerm> orderTerms(const QString& orderBy);

// What the engines spell differently in a statement.
class Dialect {
 public:
  virtual ~Dialect() = default;
  // A table's or column's name, quoted, as the engine finds it whatever its case.
  virtual QString name(const QString& name) const = 0;
  // The name by which statements address the key of a table's rows, which is also the order in
  // which the rows were added ("rowid" on the file, "row_key" on a server).
  virtual QString keyColumn(const QString& table) const = 0;
  // The mark of a statement's index-th value, from 1 ("?" on the file, "$1" on a server). The
  // marks stand in a statement in the order of their index: the file's are counted by their place.
  virtual QString parameter(int index) const = 0;
  // " order by ..." that gives rows in the order of the terms as the file orders them: a row
  // without a value first when ascending (last when descending), rows of equal values in the
  // order they were added (by the key, key).
  virtual QString orderBy(const std::vector<OrderTerm>& terms, const QString& key) const = 0;

  // The marks of the values first to first + count - 1, with commas between: "?, ?" on the file,
  // "$2, $3" on a server.
  QString parameters(int count, int first = 1) const;

  // The statements of a stored row, spelled by the operations above: "insert into <table>
  // (<columns>) values (<marks>)" ("default values" without columns), and "update <table> set
  // <column> = <mark>, ... where <key> = <mark>" with the key's value last.
  QString insertInto(const QString& table, const QStringList& columns) const;
  QString updateByKey(const QString& table, const QStringList& columns, const QString& key) const;
  // The condition that a text column equals the index-th value (its mark as parameter(index)
  // gives it) without regard to case, folded by the shop's rule (data/casefold.h), as an index of
  // the shop serves it: on the file in the collation of the shop's item indexes, on a server
  // through the shop's folding function.
  virtual QString textEquals(const QString& column, int index) const = 0;

  // A statement that build() spells from the operations above, built once for as long as the
  // engine stays open and the shop's folding as it is: what a save runs again and again. site is
  // the address of a static object of the caller's own, one for each statement it builds.
  template <class Build>
  QString spelled(const void* site, Build&& build) const {
    const int now = folding();
    for (const Spelled& kept : spelled_)
      if (kept.site == site && kept.folding == now) return kept.sql;
    QString sql = build();
    spelled_.push_back({site, now, sql});
    return sql;
  }

 protected:
  // What textEquals spells by (the rule, and whether the shop's texts are folded by it), as
  // one number.
  virtual int folding() const = 0;

 private:
  struct Spelled {
    const void* site;
    int folding;
    QString sql;
  };
  mutable std::vector<Spelled> spelled_;
};

// One statement prepared on the engine, for Connection::execute and Recordset::openWhole.
class Statement {
 public:
  virtual ~Statement() = default;
  // True when running it may change rows, so that it runs only in a save and the result sets on
  // the connection read their keys first. The file's engine knows it from SQLite's authorizer
  // while preparing the statement; the server's counts every statement run in a save (outside
  // one the server itself refuses a statement that writes, as NotInSave).
  virtual bool writes() const = 0;
  // Runs it; returns the rows it changed.
  virtual int run(const Params& params) = 0;
  // Runs it once for each set of values, in one request where the engine can; returns the rows
  // it changed in all.
  virtual int runEach(const std::vector<Params>& rows);
  // Runs it and reads every row of its result.
  virtual WholeResult readAll(const Params& params) = 0;
};

// The rows of a statement read forward, none kept (RowReader).
class RowStream {
 public:
  virtual ~RowStream() = default;
  virtual const QStringList& names() const = 0;
  // The next row into row; false when there is none left.
  virtual bool next(std::vector<Value>& row) = 0;
  // The next row handed to sink (data/database.h); false when there is none left. By default
  // through next(row).
  virtual bool next(CellSink& sink);
  // The connection is closing: nothing more is read.
  virtual void end() noexcept = 0;
};

class Engine {
 public:
  virtual ~Engine() = default;
  virtual EngineKind kind() const = 0;
  // The database as messages name it: the file's path, or the server and database.
  virtual QString shown() const = 0;
  virtual const Dialect& dialect() const = 0;

  // Throws ReadOnly when nothing can be written (a write-protected file).
  virtual void requireWritable() const = 0;
  // How long a statement waits for another program's lock before Busy.
  virtual void setBusyTimeout(int milliseconds) = 0;

  // How a save locks: on the file it holds the file's write lock (BEGIN IMMEDIATE), one save at a
  // time, waiting up to the busy timeout for another program's save; on a server it locks only
  // the rows it reads to change, waiting for rows another till holds up to the busy timeout in
  // all. Then Busy.
  virtual void beginSave() = 0;
  // A read of one moment: every statement until rollback() sees the database as it was at the
  // first of them.
  virtual void beginRead() = 0;
  // Stores the save; a failure leaves no save open.
  virtual void commit() = 0;
  // Ends a save or read of one moment that is open, with nothing stored.
  virtual void rollback() noexcept = 0;
  // True while a save or read of one moment is open on the database.
  virtual bool inTransaction() const = 0;
  // True where a statement that fails in a save ends the save: every later statement of it fails
  // and its commit stores nothing (a server's). SQLite undoes the failed statement alone.
  virtual bool failedStatementEndsSave() const = 0;

  virtual std::unique_ptr<Statement> prepare(const QString& sql) = 0;
  // Refuses a statement that changes rows. streamed: the statement has no values and nothing
  // else runs on the connection until its last row is read, so the engine may send every row in
  // one stream (a server's COPY).
  virtual std::unique_ptr<RowStream> readRows(const QString& sql, const Params& params,
                                              bool streamed = false) = 0;
  // The rows of one table by their keys (Recordset::openTable).
  virtual std::unique_ptr<TableRows> openTable(const TableRead& read, const Params& params) = 0;
  // The values of one column as grouping by it gives them (Recordset::openGroups).
  virtual WholeResult readGroups(const GroupRead& read) = 0;

  // How the shop folds the texts it compares without regard to case, and whether its indexes
  // (on a server, its folding function too) are built by that folding: a shop made before is
  // not, until foldTexts.
  virtual CaseRule caseRule() const = 0;
  virtual bool textsFolded() const = 0;
  // Inside a save: the shop's texts fold by the rule from now on, its item indexes (on a server
  // its folding function too) built again by it. Serial numbers the rule finds held twice refuse
  // it (TypeMismatch, naming them). For an older shop (olderShop) it folds by the shop's own
  // rule, only where no other program has done so meanwhile, and builds such an index without
  // uniqueness instead.
  virtual void foldTexts(CaseRule rule, bool olderShop) = 0;

  // Rises whenever rows may have changed through this connection: a row read before a change
  // is read again after it.
  virtual quint64 writeCount() const = 0;

  // Ends the connection; a save still open is rolled back. Nothing else is called after it.
  virtual void close() noexcept = 0;
};

// The folding an engine's dialect spells textEquals by, as one number (Dialect::folding).
int foldingOf(const Engine& engine);

}  // namespace data::engine
