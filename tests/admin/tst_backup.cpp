// Backups taken while the program works, restores that keep the old database and refuse what
// is not the program's, and the check of a database.

#include <sqlite3.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <memory>

#include "admin/datedbackups.h"
#include "data/database.h"
#include "data/engine/sqlite/sqlite_util.h"
#include "data/store/lines.h"
#include "data/upkeep/backup.h"
#include "data/upkeep/check.h"
#include "data/upkeep/setup.h"
#include "tests/admin/toolrun.h"
#include "tests/data/expect_error.h"
#include "tests/support/programfolder.h"

using data::EngineError;
using data::upkeep::Outcome;
namespace err = data::err;

using testsupport::runTool;
using testsupport::ToolRun;

namespace {

// The backup test asks for more than four steps; at eight pages a step that takes over 32 pages,
// so the table has to be this long.
constexpr int kSales = 3000;
constexpr int kPagesPerStep = 8;  // many steps, so that the program can work between them

// Adds all rows in one transaction, so an error on the way leaves none of them. The row's index is
// its quantity: row 2 gets qty 2 and a total of 75. The connection closes on return, so the caller
// finds no hold left by it.
void addSales(const QString& folder, int count, const QString& customer = "Asha") {
  data::Connection connection;
  connection.open(QStringLiteral("data source=") + folder + "/database.mdb");
  data::Transaction save(connection);
  for (int i = 0; i < count; ++i)
    connection.execute(
        "insert into sale (sDate, cname, caddress, itemgroup, itemname, itemSize, price, qty, "
        "totalamount) values ('2026-12-22', ?, 'Station Road\r\nPune', 'Paint', 'Enamel', 18, "
        "37.5, ?, ?)",
        {customer, double(i), 37.5 * i});
  save.commit();
}

// Rows of a table in a database file, read past the engine and without writing to it.
qint64 rowsIn(const QString& path, const QString& table = "sale") {
  // Stays at -1 when the file cannot be opened or has no such table, so a broken copy is never
  // taken for an empty table, which gives 0.
  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(path), &db, SQLITE_OPEN_READONLY, nullptr);
  // Collations belong to one SQLite connection, so each raw handle in these helpers has to
  // register them for itself.
  data::sqlite::registerFoldCollations(db);
  sqlite3_stmt* statement = nullptr;
  qint64 rows = -1;
  if (sqlite3_prepare_v2(db, ("select count(*) from " + table).toUtf8(), -1, &statement, nullptr) ==
          SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW)
    rows = sqlite3_column_int64(statement, 0);
  // The statement goes first: sqlite3_close refuses to close a connection that still has one.
  // Finalizing a null statement, after a failed prepare, does nothing.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

// Tells by its first row which shop a database file came from, as the restore tests give each shop
// a customer name of its own. The lowest rowid is the first sale added. The name is null when
// there is no row or the file cannot be read; the text is copied before the statement that owns it
// is finalized.
QString firstCustomer(const QString& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(path), &db, SQLITE_OPEN_READONLY, nullptr);
  data::sqlite::registerFoldCollations(db);
  sqlite3_stmt* statement = nullptr;
  QString name;
  if (sqlite3_prepare_v2(db, "select cname from sale order by rowid limit 1", -1, &statement,
                         nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW)
    name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return name;
}

// Runs one or more statements parted by semicolons and returns SQLite's code, stopping at the
// first that fails. A missing file is created, which is how the test of another program's database
// gets its file.
int rawExec(const QString& path, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(path), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                  nullptr);
  data::sqlite::registerFoldCollations(db);
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return rc;
}

