// The set-up tool never replaces, splits or folds the shop's database by mistake: what it writes
// is never the database or its journals, one folder holds one database, check and restore take
// only the program's own schema, a stray journal stays where it lies, the files it makes are the
// shop user's alone, its work files do not pile up, check tells damage from other trouble, and
// import-items and the users' passwords take only what the program can work with.

#include <sqlite3.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "data/database.h"
#include "data/engine/sqlite/sqlite_util.h"
#include "data/upkeep/check.h"
#include "data/upkeep/setup.h"
#include "tests/admin/toolrun.h"
#include "tests/support/programfolder.h"

using testsupport::runTool;
using testsupport::ToolRun;

namespace {

using testsupport::kNobody;

int rawExec(const QString& path, const QByteArray& sql) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(path), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                  nullptr);
  data::sqlite::registerFoldCollations(db);
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &message);
  if (rc != SQLITE_OK) qWarning("%s", message);
  sqlite3_free(message);
  sqlite3_close(db);
  return rc;
}

int salesIn(const QString& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(path), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* count = nullptr;
  sqlite3_prepare_v2(db, "select count(*) from sale", -1, &count, nullptr);
  const int sales = count && sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
  sqlite3_finalize(count);
  sqlite3_close(db);
  return sales;
}

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

QStringList entries(const QString& folder) {
  return QDir(folder).entryList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Every file of a folder with its bytes: what "left as it was" means.
QMap<QString, QByteArray> snapshot(const QString& folder) {
  QMap<QString, QByteArray> files;
  for (const QString& name : entries(folder)) files[name] = readAll(QDir(folder).filePath(name));
  return files;
}

// A shop with a few sales, everything in the file itself.
void addSales(const QString& folder, int count) {
  const QString path = QDir(folder).filePath("database.mdb");
  QCOMPARE(rawExec(path, QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 "
                                        "from n where i < %1) insert into sale (sDate, cname, "
                                        "qty) select '2026-12-22', 'Asha ' || i, i from n; "
                                        "PRAGMA wal_checkpoint(TRUNCATE)")
                             .arg(count)
                             .toUtf8()),
           SQLITE_OK);
}

// The journal of another database, with pages not yet folded into it.
QByteArray anotherDatabasesJournal() {
  QTemporaryDir other;
  const QString path = other.filePath("notes.db");
  sqlite3* db = nullptr;
  sqlite3_open(QFile::encodeName(path), &db);
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; create table notes (line "
               "text); insert into notes values ('not the shop''s');",
               nullptr, nullptr, nullptr);
  const QByteArray journal = readAll(path + "-wal");
  sqlite3_close(db);
  return journal;
}

struct FileMode {
  uid_t owner;
  gid_t group;
  mode_t mode;
};
FileMode modeOf(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path), &info) != 0) return {uid_t(-1), gid_t(-1), 0};
  return {info.st_uid, info.st_gid, info.st_mode & 07777};
}

}  // namespace

class SafetyTest : public QObject {
  Q_OBJECT

