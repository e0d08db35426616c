/*
 * Makes the shop's tables on a PostgreSQL server, checks tables that are already there, moves a
 * file shop onto the server and writes the settings that lead the program to it. data::schema()
 * drives all of it: the same table list yields the create statements, the checks and the copy.
 * Making and moving each run in one transaction that first takes the set-up lock, then refuses a
 * server with shop tables on it, then creates. A move also writes its settings under a work name
 * before the commit and renames them after it, so a later run can tell how far a stopped move
 * came. The bill is split by till through a view that reads the session's till.
 */
#include "data/upkeep/serversetup.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cerrno>
#include <cstring>
#include <optional>

#include "data/database.h"
#include "data/engine/server/serverfold.h"
#include "data/engine/server/serverlink.h"
#include "data/engine/sqlite/foldedindexes.h"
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

// The real table behind the view Bill. Creating the index and copying rows in must use this name,
// since a plain view takes neither an index nor a COPY.
const QString kBillLines = QStringLiteral("bill_lines");

bool isBill(const data::TableDef& table) {
  return qstrcmp(table.name, data::table::bill) == 0;
}

// Texts compare without regard to case, in the file's order (ASCII letters folded, then byte
// order), except the users' names and passwords, which the login compares exactly.
QString columnSql(const data::TableDef& table, const data::ColumnDef& column) {
  // Number and date are settled within the switch; text leaves it, because its type depends on the
  // table as well.
  const QString name = server::serverName(QLatin1String(column.name));
  switch (column.type) {
    case ColumnType::Number:
      return name + QStringLiteral(" double precision");
    case ColumnType::Date:
      return name + QStringLiteral(" date");
    case ColumnType::Text:
      break;
  }
  // This holds for every text column of the table: plain text keeps "Anna" and "anna" apart, where
  // citext would take them for the same.
  if (qstrcmp(table.name, data::table::userlog) == 0) return name + QStringLiteral(" text");
  return name + QStringLiteral(" citext collate \"C\"");
}

// The names stand in the schema's order. The move relies on this: it writes each row's values in
// that order, and COPY matches them to this list by position.
QStringList columnNames(const data::TableDef& table) {
  QStringList names;
  for (const data::ColumnDef& column : table.columns)
    names << server::serverName(QLatin1String(column.name));
  return names;
}

// What "Bill" shows each till: its own lines of bill_lines.
QString billViewSql(const data::TableDef& bill) {
  // With true as its second argument current_setting gives null instead of an error when the
  // session has no till, and coalesce turns that into ''. The view does not show the column till,
  // so a line inserted through it takes the column's default; that default must stay the same
  // expression as this filter, or a till would not see the lines it has just saved. billProblems
  // builds its comparison from this text too.
  return QStringLiteral(
             "select %1, %2 from %3 where till = coalesce(current_setting('tarvello.till', true), "
             "'')")
      .arg(columnNames(bill).join(QLatin1String(", ")), QLatin1String(server::kKeyColumn),
           kBillLines);
}

// The tables as unquoted lower-case names, so every spelling of a name finds them. The bill is
// kept per till: bill_lines holds every till's lines, and "Bill" shows each till its own.
QString schemaSql(data::CaseRule rule) {
  // The order matters: citext must exist before the first column of that type, and the folding
  // function comes ahead of the folded indexes. The script holds no begin or commit, so the caller
  // must run it within a transaction to have all of the tables or none.
  QStringList statements;
  statements << QStringLiteral("create extension if not exists citext");
  statements << server::foldFunctionSql(rule);
  // The server numbers the rows itself as they arrive and refuses an insert that names a value of
  // its own. The copies therefore leave this column out, and rows sent in rowid order get keys in
  // that same order.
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
    for (const data::IndexDef& index : table.indexes)
      statements << server::foldedIndexSql(table, index, name);
    if (isBill(table)) {
      // Every read of the bill filters by till, hence an index on it. The view comes last because
      // it selects from the table made just above.
      statements << QStringLiteral("create index bill_lines_till on %1 (till)").arg(kBillLines);
      statements << QStringLiteral("create view %1 as %2")
                        .arg(server::serverName(QLatin1String(table.name)), billViewSql(table));
    }
  }
  return statements.join(QLatin1String(";\n"));
}

// The names go as one array parameter, for example {itemmaster,bill}, in lower case because the
// server folds unquoted names so. information_schema.tables lists views as well, so the view Bill
// is found like a table. The result comes in the server's order, not the schema's.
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