// A file that is missing or cannot be opened reads as empty, so comparing before and after also
// works for a file that was never there.
QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole content. A failing QVERIFY marks the test as failed but returns from this
// helper alone; the caller's next lines still run.
void writeAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// Hidden entries are included because the working copies' names begin with a dot. The order by
// name lets callers compare with a fixed list.
QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A program's database with its rows in the file itself, whose pages are then overwritten in the
// middle: the header is whole, the tables are not.
void fillAndDamage(const QString& path) {
  // Leaves write-ahead logging, so that the rows below end up in the database file and not in a
  // journal beside it. Otherwise the file could be too short to damage in the middle.
  QCOMPARE(rawExec(path, "PRAGMA journal_mode=DELETE"), SQLITE_OK);
  sqlite3* db = nullptr;
  sqlite3_open(QFile::encodeName(path), &db);
  data::sqlite::registerFoldCollations(db);
  sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
  for (int i = 0; i < 2000; ++i)
    sqlite3_exec(db, "insert into sale (cname, caddress) values ('Asha', 'Station Road')", nullptr,
                 nullptr, nullptr);
  sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
  // The connection is closed before the file is written to directly, so that SQLite has finished
  // its own writes and cannot put good pages back over the damage.
  sqlite3_close(db);
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadWrite));
  // The damage covers bytes 49152 to 61439. A file of more than 81920 bytes holds all of that
  // inside it, so pages are overwritten and the file does not grow.
  QVERIFY(file.size() > 20 * 4096);
  file.seek(12 * 4096);
  file.write(QByteArray(3 * 4096, '\x5a'));
}

}  // namespace

// The slots share no members: each builds the folders it needs as locals, which are removed when
// it ends, so one can be run alone. Some call the upkeep functions in this process, where errors
// arrive as EngineError; others run the tool and look at its exit code and output. A slot whose
// name ends in _data supplies the rows for the slot of the same name without it.
class BackupTest : public QObject {
  Q_OBJECT

 private slots:
  // What the program may be doing while the backup runs: the copy is of one moment, whole.
  void backupWhileTheProgramWorks_data() {
    QTest::addColumn<QString>("program");
    // The last two rows end with 3001 sales in the program's database, while the copy is held to
    // 3000 in every row: a sale committed after the backup began must not show up in it.
    QTest::addColumn<qint64>("rowsAfter");  // in the program's database at the end
    QTest::newRow("a screen's connection open") << "idle" << qint64(kSales);
    QTest::newRow("a list halfway through its rows") << "reading" << qint64(kSales);
    QTest::newRow("a save not yet committed") << "saving" << qint64(kSales + 1);
    QTest::newRow("a sale saved between two steps") << "saves between" << qint64(kSales + 1);
  }
  void backupWhileTheProgramWorks() {
    QFETCH(QString, program);
    QFETCH(qint64, rowsAfter);
    testsupport::ProgramFolder folder;
    addSales(folder.path(), kSales);

    data::Connection screen;
    screen.open(data::screenConnectionText());
    data::Recordset sales;
    data::sales::openList(sales, screen);
    // Stops at the middle of the list, so its reading is still under way while the backup runs.
    if (program == "reading")
      for (int i = 0; i < kSales / 2; ++i) sales.moveNext();
    std::unique_ptr<data::Transaction> save;
    // The insert is made on the screen's own connection and stays uncommitted during the whole
    // backup; the commit comes only after the outcome has been checked.
    if (program == "saving") {
      save = std::make_unique<data::Transaction>(screen);
      screen.execute("insert into sale (cname) values ('not yet saved')");
    }

    QTemporaryDir backups;
    const QString dest = backups.filePath("shop.mdb");
    int steps = 0;
    const Outcome outcome =
        data::upkeep::backupDatabase(
            folder.path(), dest, false,
            [&](qint64 done, qint64 total) {
              // The second report falls between two steps of the copy, with pages already copied
              // and more to come. A second connection commits a sale there, as another screen
              // would. Returning true lets the backup go on.
              if (++steps == 2 && program == "saves between") {
                data::Connection other;
                other.open(data::screenConnectionText());
                testsupport::runAsSave(other,
                                       "insert into sale (cname) values ('saved meanwhile')");
              }
              return done <= total;
            },
            kPagesPerStep)
            .outcome;
    QCOMPARE(outcome, Outcome::Done);
    QVERIFY2(steps > 4, "the backup was not taken in steps");
    if (save) save->commit();
    // The list was open before the backup and must still give its rows after it.
    QCOMPARE(sales.field("cname").text(), QStringLiteral("Asha"));  // the screen went on
    sales.close();
    screen.close();

    QCOMPARE(rowsIn(dest), qint64(kSales));
    QCOMPARE(rowsIn(folder.databasePath()), rowsAfter);
    // The finished backup is one file: no journal and no working copy may be left beside it.
    QCOMPARE(entries(backups.path()), QStringList{"shop.mdb"});

    // The backup put into a new program folder is a database the program can work on.
    QTemporaryDir newFolder;
    // The new folder has no database to set aside, so the name of the kept file must be empty.
    const data::upkeep::RestoreResult restored =
        data::upkeep::restoreDatabase(newFolder.path(), dest);
    QCOMPARE(restored.outcome, Outcome::Done);
    QVERIFY(restored.keptFile.isEmpty());
    const data::upkeep::CheckReport report = data::upkeep::checkDatabase(newFolder.path());
    QVERIFY2(report.sound(), qPrintable((report.integrity + report.schema).join('\n')));
    QCOMPARE(rowsIn(newFolder.filePath("database.mdb")), qint64(kSales));
    QVERIFY(entries(newFolder.path()).contains("database.mdb"));
    QCOMPARE(entries(newFolder.path()).filter(".copy-"), QStringList());
    data::Connection reopened;
    // The path is spelled out because data::screenConnectionText() serves the first program
    // folder, not this one.
    reopened.open(QStringLiteral("data source=") + newFolder.filePath("database.mdb"));
    testsupport::runAsSave(reopened, "insert into sale (cname) values ('after the restore')");
  }

