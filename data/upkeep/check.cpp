/*
 * Checks a database file for damage and for departures from the schema the program expects, and
 * gives the findings as lists of text. checkDatabase finds the file, takes a first look at it, and
 * then on one read-only connection runs the integrity check, the schema comparison and, if both
 * found nothing, the search for repeated serials. The helpers work on a handle the caller has
 * opened, and an empty list from them means nothing was found. NotADatabase from the integrity or
 * schema check counts as a finding about the file; other errors, such as a full disk, become the
 * reason why it was not checked.
 */
#include "data/upkeep/check.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include "data/convert.h"
#include "data/engine/sqlite/firstlook.h"
#include "data/engine/sqlite/foldedindexes.h"
#include "data/engine/sqlite/sqlite_util.h"
#include "data/error.h"
#include "data/folder.h"
#include "data/schema.h"
#include "data/upkeep/filecheck.h"
#include "data/upkeep/sqlitefile.h"

namespace data::upkeep {

namespace {

// A column as the file has it: the name in the file's own spelling, and the type that
// typeFromDeclared reads from the declared text, so that it can be compared with the schema's.
struct ColumnFound {
  QString name;
  data::ColumnType type;
};

// Gives the table's name as the file spells it, matched without regard to ASCII case, or an empty
// string when there is no such table. schemaProblems takes empty to mean missing and uses the
// file's spelling from there on.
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
    columns.push_back({name.isText() ? name.text() : QString(),
                       data::sqlite::typeFromDeclared(
                           declared.isText() ? declared.text().toUtf8().constData() : nullptr)});
  }
  return columns;
}

// The columns an index of the file covers, in order ("" for an expression).
QStringList indexColumns(sqlite3* db, const QString& path, const QString& index) {
  data::sqlite::Statement statement(
      db, QStringLiteral("select ifnull(name, '') from pragma_index_info(?) order by seqno"), path);
  statement.bind({index});
  QStringList columns;
  while (statement.step()) columns << statement.value(0, data::ColumnType::Text).text();
  return columns;
}

// An index is the tool's when the schema has one of that name for that table, over the same
// columns in the same order. For example, "A, B" in the schema becomes a and b: an index over (a,
// B) matches, one over (b, a) does not, and neither does one with an expression, which
// indexColumns gives as "". A partial index is turned down at once, since it leaves rows out.
bool isToolIndex(sqlite3* db, const QString& path, const QString& index, const QString& table,
                 bool partial) {
  const data::TableDef* def = data::findTable(table.toUtf8().constData());
  if (!def || partial) return false;
  for (const data::IndexDef& own : def->indexes) {
    if (index.compare(QLatin1String(own.name), Qt::CaseInsensitive) != 0) continue;
    QStringList wanted = QString::fromLatin1(own.columns).split(QLatin1Char(','));
    for (QString& column : wanted) column = column.trimmed().toLower();
    QStringList found = indexColumns(db, path, index);
    for (QString& column : found) column = column.toLower();
    return found == wanted;
  }
  return false;
}

// Tables that are not the program's and indexes that the set-up tool does not make. An index of
// someone else's only speeds up reading and is harmless (told in harmless), unless it keeps its
// values unique: then saves the program makes could be refused.
QStringList foreignObjects(sqlite3* db, const QString& path, QStringList* harmless) {
  // The left join keeps the tables in the result: no index bears a table's name, so their partial
  // and unique columns come out as 0. The underscore is escaped because LIKE would otherwise take
  // it for any character and also pass over a name such as sqlitex1.
  QStringList problems;
  data::sqlite::Statement objects(
      db,
      QStringLiteral(
          "select m.type, m.name, m.tbl_name, ifnull(l.partial, 0), ifnull(l.\"unique\", "
          "0) from sqlite_master m left join pragma_index_list(m.tbl_name) l on l.name = "
          "m.name where m.type in ('table', 'index') and m.name not like 'sqlite\\_%' "
          "escape '\\'"),
      path);
  while (objects.step()) {
    const QString type = objects.value(0, data::ColumnType::Text).text();
    const QString name = objects.value(1, data::ColumnType::Text).text();
    const QString table = objects.value(2, data::ColumnType::Text).text();
    if (type == QLatin1String("table")) {
      // An index on a foreign table is still looked at in its own row; isToolIndex finds no
      // definition for the table, so the index is judged by whether it is unique.
      if (!data::findTable(name.toUtf8().constData()))
        problems << QCoreApplication::translate("tarvello-admin",
                                                "The table %1 is not one of the program's.")
                        .arg(name);
    } else if (isToolIndex(db, path, name, table,
                           objects.value(3, data::ColumnType::Number).number() != 0)) {
      continue;
    } else if (objects.value(4, data::ColumnType::Number).number() != 0) {
      problems << QCoreApplication::translate(
                      "tarvello-admin",
                      "The index %1 on the table %2 is not one the set-up tool makes, and it keeps "
                      "its values unique: a save that repeats one would be refused.")
                      .arg(name, table);
    } else if (harmless) {
      *harmless << QCoreApplication::translate(
                       "tarvello-admin",
                       "The index %1 on the table %2 is not one the set-up tool makes; it only "
                       "speeds up reading, is harmless and was left as it is.")
                       .arg(name, table);
    }
  }
  // Indexes SQLite makes for a UNIQUE or PRIMARY KEY in a table's own text.
  data::sqlite::Statement constraints(
      db,
      QStringLiteral("select name, tbl_name from sqlite_master where type = 'index' and name like "
                     "'sqlite\\_autoindex%' escape '\\'"),
      path);
  // One row comes per index, so a table with two UNIQUE columns is told twice. A column declared
  // INTEGER PRIMARY KEY is normally the row id itself and has no such index, so it is not told
  // here.
  while (constraints.step())
    problems << QCoreApplication::translate(
                    "tarvello-admin", "The table %1 has a UNIQUE or PRIMARY KEY column of its own.")
                    .arg(constraints.value(1, data::ColumnType::Text).text());
  return problems;
}

}  // namespace