// A single table of the shop is enough to refuse. Call this only after takeSetupLock: asked before
// the lock, two set-ups could both find the database empty.
void refuseExistingShop(server::Link& link) {
  const QStringList present = shopTablesOn(link);
  if (!present.isEmpty())
    throw EngineError(data::err::Failed,
                      (present.size() == 1
                           ? QCoreApplication::translate(
                                 "tarvello-admin",
                                 "On %1 there is already the table %2; it was left as it is. Use "
                                 "'tarvello-admin connect URI' to use the shop it holds.")
                           : QCoreApplication::translate(
                                 "tarvello-admin",
                                 "On %1 there is already the tables %2; it was left as it is. Use "
                                 "'tarvello-admin connect URI' to use the shop it holds."))
                          .arg(link.shown(), present.join(QLatin1String(", "))));
}

// The URI is read before any connection is tried, so a mistyped one is told with its own reason
// and not as a server that does not answer. The link returned is already connected and belongs to
// the caller.
std::unique_ptr<server::Link> connected(const QString& uri) {
  QString why;
  if (!data::validUri(uri, &why))
    throw EngineError(
        data::err::BadConnectionText,
        QCoreApplication::translate("tarvello-admin", "The server URI cannot be read (%1).")
            .arg(why));
  auto link = std::make_unique<server::Link>(uri);
  link->connect();
  return link;
}

// Takes the type names as information_schema spells them. "bigint" is caught by its ending "int",
// while "integer" needs its own comparison; "timestamp without time zone" is caught by its
// beginning. A name not listed, such as "boolean", counts as text and is then reported where the
// program keeps a number or a date.
data::ColumnType kindOf(const QString& serverType) {
  if (serverType == QLatin1String("double precision") || serverType == QLatin1String("real") ||
      serverType == QLatin1String("numeric") || serverType.endsWith(QLatin1String("int")) ||
      serverType == QLatin1String("integer") || serverType == QLatin1String("bigint") ||
      serverType == QLatin1String("smallint"))
    return ColumnType::Number;
  if (serverType == QLatin1String("date") || serverType.startsWith(QLatin1String("timestamp")))
    return ColumnType::Date;
  return ColumnType::Text;
}

QStringList columnProblems(server::Link& link, const data::TableDef& table) {
  const QString name = QString::fromLatin1(table.name);
  const server::Result found =
      link.run(QStringLiteral("select column_name, data_type from information_schema.columns where "
                              "table_schema = current_schema() and table_name = $1"),
               {name.toLower()});
  // A missing table gives this one sentence and not one more for each of its columns.
  if (found.rowCount() == 0)
    return {QCoreApplication::translate("tarvello-admin", "The table %1 is missing.").arg(name)};
  QStringList problems;
  // Gives the row of found that describes the column, or -1 when the table has none of that name.
  const auto row = [&](const QString& wanted) {
    for (int r = 0; r < found.rowCount(); ++r)
      if (found.value(r, 0, ColumnType::Text).text().compare(wanted, Qt::CaseInsensitive) == 0)
        return r;
    return -1;
  };
  for (const data::ColumnDef& column : table.columns) {
    const QString wanted = QString::fromLatin1(column.name);
    const int match = row(wanted);
    if (match < 0) {
      problems << QCoreApplication::translate("tarvello-admin", "The table %1 has no column %2.")
                      .arg(name, wanted);
      continue;
    }
    const QString type = found.value(match, 1, ColumnType::Text).text();
    // information_schema calls a type that comes from an extension USER-DEFINED, and citext is
    // one, so the set-up tool's own text columns arrive here under that name.
    const ColumnType kind = type == QLatin1String("USER-DEFINED") ? ColumnType::Text : kindOf(type);
    if (kind != column.type)
      problems << QCoreApplication::translate(
                      "tarvello-admin",
                      "The column %1.%2 is made for %3; the program keeps %4 in it.")
                      .arg(name, wanted,
                           QCoreApplication::translate("tarvello-admin", data::kindName(kind)),
                           QCoreApplication::translate("tarvello-admin",
                                                       data::kindName(column.type)));
  }
  // The key is not among the columns of data::schema(), so the loop above does not cover it. For
  // the bill it must be visible through the view.
  if (row(QLatin1String(server::kKeyColumn)) < 0)
    problems << QCoreApplication::translate(
                    "tarvello-admin",
                    "The table %1 has no column %2, the key by which the program "
                    "changes its rows: every save of it would fail.")
                    .arg(name, QLatin1String(server::kKeyColumn));
  return problems;
}