  void backupRefusals() {
    testsupport::ProgramFolder folder;
    QTemporaryDir backups;
    const QString dest = backups.filePath("shop.mdb");
    writeAll(dest, "an older backup");

    try {
      data::upkeep::backupDatabase(folder.path(), dest, false);
      QFAIL("an existing file was replaced");
    } catch (const EngineError& error) {
      QVERIFY2(error.text().contains("--force"), qPrintable(error.text()));
    }
    QCOMPARE(readAll(dest), QByteArray("an older backup"));

    QCOMPARE(data::upkeep::backupDatabase(folder.path(), dest, true).outcome, Outcome::Done);
    // Shows that the old text was really replaced by a database: rowsIn would give -1 for the
    // text, where an empty itemmaster gives 0.
    QCOMPARE(rowsIn(dest, "itemmaster"), 0);

    // Never over the database itself or its journal, even when told to replace.
    for (const QString& itself :
         {folder.databasePath(), folder.path() + "/DATABASE.MDB", folder.databasePath() + "-wal",
          folder.path() + "/./database.mdb"})
      EXPECT_ENGINE_ERROR(data::upkeep::backupDatabase(folder.path(), itself, true), err::Failed);
    // The destination here is a folder itself, which even permission to replace must not allow.
    EXPECT_ENGINE_ERROR(data::upkeep::backupDatabase(folder.path(), backups.path(), true),
                        err::Failed);
    // A destination folder that does not exist is reported as not found and is not created.
    EXPECT_ENGINE_ERROR(
        data::upkeep::backupDatabase(folder.path(), backups.filePath("no/shop.mdb"), true),
        err::FileNotFound);
    // The same error covers the other side: a program folder without a database to copy.
    QTemporaryDir empty;
    EXPECT_ENGINE_ERROR(
        data::upkeep::backupDatabase(empty.path(), backups.filePath("x.mdb"), false),
        err::FileNotFound);
    // After all the refusals only the one allowed backup is there: no x.mdb and no half-made copy.
    QCOMPARE(entries(backups.path()), QStringList{"shop.mdb"});
    QCOMPARE(data::upkeep::checkDatabase(folder.path()).sound(), true);
  }

  void aStoppedBackupLeavesNothing() {
    testsupport::ProgramFolder folder;
    addSales(folder.path(), kSales);
    QTemporaryDir backups;
    // The callback answers true, true, then false, so the backup is stopped at its third report.
    // The small step size makes sure that there is a third report before the copy is complete.
    int calls = 0;
    const Outcome outcome = data::upkeep::backupDatabase(
                                folder.path(), backups.filePath("shop.mdb"), false,
                                [&](qint64, qint64) { return ++calls < 3; }, kPagesPerStep)
                                .outcome;
    QCOMPARE(outcome, Outcome::Cancelled);
    QCOMPARE(entries(backups.path()), QStringList());
  }

