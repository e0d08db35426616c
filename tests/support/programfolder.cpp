#include "tests/support/programfolder.h"

#include <QRegularExpression>

#include "admin/setup.h"
#include "data/folder.h"
#include "data/password.h"

namespace testsupport {

ProgramFolder::ProgramFolder(bool withDatabase) : previousFolder_(data::programFolder()) {
  if (!dir_.isValid()) qFatal("cannot make a temporary program folder");
  data::setFastPasswordHashingForTesting(true);
  if (withDatabase) admin::createDatabase(dir_.path());
  data::setProgramFolder(dir_.path());
}

ProgramFolder::~ProgramFolder() {
  data::setProgramFolder(previousFolder_);
  data::setFastPasswordHashingForTesting(false);
}

QString ProgramFolder::path() const {
  return dir_.path();
}

QString ProgramFolder::databasePath() const {
  return dir_.filePath(QString::fromLatin1(data::kDatabaseFileName));
}

void runAsSave(data::Connection& connection, const QString& sql, const data::Params& params) {
  data::Transaction save(connection);
  connection.execute(sql, params);
  save.commit();
}

void ProgramFolder::exec(const QString& sql, const data::Params& params) {
  data::Connection connection;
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
  rows.openWhole(sql, connection, params);
  return rows.eof() ? data::Value() : rows.field(0);
}

qint64 ProgramFolder::count(const QString& table) {
  static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  if (!name.match(table).hasMatch()) qFatal("not a table name");
  return qint64(scalar(QStringLiteral("select count(*) from ") + table).number());
}

}  // namespace testsupport