// "Bill" must be the view of each till's own lines the set-up tool makes: as a table of its own,
// or a view of another making, tills would print and empty each other's bills.
QStringList billProblems(server::Link& link, const data::TableDef& bill) {
  // to_regclass gives null for an unknown name instead of an error, so a missing Bill yields no
  // row here. relkind is "v" for a view and "r" for an ordinary table.
  const server::Result kind =
      link.run(QStringLiteral("select relkind::text from pg_class where oid = to_regclass($1)"),
               {QString::fromLatin1(bill.name).toLower()});
  if (kind.rowCount() == 0) return {};  // missing: told with the columns
  const QString wrong = QCoreApplication::translate(
      "tarvello-admin",
      "The table Bill is %1, not the view of each till's own lines (%2) that the "
      "set-up tool makes: the tills would print and empty each other's bills.");
  if (kind.value(0, 0, ColumnType::Text).text() != QLatin1String("v"))
    return {
        wrong.arg(QCoreApplication::translate("tarvello-admin", "a table of its own"), kBillLines)};
  // The view as the tool makes it, made for a moment beside it and compared.
  bool same = false;
  // The transaction exists only to be rolled back: the temporary view goes with it and the shop
  // stays unchanged.
  link.script(QStringLiteral("begin"));
  try {
    link.script(
        QStringLiteral("create temp view tarvello_expected_bill as %1").arg(billViewSql(bill)));
    // pg_get_viewdef prints both views from their parsed form, so spacing or letter case in the
    // statement that made them does not count, only what they select.
    const server::Result compared =
        link.run(QStringLiteral("select pg_get_viewdef(to_regclass('bill')) = "
                                "pg_get_viewdef(to_regclass('pg_temp.tarvello_expected_bill'))"));
    // A comparison with a missing view is null, which is no number, and so counts as different.
    same = compared.rowCount() == 1 && compared.value(0, 0, ColumnType::Number).isNumber() &&
           compared.value(0, 0, ColumnType::Number).number() != 0;
  } catch (const EngineError&) {
    // bill_lines is not as the tool makes it either.
  }
  // Reached after an error too, when the server refuses further statements until the transaction
  // has ended; same is then still false and the view is reported.
  link.script(QStringLiteral("rollback"));
  if (!same)
    return {wrong.arg(QCoreApplication::translate("tarvello-admin", "a view of another making"),
                      kBillLines)};
  return {};
}

// Triggers and rules on the shop's tables run statements of their own or change what the
// program's statements do.
QStringList triggersAndRules(server::Link& link) {
  // bill_lines is not in data::schema(), yet the bill's statements end up on it, so its triggers
  // and rules matter as much as those of the other tables.
  QStringList names{kBillLines};
  for (const data::TableDef& table : data::schema())
    names << QString::fromLatin1(table.name).toLower();
  const QString list = QLatin1Char('{') + names.join(QLatin1Char(',')) + QLatin1Char('}');
  QStringList problems;
  // tgisinternal marks the triggers the server makes itself to keep constraints; those are no
  // one's addition and are left out.
  const server::Result triggers =
      link.run(QStringLiteral(
                   "select c.relname::text, t.tgname::text from pg_trigger t join pg_class c on "
                   "c.oid = t.tgrelid where not t.tgisinternal and c.relnamespace = "
                   "to_regnamespace(current_schema()) and c.relname = any($1::text[]) order by 1, "
                   "2"),
               {list});
  for (int r = 0; r < triggers.rowCount(); ++r)
    problems << QCoreApplication::translate(
                    "tarvello-admin",
                    "The table %1 has a trigger %2, which runs statements of its own.")
                    .arg(triggers.value(r, 0, ColumnType::Text).text(),
                         triggers.value(r, 1, ColumnType::Text).text());
  // pg_rules leaves out the select rule that every view consists of, so the view Bill does not
  // report itself.
  const server::Result rules = link.run(
      QStringLiteral("select tablename::text, rulename::text from pg_rules where schemaname = "
                     "current_schema() and tablename = any($1::text[]) order by 1, 2"),
      {list});
  for (int r = 0; r < rules.rowCount(); ++r)
    problems << QCoreApplication::translate(
                    "tarvello-admin",
                    "The table %1 has a rule %2, which changes what statements on it do.")
                    .arg(rules.value(r, 0, ColumnType::Text).text(),
                         rules.value(r, 1, ColumnType::Text).text());
  return problems;
}