  // A restore killed in the copy's first step leaves the copy with its first page not yet written
  // and SQLite's journal of the step beside it. Every command of the tool that comes next takes
  // them away, and leaves a copy another run is still writing and a like-named file of the
  // shop's own.
  void theNextCommandRemovesAKilledCopy_data() {
    // ELSEWHERE stands for a temporary folder that is known only when the test runs; it is filled
    // in just before the tool starts.
    QTest::addColumn<QStringList>("command");
    QTest::newRow("users") << QStringList{"users"};
    QTest::newRow("check") << QStringList{"check"};
    QTest::newRow("export") << QStringList{"export", "sale", "ELSEWHERE/sale.csv"};
    QTest::newRow("backup") << QStringList{"backup", "ELSEWHERE/copy.mdb"};
    QTest::newRow("restore") << QStringList{"restore", "ELSEWHERE/backup.mdb"};
  }
  void theNextCommandRemovesAKilledCopy() {
    QFETCH(QStringList, command);
    testsupport::ProgramFolder folder;
    QTemporaryDir elsewhere;
    // Gives the restore row a good file to work from. It has to come before the leftovers are
    // planted, since this run of the tool would already clear them away.
    QCOMPARE(
        runTool({"backup", elsewhere.filePath("backup.mdb"), "--folder", folder.path()}).exitCode,
        0);
    const QString killed = folder.path() + "/.database.mdb.copy-Kd83Lq";
    // Two pages of 4096 bytes: the first all zeros, the second 6 bytes and 4090 zeros.
    writeAll(killed,
             QByteArray(4096, '\0') + QByteArray("\x0d\0\0\0\0\x10", 6) + QByteArray(4090, '\0'));
    writeAll(killed + "-journal",
             QByteArray("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8) + QByteArray(1016, '\0'));
    // The shop's own file of a like name (no journal of a copy beside it), and a copy that a
    // backup running at the same time holds.
    writeAll(folder.path() + "/.database.mdb.copy-Notes2", QByteArray(4096, '\0'));
    const QString held = folder.path() + "/.database.mdb.copy-InUse2";
    writeAll(held, QByteArray());
    writeAll(held + "-journal", QByteArray("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8));
    // The lock lasts as long as this file stays open, so the holder must outlive the tool's run.
    // The tool is another process with its own open file and cannot get the lock; LOCK_NB makes
    // the attempt here fail at once instead of waiting.
    QFile holder(held);
    QVERIFY(holder.open(QIODevice::ReadOnly));
    QCOMPARE(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0);

    command.replaceInStrings("ELSEWHERE", elsewhere.path());
    const ToolRun run = runTool(command + QStringList{"--folder", folder.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // The killed copy and its journal are gone, and the three other files are still there. The
    // filter passes over what a command may rightly add, such as the database a restore keeps.
    QCOMPARE(entries(folder.path()).filter(".copy-"),
             QStringList({".database.mdb.copy-InUse2", ".database.mdb.copy-InUse2-journal",
                          ".database.mdb.copy-Notes2"}));
  }

  // Each refused file leaves the program's database and its folder as they were.
  void restoreRefusesWhatIsNotTheProgramsDatabase_data() {
    // The kind chooses how the test builds the file, the error is the number expected, and the
    // message is a part of the text that tells the user the cause.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("message");
    QTest::newRow("another program's database")
        << "foreign" << err::NotADatabase << "The table userlog is missing.";
    QTest::newRow("a column missing")
        << "no caddress" << err::NotADatabase << "The table sale has no column caddress.";
    QTest::newRow("a column of another kind")
        << "text qty" << err::NotADatabase << "The column purchase.price is made for text";
    QTest::newRow("damaged") << "damaged" << err::NotADatabase << "is damaged";
    QTest::newRow("not a database at all") << "text" << err::NotADatabase << "is damaged";
    QTest::newRow("missing") << "missing" << err::FileNotFound << "was not found";
  }
  void restoreRefusesWhatIsNotTheProgramsDatabase() {
    QFETCH(QString, kind);
    QFETCH(int, error);
    QFETCH(QString, message);
    testsupport::ProgramFolder folder;
    addSales(folder.path(), 5);
    QTemporaryDir elsewhere;
    const QString source = elsewhere.filePath("backup.mdb");
    if (kind == "foreign") {
      QCOMPARE(rawExec(source, "create table customers (name text)"), SQLITE_OK);
    } else if (kind == "no caddress" || kind == "text qty" || kind == "damaged") {
      // createDatabase names its file database.mdb, so the file is renamed to the backup's name
      // before it is spoiled.
      data::upkeep::createDatabase(elsewhere.path());
      QVERIFY(QFile::rename(elsewhere.filePath("database.mdb"), source));
      if (kind == "no caddress")
        QCOMPARE(rawExec(source, "alter table sale drop column caddress"), SQLITE_OK);
      // SQLite cannot change a column's type in place, so the column is dropped and added again as
      // TEXT. The name is still there, and only the check of its kind can refuse the file.
      if (kind == "text qty")
        QCOMPARE(rawExec(source,
                         "alter table purchase drop column price; "
                         "alter table purchase add column price TEXT"),
                 SQLITE_OK);
      if (kind == "damaged") fillAndDamage(source);
    } else if (kind == "text") {
      writeAll(source, QByteArray(8192, 'x'));
    }
    // Taken once the source is spoiled and addSales has closed its connection, so any later
    // difference comes from the restore. For the missing file both readings are empty.
    const QByteArray before = readAll(folder.databasePath());
    const QByteArray sourceBefore = readAll(source);

    try {
      data::upkeep::restoreDatabase(folder.path(), source);
      QFAIL("the file was restored");
    } catch (const EngineError& refusal) {
      QVERIFY2(refusal.number() == error && refusal.text().contains(message),
               qPrintable(refusal.message()));
    }
    QCOMPARE(readAll(folder.databasePath()), before);
    QCOMPARE(readAll(source), sourceBefore);  // the backup is only read
    // Exactly one entry means no kept old database, no working copy and no journal: the refusal
    // comes before anything in the folder is changed.
    QCOMPARE(entries(folder.path()), QStringList{"database.mdb"});
  }

  // The old database, with what its journal held, is kept; the restored one meets none of it.
  void restoreKeepsTheReplacedDatabase() {
    testsupport::ProgramFolder folder;
    addSales(folder.path(), 40, "Old shop");
    QTemporaryDir elsewhere;
    data::upkeep::createDatabase(elsewhere.path());
    addSales(elsewhere.path(), 7, "Backup");
    const QString source = elsewhere.filePath("database.mdb");

    // A program that ended without closing its database: its last sale is still in the journal.
    const pid_t child = fork();
    // A process of its own is needed because closing the last connection would move the journal's
    // content into the database. _exit ends the child without closing, and automatic checkpoints
    // are off, so the sale stays in the -wal file. The parent waits for the end, after which the
    // child holds no locks either.
    if (child == 0) {
      sqlite3* db = nullptr;
      sqlite3_open(QFile::encodeName(folder.databasePath()), &db);
      sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
      sqlite3_exec(db, "insert into sale (cname) values ('only in the journal')", nullptr, nullptr,
                   nullptr);
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Makes sure the journal really holds something; without it the count of 41 below would prove
    // nothing about the journal.
    QVERIFY(QFileInfo(folder.databasePath() + "-wal").size() > 0);

    const data::upkeep::RestoreResult restored =
        data::upkeep::restoreDatabase(folder.path(), source);
    QCOMPARE(restored.outcome, Outcome::Done);
    // The kept file has the date and time put into its name, for example
    // database.mdb.20261222-072233.bak.
    QVERIFY(QRegularExpression(R"(/database\.mdb\.\d{8}-\d{6}\.bak$)")
                .match(restored.keptFile)
                .hasMatch());
    QCOMPARE(rowsIn(folder.databasePath()), 7);
    QCOMPARE(firstCustomer(folder.databasePath()), QStringLiteral("Backup"));
    // The 40 sales of the old shop and the one that was only in the journal.
    QCOMPARE(rowsIn(restored.keptFile), 41);
    QCOMPARE(firstCustomer(restored.keptFile), QStringLiteral("Old shop"));
    // A journal left from the old database must not be applied to the restored one, so it has to
    // be gone or empty.
    QVERIFY(!QFileInfo(folder.databasePath() + "-wal").exists() ||
            QFileInfo(folder.databasePath() + "-wal").size() == 0);
    QCOMPARE(data::upkeep::checkDatabase(folder.path()).sound(), true);

    // The program opens the restored database and saves into it.
    addSales(folder.path(), 1, "After");
    QCOMPARE(rowsIn(folder.databasePath()), 8);
    QCOMPARE(rowsIn(source), 7);

    // A second restore within the same second keeps both old files.
    const data::upkeep::RestoreResult again = data::upkeep::restoreDatabase(folder.path(), source);
    // The name counts whole seconds, so a second restore this soon may meet the same time and
    // still needs another name. The second kept file has 8 rows, the 7 restored and the one saved
    // since; the first must keep its 41.
    QVERIFY(again.keptFile != restored.keptFile);
    QCOMPARE(rowsIn(again.keptFile), 8);
    QCOMPARE(rowsIn(restored.keptFile), 41);
  }

  // The very case for a restore: a database that can no longer be read at all.
  void restoreOverAnUnreadableDatabase() {
    testsupport::ProgramFolder folder(false);
    writeAll(folder.databasePath(), QByteArray(4096, '\x5a'));
    QTemporaryDir elsewhere;
    data::upkeep::createDatabase(elsewhere.path());
    addSales(elsewhere.path(), 3);
    const data::upkeep::RestoreResult restored =
        data::upkeep::restoreDatabase(folder.path(), elsewhere.filePath("database.mdb"));
    // Byte for byte the same, although the file is no database: setting it aside must not depend
    // on SQLite being able to open it.
    QCOMPARE(readAll(restored.keptFile), QByteArray(4096, '\x5a'));
    QCOMPARE(rowsIn(folder.databasePath()), 3);
  }

  void restoreIsRefusedWhileTheProgramHoldsTheDatabase() {
    testsupport::ProgramFolder folder;
    addSales(folder.path(), 5, "Live");
    QTemporaryDir elsewhere;
    data::upkeep::createDatabase(elsewhere.path());
    const QString source = elsewhere.filePath("database.mdb");

    // Held by pointer so that the connection can be closed in the middle of the test, when the
    // restore is to go through.
    auto screen = std::make_unique<data::Connection>();
    screen->open(data::screenConnectionText());
    data::Recordset sales;
    sales.openTable({"sale"}, *screen);
    // The tool sees the program's hold; also after the program has read the file by other
    // means, whose closing drops its locks on the file itself (POSIX locks belong to the
    // process): its hold on the shared-memory file still shows.
    ToolRun run = runTool({"restore", source, "--folder", folder.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("in use by the program"), qPrintable(run.err));
    readAll(folder.databasePath());
    run = runTool({"restore", source, "--folder", folder.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("in use by the program"), qPrintable(run.err));
    // And so does the tool's code run inside the program's own process.
    EXPECT_ENGINE_ERROR(data::upkeep::restoreDatabase(folder.path(), source), err::Busy);
    // None of the three refused restores may have set the database aside or left a copy.
    QCOMPARE(entries(folder.path()).filter(".bak"), QStringList());
    QCOMPARE(entries(folder.path()).filter(".copy-"), QStringList());
    sales.moveLast();
    testsupport::runAsSave(*screen, "insert into sale (cname) values ('still working')");
    // The 5 sales and the one just saved: the refused restores left the program's open connection
    // working on the same file.
    QCOMPARE(rowsIn(folder.databasePath()), 6);

    // Once the list and then the connection are closed, the same command succeeds. The 0 rows at
    // the end are those of the source, which was created without sales.
    sales.close();
    screen.reset();
    run = runTool({"restore", source, "--folder", folder.path()});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains("is kept as"), qPrintable(run.out));
    QCOMPARE(rowsIn(folder.databasePath()), 0);
  }

  void checkReports_data() {
    // The change is SQL to run on a new database, the word damage, or empty for none. A finding
    // does not by itself make a database unfit, so fit has a column of its own.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("findings");
    QTest::addColumn<bool>("fit");
    QTest::newRow("sound") << "" << QStringList() << true;
    QTest::newRow("a table missing")
        << "drop table expense" << QStringList{"The table expense is missing."} << false;
    QTest::newRow("a column missing")
        << "alter table purchase drop column dealername"
        << QStringList{"The table purchase has no column dealername."} << false;
    QTest::newRow("names in another case")
        << "alter table sale rename column cname to CNAME" << QStringList() << true;
    QTest::newRow("damaged") << "damage" << QStringList{"DAMAGED"} << false;
    // With this index in place the inserts of repeated serial numbers would fail, so both rows
    // that follow drop it first.
    const QString older = QStringLiteral("drop index itemmaster_serial_no; ");
    QTest::newRow("made before serial numbers were unique")
        << older + "insert into itemmaster (serial_no) values ('1'), ('2'), (null), (null)"
        << QStringList() << true;
    // Serial 7 occurs twice and 2 three times. The text 02 is another number than 2, and the two
    // nulls do not count as held twice. The numbers are reported, yet the database stays fit.
    QTest::newRow("serial numbers held twice")
        << older +
               "insert into itemmaster (serial_no) values ('1'), ('7'), ('2'), ('7'), ('2'), "
               "('2'), ('02'), (null), (null)"
        << QStringList{"SOME SERIAL NUMBERS ARE HELD BY MORE THAN ONE ITEM",
                       "  7 (2 items)\n  2 (3 items)\n"}
        << true;
  }
  void checkReports() {
    QFETCH(QString, change);
    QFETCH(QStringList, findings);
    QFETCH(bool, fit);
    testsupport::ProgramFolder folder;
    if (change == "damage") {
      fillAndDamage(folder.databasePath());
    } else if (!change.isEmpty()) {
      QCOMPARE(rawExec(folder.databasePath(), change.toUtf8()), SQLITE_OK);
    }
    const QByteArray before = readAll(folder.databasePath());
    const ToolRun run = runTool({"check", "--folder", folder.path()});
    QCOMPARE(run.exitCode, fit ? 0 : 1);
    QVERIFY2(run.out.contains(fit ? "The database is fit for the program." : "NOT fit"),
             qPrintable(run.out));
    for (const QString& finding : findings)
      QVERIFY2(run.out.contains(finding), qPrintable(run.out));
    // With no findings the report must not speak of serial numbers at all, which the row with two
    // null serial numbers would show.
    if (findings.isEmpty()) QVERIFY2(!run.out.contains("SERIAL"), qPrintable(run.out));
    QCOMPARE(readAll(folder.databasePath()), before);  // the check writes nothing
  }

  void theToolBacksUpAndRestores() {
    testsupport::ProgramFolder folder;
    addSales(folder.path(), 12);
    QTemporaryDir backups;
    const QString dest = backups.filePath("shop-backup.mdb");
    ToolRun run = runTool({"backup", dest, "--folder", folder.path()});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains("passed its check"), qPrintable(run.out));
    QVERIFY(!run.err.contains('\r'));  // no progress line where no terminal is
    run = runTool({"backup", dest, "--folder", folder.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.contains("--force"));
    run = runTool({"backup", dest, "--force", "--folder", folder.path()});
    QCOMPARE(run.exitCode, 0);
    run = runTool({"restore", "--force", dest, "--folder", folder.path()});
    // Exit code 2 means the command was given wrongly; 1 means that it was understood and failed.
    QCOMPARE(run.exitCode, 2);  // restore takes no --force

    QTemporaryDir newShop;
    run = runTool({"restore", dest, "--folder", newShop.path()});
    QCOMPARE(run.exitCode, 0);
    // A folder without a database has nothing to set aside, so the tool must not say that it kept
    // a file.
    QVERIFY(!run.out.contains("kept"));
    run = runTool({"check", "--folder", newShop.path()});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(rowsIn(newShop.filePath("database.mdb")), 12);
    run = runTool({"check", "--folder", newShop.path() + "/nowhere"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.contains("nowhere"));
  }

  void datedBackupNames() {
    // The offset is 19800 seconds, or 5 hours 30 minutes, so 07:22:33 becomes 01:52:33 in the
    // name, which is in UTC. A number of 2 adds -2 before the ending.
    const QDateTime moment(QDate(2026, 12, 22), QTime(7, 22, 33), QTimeZone(5 * 3600 + 1800));
    QCOMPARE(admin::datedBackupName(moment), "database-20261222-015233Z.mdb");
    QCOMPARE(admin::datedBackupName(moment, 2), "database-20261222-015233Z-2.mdb");
  }

  // Only the dated backups of the folder are counted and removed, the oldest first; the new one
  // stays even when an older name looks newer (a clock set back); links, folders and other
  // files are left as they are.
  void datedBackupsKeepTheNewest() {
    testsupport::ProgramFolder folder;
    addSales(folder.path(), 7);
    QTemporaryDir into;
    QTemporaryDir outside;
    const QString elsewhere = outside.filePath("database-19990101-000000Z.mdb");
    writeAll(elsewhere, "not ours");
    // The link and the folder below have proper backup names older than all the others, so they
    // would be the first to go if they were counted.
    QVERIFY(QFile::link(elsewhere, into.filePath("database-19990101-000000Z.mdb")));
    QVERIFY(QDir(into.path()).mkdir("database-19990102-000000Z.mdb"));
    // Each of the last three misses the pattern by one thing: an ending added, a capital letter,
    // the Z left out.
    const QStringList others = {"notes.txt", "database-20000101-000000Z.mdb.txt",
                                "Database-20000101-000000Z.mdb", "database-20000101-000000.mdb"};
    for (const QString& name : others) writeAll(into.filePath(name), "keep me");
    // Listed from the oldest on. The plain name counts as older than its -2, although in plain
    // text order the hyphen would put -2 first.
    const QStringList old = {"database-20000101-000000Z.mdb", "database-20000101-000000Z-2.mdb",
                             "database-20100101-000000Z.mdb", "database-29991231-235959Z.mdb"};
    for (const QString& name : old) writeAll(into.filePath(name), "an old backup");

    // Four old backups and the new one make five; keeping 3 removes the first two of the list. The
    // name from 2999 stays as one of the three and must not push out the new backup.
    admin::DatedBackupResult result = admin::backupInto(folder.path(), into.path(), 3);
    QCOMPARE(result.outcome, Outcome::Done);
    QCOMPARE(rowsIn(result.made), 7);
    QCOMPARE(QFileInfo(result.made).dir().canonicalPath(), QDir(into.path()).canonicalPath());
    QCOMPARE(result.removed, QStringList({into.filePath(old[0]), into.filePath(old[1])}));
    QStringList expected = others;
    expected << "database-19990101-000000Z.mdb"
             << "database-19990102-000000Z.mdb" << old[2] << old[3]
             << QFileInfo(result.made).fileName();
    // entries() is sorted by name, so the expected list has to be as well.
    expected.sort();
    QCOMPARE(entries(into.path()), expected);
    // The file behind the link is still whole, so the link was not followed.
    QCOMPARE(readAll(elsewhere), QByteArray("not ours"));

    // Two backups in one second get names of their own; keep 1 leaves the last one only.
    const admin::DatedBackupResult second = admin::backupInto(folder.path(), into.path(), 0);
    // The backup made just before is still there when this call starts, as this call is the one
    // that reports removing it.
    result = admin::backupInto(folder.path(), into.path(), 1);
    QVERIFY(second.made != result.made);
    QVERIFY(result.removed.contains(second.made) && !QFileInfo::exists(second.made));
    QCOMPARE(rowsIn(result.made), 7);
  }

  void theToolKeepsDatedBackups() {
    testsupport::ProgramFolder folder;
    addSales(folder.path(), 3);
    QTemporaryDir into;
    writeAll(into.filePath("database-20000101-000000Z.mdb"), "an old backup");
    writeAll(into.filePath("database-20000102-000000Z.mdb"), "an old backup");
    // Two old backups and a new one make three, so keeping 2 removes only the one of the first of
    // January.
    ToolRun run =
        runTool({"backup", "--into", into.path(), "--keep", "2", "--folder", folder.path()});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains("passed its check") &&
                 run.out.contains("Removed the old backup " +
                                  into.filePath("database-20000101-000000Z.mdb")),
             qPrintable(run.out));
    QCOMPARE(entries(into.path()).size(), 2);

    const QStringList before = entries(into.path());
    // Each of these uses the options wrongly and must end with 2, before any backup is made or
    // removed.
    for (const QStringList& wrong :
         {QStringList{"--keep", "0"}, QStringList{"--keep", "two"}, QStringList{"--keep", "2"},
          QStringList{"--into"}, QStringList{"copy.mdb", "--into", into.path()},
          QStringList{"--force", "--into", into.path()}}) {
      run = runTool(QStringList{"backup"} + wrong + QStringList{"--folder", folder.path()});
      QVERIFY2(run.exitCode == 2, qPrintable(wrong.join(' ') + ": " + run.err));
    }
    // The options are right here but the folder does not exist, so this is a failure with exit
    // code 1.
    run = runTool({"backup", "--into", into.path() + "/nowhere", "--folder", folder.path()});
    QCOMPARE(run.exitCode, 1);
    QTemporaryDir noShop;
    // Two backups are there and one is to be kept, so removing before the new backup has succeeded
    // would show in the comparison below.
    run = runTool({"backup", "--into", into.path(), "--keep", "1", "--folder", noShop.path()});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(entries(into.path()), before);  // a failed backup removes no old one
  }
};

// Runs without a graphical application object, so the tests need no display.
QTEST_GUILESS_MAIN(BackupTest)
#include "tst_backup.moc"
