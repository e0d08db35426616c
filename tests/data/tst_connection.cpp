// Reaching the shop's database file through the connection texts, and refusing what is not one.

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "data/database.h"
#include "tests/data/expect_error.h"
#include "tests/support/programfolder.h"

using data::Connection;
using data::EngineError;
namespace err = data::err;

namespace {

// The whole file comes back as raw bytes with no text translation, so two reads can be compared
// byte for byte.
QByteArray readAll(const QString& path) {
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  return file.readAll();
}

// Truncate drops what the file held before. The QFile closes when it leaves scope, which flushes
// the bytes to disk before the caller opens a connection on them.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// A real database's bytes, with everything in the file itself.
QByteArray databaseBytes() {
  testsupport::ProgramFolder source;
  // The long name makes the file bigger than a bare set of tables, so the rows that cut it short
  // take away real content.
  source.exec("insert into sale (cname) values (?)", {QString(5000, QLatin1Char('x'))});
  Connection connection;
  connection.open(data::screenConnectionText());
  data::Recordset checkpoint;
  checkpoint.openWhole("PRAGMA wal_checkpoint(TRUNCATE)", connection);
  checkpoint.close();
  connection.close();
  // Read after the connection has closed, but while the folder object still lives.
  return readAll(source.databasePath());
}

qint64 firstNumber(Connection& connection, const QString& sql) {
  data::Recordset rows;
  rows.openWhole(sql, connection);
  return qint64(rows.field(0).number());
}

}  // namespace

// QTest runs the private slots as tests, and a slot ending in _data supplies the rows for the slot
// it is named after. Most cases build a ProgramFolder first, because the connection texts point
// into whatever program folder is set at that moment; built with false, it holds no database file.
// They then open a Connection through one of the texts and check the error number, the open state
// and what lies on disk afterwards.
class ConnectionTest : public QObject {
  Q_OBJECT