// A path that leads to a plain file is refused with the same words as a missing one, since only a
// folder will do.
void requireFolder(const QString& folder) {
  data::throwIfOutOfReach(folder);
  if (!QFileInfo(folder).isDir())
    throw EngineError(data::err::FileNotFound,
                      QCoreApplication::translate("tarvello-admin", "The folder %1 does not exist.")
                          .arg(shownPath(folder)));
}

// Everything that would keep tarvello.ini from being written, checked before the server is
// changed. The settings are written where they really lie: in the folder, or where a link of
// their name leads (the package's /etc/tarvello).
void checkSettingsCanBeWritten(const QString& folder, bool replace, bool fileMayStay) {
  // With replace, settings that already name a server may be overwritten. With fileMayStay, a
  // database file in the folder is no obstacle: migrateToServer passes true because that file is
  // what it moves, writeServerSettings passes false.
  requireFolder(folder);
  const QString settings = data::settingsFileOf(folder);
  // This can be another folder than the one given when tarvello.ini is a link, so it is checked
  // for being there and for being writable in its own right.
  const QString settingsFolder = QFileInfo(settings).absolutePath();
  requireFolder(settingsFolder);
  // A file that names no server (only the shop\'s language) is kept, and the server added to it.
  if (!replace && QFileInfo::exists(settings) && data::ShopSettings::of(folder).onServer())
    throw EngineError(data::err::Failed,
                      QCoreApplication::translate(
                          "tarvello-admin", "The folder %1 already holds %2; it was left as it is.")
                          .arg(shownPath(settingsFolder), QFileInfo(settings).fileName()));
  if (!fileMayStay) {
    const QString file =
        data::databasePath(QStringLiteral("data source=") + folder + QLatin1Char('/') +
                           QLatin1String(data::kDatabaseFileName));
    if (QFileInfo::exists(file))
      throw EngineError(
          data::err::Failed,
          QCoreApplication::translate(
              "tarvello-admin",
              "The folder %1 holds the shop's database file %2; move it to the server "
              "with 'tarvello-admin migrate --to-server URI' instead.")
              .arg(shownPath(folder), QFileInfo(file).fileName()));
  }
  data::throwIfOutOfReach(settingsFolder, true);
  // Write permission on the folder is what counts: endMove puts the settings in place by a rename,
  // which changes the folder and not the file.
  if (!QFileInfo(settingsFolder).isWritable())
    throw EngineError(data::err::ReadOnly, QCoreApplication::translate(
                                               "tarvello-admin", "The folder %1 cannot be written.")
                                               .arg(shownPath(settingsFolder)));
}

// The program of the folder, once its settings are written, opens the shop as its login box does:
// it must find it on the server the settings name.
void requireProgramOnServer(const QString& folder, const QString& uri) {
  // Runs when the settings are already in place and does not take them back: an error tells that
  // they were written and why the shop is not reached. The error keeps its number, so callers can
  // still tell its kind.
  const QString settings = data::settingsFileOf(folder);
  data::Connection program;
  try {
    program.open(data::loginConnectionTextOf(folder));
  } catch (const EngineError& error) {
    throw EngineError(
        error.number(),
        QCoreApplication::translate("tarvello-admin",
                                    "%1 was written, but the program in %2 does not reach the "
                                    "shop through it: %3")
            .arg(shownPath(settings), shownPath(folder), error.text()));
  }
  // Opening can succeed and still lead elsewhere: to a database file, or to another server than
  // the one just written. The URI passed in must be the one without its password, because it is
  // compared with the text the settings hold.
  if (!program.onServer() || data::ShopSettings::of(folder).serverUri() != uri)
    throw EngineError(
        data::err::Failed,
        QCoreApplication::translate("tarvello-admin",
                                    "%1 was written, but the program in %2 works on %3, not on "
                                    "the shop on %4.")
            .arg(shownPath(settings), shownPath(folder), data::ShopSettings::of(folder).shown(),
                 data::shownUri(uri)));
}

