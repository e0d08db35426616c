/*
 * Copies a whole table into memory as column names and rows of values, so that its caller can use
 * them with the connection already closed.
 */
#include "report/dataenvironment.h"

#include "data/database.h"
#include "data/store/tables.h"
#include "data/till/till.h"

namespace report {

Rows readCommand(const DataEnvironment& environment, const QString& commandName) {
  // Names are compared with case, and the last of two equal ones wins.
  const TableCommand* command = nullptr;
  for (const TableCommand& c : environment.commands)
    if (c.name == commandName) command = &c;
  if (!command)
    throw data::EngineError(
        data::err::Failed,
        QStringLiteral("%1 has no command %2").arg(environment.name, commandName));

  data::Connection connection;
  // The bill as the till makes it: on its own file while it keeps its saves.
  data::till::openShop(connection, environment.connectionText);
  data::Recordset table;
  data::tables::openAll(table, connection, command->table);

  Rows rows;
  // The names come first and fix the order of the values in each row; an empty table still gives
  // its columns.
  for (int i = 0; i < table.fieldCount(); ++i) rows.columns << table.fieldName(i);
  for (; !table.eof(); table.moveNext()) {
    std::vector<data::Value> row;
    row.reserve(rows.columns.size());
    for (int i = 0; i < rows.columns.size(); ++i) row.push_back(table.field(i));
    rows.values.push_back(std::move(row));
  }
  table.close();
  connection.close();
  return rows;
}

}  // namespace report
