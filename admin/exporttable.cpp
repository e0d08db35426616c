/*
 * Exports one table to CSV after checking the request. The table name and the target path are
 * checked before the database is opened, so a refused request never gets as far as a connection.
 * The rows are then read through ExportRows and written by data::csv::writeFile, whose outcome is
 * turned into the one callers of this tool use.
 */
#include "admin/exporttable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "data/csv.h"
#include "data/database.h"
#include "data/folder.h"
#include "data/schema.h"
#include "data/store/tables.h"
#include "data/upkeep/check.h"

namespace admin {

using data::upkeep::databaseFileOf;

namespace {

using data::EngineError;

QString tableNames() {
  QStringList names;
  for (const data::TableDef& table : data::schema()) names << QLatin1String(table.name);
  return names.join(QLatin1String(", "));
}

}  // namespace

Outcome exportTable(const QString& folder, const QString& table, const QString& csvFile,
                    bool replace, const Progress& progress, const data::csv::Writing& writing) {
  const data::TableDef* found = data::findTable(table.toUtf8().constData());
  if (!found)
    throw EngineError(data::err::NoSuchTable,
                      QCoreApplication::translate(
                          "tarvello-admin", "The program has no table \"%1\"; its tables are %2.")
                          .arg(table, tableNames()));
  // Tested before the check for an existing file, which is also true of a folder and would wrongly
  // suggest --force.
  if (QFileInfo(csvFile).isDir())
    throw EngineError(data::err::Failed, QCoreApplication::translate(
                                             "tarvello-admin", "%1 is a folder; name the CSV file.")
                                             .arg(QDir::toNativeSeparators(csvFile)));
  const QString database = databaseFileOf(folder);
  // Runs whatever replace says, so --force does not skip it.
  data::refuseDatabaseTarget(csvFile, database);
  if (QFileInfo::exists(csvFile) && !replace)
    throw EngineError(
        data::err::Failed,
        QCoreApplication::translate("tarvello-admin",
                                    "The file %1 already exists and was left as it is; give "
                                    "--force to replace it.")
            .arg(QDir::toNativeSeparators(csvFile)));

  data::Connection connection;
  connection.open(data::connectionTextOf(folder));
  // Declared after connection, so it is destroyed first, while the connection still exists.
  data::tables::ExportRows rows(connection, *found);
  const data::csv::Outcome outcome = data::csv::writeFile(csvFile, rows, progress, writing);
  // Every outcome but Written is reported as Cancelled; failures leave as exceptions instead.
  return outcome == data::csv::Outcome::Written ? Outcome::Done : Outcome::Cancelled;
}

}  // namespace admin
