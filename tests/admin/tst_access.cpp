// A user who may not reach the shop's books, as on a shop's machine where the shop's folder
// belongs to a group the user is not in (or joined and has not logged in again since): every
// command of the set-up tool names that cause, none says a file is missing that is there, and
// init prints nothing as done. The user is nobody, in no group but its own; the shop's folder
// and file belong to the group root, which nobody is not in.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "data/upkeep/setup.h"
#include "tests/admin/toolrun.h"

using testsupport::ToolRun;

namespace {

const QString kCause =
    "you are not in the group root (or you joined it and have not logged in again since)";

bool setMode(const QString& path, mode_t mode) {
  return ::chmod(QFile::encodeName(path).constData(), mode) == 0 &&
         ::chown(QFile::encodeName(path).constData(), 0, 0) == 0;
}

}  // namespace

class AccessTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (::geteuid() != 0) QSKIP("needs root, to be another user");
  }

  void aUserOutsideTheGroupIsToldSo_data() {
    QTest::addColumn<QString>("closed");  // "folder": the shop's folder; "file": the database
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<bool>("withDatabase");
    QTest::newRow("users, the folder closed") << "folder" << QStringList{"users"} << true;
    QTest::newRow("users, the file closed") << "file" << QStringList{"users"} << true;
    QTest::newRow("backup") << "folder" << QStringList{"backup", "DEST"} << true;
    QTest::newRow("backup --into") << "folder" << QStringList{"backup", "--into", "OUT"} << true;
    QTest::newRow("export") << "file" << QStringList{"export", "sale", "DEST"} << true;
    QTest::newRow("restore") << "folder" << QStringList{"restore", "BACKUP"} << true;
    QTest::newRow("check") << "file" << QStringList{"check"} << true;
    QTest::newRow("init") << "folder" << QStringList{"init"} << false;
    QTest::newRow("init, a database there") << "folder" << QStringList{"init"} << true;
  }
  void aUserOutsideTheGroupIsToldSo() {
    QFETCH(QString, closed);
    QFETCH(QStringList, command);
    QFETCH(bool, withDatabase);
    QTemporaryDir place;
    QVERIFY(setMode(place.path(), 0755));
    const QString shop = place.filePath("shop");
    QVERIFY(QDir().mkdir(shop));
    if (withDatabase) data::upkeep::createDatabase(shop);
    // What nobody may write into, and a backup it may read.
    const QString out = place.filePath("out");
    QVERIFY(QDir().mkdir(out));
    QVERIFY(::chown(QFile::encodeName(out).constData(), testsupport::kNobody, 0) == 0);
    const QString backup = place.filePath("backup.mdb");
    QVERIFY(QDir().mkdir(place.filePath("made")));
    data::upkeep::createDatabase(place.filePath("made"));
    QVERIFY(QFile::copy(place.filePath("made/database.mdb"), backup));
    QVERIFY(setMode(backup, 0644));
    command.replaceInStrings("DEST", out + "/copy");
    command.replaceInStrings("OUT", out);
    command.replaceInStrings("BACKUP", backup);

    if (closed == "folder") QVERIFY(setMode(shop, 0770));
    if (closed == "file") QVERIFY(setMode(shop + "/database.mdb", 0660));
    const ToolRun run = testsupport::runToolAsNobody(command + QStringList{"--folder", shop});
    QCOMPARE(run.exitCode, 1);
    const QString said = run.out + run.err;
    QVERIFY2(said.contains(kCause) && said.contains("sudo adduser nobody root"), qPrintable(said));
    QVERIFY2(!said.contains("was not found.") && !said.contains("does not exist"),
             qPrintable(said));
    if (command.first() != "check") QVERIFY2(run.out.isEmpty(), qPrintable(run.out));
    QCOMPARE(QDir(out).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             QStringList());
  }

  // The installed program's settings are a link into a folder of the shop's group: a user outside
  // it is told so, not sent to the database file as if the shop had no settings.
  void settingsOutOfReachNameTheGroup() {
    QTemporaryDir place;
    QVERIFY(setMode(place.path(), 0755));
    const QString program = place.filePath("program");
    const QString settings = place.filePath("settings");
    QVERIFY(QDir().mkdir(program) && QDir().mkdir(settings));
    data::upkeep::createDatabase(program);
    QVERIFY(setMode(program + "/database.mdb", 0666));
    QVERIFY(QFile::link(settings + "/tarvello.ini", program + "/tarvello.ini"));
    QVERIFY(setMode(settings, 0770));
    const ToolRun run = testsupport::runToolAsNobody({"users", "--folder", program});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(settings + "/tarvello.ini cannot be opened: " + kCause),
             qPrintable(run.err));
  }

  // Where the group would not open it either, the message says who owns what.
  void aFolderOfItsOwnerAloneNamesTheOwner() {
    QTemporaryDir place;
    QVERIFY(setMode(place.path(), 0755));
    const QString shop = place.filePath("shop");
    QVERIFY(QDir().mkdir(shop));
    data::upkeep::createDatabase(shop);
    QVERIFY(setMode(shop, 0700));
    const ToolRun run = testsupport::runToolAsNobody({"users", "--folder", shop});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QStringLiteral("this user (nobody) may not enter the folder %1, "
                                             "which belongs to root and the group root")
                                  .arg(shop)),
             qPrintable(run.err));
  }
};

QTEST_GUILESS_MAIN(AccessTest)
#include "tst_access.moc"