// The URI as tarvello.ini keeps it: without its password (libpq's password file holds it).
QString settingsUri(const QString& uri) {
  // The result is looked at once more, and a password still found in it stops the work before
  // anything is written. Comparisons with stored settings go through this function as well, so
  // that a URI typed with its password equals the stored one.
  const QString clean = data::withoutPassword(uri);
  if (data::uriHoldsPassword(clean))
    throw EngineError(
        data::err::BadConnectionText,
        QCoreApplication::translate("tarvello-admin",
                                    "The password could not be taken out of the server URI; "
                                    "nothing was written. Put it in libpq's password file."));
  return clean;
}

// The settings file's text naming the server and a till of its own, with every other line the
// file holds (the shop's language) as it was.
QString settingsTextFor(const QString& folder, const QString& clean, const QString& till) {
  // Starts from a fresh text and exchanges it for the folder's own settings when there are such,
  // with only the server line changed. The till is set last and so in both cases.
  QString text = data::settingsText(clean);
  if (QFile existing(data::settingsFileOf(folder)); existing.open(QIODevice::ReadOnly))
    text =
        data::settingsWith(QString::fromUtf8(existing.readAll()), QStringLiteral("server"), clean);
  return data::settingsWith(text, QStringLiteral("till"), till);
}

void writeSettingsFile(const QString& folder, const QString& uri,
                       const std::function<void()>& passwordLeftOut) {
  const QString clean = settingsUri(uri);
  data::writeSettingsFile(data::settingsFileOf(folder),
                          settingsTextFor(folder, clean, data::newTill()));
  // Told before the check below, so the user learns that the password was left out even if that
  // check then fails for want of it.
  if (clean != uri && passwordLeftOut) passwordLeftOut();
  requireProgramOnServer(folder, clean);
}

// One set-up of a shop on a server at a time: a second init or migrate at the same moment waits
// for the first, then finds its tables and is refused.
constexpr qint64 kSetupLockKey = 7627384413;

// The lock belongs to the transaction and is let go at its commit or rollback, so no unlock is
// needed. Call it after "begin": outside a transaction it would end with the statement itself.
void takeSetupLock(server::Link& link) {
  link.script(QStringLiteral("select pg_advisory_xact_lock(%1)").arg(kSetupLockKey));
}

// A move onto the server leaves a note on the item master naming the till it moved, so that a
// move stopped between the server's commit and the settings file can be told from one stopped
// before it.
QString moveNote(const QString& till) {
  // moveStored compares this text letter for letter, so a move stopped under one wording would not
  // be recognised under another. It is also put between single quotes in an SQL statement and must
  // hold none itself.
  return QStringLiteral("Moved from a database file by tarvello-admin migrate, for the till %1.")
      .arg(till);
}

// The note is part of the move's own transaction, so finding it proves that the tables and rows
// were committed too. Without the table itemmaster or without a note the answer is null, which is
// no text, and the result is false. The till in the note tells this folder's move from one made by
// another.
bool moveStored(server::Link& link, const QString& till) {
  const server::Result note =
      link.run(QStringLiteral("select obj_description(to_regclass('itemmaster'), 'pg_class')"));
  return note.rowCount() == 1 && note.value(0, 0, ColumnType::Text).isText() &&
         note.value(0, 0, ColumnType::Text).text() == moveNote(till);
}

// The settings a move wrote under their work name take the settings file's name.
void endMove(const QString& folder) {
  // A rename replaces the old file in one step, so whoever reads the settings finds either the
  // earlier text or the whole new one.
  const QString moving = data::movingSettingsFileOf(folder);
  const QString settings = data::settingsFileOf(folder);
  if (::rename(QFile::encodeName(moving).constData(), QFile::encodeName(settings).constData()) != 0)
    throw EngineError(
        data::err::Failed,
        QCoreApplication::translate("tarvello-admin", "%1 could not be named %2 (%3).")
            .arg(shownPath(moving), shownPath(settings), QString::fromLocal8Bit(strerror(errno))));
  syncFolder(QFileInfo(settings).absolutePath());
}

