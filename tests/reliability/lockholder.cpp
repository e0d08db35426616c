#include "tests/reliability/lockholder.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "data/engine/server/serverlink.h"
#include "data/shopsettings.h"

namespace reliability {

LockHolder::LockHolder(const QString& databasePath)
    : path_(databasePath),
      server_(data::ShopSettings::of(QFileInfo(databasePath).absolutePath()).serverUri()) {}

LockHolder::~LockHolder() {
  if (shell_.state() != QProcess::NotRunning) {
    shell_.kill();
    shell_.waitForFinished(5000);
  }
}

bool LockHolder::hold(int holdMs) {
  if (!server_.isEmpty()) return holdOnServer(holdMs);
  shell_.setProgram(QStringLiteral("sqlite3"));
  shell_.setArguments({QStringLiteral("-batch"), path_});
  shell_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  shell_.start();
  if (!shell_.waitForStarted(5000)) return false;
  // The shell waits for the lock like a program would: lockIsHeld() takes it for a moment.
  QByteArray script = QByteArrayLiteral(".timeout 5000\nBEGIN IMMEDIATE;\n") +
                      "insert into expense (detail, amount) values ('" + kOtherProgramsRow +
                      "', 1);\n";
  if (holdMs > 0)
    script += ".shell sleep " + QByteArray::number(holdMs / 1000.0, 'f', 3) + "\nCOMMIT;\n.quit\n";
  shell_.write(script);
  shell_.waitForBytesWritten(5000);
  return waitForTheLock();
}

// psql, with the save's lock taken as the program takes it.
bool LockHolder::holdOnServer(int holdMs) {
  shell_.setProgram(QStringLiteral("psql"));
  shell_.setArguments({QStringLiteral("-X"), QStringLiteral("-q"), server_});
  shell_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  shell_.start();
  if (!shell_.waitForStarted(5000)) return false;
  QByteArray script = QByteArrayLiteral("begin;\nselect pg_advisory_xact_lock(") +
                      QByteArray::number(data::server::kShopLockKey) + ");\n" +
                      "insert into expense (detail, amount) values ('" + kOtherProgramsRow +
                      "', 1);\n";
  if (holdMs > 0)
    script +=
        "select pg_sleep(" + QByteArray::number(holdMs / 1000.0, 'f', 3) + ");\ncommit;\n\\q\n";
  shell_.write(script);
  shell_.waitForBytesWritten(5000);
  return waitForTheLock();
}

bool LockHolder::waitForTheLock() const {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 10000) {
    if (lockIsHeld()) return true;
    QThread::msleep(5);
  }
  return false;
}

void LockHolder::release() {
  if (shell_.state() == QProcess::NotRunning) return;
  shell_.write(server_.isEmpty() ? "COMMIT;\n.quit\n" : "commit;\n\\q\n");
  shell_.closeWriteChannel();
  shell_.waitForFinished(10000);
}

// Whether a write lock can be had at this moment, asked without waiting.
bool LockHolder::lockIsHeld() const {
  if (!server_.isEmpty()) {
    PGconn* connection = PQconnectdb(server_.toUtf8().constData());
    const QByteArray sql =
        "select pg_try_advisory_xact_lock(" + QByteArray::number(data::server::kShopLockKey) + ")";
    PGresult* result = PQexec(connection, sql.constData());
    const bool held = PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1 &&
                      qstrcmp(PQgetvalue(result, 0, 0), "f") == 0;
    PQclear(result);
    PQfinish(connection);
    return held;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(QFile::encodeName(path_).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
      SQLITE_OK) {
    sqlite3_close_v2(db);
    return false;
  }
  const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close_v2(db);
  return (rc & 0xff) == SQLITE_BUSY;
}

}  // namespace reliability
