#include "data/upkeep/setup.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "data/database.h"
#include "data/engine/sqlite/sqlite_util.h"
#include "data/folder.h"
#include "data/schema.h"
#include "data/store/users.h"
#include "data/upkeep/sqlitefile.h"

namespace data::upkeep {

namespace {

using data::ColumnType;
using data::EngineError;

// A column that refuses what its type cannot hold: numbers only in a number column, ISO dates
// only in a date column. Texts compare without regard to case, except the users' names and
// passwords, which the login compares exactly.
QString columnSql(const data::TableDef& table, const data::ColumnDef& column) {
  const QString name = data::sqlite::quotedName(QLatin1String(column.name));
  switch (column.type) {
    case ColumnType::Number:
      return QStringLiteral("%1 REAL CHECK (%1 IS NULL OR typeof(%1) IN ('integer', 'real'))")
          .arg(name);
    case ColumnType::Date:
      // The modifier makes SQLite normalise a day that does not exist (30 February), so it fails.
      return QStringLiteral("%1 DATE CHECK (date(%1, '+0 days') IS %1)").arg(name);
    case ColumnType::Text:
      break;
  }
  if (qstrcmp(table.name, data::table::userlog) == 0) return name + QStringLiteral(" TEXT");
  return name + QStringLiteral(" TEXT COLLATE NOCASE");
}

}  // namespace

QStringList fileSchemaSql(data::CaseRule rule) {
  QStringList statements;
  for (const data::TableDef& table : data::schema()) {
    QStringList columns;
    for (const data::ColumnDef& column : table.columns) columns << columnSql(table, column);
    statements << QStringLiteral("CREATE TABLE %1 (%2)")
                      .arg(data::sqlite::quotedName(QLatin1String(table.name)),
                           columns.join(QLatin1String(", ")));
    for (const data::IndexDef& index : table.indexes)
      statements << data::sqlite::indexSql(table, index, rule);
  }
  return statements;
}

namespace {

void requireFolder(const QString& folder) {
  data::throwIfOutOfReach(folder);
  if (!QFileInfo(folder).isDir())
    throw EngineError(data::err::FileNotFound,
                      QCoreApplication::translate("tarvello-admin", "The folder %1 does not exist.")
                          .arg(shownPath(folder)));
}

// A database file of any case, or the journal files SQLite keeps beside one. A link of the
// database's name that leads to no file yet is no database: the database is made where it leads.
QString existingDatabase(const QString& folder) {
  const QString name = QString::fromLatin1(data::kDatabaseFileName);
  const QStringList entries =
      QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& entry : entries) {
    const QFileInfo info(QDir(folder).filePath(entry));
    if (entry.compare(name, Qt::CaseInsensitive) == 0 && info.isSymLink() && !info.exists())
      continue;
    for (const QString& suffix :
         {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")})
      if (entry.compare(name + suffix, Qt::CaseInsensitive) == 0) return entry;
  }
  return {};
}

// The file that holds the folder's database: folder/database.mdb, or the file a link of that
// name leads to, which is looked at as the folder's own would be.
QString databaseToMake(const QString& folder) {
  requireFolder(folder);
  const QString named = QDir(folder).filePath(QLatin1String(data::kDatabaseFileName));
  const QString path = data::databasePath(QStringLiteral("data source=") + named);
  QStringList places{folder};
  if (QFileInfo(path).absoluteFilePath() != QFileInfo(named).absoluteFilePath()) {
    requireFolder(QFileInfo(path).absolutePath());
    places << QFileInfo(path).absolutePath();
  }
  // The folder the file is made in must be open to this user to write.
  data::throwIfOutOfReach(QFileInfo(path).absolutePath(), true);
  for (const QString& place : places)
    if (const QString existing = existingDatabase(place); !existing.isEmpty())
      throw EngineError(
          data::err::Failed,
          QCoreApplication::translate("tarvello-admin",
                                      "The folder %1 already holds %2; it was left as it is.")
              .arg(shownPath(place), existing));
  for (const char* suffix : {"", "-wal", "-shm", "-journal"})
    if (const QFileInfo part(path + QLatin1String(suffix)); part.exists() || part.isSymLink())
      throw EngineError(data::err::Failed,
                        QCoreApplication::translate("tarvello-admin",
                                                    "%1 is already there; it was left as it is.")
                            .arg(shownPath(part.filePath())));
  return path;
}

void removeDatabase(const QString& path) {
  for (const char* suffix : {"", "-wal", "-shm", "-journal"})
    QFile::remove(path + QLatin1String(suffix));
}

void openDatabase(data::Connection& connection, const QString& folder) {
  requireFolder(folder);
  connection.open(data::connectionTextOf(folder));
}

// A new empty file at path, never one that is there already, given to the folder's owner (the
// journal files SQLite makes beside it take its owner and mode).
void makeOwnFile(const QString& path, const QString& folder, bool groupReads) {
  const int fd =
      ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0)
    throw EngineError(
        data::err::Failed,
        QCoreApplication::translate("tarvello-admin", "The file %1 could not be made (%2).")
            .arg(shownPath(path), QString::fromLocal8Bit(strerror(errno))));
  try {
    data::giveToFolder(fd, folder, groupReads);
  } catch (...) {
    ::close(fd);
    QFile::remove(path);
    throw;
  }
  ::close(fd);
}

void requirePassword(const QString& password) {
  if (password.isEmpty())
    throw EngineError(
        data::err::Failed,
        QCoreApplication::translate("tarvello-admin",
                                    "The password is empty; a user needs a password to log in. "
                                    "Nothing was changed."));
}

EngineError unknownUser(const QString& name) {
  return EngineError(
      data::err::Failed,
      QCoreApplication::translate("tarvello-admin", "There is no user %1.").arg(name));
}

}  // namespace

QString createDatabase(const QString& folder) {
  const QString path = databaseToMake(folder);
  createShopFile(path);
  return path;
}

void createShopFile(const QString& path, const QStringList& extraSql, bool groupReads) {
  makeOwnFile(path, QFileInfo(path).absolutePath(), groupReads);
  sqlite3* db = nullptr;
  try {
    db = data::sqlite::openFile(path, data::sqlite::OpenMode::ReadWrite);
    data::sqlite::run(db, "PRAGMA journal_mode=WAL", path);
    data::sqlite::run(db, "PRAGMA synchronous=FULL", path);
    data::sqlite::run(db, "BEGIN IMMEDIATE", path);
    for (const QString& statement : fileSchemaSql() + extraSql)
      data::sqlite::run(db, statement.toUtf8().constData(), path);
    data::sqlite::run(db, "COMMIT", path);
    // Leave the tables in the file itself, not only in its journal.
    data::sqlite::run(db, "PRAGMA wal_checkpoint(TRUNCATE)", path);
  } catch (...) {
    sqlite3_close_v2(db);
    removeDatabase(path);
    throw;
  }
  sqlite3_close_v2(db);
}

void addUser(const QString& folder, const QString& name, const QString& password) {
  requirePassword(password);
  data::Connection connection;
  openDatabase(connection, folder);
  data::users::add(connection, name, password);
}

void setPassword(const QString& folder, const QString& name, const QString& password) {
  requirePassword(password);
  data::Connection connection;
  openDatabase(connection, folder);
  if (!data::users::setPassword(connection, name, password)) throw unknownUser(name);
}

void deleteUser(const QString& folder, const QString& name) {
  data::Connection connection;
  openDatabase(connection, folder);
  if (!data::users::remove(connection, name)) throw unknownUser(name);
}

QStringList users(const QString& folder) {
  data::Connection connection;
  openDatabase(connection, folder);
  return data::users::names(connection);
}

data::CaseRule caseRule(const QString& folder) {
  data::Connection connection;
  openDatabase(connection, folder);
  return connection.caseRule();
}

void setCaseRule(const QString& folder, data::CaseRule rule) {
  data::Connection connection;
  openDatabase(connection, folder);
  if (!connection.onServer() && openByAnotherProgram(connection.path()))
    throw EngineError(data::err::Busy, QCoreApplication::translate(
                                           "tarvello-admin",
                                           "The database %1 is in use by the program; close the "
                                           "program (every screen that works on this file) and try "
                                           "again. Nothing was changed.")
                                           .arg(shownPath(connection.path())));
  connection.setCaseRule(rule);
}

}  // namespace data::upkeep