// A move of this folder's shop that was stopped: ended when the server stored it (true), else
// its settings are let go and the move is made anew.
bool endStoppedMove(const QString& folder, const QString& uri) {
  // There are four ways out: no stopped move gives false, another server than the stopped move's
  // throws, a stored move is ended and gives true, and one not stored loses its work file and
  // gives false.
  const auto stopped = data::ShopSettings::stoppedMove(folder);
  if (!stopped) return false;
  if (settingsUri(uri) != stopped->serverUri())
    throw EngineError(
        data::err::Failed,
        QCoreApplication::translate(
            "tarvello-admin",
            "The move of the shop to %1 was stopped before it ended; end it first with "
            "'tarvello-admin migrate --to-server' and that server. Nothing was copied.")
            .arg(data::shownUri(stopped->serverUri())));
  // Connects with the URI given now and not the stored one, which holds no password.
  auto link = connected(uri);
  if (moveStored(*link, stopped->till())) {
    endMove(folder);
    // The stopped move held the file open; the journal SQLite keeps beside it while it is open
    // goes when the file is let go as it would have been.
    const QString path = data::databaseFileIn(folder);
    // The object lives only for this statement. The query makes SQLite really open the file, as
    // opening alone reads nothing, and closing the last connection writes the journal back and
    // removes it.
    if (QFileInfo::exists(path + QStringLiteral("-wal")) && !openByAnotherProgram(path))
      SqliteFile(path, SqliteFile::Mode::ReadWrite).run("select count(*) from sqlite_master");
    requireProgramOnServer(folder, stopped->serverUri());
    return true;
  }
  // Without this the next run would again take the folder for one with a stopped move.
  QFile::remove(stopped->file());
  return false;
}

// The value a row of the file holds, as the server's column takes it; null when it cannot.
std::optional<data::Value> serverValue(const data::Value& value, data::ColumnType type,
                                       QString* why) {
  // A null of the database fits every column and is handed back as a value; only std::nullopt
  // means that the row cannot be copied, and why is set in just those cases.
  if (value.isNull()) return value;
  if (value.isText() && value.text().contains(QChar(0))) {
    *why = QCoreApplication::translate(
        "tarvello-admin", "holds the control character U+0000, which the server cannot keep");
    return std::nullopt;
  }
  // Seventeen digits tell any double exactly. A text longer than 60 characters is cut there, so
  // that one long value does not swamp the message.
  const auto shown = [&] {
    const QString text = value.isText() ? value.text() : QString::number(value.number(), 'g', 17);
    return text.size() > 60 ? text.left(60) + QStringLiteral("...") : text;
  };
  switch (type) {
    case ColumnType::Date:
      if (value.isDate()) return value;
      *why = QCoreApplication::translate(
                 "tarvello-admin", "holds \"%1\", which is no date (the server takes YYYY-MM-DD)")
                 .arg(shown());
      return std::nullopt;
    case ColumnType::Number:
      // SQLite can keep text in a number column. The text " 12.5 " is trimmed and becomes 12.5,
      // read with a decimal point whatever the user's locale; "abc" is refused with its text
      // shown.
      if (value.isNumber()) return value;
      if (value.isText()) {
        bool number = false;
        const double read = QLocale::c().toDouble(value.text().trimmed(), &number);
        if (number) return data::Value(read);
      }
      *why = QCoreApplication::translate("tarvello-admin", "holds \"%1\", which is no number")
                 .arg(shown());
      return std::nullopt;
    // A text column takes a number or a date as well, so such values pass on unchanged.
    case ColumnType::Text:
      break;
  }
  return value;
}

// Only builds the error; the caller throws it. The text in what must carry on a sentence that
// begins with the table's name.
EngineError notCopied(const data::TableDef& table, const QString& what) {
  return EngineError(data::err::TypeMismatch,
                     QCoreApplication::translate(
                         "tarvello-admin",
                         "The table %1 %2 Nothing was copied, and the database file is as it was: "
                         "correct that row in the file (or restore a backup), then migrate again.")
                         .arg(QLatin1String(table.name), server::sentence(what)));
}

}  // namespace

void createServerShop(const QString& uri, data::CaseRule rule) {
  auto link = connected(uri);
  link->script(QStringLiteral("begin"));
  try {
    // Lock, look, create, in this order: a second init waits here and then finds the first one's
    // tables. PostgreSQL undoes created tables with the transaction, so a failure halfway through
    // the script leaves none behind.
    takeSetupLock(*link);
    refuseExistingShop(*link);
    link->script(schemaSql(rule));
    link->script(QStringLiteral("commit"));
  } catch (...) {
    link->script(QStringLiteral("rollback"));
    throw;
  }
}

QStringList serverShopProblems(server::Link& link) {
  // An empty list means that the program can work on the shop. The bill goes through both checks:
  // its columns like those of any table, then its being the right view.
  QStringList problems;
  for (const data::TableDef& table : data::schema()) {
    problems << columnProblems(link, table);
    if (isBill(table)) problems << billProblems(link, table);
  }
  return problems << triggersAndRules(link);
}

