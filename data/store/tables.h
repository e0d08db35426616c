#pragma once
// Every row of one of the shop's tables: for the bill report's data environment, and for the
// set-up tool's export to a spreadsheet.

#include <QString>
#include <memory>

#include "data/csv.h"
#include "data/database.h"
#include "data/schema.h"

namespace data::tables {

// Every row of the table, every column, in the order the database holds them; read-only use.
void openAll(Recordset& rows, Connection& connection, const QString& table);

// The rows of a table of the program, with every column the program keeps in it, in the order
// they were added, read one at a time. The count and the rows are those of one moment while the
// program goes on saving: the connection holds a read of one moment while this lives.
class ExportRows : public csv::RowStream {
 public:
  ExportRows(Connection& connection, const TableDef& table);
  QStringList columnNames() const override { return names_; }
  qint64 rowCount() const override { return count_; }
  bool next(std::vector<Value>& row) override { return rows_->next(row); }
  qint64 nextRows(CellSink& sink, qint64 most) override;

 private:
  ReadSnapshot moment_;
  QStringList names_;
  qint64 count_ = 0;
  std::unique_ptr<RowReader> rows_;
};

}  // namespace data::tables
