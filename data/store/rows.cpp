#include "data/store/rows.h"

namespace data {

void addRow(Connection& connection, const QString& table, const ColumnValues& columns) {
  Recordset rows;
  rows.openTable({table}, connection);
  rows.addNew();
  for (const auto& [column, value] : columns) rows.setField(column, value);
  rows.update();
}

}  // namespace data
