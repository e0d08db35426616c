// The set-up tool: the database it makes, the users it keeps, and the program itself.

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "data/database.h"
#include "data/engine/sqlite/sqlite_util.h"
#include "data/password.h"
#include "data/schema.h"
#include "data/upkeep/setup.h"
#include "tests/admin/toolrun.h"
#include "tests/support/programfolder.h"

using data::EngineError;

using testsupport::runTool;
using testsupport::ToolRun;

namespace {

// Runs SQL on the file directly, past the engine, as another program could.
int rawExec(const QString& path, const QString& sql) {
  // Opened read-write without the create flag, so a missing file is an error and is not made here.
  // The fold collations are registered before any SQL runs, because SQLite refuses a statement
  // that needs a collation the connection does not know.
  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(path), &db, SQLITE_OPEN_READWRITE, nullptr);
  data::sqlite::registerFoldCollations(db);
  // The result code goes back to the caller as it is, so a constraint that refuses a row shows as
  // anything but SQLITE_OK.
  const int rc = sqlite3_exec(db, sql.toUtf8(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return rc;
}

// Gives the first column of each row as text, in the order the query returns them. A NULL becomes
// an empty string, and SQL that cannot be prepared gives an empty list, just as a query without
// rows does.
QStringList rawColumn(const QString& path, const QString& sql) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(path), &db, SQLITE_OPEN_READONLY, nullptr);
  data::sqlite::registerFoldCollations(db);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql.toUtf8(), -1, &statement, nullptr);
  QStringList values;
  while (sqlite3_step(statement) == SQLITE_ROW)
    values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  // The statement must be finalized before the close: SQLite keeps a connection open while a
  // statement on it is still alive.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return values;
}

// Opened without text mode, so the bytes come back exactly as they lie on disk; the header and
// password searches depend on that.
QByteArray readAll(const QString& path) {
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  return file.readAll();
}

}  // namespace