void requireServerShop(const QString& uri) {
  auto link = connected(uri);
  const QStringList present = shopTablesOn(*link);
  // Missing tables are told first and together as "holds no shop"; the finer check below would
  // give one sentence for each of them. The names are looked up in lower case but shown as the
  // schema spells them.
  QStringList missing;
  for (const data::TableDef& table : data::schema())
    if (!present.contains(QString::fromLatin1(table.name).toLower()))
      missing << QString::fromLatin1(table.name);
  if (!missing.isEmpty())
    throw EngineError(
        data::err::NoSuchTable,
        (missing.size() == 1
             ? QCoreApplication::translate("tarvello-admin",
                                           "%1 holds no shop: the table %2 is missing. Make one "
                                           "with 'tarvello-admin init --server URI'.")
             : QCoreApplication::translate("tarvello-admin",
                                           "%1 holds no shop: the tables %2 are missing. Make one "
                                           "with 'tarvello-admin init --server URI'."))
            .arg(link->shown(), missing.join(QLatin1String(", "))));
  const QStringList problems = serverShopProblems(*link);
  if (!problems.isEmpty())
    throw EngineError(
        data::err::UnsafeSchema,
        QCoreApplication::translate("tarvello-admin",
                                    "%1 holds a shop the program cannot work on: %2 Nothing was "
                                    "written. Make the shop anew on an empty database with "
                                    "'tarvello-admin init --server URI' and restore a backup "
                                    "into it.")
            .arg(link->shown(), problems.join(QLatin1Char(' '))));
}

void writeServerSettings(const QString& folder, const QString& uri, bool replace, bool checkOnly,
                         const std::function<void()>& passwordLeftOut) {
  // With checkOnly the function ends after the checks, so a caller can learn that the settings
  // would be refused before it changes anything on the server.
  checkSettingsCanBeWritten(folder, replace, false);
  if (!checkOnly) writeSettingsFile(folder, uri, passwordLeftOut);
}

