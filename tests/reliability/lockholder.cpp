/*
 * Runs a second program, the sqlite3 shell or psql, that begins a transaction and keeps it open,
 * so that a test meets a database locked by somebody else. Which one is decided by server_, read
 * from the shop's settings in the database's folder: empty means the file. hold() and holdItem()
 * feed the shell its statements, then poll over a separate connection until the lock shows;
 * release() ends the transaction through the same input.
 */
#include "tests/reliability/lockholder.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "data/shopsettings.h"

namespace reliability {

LockHolder::LockHolder(const QString& databasePath)
    : path_(databasePath),
      server_(data::ShopSettings::of(QFileInfo(databasePath).absolutePath()).serverUri()) {}

LockHolder::~LockHolder() {
  // Killing the shell in mid-transaction commits nothing: its save is undone.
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
  // With 250 the shell sleeps 0.250 s inside the transaction, then commits and quits. With 0 its
  // input stays open and the lock lasts until release().
  if (holdMs > 0)
    script += ".shell sleep " + QByteArray::number(holdMs / 1000.0, 'f', 3) + "\nCOMMIT;\n.quit\n";
  shell_.write(script);
  shell_.waitForBytesWritten(5000);
  return waitForTheLock();
}

// psql as another till, in the middle of a save that holds every item's row and the next
// serial number (an item it adds, which it takes back at the end), with its own expense row.
bool LockHolder::holdItem(const QString& serial) {
  return !server_.isEmpty() && holdOnServer(0, serial);
}

bool LockHolder::holdOnServer(int holdMs, const QString& onlyItem) {
  shell_.setProgram(QStringLiteral("psql"));
  shell_.setArguments({QStringLiteral("-X"), QStringLiteral("-q"), server_});
  shell_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  shell_.start();
  if (!shell_.waitForStarted(5000)) return false;
  if (!onlyItem.isEmpty()) {
    // The empty column list returns no values but still locks the row. The savepoint is needed
    // because release() rolls back to it on a server.
    shell_.write("begin;\nsavepoint held;\nselect from itemmaster where serial_no = '" +
                 onlyItem.toUtf8() + "' for update;\n");
    shell_.waitForBytesWritten(5000);
    return waitForTheLock();
  }
  // The savepoint comes after the expense row: rolling back to it takes away the added item, while
  // the commit keeps the expense. The serial is compared as a number, so after '9' and '10' comes
  // 11; as text, '9' would be the greatest.
  QByteArray script = QByteArrayLiteral("begin;\ninsert into expense (detail, amount) values ('") +
                      kOtherProgramsRow +
                      "', 1);\nsavepoint held;\nselect from itemmaster for update;\n"
                      "insert into itemmaster (serial_no, itemname) select (coalesce(max("
                      "serial_no::text::numeric), 0) + 1)::text, 'held by another till' from "
                      "itemmaster;\n";
  if (holdMs > 0)
    script += "select pg_sleep(" + QByteArray::number(holdMs / 1000.0, 'f', 3) +
              ");\nrollback to savepoint held;\ncommit;\n\\q\n";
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
  shell_.write(server_.isEmpty() ? "COMMIT;\n.quit\n"
                                 : "rollback to savepoint held;\ncommit;\n\\q\n");
  shell_.closeWriteChannel();
  shell_.waitForFinished(10000);
}

// Whether a write lock can be had at this moment, asked without waiting.
bool LockHolder::lockIsHeld() const {
  if (!server_.isEmpty()) {
    // The item the other till added is there once it holds the rows.
    PGconn* connection = PQconnectdb(server_.toUtf8().constData());
    // The select for update takes RowShareLock on the table and the insert RowExclusiveLock, so
    // either kind of hold shows here. A failed connection or query counts as not held, and
    // waitForTheLock() asks again.
    PGresult* result =
        PQexec(connection,
               "select count(*) from pg_locks l join pg_stat_activity a using "
               "(pid) where a.application_name = 'psql' and l.relation = "
               "'itemmaster'::regclass and l.mode in ('RowShareLock', 'RowExclusiveLock') and "
               "l.granted");
    const bool held = PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1 &&
                      qstrcmp(PQgetvalue(result, 0, 0), "0") != 0;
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
  // No busy timeout is set on this connection, so a held lock makes this fail at once; if it
  // succeeds, the rollback gives the lock straight back.
  const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close_v2(db);
  // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT, 517, also gives 5, which is
  // SQLITE_BUSY.
  return (rc & 0xff) == SQLITE_BUSY;
}

}  // namespace reliability