// Compares both ways: what the schema needs and the file lacks or types differently, then what the
// file holds beyond it. Names are compared without regard to case. Lines are added to harmless,
// which is not emptied first and may be null when the caller does not want them.
QStringList schemaProblems(sqlite3* db, const QString& path, QStringList* harmless) {
  QStringList problems;
  for (const data::TableDef& table : data::schema()) {
    const QString found = tableNamed(db, path, table.name);
    if (found.isEmpty()) {
      problems << QCoreApplication::translate("tarvello-admin", "The table %1 is missing.")
                      .arg(QLatin1String(table.name));
      // Without the table, each of its columns would be told as missing too.
      continue;
    }
    const std::vector<ColumnFound> columns = columnsOf(db, path, found);
    for (const data::ColumnDef& column : table.columns) {
      const QString name = QString::fromLatin1(column.name);
      auto match = std::find_if(columns.begin(), columns.end(), [&](const ColumnFound& c) {
        return c.name.compare(name, Qt::CaseInsensitive) == 0;
      });
      if (match == columns.end())
        problems << QCoreApplication::translate("tarvello-admin", "The table %1 has no column %2.")
                        .arg(found, name);
      else if (match->type != column.type)
        problems
            << QCoreApplication::translate(
                   "tarvello-admin", "The column %1.%2 is made for %3; the program keeps %4 in it.")
                   .arg(found, match->name,
                        QCoreApplication::translate("tarvello-admin", data::kindName(match->type)),
                        QCoreApplication::translate("tarvello-admin", data::kindName(column.type)));
    }
    // The reverse pass: an added column is a problem even when all the program's own columns are
    // there and of the right type.
    for (const ColumnFound& column : columns) {
      const bool known = std::any_of(table.columns.begin(), table.columns.end(), [&](auto& c) {
        return column.name.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0;
      });
      if (!known)
        problems << QCoreApplication::translate(
                        "tarvello-admin", "The table %1 has a column %2 that is not the program's.")
                        .arg(found, column.name);
    }
  }
  problems << foreignObjects(db, path, harmless);
  for (const QString& unsafe : data::unsafeSchema(db, path))
    problems << QCoreApplication::translate("tarvello-admin", "The file holds %1.").arg(unsafe);
  return problems;
}

// Runs SQLite's own check, which stops after 20 findings; the quick form leaves out comparing the
// indexes' content with the tables. Damage may come back as rows or as a NotADatabase error, and
// both end up in the list.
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
    // A sound file gives exactly one row, "ok". No rows at all must not pass for sound, so that
    // case gets a finding of its own.
    if (findings == QStringList{QStringLiteral("ok")}) return {};
    return findings.isEmpty() ? QStringList{QCoreApplication::translate(
                                    "tarvello-admin", "The check gave no answer.")}
                              : findings;
  } catch (const data::EngineError& error) {
    // Damage; a full disk or a file this user may not read is the caller's to tell.
    if (error.number() != data::err::NotADatabase) throw;
    return {error.text()};
  }
}

// The serials are compared by the folding rule foldingOf finds for this very file. checkDatabase
// calls this only after the schema was found right.
QStringList duplicateSerials(sqlite3* db, const QString& path) {
  return data::sqlite::repeatedSerials(db, path, data::sqlite::foldingOf(db, path).rule);
}

// Gives the path of the database in the folder without looking whether the file is there; callers
// must do that. The reach of the folder is tried first, because isDir is also false for a folder
// that cannot be got at, which would then be told as not existing.
QString databaseFileOf(const QString& folder) {
  data::throwIfOutOfReach(folder);
  if (!QFileInfo(folder).isDir())
    throw data::EngineError(
        data::err::FileNotFound,
        QCoreApplication::translate("tarvello-admin", "The folder %1 does not exist.")
            .arg(QDir::toNativeSeparators(folder)));
  return data::databaseFileIn(folder);
}