 private slots:
  // 1. What the tool writes is never the database, its journals or a link to one of them.
  void writingOverTheDatabaseIsRefused_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("target");  // in the program's folder, or "link" from elsewhere
    for (const char* command : {"export", "backup"}) {
      const QByteArray c(command);
      QTest::newRow(c + ", the database") << command << "database.mdb";
      QTest::newRow(c + ", the database in another case") << command << "DATABASE.mdb";
      QTest::newRow(c + ", its journal") << command << "database.mdb-wal";
      QTest::newRow(c + ", its old journal in another case") << command << "Database.MDB-journal";
      QTest::newRow(c + ", its shared-memory file") << command << "database.mdb-shm";
      QTest::newRow(c + ", a link to it") << command << "link";
      QTest::newRow(c + ", a link to a link to its journal") << command << "link to link";
      // The kernel follows the link first, then "..": back in the program's folder.
      QTest::newRow(c + ", a link to a folder inside, then ..") << command << "link/..";
      QTest::newRow(c + ", the journal through a relative link, then ..")
          << command << "relative link/..";
    }
  }
  void writingOverTheDatabaseIsRefused() {
    QFETCH(QString, command);
    QFETCH(QString, target);
    testsupport::ProgramFolder folder;
    addSales(folder.path(), 20);
    QTemporaryDir elsewhere;
    QString dest = QDir(folder.path()).filePath(target);
    if (target == "link") {
      dest = elsewhere.filePath("sales.csv");
      QVERIFY(QFile::link(folder.databasePath(), dest));
    } else if (target == "link to link") {
      dest = elsewhere.filePath("sales.csv");
      QVERIFY(QFile::link(folder.databasePath() + "-wal", elsewhere.filePath("journal")));
      QVERIFY(QFile::link(elsewhere.filePath("journal"), dest));
    } else if (target.endsWith("link/..")) {
      QVERIFY(QDir(folder.path()).mkdir("sub"));
      if (target.startsWith("relative")) {
        QVERIFY(QFile::link(QDir(elsewhere.path()).relativeFilePath(folder.path() + "/sub"),
                            elsewhere.filePath("inside")));
        dest = elsewhere.filePath("inside/../Database.mdb-wal");
      } else {
        QVERIFY(QFile::link(folder.path() + "/sub", elsewhere.filePath("inside")));
        dest = elsewhere.filePath("inside/../database.mdb");
      }
    }
    const auto before = snapshot(folder.path());
    const auto elsewhereBefore = snapshot(elsewhere.path());

    const ToolRun run =
        command == "export"
            ? runTool({"export", "sale", dest, "--force", "--folder", folder.path()})
            : runTool({"backup", dest, "--force", "--folder", folder.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("is the shop's database") && run.err.contains("Name another file"),
             qPrintable(run.err));
    QCOMPARE(snapshot(folder.path()), before);
    QCOMPARE(snapshot(elsewhere.path()), elsewhereBefore);
  }

  // The program's folder holding a link to the database elsewhere (as a package installs it):
  // the tool works through the link, never writes the real file or its journals, and a second
  // database file where the link leads stops it as one in the program's folder would.
  void aDatabaseLinkedFromElsewhereWorks() {
    QTemporaryDir real, program;
    QVERIFY(QFile::link(real.filePath("database.mdb"), program.filePath("database.mdb")));
    ToolRun run = runTool({"init", program.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    addSales(real.path(), 5);
    run = runTool({"check", "--folder", program.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    run = runTool({"backup", program.filePath("copy.mdb"), "--folder", program.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const auto before = snapshot(real.path());
    for (const QString& target :
         {program.filePath("database.mdb"), real.filePath("database.mdb"),
          real.filePath("database.mdb-wal"), real.filePath("DATABASE.mdb-shm")}) {
      run = runTool({"export", "sale", target, "--force", "--folder", program.path()});
      QCOMPARE(run.exitCode, 1);
      QVERIFY2(run.err.contains("is the shop's database"), qPrintable(run.err));
    }
    QCOMPARE(snapshot(real.path()), before);
    run = runTool({"restore", program.filePath("copy.mdb"), "--folder", program.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY(QFileInfo(program.filePath("database.mdb")).isSymLink());

    QVERIFY(QFile::copy(real.filePath("database.mdb"), real.filePath("Database.mdb")));
    const auto twoThere = snapshot(real.path());
    run = runTool({"users", "--folder", program.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("more than one database file: Database.mdb, database.mdb"),
             qPrintable(run.err));
    QCOMPARE(snapshot(real.path()), twoThere);
  }

  // 2. One folder, one database: a second file of the name in another case stops every command.
  void twoDatabaseFilesStopEveryCommand_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("check") << QStringList{"check"} << QByteArray();
    QTest::newRow("users") << QStringList{"users"} << QByteArray();
    QTest::newRow("adduser") << QStringList{"adduser", "Ravi"} << QByteArray("door-7\n");
    QTest::newRow("backup") << QStringList{"backup", "BACKUP"} << QByteArray();
    QTest::newRow("restore") << QStringList{"restore", "BACKUP"} << QByteArray();
    QTest::newRow("export") << QStringList{"export", "sale", "EXPORT"} << QByteArray();
    QTest::newRow("import-items") << QStringList{"import-items", "ITEMS"} << QByteArray();
    QTest::newRow("init") << QStringList{"init"} << QByteArray();
  }
  void twoDatabaseFilesStopEveryCommand() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    testsupport::ProgramFolder folder;
    addSales(folder.path(), 3);
    QVERIFY(QFile::copy(folder.databasePath(), folder.path() + "/Database.mdb"));
    QTemporaryDir elsewhere;
    data::upkeep::createDatabase(elsewhere.path());
    writeAll(elsewhere.filePath("items.csv"), "itemname,groupname,qty\r\nBrush,Tools,1\r\n");
    for (QString& argument : arguments) {
      if (argument == "BACKUP") argument = elsewhere.filePath("database.mdb");
      if (argument == "EXPORT") argument = elsewhere.filePath("sale.csv");
      if (argument == "ITEMS") argument = elsewhere.filePath("items.csv");
    }
    const auto before = snapshot(folder.path());
    const auto elsewhereBefore = snapshot(elsewhere.path());

    const ToolRun run = runTool(arguments + QStringList{"--folder", folder.path()}, input);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2((run.err.contains("more than one database file: Database.mdb, database.mdb") &&
              run.err.contains("move the others out")) ||
                 (arguments.first() == "init" && run.err.contains("already holds")),
             qPrintable(run.err));
    QCOMPARE(snapshot(folder.path()), before);
    QCOMPARE(snapshot(elsewhere.path()), elsewhereBefore);
  }

  // 3. Only the program's own schema is fit: nothing that runs code or redirects rows. One rule
  // for check, backup and restore: what check calls unfit, backup says would not restore and
  // restore refuses; what is harmless (an index that only speeds up reading) all three take and
  // name.
  void onlyTheProgramsSchemaIsFit_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("finding");  // empty: fit
    QTest::addColumn<QString>("note");     // what is told as harmless
    QTest::newRow("as made") << ""
                             << ""
                             << "";
    QTest::newRow("a unique index on the serial numbers")
        << "drop index itemmaster_serial_no; create unique index itemmaster_serial_no on "
           "itemmaster (serial_no)"
        << ""
        << "";
    QTest::newRow("an index of the tool's missing") << "drop index itemmaster_serial_no"
                                                    << ""
                                                    << "";
    QTest::newRow("a trigger that empties the item master")
        << "create trigger wipe after insert on sale begin delete from itemmaster; end"
        << "a trigger wipe on the table sale"
        << "";
    QTest::newRow("a column that hides the row key")
        << "alter table itemmaster add column rowid text"
        << "The file holds a column itemmaster.rowid, which hides the row key."
        << "";
    QTest::newRow("a WITHOUT ROWID table")
        << "drop table expense; create table expense (edate DATE, detail TEXT, amount REAL, "
           "primary key (edate, detail)) without rowid"
        << "The file holds a table expense made WITHOUT ROWID"
        << "";
    QTest::newRow("a view") << "create view cheap as select * from itemmaster where qty < 5"
                            << "a view cheap"
                            << "";
    QTest::newRow("a generated column")
        << "alter table sale add column doubled REAL generated always as (qty * 2) virtual"
        << "The file holds a generated column sale.doubled"
        << "";
    QTest::newRow("an index of someone else's")
        << "create index sale_by_name on sale (cname)"
        << ""
        << "The index sale_by_name on the table sale is not one the set-up tool makes; it only "
           "speeds up reading, is harmless and was left as it is.";
    QTest::newRow("an index of the tool's name on other columns")
        << "drop index sale_sDate; create index sale_sDate on sale (cname)"
        << ""
        << "The index sale_sDate on the table sale is not one the set-up tool makes; it only "
           "speeds up reading";
    QTest::newRow("a unique index of someone else's")
        << "create unique index one_sale_a_customer on sale (cname)"
        << "The index one_sale_a_customer on the table sale is not one the set-up tool makes, and "
           "it "
           "keeps its values unique: a save that repeats one would be refused."
        << "";
    QTest::newRow("a table of someone else's") << "create table notes (line text)"
                                               << "The table notes is not one of the program's."
                                               << "";
  }
  void onlyTheProgramsSchemaIsFit() {
    QFETCH(QString, change);
    QFETCH(QString, finding);
    QFETCH(QString, note);
    const bool fit = finding.isEmpty();
    QTemporaryDir elsewhere, backups;
    data::upkeep::createDatabase(elsewhere.path());
    addSales(elsewhere.path(), 3);
    const QString shop = elsewhere.filePath("database.mdb");
    if (!change.isEmpty()) QCOMPARE(rawExec(shop, change.toUtf8()), SQLITE_OK);
    const QByteArray shopBefore = readAll(shop);

    ToolRun run = runTool({"check", "--folder", elsewhere.path()});
    QCOMPARE(run.exitCode, fit ? 0 : 1);
    QVERIFY2(
        run.out.contains(finding) && (fit || run.out.contains("NOT fit")) && run.out.contains(note),
        qPrintable(run.out));

    // The backup is the shop's data as it is, and says whether it would restore.
    const QString backup = backups.filePath("shop.mdb");
    run = runTool({"backup", backup, "--folder", elsewhere.path()});
    QCOMPARE(run.exitCode, fit ? 0 : 1);
    if (fit)
      QVERIFY2(run.out.contains("the copy passed its check") && run.out.contains(note),
               qPrintable(run.out));
    else
      QVERIFY2(run.err.contains("but the copy would not restore: ") && run.err.contains(finding),
               qPrintable(run.err));
    QVERIFY(QFile::exists(backup));
    QCOMPARE(readAll(shop), shopBefore);

    testsupport::ProgramFolder folder;
    const auto before = snapshot(folder.path());
    run = runTool({"restore", backup, "--folder", folder.path()});
    QCOMPARE(run.exitCode, fit ? 0 : 1);
    if (fit) {
      QVERIFY2(run.out.contains(note), qPrintable(run.out));
      QCOMPARE(folder.count("sale"), qint64(3));
    } else {
      QVERIFY2(run.err.contains(finding) && run.err.contains("Nothing was restored"),
               qPrintable(run.err));
      QCOMPARE(snapshot(folder.path()), before);
    }
  }

  // What stands at the database's name but is no file (a named pipe, a folder, a device) is
  // named and refused at once by every command, and left where it is: a pipe is never opened,
  // so no command waits on it.
  void aDatabaseThatIsNoFileIsRefusedAtOnce_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("command");
    for (const char* kind : {"a named pipe (FIFO)", "a folder", "a device"})
      for (const char* command : {"check", "restore", "backup", "users"})
        QTest::newRow(QByteArray(kind) + ", " + command) << kind << command;
  }
  void aDatabaseThatIsNoFileIsRefusedAtOnce() {
    QFETCH(QString, kind);
    QFETCH(QString, command);
    QTemporaryDir shop, elsewhere;
    const QString database = shop.filePath("database.mdb");
    if (kind == "a folder")
      QVERIFY(QDir(shop.path()).mkdir("database.mdb"));
    else if (kind == "a device")
      QVERIFY(QFile::link("/dev/null", database));
    else
      QCOMPARE(::mkfifo(QFile::encodeName(database), 0600), 0);
    data::upkeep::createDatabase(elsewhere.path());
    QStringList arguments{command};
    if (command == "restore") arguments << elsewhere.filePath("database.mdb");
    if (command == "backup") arguments << elsewhere.filePath("copy.mdb");

    const ToolRun run = runTool(arguments + QStringList{"--folder", shop.path()});
    QCOMPARE(run.exitCode, 1);  // -1: the tool was still waiting when the test gave up on it
    QVERIFY2(run.err.contains(" is " + kind + ", not a file;"), qPrintable(run.err));
    QVERIFY2(!run.err.contains("not found"), qPrintable(run.err));
    QCOMPARE(entries(shop.path()), QStringList{"database.mdb"});
    QCOMPARE(entries(elsewhere.path()), QStringList{"database.mdb"});
  }

  // The engine's Update changes the row shown, even where a column takes the row key's name.
  void updateChangesOneRowWhateverTheColumnsAreNamed() {
    testsupport::ProgramFolder folder;
    folder.exec("alter table itemmaster add column rowid text");
    for (const char* serial : {"1", "2", "3"})
      folder.exec(
          "insert into itemmaster (serial_no, itemname, groupname, qty, rowid) values "
          "(?, 'Brush', 'Tools', 5, 2)",
          {QString::fromLatin1(serial)});
    data::Connection connection;
    connection.open(data::screenConnectionText());
    data::Recordset rows;
    rows.openTable({"itemmaster"}, connection);
    rows.moveNext();
    data::Transaction save(connection);
    rows.setField("itemname", QStringLiteral("Roller"));
    rows.update();
    save.commit();
    rows.close();
    connection.close();
    QCOMPARE(folder
                 .scalar("select group_concat(itemname, ',') from (select itemname from itemmaster "
                         "order by serial_no)")
                 .text(),
             QStringLiteral("Brush,Roller,Brush"));
  }

  // 4. Another database's journal beside a sound database.mdb is named, never folded in.
  void aStrayJournalStaysWhereItLies_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("check") << "check";
    QTest::newRow("backup") << "backup";
    QTest::newRow("restore") << "restore";
    QTest::newRow("export") << "export";
    QTest::newRow("users") << "users";
  }
  void aStrayJournalStaysWhereItLies() {
    QFETCH(QString, command);
    testsupport::ProgramFolder folder;
    addSales(folder.path(), 10);
    QTemporaryDir elsewhere;
    data::upkeep::createDatabase(elsewhere.path());
    const QString journal = folder.databasePath() + "-wal";
    writeAll(journal, anotherDatabasesJournal());
    const auto before = snapshot(folder.path());

    QStringList arguments{command};
    if (command == "backup") arguments << elsewhere.filePath("copy.mdb");
    if (command == "restore") arguments << elsewhere.filePath("database.mdb");
    if (command == "export") arguments << "sale" << elsewhere.filePath("sale.csv");
    const ToolRun run = runTool(arguments + QStringList{"--folder", folder.path()});
    QCOMPARE(run.exitCode, 1);
    const QString said = run.out + run.err;
    QVERIFY2(said.contains("The journal " + journal) && said.contains("does not belong to it") &&
                 said.contains("Move " + journal + " out of the folder"),
             qPrintable(said));
    QVERIFY2(!said.contains("DAMAGED"), qPrintable(said));
    QCOMPARE(snapshot(folder.path()), before);  // no shared-memory file made beside them either
    QVERIFY(!QFile::exists(elsewhere.filePath("copy.mdb")));
    QVERIFY(!QFile::exists(elsewhere.filePath("sale.csv")));

    // Moved away as told: the shop's own sales are all there.
    QVERIFY(QFile::remove(journal));
    QCOMPARE(runTool({"check", "--folder", folder.path()}).exitCode, 0);
    QCOMPARE(folder.count("sale"), qint64(10));
  }

  // 5. and the modes: what the tool makes is the folder owner's, 0600, or 0660 in a folder its
  // group shares; root never leaves a file of its own in the shop user's folder.
  void madeFilesBelongToTheFoldersOwner_data() {
    QTest::addColumn<bool>("asRoot");  // the folder is nobody's, the tool runs as root
    QTest::addColumn<bool>("shared");  // the folder is 2770
    QTest::newRow("own folder") << false << false;
    QTest::newRow("own folder shared with the group") << false << true;
    QTest::newRow("root in the shop user's folder") << true << false;
    QTest::newRow("root in the shop user's shared folder") << true << true;
  }
  void madeFilesBelongToTheFoldersOwner() {
    QFETCH(bool, asRoot);
    QFETCH(bool, shared);
    if (asRoot && ::geteuid() != 0) QSKIP("needs root");
    QTemporaryDir shop, backups;
    const QByteArray folder = QFile::encodeName(shop.path());
    const uid_t owner = asRoot ? kNobody : ::geteuid();
    const gid_t group = asRoot ? kNobody : ::getegid();
    QCOMPARE(::chown(folder, owner, group), 0);
    QCOMPARE(::chmod(folder, shared ? 02770 : 0700), 0);
    QCOMPARE(::chown(QFile::encodeName(backups.path()), owner, group), 0);
    const mode_t expected = shared ? 0660 : 0600;
    auto isTheOwners = [&](const QString& path) {
      const FileMode found = modeOf(path);
      if (found.owner == owner && found.group == group && found.mode == expected) return true;
      qWarning("%s: owner %u group %u mode %o", qPrintable(path), found.owner, found.group,
               found.mode);
      return false;
    };

    ToolRun run = runTool({"init", shop.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY(isTheOwners(shop.filePath("database.mdb")));
    run = runTool({"adduser", "Asha", "--folder", shop.path()}, "kitchen-door-7\n");
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    run = runTool({"export", "userlog", shop.filePath("users.csv"), "--folder", shop.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY(isTheOwners(shop.filePath("users.csv")));
    run = runTool({"backup", shop.filePath("copy.mdb"), "--folder", shop.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY(isTheOwners(shop.filePath("copy.mdb")));
    run = runTool({"restore", shop.filePath("copy.mdb"), "--folder", shop.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY(isTheOwners(shop.filePath("database.mdb")));
    const QStringList kept = QDir(shop.path()).entryList({"database.mdb.*.bak"});
    QCOMPARE(kept.size(), 1);
    QVERIFY(isTheOwners(shop.filePath(kept.first())));
    for (const QString& name : entries(shop.path())) QVERIFY(isTheOwners(shop.filePath(name)));
    QCOMPARE(runTool({"users", "--folder", shop.path()}).out, QStringLiteral("Asha\n"));
  }

  // 6. Work files of a run that was killed are removed by the next run; one in use stays.
  void workFilesOfAKilledRunAreRemoved() {
    testsupport::ProgramFolder folder;
    addSales(folder.path(), 20);
    QTemporaryDir elsewhere;
    const QString backup = elsewhere.filePath("backup.mdb");
    QCOMPARE(runTool({"backup", backup, "--folder", folder.path()}).exitCode, 0);
    // What a kill leaves: full copies on their way, one with its journal.
    const QString leftOver = folder.path() + "/.database.mdb.copy-Ab12Cd";
    QVERIFY(QFile::copy(folder.databasePath(), leftOver));
    writeAll(leftOver + "-journal", "x");
    QVERIFY(QFile::copy(backup, elsewhere.filePath(".backup2.mdb.copy-Zz9Yy8")));
    // A copy another run is making right now.
    const QString inUse = folder.path() + "/.database.mdb.copy-InUse1";
    QVERIFY(QFile::copy(folder.databasePath(), inUse));
    QFile held(inUse);
    QVERIFY(held.open(QIODevice::ReadOnly));
    QCOMPARE(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);
    // Not the tool's, though near or at its names.
    writeAll(folder.path() + "/.database.mdb.copy-notmine", "keep");
    writeAll(folder.path() + "/.database.mdb.copy-Notes1", "the shop's own notes");

    // A backup removes what a killed restore left beside the database, and its own kind.
    ToolRun run = runTool({"backup", elsewhere.filePath("backup2.mdb"), "--folder", folder.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(entries(elsewhere.path()), QStringList({"backup.mdb", "backup2.mdb"}));
    const QStringList left = entries(folder.path()).filter(".copy-");
    QCOMPARE(left, QStringList({".database.mdb.copy-InUse1", ".database.mdb.copy-Notes1",
                                ".database.mdb.copy-notmine"}));
    run = runTool({"restore", backup, "--folder", folder.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(entries(folder.path()).filter(".copy-"), left);
  }

  // A restore killed at each step it shows in the folder leaves the old database or the new one,
  // never an empty kept file; the next restore cleans up after it.
  void aKilledRestoreLeavesNoEmptyKeptFile_data() {
    QTest::addColumn<QString>("step");  // what the restore has made when it is killed
    QTest::newRow("a copy on its way") << ".copy-";
    QTest::newRow("the kept file") << ".bak";
    QTest::newRow("the new database in place") << "replaced";
  }
  void aKilledRestoreLeavesNoEmptyKeptFile() {
    QFETCH(QString, step);
    testsupport::ProgramFolder folder;
    addSales(folder.path(), 60000);
    QTemporaryDir elsewhere;
    const QString backup = elsewhere.filePath("backup.mdb");
    QCOMPARE(runTool({"backup", backup, "--folder", folder.path()}).exitCode, 0);
    const auto inode = [&] {
      struct stat info {};
      ::stat(QFile::encodeName(folder.databasePath()), &info);
      return info.st_ino;
    };
    const auto oldFile = inode();
    const auto stepSeen = [&] {
      if (step == "replaced") return inode() != oldFile;
      return !entries(folder.path()).filter(step).isEmpty();
    };

    QProcess restore;
    restore.start(QStringLiteral(TARVELLO_ADMIN), {"restore", backup, "--folder", folder.path()});
    QVERIFY(restore.waitForStarted());
    while (restore.state() == QProcess::Running && !stepSeen()) {
    }
    ::kill(pid_t(restore.processId()), SIGKILL);
    restore.waitForFinished();
    for (const QString& name : QDir(folder.path()).entryList({"*.bak"}))
      QVERIFY2(QFileInfo(folder.path() + "/" + name).size() > 0, qPrintable(name));
    QCOMPARE(folder.count("sale"), qint64(60000));

    QCOMPARE(runTool({"restore", backup, "--folder", folder.path()}).exitCode, 0);
    QCOMPARE(entries(folder.path()).filter(".copy-"), QStringList());
    for (const QString& name : QDir(folder.path()).entryList({"*.bak"}))
      QVERIFY2(QFileInfo(folder.path() + "/" + name).size() > 0, qPrintable(name));
  }

  // A backup killed while it writes its copy into another folder (a memory stick, the backups'
  // folder) leaves nothing there once the next command of any kind has worked on the shop.
  void aKilledBackupLeavesNothingElsewhere() {
    testsupport::ProgramFolder folder;
    addSales(folder.path(), 60000);
    QTemporaryDir elsewhere;
    const auto copyOnItsWay = [&] {
      for (const QFileInfo& file :
           QDir(elsewhere.path()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        if (file.fileName().contains(".copy-") && file.size() > 0) return true;
      return false;
    };
    QProcess backup;
    backup.start(QStringLiteral(TARVELLO_ADMIN),
                 {"backup", elsewhere.filePath("shop.mdb"), "--folder", folder.path()});
    QVERIFY(backup.waitForStarted());
    while (backup.state() == QProcess::Running && !copyOnItsWay()) {
    }
    ::kill(pid_t(backup.processId()), SIGKILL);
    backup.waitForFinished();
    QVERIFY2(!entries(elsewhere.path()).filter(".copy-").isEmpty(), "the backup was not killed");

    const ToolRun run = runTool({"users", "--folder", folder.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(entries(elsewhere.path()), QStringList());
    QCOMPARE(entries(folder.path()).filter(".copy-"), QStringList());
    // The next backup there is whole, and leaves no note behind.
    QCOMPARE(
        runTool({"backup", elsewhere.filePath("shop.mdb"), "--folder", folder.path()}).exitCode, 0);
    QCOMPARE(entries(elsewhere.path()), QStringList{"shop.mdb"});
    QCOMPARE(entries(folder.path()).filter(".copy-"), QStringList());
  }

  // 7. check tells a sound file on a full disk, or out of this user's reach, from a damaged one.
  void checkTellsTroubleFromDamage_data() {
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QString>("message");
    QTest::newRow("a full disk") << "full"
                                 << "is full";
    QTest::newRow("a folder the user may not write") << "folder"
                                                     << "may not write in the folder";
    QTest::newRow("a file the user may not read") << "file"
                                                  << "may not read the file";
  }
  void checkTellsTroubleFromDamage() {
    QFETCH(QString, trouble);
    QFETCH(QString, message);
    if (::geteuid() != 0) QSKIP("needs root, to mount a small disk and to be another user");
    QTemporaryDir place;
    QString shop = place.path();
    if (trouble == "full") {
      shop = place.filePath("disk");
      QVERIFY(QDir().mkpath(shop));
      if (::mount("tmpfs", QFile::encodeName(shop), "tmpfs", 0, "size=1m") != 0)
        QSKIP("no small disk can be mounted here");
    }
    data::upkeep::createDatabase(shop);
    const QString database = shop + "/database.mdb";
    if (trouble == "full") {
      QFile filler(shop + "/filler");
      QVERIFY(filler.open(QIODevice::WriteOnly));
      while (filler.write(QByteArray(4096, 'x')) == 4096 && filler.flush()) {
      }
    } else {
      QCOMPARE(::chmod(QFile::encodeName(database), trouble == "file" ? 0600 : 0644), 0);
      QCOMPARE(::chmod(QFile::encodeName(shop), 0755), 0);
      QCOMPARE(::chmod(QFile::encodeName(place.path()), 0755), 0);
    }
    const QByteArray before = readAll(database);
    const ToolRun run = trouble == "full"
                            ? runTool({"check", "--folder", shop})
                            : testsupport::runToolAsNobody({"check", "--folder", shop});
    if (trouble == "full") ::umount2(QFile::encodeName(shop), MNT_DETACH);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.out.contains("NOT CHECKED") && run.out.contains(message) &&
                 run.out.contains("not found damaged") && !run.out.contains("DAMAGED") &&
                 !run.out.contains("restore a backup"),
             qPrintable(run.out + run.err));
    if (trouble != "full") QCOMPARE(readAll(database), before);
  }

  // A shop on a medium that cannot be written (a disc, a stick with its lock on) is read as it
  // is: backed up, exported, checked and its users listed; only what would change it is refused.
  void aShopOnAReadOnlyMediumIsReadAsItIs() {
    if (::geteuid() != 0) QSKIP("needs root, to mount a medium read-only");
    QTemporaryDir place, elsewhere;
    const QString medium = place.filePath("medium");
    QVERIFY(QDir().mkpath(medium));
    if (::mount("tmpfs", QFile::encodeName(medium), "tmpfs", 0, "size=4m") != 0)
      QSKIP("no medium can be mounted here");
    data::upkeep::createDatabase(medium);
    addSales(medium, 20);
    QCOMPARE(runTool({"adduser", "Asha", "--folder", medium}, "door-7\n").exitCode, 0);
    const QByteArray before = readAll(medium + "/database.mdb");
    const bool readOnly = ::mount("tmpfs", QFile::encodeName(medium), "tmpfs",
                                  MS_REMOUNT | MS_RDONLY, "size=4m") == 0;
    QStringList said;
    QList<int> status;
    for (const QStringList& arguments :
         {QStringList{"users"}, QStringList{"check"},
          QStringList{"backup", elsewhere.filePath("copy.mdb")},
          QStringList{"export", "sale", elsewhere.filePath("sale.csv")},
          QStringList{"adduser", "Ravi"}}) {
      const ToolRun run = runTool(arguments + QStringList{"--folder", medium}, "door-8\n");
      status << run.exitCode;
      said << run.out + run.err;
    }
    const QByteArray after = readAll(medium + "/database.mdb");
    ::umount2(QFile::encodeName(medium), MNT_DETACH);
    QVERIFY(readOnly);
    QCOMPARE(status, QList<int>({0, 0, 0, 0, 1}));
    QCOMPARE(said[0], QStringLiteral("Asha\n"));
    QVERIFY2(said[1].contains("The database is fit for the program."), qPrintable(said[1]));
    QVERIFY2(said[4].contains("is read-only; nothing can be saved"), qPrintable(said[4]));
    QCOMPARE(after, before);
    QCOMPARE(salesIn(elsewhere.filePath("copy.mdb")), 20);
    QCOMPARE(readAll(elsewhere.filePath("sale.csv")).count("\r\n"), 21);
  }

  // 8. import-items takes only what the item entry screen would, naming the line.
  void importRefusesWhatTheScreenWouldNot_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("message");
    QTest::newRow("a NUL in the name") << QByteArray("Bru\0sh,Tools,1", 14)
                                       << "line 4: the item's name holds the control character "
                                          "U+0000 at character 4.";
    QTest::newRow("a tab in the group")
        << QByteArray("Brush,Too\tls,1") << "the group holds the control character U+0009";
    QTest::newRow("an escape in the size")
        << QByteArray("Brush,Tools,1,\x1b[2J") << "the size holds the control character U+001b";
    QTest::newRow("a name too long") << QByteArray(QByteArray(41, 'n') + ",Tools,1")
                                     << "line 4: the item's name is 41 characters long; the item "
                                        "entry screen takes at most 40.";
    QTest::newRow("a size too long") << QByteArray("Brush,Tools,1," + QByteArray(31, 's'))
                                     << "the size is 31 characters long; the item entry screen "
                                        "takes at most 30";
    QTest::newRow("a huge code") << QByteArray("Brush,Tools,1,,C" + QByteArray(40000, '7'))
                                 << "the code is 40001 characters long";
    QTest::newRow("a stock below zero")
        << QByteArray("Brush,Tools,-3") << "line 4: the quantity -3 is below zero.";
  }
  void importRefusesWhatTheScreenWouldNot() {
    QFETCH(QByteArray, line);
    QFETCH(QString, message);
    testsupport::ProgramFolder folder;
    const QString file = folder.path() + "/stock.csv";
    writeAll(file, "itemname,groupname,qty,itemSize,codeno\r\n\"Roller\r\nlarge\",Tools,2\r\n" +
                       line + "\r\n");
    const auto before = snapshot(folder.path());
    const ToolRun run = runTool({"import-items", file, "--folder", folder.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(message) && run.err.contains("Nothing was imported"),
             qPrintable(run.err.left(400)));
    QCOMPARE(snapshot(folder.path()), before);
    QCOMPARE(folder.count("itemmaster"), qint64(0));
  }

  // A user without a password could never be told from a typo at the login.
  void anEmptyPasswordIsRefused() {
    testsupport::ProgramFolder folder;
    ToolRun run = runTool({"adduser", "Asha", "--folder", folder.path()}, "\n");
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("The password is empty"), qPrintable(run.err));
    QCOMPARE(folder.count("userlog"), qint64(0));
    QCOMPARE(runTool({"adduser", "Asha", "--folder", folder.path()}, "door-7\n").exitCode, 0);
    const data::Value hash = folder.scalar("select password from userlog");
    run = runTool({"passwd", "Asha", "--folder", folder.path()}, "\n");
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("The password is empty"), qPrintable(run.err));
    QCOMPARE(folder.scalar("select password from userlog"), hash);
  }
};

QTEST_GUILESS_MAIN(SafetyTest)
#include "tst_safety.moc"
