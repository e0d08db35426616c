// No password in the clear: not in the bytes of the database file or its journal, not in any
// message, log line or error of the login or of the set-up tool, whatever goes wrong. And the
// clean-up of temporary files deletes nothing but plain, writable files of the program's folder:
// not through a link, not a directory, not a read-only file, never the database or its journal.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/cleanup.h"
#include "app/login.h"
#include "app/shell.h"
#include "app/welcome.h"
#include "data/upkeep/setup.h"
#include "tests/reliability/screens.h"
#include "tests/support/messagelog.h"

namespace {

const QString kPassword = QStringLiteral("Kitchen-Door-4711");
const QString kNewPassword = QStringLiteral("Mango-Lassi-0815");

// The password in the forms it could sit in a file: UTF-8 (and so ASCII), UTF-16 both ways.
QList<QByteArray> forms(const QString& password) {
  QByteArray big;
  for (const QChar c : password) big += char(c.unicode() >> 8), big += char(c.unicode() & 0xff);
  QByteArray little;
  for (const QChar c : password)
    little += char(c.unicode() & 0xff), little += char(c.unicode() >> 8);
  return {password.toUtf8(), big, little};
}

// The files of the folder that hold the password in any form.
QStringList filesHolding(const QString& folder, const QString& password) {
  QStringList holding;
  for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
    QFile f(file.filePath());
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    for (const QByteArray& form : forms(password))
      if (bytes.contains(form)) holding << file.fileName();
  }
  return holding;
}

// Every line logged while it lives.
class LogCatcher {
 public:
  LogCatcher() { previous_ = qInstallMessageHandler(&LogCatcher::caught); }
  ~LogCatcher() { qInstallMessageHandler(previous_); }
  static QStringList& lines() {
    static QStringList all;
    return all;
  }

 private:
  static void caught(QtMsgType, const QMessageLogContext&, const QString& text) { lines() << text; }
  QtMessageHandler previous_;
};

struct ToolRun {
  QString output;  // standard output and standard error together
  int exitCode;
};

ToolRun runTool(const QStringList& arguments, const QString& input) {
  QProcess tool;
  tool.setProcessChannelMode(QProcess::MergedChannels);
  tool.start(QStringLiteral(TARVELLO_ADMIN), arguments);
  tool.write(input.toUtf8());
  tool.closeWriteChannel();
  if (!tool.waitForFinished(60000)) tool.kill();
  return {QString::fromUtf8(tool.readAll()), tool.exitCode()};
}

void makeFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot make %s", qPrintable(path));
  file.write("kept");
}

}  // namespace

class SecurityTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ProgramFolder> folder_;
  std::unique_ptr<testsupport::MessageLog> boxes_;

  // Logs in as the user would and returns every text the program showed or logged meanwhile.
  QStringList login(const QString& name, const QString& password) {
    LogCatcher::lines().clear();
    boxes_->texts.clear();
    LogCatcher logs;
    auto* box = new app::Login;
    box->showCentred();
    if (!QTest::qWaitForWindowActive(box)) qWarning("the login box did not come up");
    reliability::typeInto(reliability::control(box, "txtUserName"), name);
    reliability::typeInto(reliability::control(box, "txtPassword"), password);
    QTest::mouseClick(reliability::control<QPushButton>(box, "cmdOK"), Qt::LeftButton);
    QStringList shown = boxes_->texts + LogCatcher::lines();
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (!window->isVisible()) continue;
      for (auto* label : window->findChildren<QLabel*>()) shown << label->text();
      shown << window->windowTitle();
    }
    reliability::closeEveryWindow();
    return shown;
  }

 private slots:
  void init() {
    folder_ = std::make_unique<testsupport::ProgramFolder>();
    boxes_ = std::make_unique<testsupport::MessageLog>();
  }
  void cleanup() {
    reliability::closeEveryWindow();
    boxes_.reset();
    folder_.reset();
  }

  // A user made by the set-up tool, its password changed; the raw bytes of the file, its journal
  // and its shared memory hold neither password, while a connection keeps the journal and after.
  void noPasswordInTheFile() {
    data::Connection keepsTheJournal;
    keepsTheJournal.open(data::screenConnectionText());
    ToolRun added = runTool({"adduser", "Asha", "--folder", folder_->path()}, kPassword + "\n");
    QCOMPARE(added.exitCode, 0);
    data::upkeep::addUser(folder_->path(), "Ravi", kPassword);
    ToolRun changed = runTool({"passwd", "Asha", "--folder", folder_->path()}, kNewPassword + "\n");
    QCOMPARE(changed.exitCode, 0);
    QVERIFY(QFile::exists(folder_->databasePath() + "-wal"));
    QCOMPARE(filesHolding(folder_->path(), kPassword), QStringList());
    QCOMPARE(filesHolding(folder_->path(), kNewPassword), QStringList());

    // The users can log in, and that writes no password either.
    QVERIFY(login("Asha", kNewPassword).contains(QString::fromUtf8(app::kLoginAccepted)));
    QVERIFY(login("Ravi", kPassword).contains(QString::fromUtf8(app::kLoginAccepted)));
    keepsTheJournal.close();
    QCOMPARE(filesHolding(folder_->path(), kPassword), QStringList());
    QCOMPARE(filesHolding(folder_->path(), kNewPassword), QStringList());
  }

  // Whatever the login meets, nothing it shows or logs holds the typed password.
  void noPasswordInWhatTheLoginShows_data() {
    QTest::addColumn<QString>("state");
    QTest::newRow("right password") << "right";
    QTest::newRow("wrong password") << "wrong";
    QTest::newRow("unknown user") << "unknown";
    QTest::newRow("no database file") << "no file";
    QTest::newRow("garbage file") << "garbage";
    QTest::newRow("no userlog") << "no userlog";
  }
  void noPasswordInWhatTheLoginShows() {
    QFETCH(QString, state);
    data::upkeep::addUser(folder_->path(), "Asha", kPassword);
    if (state == "no file") QFile::remove(folder_->databasePath());
    if (state == "garbage") {
      QFile::remove(folder_->databasePath());
      QFile file(folder_->databasePath());
      file.open(QIODevice::WriteOnly);
      file.write(QByteArray(4096, 'z'));
    }
    if (state == "no userlog") folder_->exec("drop table userlog");
    const QString typed = state == "wrong" ? kNewPassword : kPassword;
    const QStringList shown = login(state == "unknown" ? "Nobody" : "Asha", typed);
    QVERIFY(!shown.isEmpty());
    for (const QString& text : shown) QVERIFY2(!text.contains(typed), qPrintable(text));
  }

  // The set-up tool, used right and wrong, never prints a password it was given.
  void noPasswordInWhatTheToolPrints_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("adduser") << QStringList{"adduser", "Asha"};
    QTest::newRow("adduser twice") << QStringList{"adduser", "Ravi"};
    QTest::newRow("password on the command line") << QStringList{"adduser", "Mina", kPassword};
    QTest::newRow("passwd") << QStringList{"passwd", "Ravi"};
    QTest::newRow("passwd of an unknown user") << QStringList{"passwd", "Nobody"};
    QTest::newRow("deluser of an unknown user") << QStringList{"deluser", "Nobody"};
    QTest::newRow("unknown command") << QStringList{"addusr", "Asha"};
    QTest::newRow("no command") << QStringList{};
    QTest::newRow("users") << QStringList{"users"};
    QTest::newRow("check") << QStringList{"check"};
    QTest::newRow("missing folder")
        << QStringList{"adduser", "Asha", "--folder", "/nonexistent/shop"};
  }
  void noPasswordInWhatTheToolPrints() {
    QFETCH(QStringList, arguments);
    data::upkeep::addUser(folder_->path(), "Ravi", kNewPassword);
    if (!arguments.contains("--folder") && !arguments.isEmpty())
      arguments << "--folder" << folder_->path();
    const ToolRun run = runTool(arguments, kPassword + "\n" + kPassword + "\n");
    QVERIFY2(!run.output.contains(kPassword), qPrintable(run.output));
    QVERIFY2(!run.output.contains(kNewPassword), qPrintable(run.output));
    QCOMPARE(filesHolding(folder_->path(), kPassword), QStringList());
  }

  // The clean-up as the main menu runs it, on a folder where the shop's database is open.
  void cleanupDeletesOnlyWritableFilesOfTheFolder() {
    data::Connection open;  // keeps database.mdb-wal and -shm there
    open.open(data::screenConnectionText());
    testsupport::runAsSave(open, "insert into expense (detail) values ('kept')");
    QTemporaryDir elsewhere;
    const QDir shop(folder_->path());
    const QString outsideFile = QDir(elsewhere.path()).filePath("ledger.TMP");
    makeFile(outsideFile);
    QVERIFY(QDir(elsewhere.path()).mkdir("old.TMP"));
    makeFile(QDir(elsewhere.path()).filePath("old.TMP/inside.TMP"));

    makeFile(shop.filePath("A.TMP"));
    QVERIFY(QFile::link(outsideFile, shop.filePath("X.TMP")));  // a link to a file elsewhere
    QVERIFY(QFile::link(QDir(elsewhere.path()).filePath("old.TMP"), shop.filePath("Y.TMP")));
    QVERIFY(shop.mkdir("D.TMP"));  // a directory
    makeFile(shop.filePath("D.TMP/inside.TMP"));
    makeFile(shop.filePath("R.TMP"));  // made read-only
    QVERIFY(QFile::setPermissions(shop.filePath("R.TMP"), QFile::ReadOwner | QFile::ReadGroup));
    QVERIFY(QFile::exists(folder_->databasePath() + "-wal"));

    app::TempFileCleanup cleanup;
    cleanup.takeCandidates(folder_->path());
    cleanup.deleteQualifying();

    QVERIFY(!QFile::exists(shop.filePath("A.TMP")));
    for (const char* kept : {"X.TMP", "Y.TMP", "D.TMP", "D.TMP/inside.TMP", "R.TMP", "database.mdb",
                             "database.mdb-wal", "database.mdb-shm"})
      QVERIFY2(
          QFileInfo(shop.filePath(kept)).exists() || QFileInfo(shop.filePath(kept)).isSymLink(),
          kept);
    QVERIFY(QFile::exists(outsideFile));
    QVERIFY(QFile::exists(QDir(elsewhere.path()).filePath("old.TMP/inside.TMP")));
    QCOMPARE(folder_->count("expense"), 1);
    open.close();
    QCOMPARE(reliability::integrity(folder_->databasePath()), QStringLiteral("ok"));
  }
};

QTEST_MAIN(SecurityTest)
#include "tst_security.moc"
