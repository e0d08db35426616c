#include "data/upkeep/serversetup.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "data/database.h"
#include "data/engine/server/serverlink.h"
#include "data/engine/sqlite/sqlite_util.h"
#include "data/error.h"
#include "data/folder.h"
#include "data/schema.h"
#include "data/serveruri.h"
#include "data/shopsettings.h"
#include "data/upkeep/sqlitefile.h"

namespace data::upkeep {

namespace {

using data::ColumnType;
using data::EngineError;
namespace server = data::server;

const QString kBillLines = QStringLiteral("bill_lines");

bool isBill(const data::TableDef& table) {
  return qstrcmp(table.name, data::table::bill) == 0;
}

// Texts compare without regard to case, in the file's order (ASCII letters folded, then byte
// order), except the users' names and passwords, which the login compares exactly.
QString columnSql(const data::TableDef& table, const data::ColumnDef& column) {
  const QString name = server::serverName(QLatin1String(column.name));
  switch (column.type) {
    case ColumnType::Number:
      return name + QStringLiteral(" double precision");
    case ColumnType::Date:
      return name + QStringLiteral(" date");
    case ColumnType::Text:
      break;
  }
  if (qstrcmp(table.name, data::table::userlog) == 0) return name + QStringLiteral(" text");
  return name + QStringLiteral(" citext collate \"C\"");
}

QStringList columnNames(const data::TableDef& table) {
  QStringList names;
  for (const data::ColumnDef& column : table.columns)
    names << server::serverName(QLatin1String(column.name));
  return names;
}

// The tables as unquoted lower-case names, so every spelling of a name finds them. The bill is
// kept per till: bill_lines holds every till's lines, and "Bill" shows each till its own.
QString schemaSql() {
  QStringList statements;
  statements << QStringLiteral("create extension if not exists citext");
  const QString key = QStringLiteral("%1 bigint generated always as identity primary key")
                          .arg(QLatin1String(server::kKeyColumn));
  for (const data::TableDef& table : data::schema()) {
    QStringList columns;
    for (const data::ColumnDef& column : table.columns) columns << columnSql(table, column);
    const QString name = isBill(table) ? kBillLines : server::serverName(QLatin1String(table.name));
    if (isBill(table))
      columns << QStringLiteral(
          "till text not null default coalesce(current_setting('tarvello.till', true), '')");
    columns << key;
    statements
        << QStringLiteral("create table %1 (%2)").arg(name, columns.join(QLatin1String(", ")));
    for (const data::IndexDef& index : table.indexes) {
      QStringList parts;
      for (const QString& column : QString::fromLatin1(index.columns).split(QLatin1Char(',')))
        parts << server::serverName(column.trimmed());
      statements << QStringLiteral("create %1index %2 on %3 (%4)")
                        .arg(index.unique ? QStringLiteral("unique ") : QString(),
                             server::serverName(QLatin1String(index.name)), name,
                             parts.join(QLatin1String(", ")));
    }
    if (isBill(table)) {
      statements << QStringLiteral("create index bill_lines_till on %1 (till)").arg(kBillLines);
      statements << QStringLiteral(
                        "create view %1 as select %2, %3 from %4 where till = "
                        "coalesce(current_setting('tarvello.till', true), '')")
                        .arg(server::serverName(QLatin1String(table.name)),
                             columnNames(table).join(QLatin1String(", ")),
                             QLatin1String(server::kKeyColumn), kBillLines);
    }
  }
  return statements.join(QLatin1String(";\n"));
}

QStringList shopTablesOn(server::Link& link) {
  QStringList names;
  for (const data::TableDef& table : data::schema())
    names << QLatin1String(table.name).toString().toLower();
  const server::Result found = link.run(
      QStringLiteral("select table_name from information_schema.tables where table_schema = "
                     "current_schema() and table_name = any($1::text[])"),
      {QLatin1Char('{') + names.join(QLatin1Char(',')) + QLatin1Char('}')});
  QStringList present;
  for (int r = 0; r < found.rowCount(); ++r) present << found.value(r, 0, ColumnType::Text).text();
  return present;
}

void refuseExistingShop(server::Link& link) {
  const QStringList present = shopTablesOn(link);
  if (!present.isEmpty())
    throw EngineError(
        data::err::Failed,
        QStringLiteral("On %1 there is already the table%2 %3; it was left as it is. Use "
                       "'tarvello-admin connect URI' to use the shop it holds.")
            .arg(link.shown(), present.size() == 1 ? QString() : QStringLiteral("s"),
                 present.join(QLatin1String(", "))));
}

std::unique_ptr<server::Link> connected(const QString& uri) {
  QString why;
  if (!data::validUri(uri, &why))
    throw EngineError(data::err::BadConnectionText,
                      QStringLiteral("The server URI cannot be read (%1).").arg(why));
  auto link = std::make_unique<server::Link>(uri);
  link->connect();
  return link;
}

void requireFolder(const QString& folder) {
  data::throwIfOutOfReach(folder);
  if (!QFileInfo(folder).isDir())
    throw EngineError(data::err::FileNotFound,
                      QStringLiteral("The folder %1 does not exist.").arg(shownPath(folder)));
}

// Everything that would keep tarvello.ini from being written, checked before the server is
// changed. The settings are written where they really lie: in the folder, or where a link of
// their name leads (the package's /etc/tarvello).
void checkSettingsCanBeWritten(const QString& folder, bool replace, bool fileMayStay) {
  requireFolder(folder);
  const QString settings = data::settingsFileOf(folder);
  const QString settingsFolder = QFileInfo(settings).absolutePath();
  requireFolder(settingsFolder);
  // A file that names no server (only the shop\'s language) is kept, and the server added to it.
  if (!replace && QFileInfo::exists(settings) && data::ShopSettings::of(folder).onServer())
    throw EngineError(data::err::Failed,
                      QStringLiteral("The folder %1 already holds %2; it was left as it is.")
                          .arg(shownPath(settingsFolder), QFileInfo(settings).fileName()));
  if (!fileMayStay) {
    const QString file =
        data::databasePath(QStringLiteral("data source=") + folder + QLatin1Char('/') +
                           QLatin1String(data::kDatabaseFileName));
    if (QFileInfo::exists(file))
      throw EngineError(
          data::err::Failed,
          QStringLiteral("The folder %1 holds the shop's database file %2; move it to the server "
                         "with 'tarvello-admin migrate --to-server URI' instead.")
              .arg(shownPath(folder), QFileInfo(file).fileName()));
  }
  data::throwIfOutOfReach(settingsFolder, true);
  if (!QFileInfo(settingsFolder).isWritable())
    throw EngineError(
        data::err::ReadOnly,
        QStringLiteral("The folder %1 cannot be written.").arg(shownPath(settingsFolder)));
}

// The program of the folder, once its settings are written, opens the shop as its login box does:
// it must find it on the server the settings name.
void requireProgramOnServer(const QString& folder, const QString& uri) {
  const QString settings = data::settingsFileOf(folder);
  data::Connection program;
  try {
    program.open(data::loginConnectionTextOf(folder));
  } catch (const EngineError& error) {
    throw EngineError(error.number(),
                      QStringLiteral("%1 was written, but the program in %2 does not reach the "
                                     "shop through it: %3")
                          .arg(shownPath(settings), shownPath(folder), error.text()));
  }
  if (!program.onServer() || data::ShopSettings::of(folder).serverUri() != uri)
    throw EngineError(data::err::Failed,
                      QStringLiteral("%1 was written, but the program in %2 works on %3, not on "
                                     "the shop on %4.")
                          .arg(shownPath(settings), shownPath(folder),
                               data::ShopSettings::of(folder).shown(), data::shownUri(uri)));
}

// Written readable by the group of the folder and nobody else, whatever the umask: the tills of
// the shop's group read it.
void writeSettingsFile(const QString& folder, const QString& uri,
                       const std::function<void()>& passwordLeftOut) {
  const QString clean = data::withoutPassword(uri);
  if (data::uriHoldsPassword(clean))
    throw EngineError(data::err::BadConnectionText,
                      QStringLiteral("The password could not be taken out of the server URI; "
                                     "nothing was written. Put it in libpq's password file."));
  const QString settings = data::settingsFileOf(folder);
  // Lines the file holds besides the server (the shop's language) stay.
  QString text = data::settingsText(clean);
  if (QFile existing(settings); existing.open(QIODevice::ReadOnly))
    text =
        data::settingsWith(QString::fromUtf8(existing.readAll()), QStringLiteral("server"), clean);
  QSaveFile file(settings);
  if (!file.open(QIODevice::WriteOnly) || ::fchmod(file.handle(), 0640) != 0 ||
      file.write(text.toUtf8()) < 0 || !file.commit())
    throw EngineError(
        data::err::Failed,
        QStringLiteral("%1 could not be written: %2").arg(shownPath(settings), file.errorString()));
  if (clean != uri && passwordLeftOut) passwordLeftOut();
  requireProgramOnServer(folder, clean);
}

}  // namespace

void createServerShop(const QString& uri) {
  auto link = connected(uri);
  link->script(QStringLiteral("begin"));
  try {
    refuseExistingShop(*link);
    link->script(schemaSql());
    link->script(QStringLiteral("commit"));
  } catch (...) {
    link->script(QStringLiteral("rollback"));
    throw;
  }
}

void requireServerShop(const QString& uri) {
  auto link = connected(uri);
  const QStringList present = shopTablesOn(*link);
  QStringList missing;
  for (const data::TableDef& table : data::schema())
    if (!present.contains(QString::fromLatin1(table.name).toLower()))
      missing << QString::fromLatin1(table.name);
  if (!missing.isEmpty())
    throw EngineError(data::err::NoSuchTable,
                      QStringLiteral("%1 holds no shop: the table%2 %3 %4 missing. Make one with "
                                     "'tarvello-admin init --server URI'.")
                          .arg(link->shown(), missing.size() == 1 ? QString() : QStringLiteral("s"),
                               missing.join(QLatin1String(", ")),
                               missing.size() == 1 ? QStringLiteral("is") : QStringLiteral("are")));
}

void writeServerSettings(const QString& folder, const QString& uri, bool replace, bool checkOnly,
                         const std::function<void()>& passwordLeftOut) {
  checkSettingsCanBeWritten(folder, replace, false);
  if (!checkOnly) writeSettingsFile(folder, uri, passwordLeftOut);
}

Outcome migrateToServer(const QString& folder, const QString& uri, const Progress& progress,
                        const std::function<void()>& passwordLeftOut) {
  checkSettingsCanBeWritten(folder, false, true);
  const QString path =
      data::databasePath(QStringLiteral("data source=") + folder + QLatin1Char('/') +
                         QLatin1String(data::kDatabaseFileName));
  // A till still saving into the file would save where nobody looks any more once the shop is
  // on the server; the file is held for the tool alone until tarvello.ini names the server.
  const EngineError inUse(
      data::err::Busy,
      QStringLiteral("The database %1 is in use by the program; close the program (every screen "
                     "that works on this file) and try again. Nothing was copied.")
          .arg(shownPath(path)));
  if (openByAnotherProgram(path)) throw inUse;
  SqliteFile file(path, SqliteFile::Mode::ReadWrite);
  if (sqlite3_db_readonly(file.get(), "main") != 1) {
    try {
      holdAlone(file);
    } catch (const EngineError& error) {
      if (error.number() == data::err::Busy) throw inUse;
      throw;
    }
  }
  qint64 total = 0;
  for (const data::TableDef& table : data::schema())
    total += file.column(QStringLiteral("select count(*) from ") +
                         data::sqlite::quotedName(QLatin1String(table.name)))
                 .value(0)
                 .toLongLong();

  auto link = connected(uri);
  // The bill lines the file holds are this folder's till's.
  link->setTill(data::ShopSettings::of(folder).till());
  link->connect();
  link->script(QStringLiteral("begin"));
  try {
    refuseExistingShop(*link);
    link->script(schemaSql());
    qint64 done = 0;
    for (const data::TableDef& table : data::schema()) {
      QStringList columns;
      for (const data::ColumnDef& column : table.columns)
        columns << data::sqlite::quotedName(QLatin1String(column.name));
      data::sqlite::Statement rows(file.get(),
                                   QStringLiteral("select %1 from %2 order by rowid")
                                       .arg(columns.join(QLatin1String(", ")),
                                            data::sqlite::quotedName(QLatin1String(table.name))),
                                   path);
      const QString copy =
          QStringLiteral("copy %1 (%2) from stdin")
              .arg(isBill(table) ? kBillLines : server::serverName(QLatin1String(table.name)),
                   columnNames(table).join(QLatin1String(", ")));
      QByteArray batch;
      qint64 inBatch = 0;
      const auto send = [&]() {
        if (inBatch == 0) return true;
        link->copyRows(copy, batch);
        done += inBatch;
        batch.clear();
        inBatch = 0;
        return !progress || progress(done, total);
      };
      while (rows.step()) {
        for (int c = 0; c < int(table.columns.size()); ++c) {
          if (c) batch += '\t';
          batch += server::copyText(rows.value(c, table.columns[size_t(c)].type));
        }
        batch += '\n';
        if (++inBatch == 20000 && !send()) {
          link->script(QStringLiteral("rollback"));
          return Outcome::Cancelled;
        }
      }
      if (!send()) {
        link->script(QStringLiteral("rollback"));
        return Outcome::Cancelled;
      }
    }
    link->script(QStringLiteral("commit"));
  } catch (...) {
    try {
      link->script(QStringLiteral("rollback"));
    } catch (const EngineError&) {
    }
    throw;
  }
  writeSettingsFile(folder, uri, passwordLeftOut);
  return Outcome::Done;
}

}  // namespace data::upkeep