namespace {

// Why the file at path could not be read, when the fault is not the file's: the user cannot read
// it, cannot write its folder (SQLite reads a database in WAL mode through a small file beside
// it, path-shm), or its disk is full. Empty when none of these holds.
QString notTheFilesFault(const QString& path) {
  // The causes are tried in order and the first that holds is told.
  const QString folder = QFileInfo(path).absolutePath();
  const QByteArray file = QFile::encodeName(path);
  if (const auto refused = data::accessRefused(path))
    return refused->text() +
           QCoreApplication::translate("tarvello-admin", " The file was not found damaged.");
  if (::access(file.constData(), R_OK) != 0)
    return QCoreApplication::translate(
               "tarvello-admin",
               "This user may not read the file %1. Run check as the shop's user "
               "(who owns the file) or as root. The file was not found damaged.")
        .arg(shownPath(path));
  // A folder that cannot be written matters only while the -shm file is missing, as it would have
  // to be made there.
  if (::access(QFile::encodeName(folder).constData(), W_OK) != 0 &&
      !QFileInfo::exists(path + QStringLiteral("-shm")))
    return QCoreApplication::translate(
               "tarvello-admin",
               "This user may not write in the folder %1, and SQLite must make the "
               "small file %2-shm there to read the database. Run check as the "
               "shop's user (who owns the folder) or as root. The file was not found "
               "damaged.")
        .arg(shownPath(folder), shownPath(path));
  // Less than 1 MiB (1048576 bytes) free counts as full.
  if (QStorageInfo(folder).bytesAvailable() < 1024 * 1024)
    return QCoreApplication::translate(
               "tarvello-admin",
               "The disk that holds %1 is full, and reading the database needs a "
               "little room beside it (%2-shm). Free some room on that disk and run "
               "check again. The file was not found damaged.")
        .arg(shownPath(folder), shownPath(path));
  return {};
}

}  // namespace

// A missing folder or file is thrown as an error; once the file is found and is a plain one,
// failures to read it are put in notChecked instead, so a report with empty lists means a good
// file only if notChecked is empty too.
CheckReport checkDatabase(const QString& folder) {
  CheckReport report;
  report.path = databaseFileOf(folder);
  if (!QFileInfo::exists(report.path)) {
    // exists is also false when the way to the file is barred, so that is ruled out before the
    // file is called missing.
    data::throwIfOutOfReach(report.path);
    throw data::EngineError(
        data::err::FileNotFound,
        QCoreApplication::translate("tarvello-admin", "The file %1 was not found.")
            .arg(shownPath(report.path)));
  }
  data::requirePlainFile(
      report.path, QCoreApplication::translate("tarvello-admin", "The database file"),
      QCoreApplication::translate("tarvello-admin",
                                  "it was not checked, and nothing was read or changed."));
  try {
    data::firstLook(report.path);
  } catch (const data::EngineError& error) {
    // A stray journal ends the check here, before the file is opened below, with the error's own
    // text as the reason.
    if (error.number() == data::err::StrayJournal) {
      report.notChecked = error.text();
      return report;
    }
    // What the file holds is reported below; a file SQLite cannot open at all is looked at here.
    if (error.number() != data::err::UnsafeSchema && error.number() != data::err::NotADatabase) {
      report.notChecked = notTheFilesFault(report.path);
      if (report.notChecked.isEmpty())
        report.notChecked =
            error.text() +
            QCoreApplication::translate("tarvello-admin", " The file was not found damaged.");
      return report;
    }
  }
  try {
    SqliteFile file(report.path, SqliteFile::Mode::ReadOnly);
    // Sorting for the check in memory: a full disk elsewhere does not stop it.
    file.run("PRAGMA temp_store=MEMORY");
    report.integrity = integrityProblems(file.get(), report.path, Thoroughness::Full);
    // Reading the schema of a damaged file can fail in its turn. That error is added only when the
    // integrity check found nothing, so the same damage is not told twice.
    try {
      report.schema = schemaProblems(file.get(), report.path, &report.harmless);
    } catch (const data::EngineError& error) {
      if (error.number() != data::err::NotADatabase) throw;
      if (report.integrity.isEmpty()) report.integrity << error.text();
    }
    // The search reads the program's own tables and columns, so it waits until they are known to
    // be there and readable.
    if (report.integrity.isEmpty() && report.schema.isEmpty())
      report.serials = duplicateSerials(file.get(), report.path);
  } catch (const data::EngineError& error) {
    // Cut short by the disk or the rights of this user: that says nothing about the file.
    report.integrity.clear();
    // Findings gathered before the failure are dropped, so that a check cut short does not look
    // like a verdict on the file.
    report.schema.clear();
    report.serials.clear();
    report.notChecked = notTheFilesFault(report.path);
    if (report.notChecked.isEmpty())
      report.notChecked = error.text() + QCoreApplication::translate(
                                             "tarvello-admin", " The file was not found damaged.");
  }
  return report;
}

}  // namespace data::upkeep
