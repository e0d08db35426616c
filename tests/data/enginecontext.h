#pragma once
// The engine a test of the engine's contract runs on: the shop's file, or the server when the
// suite runs on one (NAME_server). Where the two engines really differ, the difference is asked
// of this context as a named property, or as the engine's own way to look at what it stored or
// to make a fault: a test of the contract runs whole on both engines and never skips.

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

#include "data/database.h"
#include "data/schema.h"
#include "tests/support/programfolder.h"

class EngineContext {
 public:
  explicit EngineContext(testsupport::ProgramFolder& folder) : folder_(folder) {}

  // What another program reads of the shop: the file's bytes with its journal folded in; on a
  // server, every row of every table in the order the rows were added.
  QByteArray stored() const;

  // The kind the engine stores the first row's value of a column as, in its own words, and the
  // words for each kind of column: SQLite keeps a date as ISO text and a number as real, whatever
  // kind of value it was handed; the server's columns hold their own types.
  QString storedKind(const QString& table, const QString& column) const;
  QString kindOf(data::ColumnType type) const;

  // How long the connection waits for another program's lock, as the engine itself holds it
  // (SQLite's busy_timeout, the server's lock_timeout), in milliseconds.
  int lockWaitMs(data::Connection& connection) const;

  // What every connection of the program is set to, each as the statement that reads it and the
  // value it must give: the file's journal and its flush at every save; on the server the date
  // style the engine reads dates in and the read-only transactions outside a save.
  std::vector<std::pair<QString, QString>> settingsOfEveryConnection() const;

  // A full disk from the next rows added to table on: SQLite's page limit of the connection, or
  // the server's own disk-full error from a trigger of the table.
  void fillTheDisk(data::Connection& connection, const QString& table);

  // True where one program saves at a time: an open save of another connection holds every other
  // save (the file's write lock). On a server a save holds only the rows it has changed or read
  // to change, and another save waits only for those.
  bool oneSaveAtATime() const { return !folder_.onServer(); }

  // True where a statement that fails in a save ends the save: every later statement of it fails
  // and its commit stores nothing (the server). SQLite undoes the failed statement alone and the
  // save goes on.
  bool failedStatementEndsTheSave() const { return folder_.onServer(); }

  // The engine's own check that the database is sound after a fault: SQLite's integrity check
  // of the file ("ok"); a server keeps its files sound itself, and every table reads ("ok").
  QString integrity() const;

 private:
  testsupport::ProgramFolder& folder_;
};
