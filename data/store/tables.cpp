/*
 * Reads whole tables, through a caller's Recordset or as a stream for export. ExportRows begins
 * its snapshot before it counts, so count_ and the rows streamed afterwards agree.
 */
#include "data/store/tables.h"

#include "data/engine/engine.h"

namespace data::tables {

void openAll(Recordset& rows, Connection& connection, const QString& table) {
  rows.openTable({table}, connection);
}

// moment_ is declared ahead of rows_, so it is built before the reader and destroyed after it.
ExportRows::ExportRows(Connection& connection, const TableDef& table) : moment_(connection) {
  const engine::Dialect& sql = connection.dialect();
  QStringList columns;
  for (const ColumnDef& column : table.columns) {
    names_ << QLatin1String(column.name);
    columns << sql.name(QLatin1String(column.name));
  }
  // Names from the program's own list of tables, never from the command line.
  const QString name = QLatin1String(table.name);
  const QString from = sql.name(name);
  Recordset count;
  count.openWhole(QStringLiteral("select count(*) from ") + from, connection);
  count_ = qint64(count.field(0).number());
  // Columns are listed by name so that each row's values line up with names_.
  rows_ = std::make_unique<RowReader>(
      connection,
      QStringLiteral("select %1 from %2").arg(columns.join(QLatin1String(", ")), from) +
          sql.orderBy({}, sql.keyColumn(name)),
      Params{}, RowReader::Mode::Streamed);
}

qint64 ExportRows::nextRows(CellSink& sink, qint64 most) {
  // A result below most means the rows have run out.
  qint64 handed = 0;
  while (handed < most && rows_->next(sink)) ++handed;
  return handed;
}

}  // namespace data::tables