 private slots:
  void connectionTextsAsTheScreensBuildThem() {
    data::setProgramFolder("/shop/prog");
    // The three texts are compared letter by letter because they differ in small ways: a blank
    // after the semicolon and a backslash here, a capital D in the screens' file name, capitalised
    // keys in the report's. databasePath() has to cope with all of these.
    QCOMPARE(
        data::loginConnectionText(),
        QStringLiteral("provider=microsoft.jet.oledb.4.0; data source=/shop/prog\\database.mdb"));
    QCOMPARE(
        data::screenConnectionText(),
        QStringLiteral("provider=microsoft.jet.oledb.4.0;data source=/shop/prog/Database.mdb"));
    QCOMPARE(data::reportConnectionText(),
             QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/shop/prog/"
                            "database.mdb;Persist Security Info=False;"));
    // An empty folder brings back the default, the directory of the executable, and so also clears
    // the setting for the tests that follow.
    data::setProgramFolder(QString());
    QCOMPARE(data::programFolder(), QCoreApplication::applicationDirPath());
  }

  void databasePath_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("path");
    // The backslash before the file name comes back as a forward slash.
    QTest::newRow("login") << "provider=microsoft.jet.oledb.4.0; data source=/a/b\\database.mdb"
                           << "/a/b/database.mdb";
    QTest::newRow("screen") << "provider=microsoft.jet.oledb.4.0;data source=/a/b/Database.mdb"
                            << "/a/b/Database.mdb";
    // Keys match whatever their case and however many blanks part their words; blanks around the
    // value are trimmed, and keys of no interest are passed over.
    QTest::newRow("keys in any case and blanks")
        << " Provider = x ;DATA  Source =  /a/b/database.mdb  ;Persist Security Info=False;"
        << "/a/b/database.mdb";
    QTest::newRow("data source alone") << "data source=c.mdb"
                                       << "c.mdb";
  }
  void databasePath() {
    QFETCH(QString, text);
    QFETCH(QString, path);
    QCOMPARE(data::databasePath(text), path);
  }

  void noDataSourceIsRefused_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("provider only") << "provider=microsoft.jet.oledb.4.0;";
    // A value made of blanks counts as no value.
    QTest::newRow("empty source") << "data source=  ;";
  }
  void noDataSourceIsRefused() {
    QFETCH(QString, text);
    EXPECT_ENGINE_ERROR(data::databasePath(text), err::BadConnectionText);
    Connection connection;
    // open() refuses the text with the same error as databasePath(), and the connection stays
    // closed.
    EXPECT_ENGINE_ERROR(connection.open(text), err::BadConnectionText);
    QVERIFY(!connection.isOpen());
  }

  // Both spellings reach one file, whatever the case of its name on disk.
  void bothSpellingsReachTheSameFile_data() {
    QTest::addColumn<QString>("nameOnDisk");
    QTest::newRow("database.mdb") << "database.mdb";
    QTest::newRow("Database.mdb") << "Database.mdb";
    QTest::newRow("DATABASE.MDB") << "DATABASE.MDB";
  }
  void bothSpellingsReachTheSameFile() {
    QFETCH(QString, nameOnDisk);
    testsupport::ProgramFolder folder;
    // QFile::rename fails when the target name exists, so the row whose name is already right
    // skips it.
    if (nameOnDisk != "database.mdb")
      QVERIFY(QFile::rename(folder.databasePath(), folder.path() + "/" + nameOnDisk));
    const QString onDisk = QDir(folder.path()).filePath(nameOnDisk);
    for (const QString& text : {data::loginConnectionText(), data::screenConnectionText(),
                                data::reportConnectionText()}) {
      // The path comes back in the spelling found on disk, not the one in the text: with
      // DATABASE.MDB in the folder, a text that says database.mdb yields DATABASE.MDB.
      QCOMPARE(data::databasePath(text), onDisk);
      Connection connection;
      connection.open(text);
      QVERIFY(connection.isOpen());
      QCOMPARE(connection.path(), onDisk);
      testsupport::runAsSave(connection, "insert into expense (detail) values ('x')");
    }
    // One entry in the listing proves that no text created a second file under its own spelling.
    QCOMPARE(QDir(folder.path()).entryList({"*.mdb", "*.MDB"}, QDir::Files),
             QStringList({nameOnDisk}));
    QCOMPARE(readAll(onDisk).isEmpty(), false);
    Connection check;
    check.open(data::screenConnectionText());
    data::Recordset rows;
    rows.openWhole("select count(*) from expense", check);
    // One insert through each of the three texts gives 3 rows if they reached the same file; a
    // stray file would leave fewer here.
    QCOMPARE(rows.field(0), data::Value(3.0));
  }

  void missingFileNamesThePath() {
    testsupport::ProgramFolder folder(false);
    Connection connection;
    try {
      connection.open(data::loginConnectionText());
      QFAIL("a missing file was opened");
    } catch (const EngineError& error) {
      QCOMPARE(error.number(), err::FileNotFound);
      QVERIFY2(error.text().contains(folder.path() + "/database.mdb"), qPrintable(error.text()));
    }
    QVERIFY(!connection.isOpen());
    // SQLite can create a missing file when it opens one, so the folder must still be empty,
    // hidden files included.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
  }

  // A file that is not a database of this engine is refused at open, named, and left as it was.
  void notADatabaseIsLeftUntouched_data() {
    QTest::addColumn<QByteArray>("bytes");
    // SQLite by itself takes a file of zero length for a new, empty database, so this row needs a
    // refusal of its own.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray(8192, '\x5a');
    QTest::newRow("text") << QByteArray("provider=microsoft.jet.oledb.4.0\r\n");
    QByteArray access(4096, '\0');
    // The length is given because the text starts with a zero byte, which would end a C string at
    // once: 4 bytes and 15 letters make 19.
    access.replace(0, 19, QByteArray("\x00\x01\x00\x00Standard Jet DB", 19));
    QTest::newRow("Access file") << access;
    const QByteArray real = databaseBytes();
    // An SQLite header is 100 bytes long, so this file starts correctly and has nothing after it.
    QTest::newRow("header only") << real.left(100);
    QTest::newRow("cut inside a page") << real.left(real.size() - 100);
    // Integer division rounds half the size down to whole blocks of 4096: 28672 bytes give 14336,
    // then 3 blocks, then 12288. The length looks regular, yet pages are missing.
    QTest::newRow("cut at a page") << real.left(real.size() / 2 / 4096 * 4096);
    QByteArray damaged = real;
    // The 100 header bytes stay intact, so the damage shows only when the page's content is read.
    damaged.replace(100, 3000, QByteArray(3000, '\xff'));
    QTest::newRow("first page damaged") << damaged;
  }
  void notADatabaseIsLeftUntouched() {
    QFETCH(QByteArray, bytes);
    testsupport::ProgramFolder folder(false);
    writeFile(folder.databasePath(), bytes);
    Connection connection;
    try {
      connection.open(data::screenConnectionText());
      QFAIL("the file was opened as a database");
    } catch (const EngineError& error) {
      QCOMPARE(error.number(), err::NotADatabase);
      QVERIFY2(error.text().contains(folder.databasePath()), qPrintable(error.text()));
    }
    QVERIFY(!connection.isOpen());
    QCOMPARE(readAll(folder.databasePath()), bytes);
    // No journal or other side file may be left next to the refused one either.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"database.mdb"}));
  }

  void folderNamedLikeTheFileIsRefused() {
    testsupport::ProgramFolder folder(false);
    QVERIFY(QDir(folder.path()).mkdir("database.mdb"));
    Connection connection;
    EXPECT_ENGINE_ERROR(connection.open(data::screenConnectionText()), err::NotADatabase);
  }

  void closedConnection() {
    Connection connection;
    QVERIFY(!connection.isOpen());
    QCOMPARE(connection.path(), QString());
    EXPECT_ENGINE_ERROR(connection.execute("delete from sale"), err::NotOpen);
    // The constructor itself throws, so no save can begin on a closed connection.
    EXPECT_ENGINE_ERROR(data::Transaction save(connection), err::NotOpen);
    // Closing a connection that was never opened must do nothing and raise no error.
    connection.close();
  }

  // A save's flush costs the disk twice as much where the journal grows for it, so the first save
  // of a connection makes the journal as long as it grows between two checkpoints; what the saves
  // store reads back the same, from this connection and from one opened after it.
  void theFirstSaveGivesTheJournalItsRoom() {
    testsupport::ProgramFolder folder;
    Connection connection;
    connection.open(data::screenConnectionText());
    // Both figures come from the connection under test, so the expected length follows its own
    // settings.
    const qint64 pageBytes = firstNumber(connection, "PRAGMA page_size");
    const qint64 pagesBetweenCheckpoints = firstNumber(connection, "PRAGMA wal_autocheckpoint");
    QVERIFY(pageBytes > 0 && pagesBetweenCheckpoints > 0);
    // The first save makes the room and the second writes into it. Each Transaction ends with its
    // pass of the loop, before the next one begins.
    for (const char* name : {"Ravi", "Asha"}) {
      data::Transaction save(connection);
      connection.execute("insert into sale (cname) values (?)", {QString::fromLatin1(name)});
      save.commit();
    }
    // Measured while the connection is open, since SQLite normally removes the -wal file when the
    // last connection closes.
    const qint64 journalBytes = QFileInfo(folder.databasePath() + "-wal").size();
    // Each page in the journal carries a 24-byte frame header. With pages of 4096 bytes and a
    // checkpoint every 1000 pages, that is 4120 * 1000 = 4120000 bytes.
    QVERIFY2(journalBytes >= (pageBytes + 24) * pagesBetweenCheckpoints,
             qPrintable(QString::number(journalBytes)));
    Connection later;
    later.open(data::screenConnectionText());
    QCOMPARE(firstNumber(later, "select count(*) from sale where cname in ('Ravi', 'Asha')"), 2);
    QCOMPARE(folder.scalar("PRAGMA integrity_check"), data::Value("ok"));
  }

  // A write-protected file opens for reading and says so clearly at the first write. Root may
  // write anything, so the check runs in a child process that has given up root.
  void readOnlyFileIsReportedAtTheFirstWrite() {
    testsupport::ProgramFolder folder;
    folder.exec("insert into sale (cname) values ('kept')");
    QVERIFY(QFile::setPermissions(folder.databasePath(),
                                  QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // The folder is opened to other users so that the child can reach the file and create side
    // files next to it. The refusal then comes from the file's own permissions.
    QVERIFY(QFile::setPermissions(folder.path(), QFile::permissions(folder.path()) |
                                                     QFile::ReadOther | QFile::ExeOther |
                                                     QFile::WriteOther));
    const pid_t child = fork();
    if (child == 0) {
      // The group goes first, because after setuid the process no longer has the right to change
      // it.
      if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
      // The child reports through its exit code, 0 for success and a different number for each
      // failed step. A QVERIFY there would only return from the slot, and the child would go on
      // running the remaining tests.
      int failure = 0;
      try {
        Connection connection;
        connection.open(data::screenConnectionText());
        data::Recordset rows;
        rows.openTable({"sale"}, connection);
        if (rows.field("cname") != data::Value("kept")) failure = 11;
        try {
          // Reading worked up to here; the error has to come from the write, both through a
          // recordset and through execute() below.
          rows.setField("cname", "changed");
          failure = 12;
        } catch (const EngineError& error) {
          if (error.number() != err::ReadOnly || !error.text().contains("read-only")) failure = 13;
        }
        try {
          connection.execute("delete from sale");
          failure = 14;
        } catch (const EngineError& error) {
          if (error.number() != err::ReadOnly) failure = 15;
        }
      } catch (const EngineError& error) {
        failure = 16;
        fprintf(stderr, "%s\n", qPrintable(error.message()));
      }
      // _exit ends the child without running destructors, so its copy of the folder object does
      // not clean up what the parent still uses.
      _exit(failure);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // The exit code means something only if the child ended by itself and not by a signal.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(folder.count("sale"), 1);
  }
};

// Starts a QCoreApplication without a display, which applicationDirPath() needs.
QTEST_GUILESS_MAIN(ConnectionTest)
#include "tst_connection.moc"
