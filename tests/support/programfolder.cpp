/*
 * Builds a shop in a temporary folder, makes it the program's folder and gives tests direct SQL on
 * it. The constructor uses a database on the test server if shopServerFolder() names one, else a
 * file, and whether server_ is set decides the engine's own steps later. Each statement opens a
 * connection of its own. The destructor puts back the folder that was in force before, so objects
 * whose lives overlap must end in reverse order.
 */
#include "tests/support/programfolder.h"

#include <QRegularExpression>

#include "data/folder.h"
#include "data/password.h"
#include "data/till/till.h"
#include "data/upkeep/serversetup.h"
#include "data/upkeep/setup.h"
#include "tests/support/spelling.h"
#include "tests/support/testserver.h"

namespace testsupport {

ProgramFolder::ProgramFolder(bool withDatabase) : previousFolder_(data::programFolder()) {
  if (!dir_.isValid()) qFatal("cannot make a temporary program folder");
  data::setFastPasswordHashingForTesting(true);
  if (withDatabase) {
    if (const QString server = shopServerFolder(); !server.isEmpty()) {
      server_ = std::make_unique<ServerDatabase>(server, ServerDatabase::Holding::Shop);
      data::upkeep::writeServerSettings(dir_.path(), shopServerUri(server_->name()));
    } else {
      data::upkeep::createDatabase(dir_.path());
    }
  }
  data::setProgramFolder(dir_.path());
}

ProgramFolder::~ProgramFolder() {
  // The tills of the shop stop sending before its database goes.
  data::till::Till::forgetAll();
  data::setProgramFolder(previousFolder_);
  data::setFastPasswordHashingForTesting(false);
}

QString ProgramFolder::path() const {
  return dir_.path();
}

QString ProgramFolder::serverUri() const {
  return server_ ? shopServerUri(server_->name()) : QString();
}

QString ProgramFolder::databasePath() const {
  return dir_.filePath(QString::fromLatin1(data::kDatabaseFileName));
}

void runAsSave(data::Connection& connection, const QString& sql, const data::Params& params) {
  // The commit is reached only once execute has returned, so the change is stored as one whole.
  data::Transaction save(connection);
  connection.execute(spelled(connection, sql), params);
  save.commit();
}

void ProgramFolder::exec(const QString& sql, const data::Params& params) {
  data::Connection connection;
  // The path is the same on a server, where the settings written into the folder name the real
  // database.
  connection.open(QStringLiteral("data source=") + databasePath());
  runAsSave(connection, sql, params);
}

void ProgramFolder::checkpoint() {
  data::Connection connection;
  connection.open(QStringLiteral("data source=") + databasePath());
  connection.execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

data::Value ProgramFolder::scalar(const QString& sql, const data::Params& params) {
  data::Connection connection;
  connection.open(QStringLiteral("data source=") + databasePath());
  data::Recordset rows;
  rows.openWhole(spelled(connection, sql), connection, params);
  // A query without rows gives a default Value, not an error.
  return rows.eof() ? data::Value() : rows.field(0);
}

qint64 ProgramFolder::count(const QString& table) {
  static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  // A table name cannot be a bound parameter and is joined into the statement, so anything but
  // letters, digits and underscores ends the run.
  if (!name.match(table).hasMatch()) qFatal("not a table name");
  return qint64(scalar(QStringLiteral("select count(*) from ") + table).number());
}

void ProgramFolder::refuseWrites(const QString& name, const QString& table, const QString& change,
                                 const QString& message, const QString& condition) {
  if (!onServer()) {
    // The message goes between single quotes as it is, so it must contain none. All five texts are
    // filled in by one arg() call, so a % sign in one of them is not replaced again.
    exec(QStringLiteral("create trigger %1 before %2 on %3 %4 begin select raise(abort, '%5'); end")
             .arg(name, change, table,
                  condition.isEmpty() ? QString() : QStringLiteral("when ") + condition, message));
    return;
  }
  // The bill is a view of every till's lines on a server.
  const QString onTable = table.compare(QLatin1String("bill"), Qt::CaseInsensitive) == 0
                              ? QStringLiteral("bill_lines")
                              : table;
  // A PostgreSQL trigger needs a function to call. It gets the trigger's name, so that allowWrites
  // can find both.
  exec(QStringLiteral("create function %1() returns trigger language plpgsql as "
                      "$body$ begin raise exception '%2'; end $body$")
           .arg(name, message));
  // PostgreSQL wants the condition in parentheses, unlike the form for the file.
  exec(QStringLiteral("create trigger %1 before %2 on %3 for each row %4 execute function %1()")
           .arg(name, change, onTable,
                condition.isEmpty() ? QString() : QStringLiteral("when (") + condition + ')'));
}

void ProgramFolder::allowWrites(const QString& name, const QString& table) {
  if (!onServer()) {
    exec(QStringLiteral("drop trigger ") + name);
    return;
  }
  const QString onTable = table.compare(QLatin1String("bill"), Qt::CaseInsensitive) == 0
                              ? QStringLiteral("bill_lines")
                              : table;
  // The trigger goes first, because PostgreSQL does not drop a function that a trigger still uses.
  exec(QStringLiteral("drop trigger %1 on %2").arg(name, onTable));
  exec(QStringLiteral("drop function %1()").arg(name));
}

}  // namespace testsupport
