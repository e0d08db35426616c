#pragma once
// A report's data environment: a named connection to the shop's database and named table
// commands on it, each reading every row of its table, read-only and in the order the database
// returns them.

#include <QString>
#include <vector>

#include "report/bandedreport.h"

namespace report {

struct TableCommand {
  QString name;
  QString table;
};

struct DataEnvironment {
  QString name;
  QString connectionName;
  QString connectionText;
  std::vector<TableCommand> commands;
};

// Opens the connection, reads the rows of the named command and closes the connection again.
// Throws data::EngineError when the database or the table cannot be read, or the environment
// has no command of that name.
Rows readCommand(const DataEnvironment& environment, const QString& commandName);

}  // namespace report