Outcome migrateToServer(const QString& folder, const QString& uri, const Progress& progress,
                        const std::function<void()>& passwordLeftOut, bool* endedStoppedMove) {
  checkSettingsCanBeWritten(folder, false, true);
  // This must come before the copy. After a stored move the shop's tables are on the server, and
  // refuseExistingShop would turn away the very run that is to end it.
  if (endStoppedMove(folder, uri)) {
    if (endedStoppedMove) *endedStoppedMove = true;
    return Outcome::Done;
  }
  // Worked out this early so that a password that cannot be removed stops the move before the file
  // is held or the server touched.
  const QString clean = settingsUri(uri);
  const QString path =
      data::databasePath(QStringLiteral("data source=") + folder + QLatin1Char('/') +
                         QLatin1String(data::kDatabaseFileName));
  // A till still saving into the file would save where nobody looks any more once the shop is
  // on the server; the file is held for the tool alone until tarvello.ini names the server.
  const EngineError inUse(
      data::err::Busy,
      QCoreApplication::translate(
          "tarvello-admin",
          "The database %1 is in use by the program; close the program (every screen "
          "that works on this file) and try again. Nothing was copied.")
          .arg(shownPath(path)));
  if (openByAnotherProgram(path)) throw inUse;
  SqliteFile file(path, SqliteFile::Mode::ReadWrite);
  // SQLite answers 1 for a database it could open only for reading; such a file is copied without
  // being held.
  if (sqlite3_db_readonly(file.get(), "main") != 1) {
    try {
      holdAlone(file);
    } catch (const EngineError& error) {
      // Only Busy means that another program has the file and is told as such; other errors keep
      // their own text.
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
  // This installation's till, whose bill lines the file holds.
  const QString till = data::newTill();
  // COPY names no till for the bill lines, so they take the column's default from the session. The
  // till must therefore be on the link before the rows are sent. The same till goes into the
  // settings, and so the folder's program finds its bill again.
  link->setTill(till);
  link->connect();
  const QString moving = data::movingSettingsFileOf(folder);
  // From here to the commit the lock, the tables, the rows and the note are one transaction, and a
  // reader on the server sees either no shop or a whole one.
  link->script(QStringLiteral("begin"));
  try {
    takeSetupLock(*link);
    refuseExistingShop(*link);
    link->script(schemaSql(data::sqlite::foldingOf(file.get(), path).rule));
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
      // The key and the till are not named, so the server fills in both for each row.
      const QString copy =
          QStringLiteral("copy %1 (%2) from stdin")
              .arg(isBill(table) ? kBillLines : server::serverName(QLatin1String(table.name)),
                   columnNames(table).join(QLatin1String(", ")));
      QByteArray batch;
      // row counts from 1 within the table and serves the messages; inBatch counts the rows
      // waiting in batch.
      qint64 inBatch = 0, row = 0;
      // Sends what waits and returns false when the user stops the move. An empty batch is no work
      // and does not ask the progress. If the last 5000 of 45000 rows fail, the message names rows
      // 40001 to 45000 (45000 - 5000 + 1), which is why inBatch is reset only after the copy.
      const auto send = [&]() {
        if (inBatch == 0) return true;
        try {
          link->copyRows(copy, batch);
        } catch (const EngineError& error) {
          throw notCopied(
              table, QCoreApplication::translate("tarvello-admin",
                                                 "could not be copied in its rows %1 to %2 (in the "
                                                 "order they were saved): %3")
                         .arg(row - inBatch + 1)
                         .arg(row)
                         .arg(error.text()));
        }
        done += inBatch;
        batch.clear();
        inBatch = 0;
        return !progress || progress(done, total);
      };
      while (rows.step()) {
        ++row;
        for (int c = 0; c < int(table.columns.size()); ++c) {
          const data::ColumnDef& column = table.columns[size_t(c)];
          QString why;
          const auto value = serverValue(rows.value(c, column.type), column.type, &why);
          if (!value)
            throw notCopied(table,
                            QCoreApplication::translate("tarvello-admin",
                                                        "in its row %1 (in the order the rows were "
                                                        "saved), column %2, %3")
                                .arg(row)
                                .arg(QLatin1String(column.name), why));
          // The text form of COPY is one line for each row with tabs between the fields, so the
          // first field gets none before it.
          if (c) batch += '\t';
          batch += server::copyText(*value);
        }
        batch += '\n';
        // send() runs only when the batch is full: a table of 45000 rows is sent at 20000, at
        // 40000, and with its last 5000 after the loop. The limit also bounds the memory a large
        // table takes.
        if (++inBatch == 20000 && !send()) {
          link->script(QStringLiteral("rollback"));
          return Outcome::Cancelled;
        }
      }
      // The rest below a full batch; for an empty table there is none and nothing is sent. A stop
      // here or above needs only the rollback, as the work file is not yet written.
      if (!send()) {
        link->script(QStringLiteral("rollback"));
        return Outcome::Cancelled;
      }
    }
    // COMMENT takes no parameters, so the note is written into the statement itself.
    link->script(QStringLiteral("comment on table itemmaster is '%1'").arg(moveNote(till)));
    // Written before the commit: a move stopped after it is ended by the next migrate, and
    // until then no program works on the file the shop has left.
    data::writeSettingsFile(moving, settingsTextFor(folder, clean, till));
  } catch (...) {
    // The commit has not been sent at this point, so nothing is stored and the work file must not
    // suggest a stopped move.
    QFile::remove(moving);
    try {
      // A rollback that fails, say because the connection is gone, is passed over so that the
      // first error is the one the caller gets; the server drops an unfinished transaction by
      // itself.
      link->script(QStringLiteral("rollback"));
    } catch (const EngineError&) {
    }
    throw;
  }
  try {
    link->script(QStringLiteral("commit"));
  } catch (const EngineError& error) {
    // Any other error is the server's answer that it did not commit, so the work file goes. When
    // the connection broke, nobody here knows whether the commit was stored; the work file stays,
    // and the next run asks the server for the note.
    if (error.number() != data::err::ServerGone) {
      QFile::remove(moving);
      throw;
    }
    throw EngineError(
        error.number(),
        error.text() + QCoreApplication::translate("tarvello-admin",
                                                   " Run 'tarvello-admin migrate --to-server' "
                                                   "with that server again: it ends the move "
                                                   "when the server stored it, or makes it "
                                                   "anew."));
  }
  // Only after a commit known to have succeeded do the settings take their real name: earlier, the
  // program could be led to a server that holds no shop.
  endMove(folder);
  if (clean != uri && passwordLeftOut) passwordLeftOut();
  requireProgramOnServer(folder, clean);
  return Outcome::Done;
}

}  // namespace data::upkeep
