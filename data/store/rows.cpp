/*
 * Adds one row to a table: addRow offers it to the till and stops if addingRow returns true,
 * otherwise writeRow sets the columns on a new record, which update() stores.
 */
#include "data/store/rows.h"

#include "data/till/side.h"

namespace data {

void addRow(Connection& connection, const QString& table, const ColumnValues& columns) {
  if (till::Side* till = connection.till(); till && till->addingRow(connection, table, columns))
    return;
  writeRow(connection, table, columns);
}

void writeRow(Connection& connection, const QString& table, const ColumnValues& columns) {
  Recordset rows;
  rows.openTable({table}, connection);
  rows.addNew();
  for (const auto& [column, value] : columns) rows.setField(column, value);
  rows.update();
}

}  // namespace data
