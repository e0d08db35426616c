#include "admin/exporttable.h"

#include <QDir>
#include <QFileInfo>

#include "admin/check.h"
#include "data/csv.h"
#include "data/database.h"
#include "data/folder.h"
#include "data/schema.h"
#include "data/sqlite_util.h"

namespace admin {

namespace {

using data::EngineError;

// The rows of one of the program's tables, read one at a time from a single statement.
class TableRows : public data::csv::RowStream {
 public:
  TableRows(data::Connection& connection, const data::TableDef& table) {
    QStringList columns;
    for (const data::ColumnDef& column : table.columns) {
      names_ << QLatin1String(column.name);
      types_.push_back(column.type);
      columns << data::sqlite::quotedName(QLatin1String(column.name));
    }
    // Names from the program's own list of tables, never from the command line.
    const QString from = data::sqlite::quotedName(QLatin1String(table.name));
    data::sqlite::Statement count(
        connection.handle(), QStringLiteral("select count(*) from ") + from, connection.path());
    count.step();
    count_ = qint64(count.value(0, data::ColumnType::Number).number());
    rows_ = data::sqlite::Statement(connection.handle(),
                                    QStringLiteral("select %1 from %2 order by rowid")
                                        .arg(columns.join(QLatin1String(", ")), from),
                                    connection.path());
  }
  QStringList columnNames() const override { return names_; }
  qint64 rowCount() const override { return count_; }
  bool next(std::vector<data::Value>& row) override {
    if (!rows_.step()) return false;
    row.resize(types_.size());
    for (size_t i = 0; i < types_.size(); ++i) row[i] = rows_.value(int(i), types_[i]);
    return true;
  }

 private:
  QStringList names_;
  std::vector<data::ColumnType> types_;
  qint64 count_ = 0;
  data::sqlite::Statement rows_;
};

QString tableNames() {
  QStringList names;
  for (const data::TableDef& table : data::schema()) names << QLatin1String(table.name);
  return names.join(QLatin1String(", "));
}

}  // namespace

Outcome exportTable(const QString& folder, const QString& table, const QString& csvFile,
                    bool replace, const Progress& progress) {
  const data::TableDef* found = data::findTable(table.toUtf8().constData());
  if (!found)
    throw EngineError(data::err::NoSuchTable,
                      QStringLiteral("The program has no table \"%1\"; its tables are %2.")
                          .arg(table, tableNames()));
  if (QFileInfo(csvFile).isDir())
    throw EngineError(data::err::Failed, QStringLiteral("%1 is a folder; name the CSV file.")
                                             .arg(QDir::toNativeSeparators(csvFile)));
  const QString database = databaseFileOf(folder);
  data::refuseDatabaseTarget(csvFile, database);
  if (QFileInfo::exists(csvFile) && !replace)
    throw EngineError(data::err::Failed,
                      QStringLiteral("The file %1 already exists and was left as it is; give "
                                     "--force to replace it.")
                          .arg(QDir::toNativeSeparators(csvFile)));

  data::Connection connection;
  connection.open(QStringLiteral("data source=") + database);
  // One read of one moment: the count and the rows agree while the program goes on saving.
  data::sqlite::run(connection.handle(), "BEGIN", connection.path());
  TableRows rows(connection, *found);
  const data::csv::Outcome outcome = data::csv::writeFile(csvFile, rows, progress);
  return outcome == data::csv::Outcome::Written ? Outcome::Done : Outcome::Cancelled;
}

}  // namespace admin
