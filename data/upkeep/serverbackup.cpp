/*
 * Copies a server shop's rows into a new SQLite file, puts a file's rows back on the server, and
 * checks the server's tables. Both copies walk data::schema() table by table and name the columns
 * in the schema's order on either side, so a value finds its column by position alone. Each copy
 * writes within one transaction, opened before its first write. Rows are read in the order they
 * were saved, which lets a shop keep that order through a backup and a restore.
 */
#include "data/upkeep/serverbackup.h"

#include <QCoreApplication>
#include <QDir>

#include "data/database.h"
#include "data/engine/engine.h"
#include "data/engine/server/serverlink.h"
#include "data/engine/sqlite/foldedindexes.h"
#include "data/engine/sqlite/sqlite_util.h"
#include "data/error.h"
#include "data/folder.h"
#include "data/schema.h"
#include "data/shopsettings.h"
#include "data/upkeep/serversetup.h"
#include "data/upkeep/setup.h"
#include "data/upkeep/sqlitefile.h"

namespace data::upkeep {

namespace {

using data::EngineError;

// A table's columns and its name as the backup file spells them, and as the shop's server does.
QStringList quotedColumns(const data::TableDef& table) {
  QStringList columns;
  for (const data::ColumnDef& column : table.columns)
    columns << data::sqlite::quotedName(QLatin1String(column.name));
  return columns;
}

QString tableName(const data::TableDef& table) {
  return data::sqlite::quotedName(QLatin1String(table.name));
}

// The list must keep the order of the file's list above: the copies bind by position and never
// look a column up by name.
QStringList quotedColumns(const data::TableDef& table, const data::Connection& shop) {
  QStringList columns;
  for (const data::ColumnDef& column : table.columns)
    columns << shop.dialect().name(QLatin1String(column.name));
  return columns;
}

QString tableName(const data::TableDef& table, const data::Connection& shop) {
  return shop.dialect().name(QLatin1String(table.name));
}

// Rows of every table together, for the progress.
qint64 rowsOf(data::Connection& shop) {
  qint64 total = 0;
  for (const data::TableDef& table : data::schema()) {
    data::RowReader count(shop, QStringLiteral("select count(*) from ") + tableName(table, shop));
    std::vector<data::Value> row;
    if (count.next(row)) total += qint64(row[0].number());
  }
  return total;
}

}  // namespace

Outcome copyServerShopInto(const QString& folder, const QString& path, const Progress& progress) {
  data::Connection shop;
  shop.open(data::connectionTextOf(folder));
  SqliteFile to(path, SqliteFile::Mode::Create);
  // The tables and all rows share this transaction; without it SQLite would commit every insert by
  // itself, which is far slower.
  to.run("BEGIN");
  for (const QString& statement : fileSchemaSql(shop.caseRule()))
    to.run(statement.toUtf8().constData());
  // Taken before the rows are counted, so that the count and the reads below see the same rows and
  // done ends at total even while tills save.
  const data::ReadSnapshot moment(shop);
  const qint64 total = rowsOf(shop);
  qint64 done = 0;
  for (const data::TableDef& table : data::schema()) {
    const QStringList columns = quotedColumns(table);
    // Reading in the order of the server's key gives the new file's rowids the same order, which
    // restoreServerShop reads back with "order by rowid".
    data::RowReader rows(
        shop,
        QStringLiteral("select %1 from %2")
                .arg(quotedColumns(table, shop).join(QLatin1String(", ")), tableName(table, shop)) +
            shop.dialect().orderBy({}, shop.dialect().keyColumn(QLatin1String(table.name))));
    data::sqlite::Statement insert(
        to.get(),
        QStringLiteral("insert into %1 (%2) values (%3)")
            .arg(tableName(table), columns.join(QLatin1String(", ")),
                 QStringList(columns.size(), QStringLiteral("?")).join(QLatin1String(", "))),
        path);
    std::vector<data::Value> row;
    while (rows.next(row)) {
      insert.bind(row);
      insert.step();
      insert.reset();
      // With 12300 rows the progress is told at 5000 and 10000 here, and at 12300 after the
      // commit.
      if (++done % 5000 == 0 && progress && !progress(done, total)) return Outcome::Cancelled;
    }
  }
  to.run("COMMIT");
  if (progress && !progress(done, total)) return Outcome::Cancelled;
  return Outcome::Done;
}

Outcome restoreServerShop(const QString& folder, SqliteFile& source, const Progress& progress) {
  data::Connection shop;
  shop.open(data::connectionTextOf(folder));
  {
    // A session counts when it is on the same database, bears the program's application_name and
    // is not this connection itself. Sessions under other names, such as a database console, do
    // not hinder a restore.
    data::RowReader others(shop,
                           QStringLiteral("select count(*) from pg_stat_activity where datname = "
                                          "current_database() and application_name = %1 and pid <> "
                                          "pg_backend_pid()")
                               .arg(shop.dialect().parameter(1)),
                           {QString::fromLatin1(data::server::kApplicationName)});
    std::vector<data::Value> row;
    if (others.next(row) && row[0].number() > 0)
      throw EngineError(
          data::err::Busy,
          QCoreApplication::translate("tarvello-admin",
                                      "The shop on %1 is in use by %2 other program(s); close "
                                      "the program on every till and try again. Nothing was "
                                      "restored.")
              .arg(shop.path())
              .arg(qint64(row[0].number())));
  }
  qint64 total = 0;
  for (const data::TableDef& table : data::schema())
    total += source.column(QStringLiteral("select count(*) from ") + tableName(table))
                 .value(0)
                 .toLongLong();
  // The deletes, the inserts and the case rule belong to this one save; a return or an exception
  // before save.commit() leaves the shop's old rows in place.
  data::Transaction save(shop);
  qint64 done = 0;
  for (const data::TableDef& table : data::schema()) {
    const QStringList columns = quotedColumns(table);
    // The old rows go before the new ones come, or a value kept unique would clash with its own
    // earlier copy.
    shop.execute(QStringLiteral("delete from ") + tableName(table, shop));
    const QString insert =
        QStringLiteral("insert into %1 (%2) values (%3)")
            .arg(tableName(table, shop), quotedColumns(table, shop).join(QLatin1String(", ")),
                 shop.dialect().parameters(int(columns.size())));
    data::sqlite::Statement rows(source.get(),
                                 QStringLiteral("select %1 from %2 order by rowid")
                                     .arg(columns.join(QLatin1String(", ")), tableName(table)),
                                 source.path());
    data::Params values(table.columns.size());
    while (rows.step()) {
      for (size_t c = 0; c < table.columns.size(); ++c)
        values[c] = rows.value(int(c), table.columns[c].type);
      shop.execute(insert, values);
      if (++done % 2000 == 0 && progress && !progress(done, total)) return Outcome::Cancelled;
    }
  }
  // The shop restored compares its texts as the backup's did.
  if (const data::CaseRule rule = data::sqlite::foldingOf(source.get(), source.path()).rule;
      rule != shop.caseRule())
    shop.setCaseRule(rule);
  save.commit();
  // The answer is not looked at here: the rows are committed, so there is nothing left to stop.
  if (progress) progress(done, total);
  return Outcome::Done;
}

CheckReport checkServerShop(const QString& folder) {
  CheckReport report;
  data::server::Link link(data::ShopSettings::of(folder).serverUri());
  link.connect();
  report.path = link.shown();
  report.schema = serverShopProblems(link);
  // Counting makes the server read the table. An error is noted and the loop goes on, so one
  // unreadable table does not hide the next; a missing table shows up both here and in schema. A
  // failure to connect is not caught and leaves as an exception.
  for (const data::TableDef& table : data::schema()) {
    try {
      link.run(QStringLiteral("select count(*) from ") +
               data::server::serverName(QLatin1String(table.name)));
    } catch (const EngineError& error) {
      report.integrity << error.text();
    }
  }
  return report;
}

}  // namespace data::upkeep
