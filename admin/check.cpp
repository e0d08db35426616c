/*
 * Judges a SQLite file by two measures, SQLite's own check of the file and a comparison of its
 * tables and columns with data::schema(), and gives the findings as lists of sentences in which an
 * empty list means nothing was found. checkDatabase runs both over one read-only handle. It asks
 * for repeated serial numbers only when both lists are empty, because that query needs a readable
 * file with the right columns.
 */
#include "admin/check.h"

#include <QDir>
#include <QFileInfo>

#include "admin/sqlitefile.h"
#include "data/convert.h"
#include "data/error.h"
#include "data/folder.h"
#include "data/schema.h"
#include "data/sqlite_util.h"

namespace admin {

namespace {

const char* kindName(data::ColumnType type) {
  switch (type) {
    case data::ColumnType::Number:
      return "numbers";
    case data::ColumnType::Date:
      return "dates";
    case data::ColumnType::Text:
      break;
  }
  return "text";
}

struct ColumnFound {
  QString name;
  data::ColumnType type;
};

// Gives the table's name as the file spells it, which may differ in case from the program's
// spelling, or an empty string when there is none. A view of that name does not count.
QString tableNamed(sqlite3* db, const QString& path, const char* name) {
  data::sqlite::Statement statement(
      db,
      QStringLiteral("select name from sqlite_master where type = 'table' and name = ? "
                     "collate nocase"),
      path);
  statement.bind({QString::fromLatin1(name)});
  return statement.step() ? statement.value(0, data::ColumnType::Text).text() : QString();
}

std::vector<ColumnFound> columnsOf(sqlite3* db, const QString& path, const QString& table) {
  data::sqlite::Statement statement(
      db, QStringLiteral("select name, type from pragma_table_info(?)"), path);
  statement.bind({table});
  std::vector<ColumnFound> columns;
  while (statement.step()) {
    const data::Value name = statement.value(0, data::ColumnType::Text);
    const data::Value declared = statement.value(1, data::ColumnType::Text);
    // A column declared without a type reaches typeFromDeclared as a null pointer. The UTF-8 bytes
    // are a temporary that lives until the end of this statement, long enough for the call.
    columns.push_back({name.isText() ? name.text() : QString(),
                       data::sqlite::typeFromDeclared(
                           declared.isText() ? declared.text().toUtf8().constData() : nullptr)});
  }
  return columns;
}

}  // namespace

QStringList schemaProblems(sqlite3* db, const QString& path) {
  QStringList problems;
  for (const data::TableDef& table : data::schema()) {
    const QString found = tableNamed(db, path, table.name);
    if (found.isEmpty()) {
      problems << QStringLiteral("The table %1 is missing.").arg(QLatin1String(table.name));
      // Without this, a missing table would be followed by one more complaint for each of its
      // columns.
      continue;
    }
    const std::vector<ColumnFound> columns = columnsOf(db, path, found);
    for (const data::ColumnDef& column : table.columns) {
      const QString name = QString::fromLatin1(column.name);
      auto match = std::find_if(columns.begin(), columns.end(), [&](const ColumnFound& c) {
        return c.name.compare(name, Qt::CaseInsensitive) == 0;
      });
      if (match == columns.end())
        problems << QStringLiteral("The table %1 has no column %2.").arg(found, name);
      else if (match->type != column.type)
        problems << QStringLiteral("The column %1.%2 is made for %3; the program keeps %4 in it.")
                        .arg(found, match->name, QLatin1String(kindName(match->type)),
                             QLatin1String(kindName(column.type)));
    }
  }
  return problems;
}

QStringList integrityProblems(sqlite3* db, const QString& path, Thoroughness thoroughness) {
  const char* sql =
      thoroughness == Thoroughness::Quick ? "PRAGMA quick_check(20)" : "PRAGMA integrity_check(20)";
  try {
    data::sqlite::Statement statement(db, QString::fromLatin1(sql), path);
    QStringList findings;
    while (statement.step()) {
      const data::Value finding = statement.value(0, data::ColumnType::Text);
      findings << (finding.isText() ? finding.text() : QString());
    }
    // SQLite answers a sound file with the single row "ok". No row at all is turned into a
    // finding, since an empty list would pass for a sound file.
    if (findings == QStringList{QStringLiteral("ok")}) return {};
    return findings.isEmpty() ? QStringList{QStringLiteral("The check gave no answer.")} : findings;
  } catch (const data::EngineError& error) {
    return {error.text()};
  }
}

QStringList duplicateSerials(sqlite3* db, const QString& path) {
  constexpr int kShown = 20;
  const QString table = data::sqlite::quotedName(tableNamed(db, path, data::table::itemmaster));
  data::sqlite::Statement statement(
      db,
      QStringLiteral("select serial_no, count(*) from %1 where serial_no is not null "
                     "group by serial_no having count(*) > 1 order by min(rowid)")
          .arg(table),
      path);
  QStringList found;
  int more = 0;
  while (statement.step()) {
    // The rest are only counted: 23 repeated numbers give 20 lines and then "and 3 more."
    if (found.size() == kShown) {
      ++more;
      continue;
    }
    const auto serial = data::textForm(statement.value(0, data::ColumnType::Text));
    found << QStringLiteral("%1 (%2 items)")
                 .arg(serial.value_or(QString()))
                 .arg(qint64(statement.value(1, data::ColumnType::Number).number()));
  }
  if (more > 0) found << QStringLiteral("and %1 more.").arg(more);
  return found;
}

QString databaseFileOf(const QString& folder) {
  if (!QFileInfo(folder).isDir())
    throw data::EngineError(
        data::err::FileNotFound,
        QStringLiteral("The folder %1 does not exist.").arg(QDir::toNativeSeparators(folder)));
  // The path goes through data::databasePath as a connection text, so the lookup is the one that
  // function makes for such a text.
  return data::databasePath(QStringLiteral("data source=") + folder + QLatin1Char('/') +
                            QLatin1String(data::kDatabaseFileName));
}

CheckReport checkDatabase(const QString& folder) {
  CheckReport report;
  report.path = databaseFileOf(folder);
  SqliteFile file(report.path, SqliteFile::Mode::ReadOnly);
  report.integrity = integrityProblems(file.get(), report.path, Thoroughness::Full);
  try {
    report.schema = schemaProblems(file.get(), report.path);
    if (report.integrity.isEmpty() && report.schema.isEmpty())
      report.serials = duplicateSerials(file.get(), report.path);
  } catch (const data::EngineError& error) {
    // An error while reading the tables becomes a finding about the file only when the integrity
    // check found nothing; otherwise the damage already listed stands for it.
    if (report.integrity.isEmpty()) report.integrity << error.text();
  }
  return report;
}

}  // namespace admin