// Tests that change a database make a folder of their own, so none depends on rows another one
// left. A slot ending in _data supplies the rows for the test of the same name, which then runs
// once per row.
class SetupTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { data::setFastPasswordHashingForTesting(true); }

  // Reads the finished file through a plain SQLite connection, so the layout is checked as another
  // program would see it.
  void createsTheSixTables() {
    testsupport::ProgramFolder folder;
    const QString path = folder.databasePath();
    const QMap<QString, QStringList> expected = {
        {"userlog", {"Name", "password"}},
        {"itemmaster",
         {"serial_no", "itemname", "groupname", "codeno", "itemSize", "whitestd", "Redstd", "spstd",
          "Deluxstd", "qty"}},
        {"purchase",
         {"pDate", "dealername", "itemgroup", "itemname", "itemSize", "price", "qty",
          "totalamount"}},
        {"sale",
         {"sDate", "cname", "caddress", "itemgroup", "itemname", "itemSize", "price", "qty",
          "totalamount"}},
        {"expense", {"edate", "detail", "amount"}},
        {"Bill",
         {"sDate", "cname", "caddress", "itemgroup", "itemname", "itemSize", "price", "qty",
          "totalamount"}},
    };
    // Both lists are sorted because sqlite_master gives no useful order. The comparison is exact:
    // an extra table fails it as surely as a missing one.
    QStringList tables = rawColumn(path, "select name from sqlite_master where type = 'table'");
    tables.sort();
    QStringList expectedTables = expected.keys();
    expectedTables.sort();
    QCOMPARE(tables, expectedTables);
    // The column lists are compared in order, so moving a column within its table fails here too.
    for (auto table = expected.begin(); table != expected.end(); ++table)
      QCOMPARE(
          rawColumn(path, QString("select name from pragma_table_info('%1')").arg(table.key())),
          table.value());
    // The nine types line up with the nine sale columns above: sDate is DATE, the five from cname
    // to itemname are four TEXT columns, and itemSize to totalamount are REAL.
    QCOMPARE(rawColumn(path, "select type from pragma_table_info('sale')"),
             QStringList({"DATE", "TEXT", "TEXT", "TEXT", "TEXT", "REAL", "REAL", "REAL", "REAL"}));

    // Indexes for the browsers' order and the stock lookup.
    const QStringList indexed = rawColumn(
        path,
        "select m.tbl_name || '.' || i.name from sqlite_master m, pragma_index_info(m.name) i "
        "where m.type = 'index'");
    // A column counts as indexed wherever it stands in an index, so one index over several columns
    // can satisfy several of these names.
    for (const char* column :
         {"itemmaster.serial_no", "itemmaster.groupname", "itemmaster.itemname",
          "itemmaster.itemSize", "itemmaster.qty", "sale.sDate", "purchase.pDate", "expense.edate"})
      QVERIFY2(indexed.contains(column), column);

    // WAL, written into the file header itself (bytes 18 and 19 are 2).
    const QByteArray header = readAll(path).left(20);
    QCOMPARE(int(header[18]), 2);
    QCOMPARE(int(header[19]), 2);
    // Asked over a new connection, which shows that the mode belongs to the file and not to the
    // connection that set it.
    QCOMPARE(rawColumn(path, "PRAGMA journal_mode"), QStringList({"wal"}));
  }

  // The column "stored" says whether the insert must succeed. Nulls pass for numbers and for
  // dates; the empty text does not pass for a number.
  void columnsRefuseWrongValues_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("stored");
    QTest::newRow("number") << "insert into itemmaster (qty) values (5)" << true;
    QTest::newRow("number text") << "insert into itemmaster (qty) values ('5')" << true;
    QTest::newRow("letters in a number") << "insert into itemmaster (qty) values ('abc')" << false;
    QTest::newRow("empty in a number") << "insert into sale (price) values ('')" << false;
    QTest::newRow("null number") << "insert into sale (price) values (null)" << true;
    QTest::newRow("ISO date") << "insert into sale (sDate) values ('2026-12-22')" << true;
    QTest::newRow("short date") << "insert into sale (sDate) values ('12/22/26')" << false;
    // This text has the right shape but names no real day, so a check of the pattern alone would
    // let it through.
    QTest::newRow("no such day") << "insert into expense (edate) values ('2026-02-30')" << false;
    // The digits of a valid date written as a bare number are refused: a date has to be text in
    // the ISO form.
    QTest::newRow("number in a date") << "insert into purchase (pDate) values (20261222)" << false;
    QTest::newRow("null date") << "insert into purchase (pDate) values (null)" << true;
    // Both rows come in one statement, so the clash is between them and needs no earlier data.
    QTest::newRow("a serial number twice")
        << "insert into itemmaster (serial_no) values ('5'), ('5')" << false;
    QTest::newRow("a serial number twice, in another case")
        << "insert into itemmaster (serial_no) values ('5a'), ('5A')" << false;
    // Null serial numbers do not clash with each other, so any number of items may go without one.
    QTest::newRow("two items without a serial number")
        << "insert into itemmaster (serial_no) values (null), (null)" << true;
  }
  // Each data row gets a new folder, so an insert that one row stores cannot collide with the
  // next.
  void columnsRefuseWrongValues() {
    QFETCH(QString, sql);
    QFETCH(bool, stored);
    testsupport::ProgramFolder folder;
    QCOMPARE(rawExec(folder.databasePath(), sql) == SQLITE_OK, stored);
  }

  // Group names match whatever their case, while user names must match exactly: 'pAINT' finds
  // 'Paint', but 'bob' does not find 'Bob'.
  void textComparison() {
    testsupport::ProgramFolder folder;
    folder.exec("insert into itemmaster (groupname) values ('Paint')");
    folder.exec("insert into userlog (Name) values ('Bob')");
    QCOMPARE(folder.scalar("select count(*) from itemmaster where groupname = 'pAINT'"),
             data::Value(1.0));
    QCOMPARE(folder.scalar("select count(*) from userlog where Name = 'bob'"), data::Value(0.0));
  }

  // The shop's rule for the dotted and dotless i, told and set by the tool; refused while the
  // program has the file open (its screens would go on by the old rule), and where serial
  // numbers would be held twice.
  void caseRule() {
    // The steps build on one another: ask for the rule, be refused while the file is open, be
    // refused over a double serial number, then change it. Exit code 1 means the tool refused the
    // work, 2 that the command was wrong.
    testsupport::ProgramFolder folder;
    folder.exec("insert into itemmaster (serial_no, groupname) values ('i-1', 'kış')");
    const QStringList at{"--folder", folder.path()};
    ToolRun run = runTool(QStringList{"case-rule"} + at);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains("the general rule"), qPrintable(run.out));
    {
      // The connection and the open table live only in this block, so the file is free again for
      // the runs after it.
      data::Connection screen;
      screen.open(data::screenConnectionText());
      data::Recordset items;
      items.openTable({"itemmaster"}, screen);
      run = runTool(QStringList{"case-rule", "turkish"} + at);
      QCOMPARE(run.exitCode, 1);
      QVERIFY2(run.err.contains("in use by the program") && run.err.contains("Nothing was changed"),
               qPrintable(run.err));
    }
    // Under the general rule 'İ-1' and 'i-1' differ, so this insert succeeds. Under the Turkish
    // rule İ is the capital of i, so the two would become one serial number, and the tool names it
    // with its count.
    folder.exec("insert into itemmaster (serial_no, groupname) values ('İ-1', 'kış')");
    run = runTool(QStringList{"case-rule", "turkish"} + at);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("i-1 (2 items)"), qPrintable(run.err));
    folder.exec("delete from itemmaster where serial_no = 'İ-1'");

    // A second name for the same rule, written with a capital: Azerbaijani selects what the tool
    // reports as the Turkish rule.
    run = runTool(QStringList{"case-rule", "Azerbaijani"} + at);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY2(run.out.contains("the Turkish rule") && run.out.contains("on every till"),
             qPrintable(run.out));
    QCOMPARE(folder.scalar("select count(*) from itemmaster where groupname = 'KIŞ' collate "
                           "casefold_turkish"),
             data::Value(1.0));
    QVERIFY(runTool(QStringList{"case-rule"} + at).out.contains("the Turkish rule"));
    QCOMPARE(runTool(QStringList{"check"} + at).exitCode, 0);
    // An unknown rule name is a usage error, and the query after it shows that the Turkish rule is
    // still in force.
    run = runTool(QStringList{"case-rule", "french"} + at);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(runTool(QStringList{"case-rule"} + at).out.contains("the Turkish rule"));
  }

  void refusesAnExistingFileOrAMissingFolder_data() {
    QTest::addColumn<QString>("existing");
    QTest::newRow("database.mdb") << "database.mdb";
    // The name is refused in any case, even where the file system would let both spellings lie
    // side by side.
    QTest::newRow("other case") << "DataBase.MDB";
    // A journal with no database beside it is refused as well.
    QTest::newRow("journal left behind") << "database.mdb-wal";
  }
  void refusesAnExistingFileOrAMissingFolder() {
    QFETCH(QString, existing);
    // The false leaves the folder without a database; the listing below relies on the file made
    // here being the only one.
    testsupport::ProgramFolder folder(false);
    const QString path = folder.path() + "/" + existing;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("the shop's old data");
    file.close();
    try {
      data::upkeep::createDatabase(folder.path());
      QFAIL("an existing file was not refused");
    } catch (const EngineError& error) {
      // The message must give the name as it stands on disk, with its own capitals.
      QVERIFY2(error.text().contains(existing), qPrintable(error.text()));
    }
    QCOMPARE(readAll(path), QByteArray("the shop's old data"));
    // A refusal leaves nothing new behind, hidden files included.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({existing}));

    try {
      data::upkeep::createDatabase(folder.path() + "/nowhere");
      QFAIL("a missing folder was not refused");
    } catch (const EngineError& error) {
      QVERIFY(error.text().contains("nowhere"));
    }
    // The missing folder is reported and not created.
    QVERIFY(!QDir(folder.path() + "/nowhere").exists());
  }

  void usersAreKeptHashed() {
    testsupport::ProgramFolder folder;
    const QString folderPath = folder.path();
    QCOMPARE(data::upkeep::users(folderPath), QStringList());
    data::upkeep::addUser(folderPath, "Asha", "first pw");
    data::upkeep::addUser(folderPath, "Bob", "Bob's pw ");
    // addUser itself accepts a name that is already there; the refusal of a second "Asha" is seen
    // only in the adduser command in theProgram().
    data::upkeep::addUser(folderPath, "Bob", "second");  // two rows with one name
    QCOMPARE(data::upkeep::users(folderPath), QStringList({"Asha", "Bob", "Bob"}));

    // Returns the stored password of every row with exactly this name, so both rows of Bob can be
    // looked at.
    auto stored = [&](const QString& name) {
      return rawColumn(folder.databasePath(),
                       QString("select password from userlog where Name = '%1'").arg(name));
    };
    QVERIFY(data::verifyPassword(stored("Asha").value(0), "first pw"));
    QVERIFY(data::verifyPassword(stored("Bob").value(0), "Bob's pw "));
    // The trailing blank is part of the password: "Bob's pw" without it must not verify.
    QVERIFY(!data::verifyPassword(stored("Bob").value(0), "Bob's pw"));

    // Changes every row that holds the name, so no old password stays valid in a second row, and
    // leaves the other users alone.
    data::upkeep::setPassword(folderPath, "Bob", "new one");
    for (const QString& hash : stored("Bob")) QVERIFY(data::verifyPassword(hash, "new one"));
    QVERIFY(data::verifyPassword(stored("Asha").value(0), "first pw"));

    data::upkeep::deleteUser(folderPath, "Bob");
    QCOMPARE(data::upkeep::users(folderPath), QStringList({"Asha"}));
    // Both Bob rows went with the one call above, so a second delete finds nobody and throws. The
    // name "asha" throws too, because names are matched with their case.
    QVERIFY_THROWS_EXCEPTION(EngineError, data::upkeep::deleteUser(folderPath, "Bob"));
    QVERIFY_THROWS_EXCEPTION(EngineError, data::upkeep::setPassword(folderPath, "asha", "x"));
    QVERIFY_THROWS_EXCEPTION(EngineError, data::upkeep::users(folderPath + "/nowhere"));
  }

  // Neither the file nor its journal holds a password in the clear.
  void noPasswordInTheFileBytes() {
    testsupport::ProgramFolder folder;
    const QString password = QStringLiteral("Plain-Secret-7391");
    data::Connection keepsTheJournal;  // while a connection is open the -wal file stays
    keepsTheJournal.open(data::screenConnectionText());
    data::upkeep::addUser(folder.path(), "Asha", password);
    // The second password contains the first, so one search for the first finds either of them.
    data::upkeep::setPassword(folder.path(), "Asha", password + "b");
    QVERIFY(QFile::exists(folder.databasePath() + "-wal"));
    // A committed row may still lie in the journal and not yet in the main file, so both are
    // searched together.
    const QByteArray bytes =
        readAll(folder.databasePath()) + readAll(folder.databasePath() + "-wal");
    // Finding the name proves that the bytes searched do hold the user's row; without it the two
    // checks below could pass on an empty read.
    QVERIFY(bytes.contains("Asha"));
    QVERIFY(!bytes.contains(password.toUtf8()));
    // The same search for UTF-16 text, two bytes for each of the 17 characters, 34 in all.
    QVERIFY(!bytes.contains(
        QByteArray(reinterpret_cast<const char*>(password.utf16()), password.size() * 2)));
  }

  void theProgram() {
    testsupport::ProgramFolder folder(false);
    const QString password = QStringLiteral("Typed Secret 55 ");

    ToolRun run = runTool({"init", folder.path()});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains("database.mdb"));
    QVERIFY(QFile::exists(folder.databasePath()));
    // The folder can be given as a plain argument, as above, or with --folder; the second run
    // meets the database the first one made.
    run = runTool({"init", "--folder", folder.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.contains("already holds"));
    QCOMPARE(run.out, QString());  // no "Created " before the refusal

    // The password arrives on standard input and ends at the line break; the blank before it
    // belongs to the password.
    run = runTool({"adduser", "Asha", "--folder", folder.path()}, password.toUtf8() + "\n");
    QCOMPARE(run.exitCode, 0);
    QVERIFY(!run.out.contains(password) && !run.err.contains(password));
    run = runTool({"adduser", "Asha", "--folder", folder.path()}, "x\n");
    QCOMPARE(run.exitCode, 1);
    run = runTool({"users", "--folder", folder.path()});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QStringLiteral("Asha\n"));
    const QString hash = rawColumn(folder.databasePath(), "select password from userlog").value(0);
    QVERIFY(data::verifyPassword(hash, password));  // the trailing blank is kept

    // A Windows line ending is taken off whole: the stored hash verifies "changed" without the
    // carriage return.
    run = runTool({"passwd", "Asha", "--folder", folder.path()}, "changed\r\n");
    QCOMPARE(run.exitCode, 0);
    QVERIFY(data::verifyPassword(
        rawColumn(folder.databasePath(), "select password from userlog").value(0), "changed"));
    run = runTool({"passwd", "Nobody", "--folder", folder.path()}, "x\n");
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.contains("Nobody"));
    run = runTool({"deluser", "Nobody", "--folder", folder.path()});
    QCOMPARE(run.exitCode, 1);
    // With nothing to read the command fails, and the empty user list after Asha is deleted shows
    // that no Bob was added.
    run = runTool({"adduser", "Bob", "--folder", folder.path()});  // no password on stdin
    QCOMPARE(run.exitCode, 1);
    run = runTool({"deluser", "Asha", "--folder", folder.path()});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(data::upkeep::users(folder.path()), QStringList());

    run = runTool({"users", "--folder", folder.path() + "/nowhere"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.contains("nowhere"));
  }

  // An installed program's folder holds only a link database.mdb to the shop's data folder: the
  // tool makes the database where the link leads, the program's connections and the tool's
  // commands reach it there, its journal lies beside it, and the link stays a link.
  void aDatabaseLinkedFromTheProgramsFolder() {
    QTemporaryDir program;
    QTemporaryDir shop;
    const QString link = program.filePath("database.mdb");
    const QString real = shop.filePath("database.mdb");
    // The link is made before its target exists, so init has to follow a link that leads to no
    // file yet.
    QVERIFY(QFile::link(real, link));
    const QStringList onlyTheLink{"database.mdb"};
    // Lists hidden entries and, through the System flag, broken links too, so a stray journal or
    // temporary file beside the link would show.
    auto entries = [](const QString& folder) {
      return QDir(folder).entryList(
          QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    };

    ToolRun run = runTool({"init", "--folder", program.path()});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(real), qPrintable(run.out));
    // isFile() follows links, so the second test is needed to know that the database itself is a
    // real file.
    QVERIFY(QFileInfo(real).isFile() && !QFileInfo(real).isSymLink());
    QVERIFY(QFileInfo(link).isSymLink());
    run = runTool({"init", "--folder", program.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("already"), qPrintable(run.err));
    run = runTool({"adduser", "Asha", "--folder", program.path()}, "secret\n");
    QCOMPARE(run.exitCode, 0);

    // The folder is a setting of the whole process: it must be set before the connection text is
    // built, and is cleared below for the tests that follow.
    data::setProgramFolder(program.path());
    {
      data::Connection connection;
      connection.open(data::screenConnectionText());
      data::Transaction save(connection);
      connection.execute(
          "insert into expense (edate, detail, amount) values ('2026-12-22', "
          "'Tea', 12)");
      save.commit();
      // Checked while the connection is still open, because SQLite normally removes the journal
      // when the last connection closes.
      QVERIFY(QFileInfo::exists(real + "-wal"));
      QCOMPARE(entries(program.path()), onlyTheLink);
    }
    data::setProgramFolder({});

    QTemporaryDir backups;
    run = runTool({"backup", "--into", backups.path(), "--folder", program.path()});
    QCOMPARE(run.exitCode, 0);
    const QString backup = backups.filePath(entries(backups.path()).value(0));
    QCOMPARE(rawColumn(backup, "select detail from expense"), QStringList{"Tea"});
    // Empties the table past the tool, so the "Tea" read after the restore can only have come from
    // the backup.
    QCOMPARE(rawExec(real, "delete from expense"), SQLITE_OK);
    run = runTool({"restore", backup, "--folder", program.path()});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(rawColumn(real, "select detail from expense"), QStringList{"Tea"});
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(entries(program.path()), onlyTheLink);
    // The restore leaves exactly one .bak file, and it lies beside the real database, not beside
    // the link.
    QVERIFY(entries(shop.path()).filter(QRegularExpression("^database\\.mdb\\..*\\.bak$")).size() ==
            1);
    run = runTool({"check", "--folder", program.path()});
    QCOMPARE(run.exitCode, 0);

    // A link that leads into a folder that is not there makes nothing.
    QTemporaryDir other;
    QVERIFY(QFile::link(shop.filePath("gone/database.mdb"), other.filePath("database.mdb")));
    run = runTool({"init", "--folder", other.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("gone"), qPrintable(run.err));
  }

  // These are decided from the arguments: 0 for help, 2 for a command line that cannot be used. A
  // password given as an argument counts as one argument too many.
  void theProgramsUsage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("help") << QStringList{"--help"} << 0;
    QTest::newRow("help of a command") << QStringList{"adduser", "--help"} << 0;
    QTest::newRow("nothing") << QStringList{} << 2;
    QTest::newRow("unknown command") << QStringList{"drop"} << 2;
    QTest::newRow("name missing") << QStringList{"adduser"} << 2;
    QTest::newRow("password on the command line") << QStringList{"adduser", "a", "pw"} << 2;
    QTest::newRow("unknown option") << QStringList{"users", "--all"} << 2;
    QTest::newRow("folder missing") << QStringList{"users", "--folder"} << 2;
  }
  void theProgramsUsage() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    const ToolRun run = runTool(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // Help goes to standard output, while a usage error has to say something on the error stream.
    QVERIFY(exitCode == 0 ? run.out.startsWith("Usage: tarvello-admin") : !run.err.isEmpty());
  }

  void theProgramUsesItsOwnFolder() {
    // Without a folder the tool works on the folder it lies in: the program's folder.
    const ToolRun run = runTool({"users"});
    const QString ownFolder = QFileInfo(QStringLiteral(TARVELLO_ADMIN)).absolutePath();
    // With a database in the build folder the command would have users to list, and the refusal
    // expected below would not come.
    if (QFile::exists(ownFolder + "/database.mdb")) QSKIP("the build folder holds a database");
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(ownFolder + "/database.mdb"), qPrintable(run.err));
  }
};

// The tests need no window system, so the main function runs them under a core application only.
QTEST_GUILESS_MAIN(SetupTest)
#include "tst_setup.moc"
