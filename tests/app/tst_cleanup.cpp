// The clean-up when the main menu closes: the files listed at its load whose names end exactly in
// "TMP", "tmp" or "Tmp" are deleted from the program's folder, and nothing else ever is.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/cleanup.h"
#include "app/mainscreen.h"
#include "app/shell.h"
#include "tests/app/apptest.h"
#include "tests/support/messagelog.h"
#include "tests/support/programfolder.h"

namespace {

void makeFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot make %s", qPrintable(path));
  file.write("temporary\n");
}

QStringList namesIn(const QString& folder) {
  return QDir(folder).entryList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

class CleanupTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ProgramFolder> folder_;
  std::unique_ptr<testsupport::MessageLog> boxes_;
  QTemporaryDir outside_;

  QString inFolder(const QString& name) const { return QDir(folder_->path()).filePath(name); }

  // Opens the main menu (which lists the folder) and, after `between`, ends it with Y.
  void runMainMenu(const std::function<void()>& between) {
    QPointer<app::MainScreen> menu = frame::open<app::MainScreen>();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    between();
    QTest::keyClicks(menu, "y");
    QTRY_VERIFY(!menu);
    QVERIFY(app::programHasEnded());
  }

 private slots:
  void init() {
    folder_ = std::make_unique<testsupport::ProgramFolder>();
    boxes_ = std::make_unique<testsupport::MessageLog>();
  }
  void cleanup() {
    apptest::closeAll();
    for (const QString& name : namesIn(folder_->path()))
      QFile::setPermissions(inFolder(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    boxes_.reset();
    folder_.reset();
  }

  void deletesTheQualifyingFilesOnly() {
    for (const char* name :
         {"A.TMP", "b.tmp", "c.Tmp", "d.tMp", "e.txt", "f.TMp", "DATATMP", "page.htmp",
          "REPORT.TMP", "TMP", "mp", "X.TMP", ".h.TMP", "swap.TMP", "gone.TMP"})
      makeFile(inFolder(name));
    // Made read-only by the user; a directory; a link to a file elsewhere; a hidden file.
    QFile::setPermissions(inFolder("X.TMP"), QFile::ReadOwner | QFile::ReadGroup);
    QVERIFY(QDir(folder_->path()).mkdir("D.TMP"));
    makeFile(inFolder("D.TMP/inside.TMP"));
    const QString elsewhere = QDir(outside_.path()).filePath("kept.TMP");
    makeFile(elsewhere);
    QVERIFY(QFile::link(elsewhere, inFolder("L.TMP")));
    const QString swappedTarget = QDir(outside_.path()).filePath("swapped.txt");
    makeFile(swappedTarget);
    QStringList expected = {".h.TMP", "D.TMP", "L.TMP",    "X.TMP", "d.tMp",
                            "e.txt",  "f.TMp", "late.TMP", "mp",    "swap.TMP"};
    for (const QString& name : namesIn(folder_->path()))
      if (name.startsWith("database.mdb")) expected << name;  // the shop's data is never touched

    runMainMenu([&] {
      // While the program runs: a file made later, a listed file gone, and a listed file
      // replaced by a link to a file outside the folder.
      makeFile(inFolder("late.TMP"));
      QVERIFY(QFile::remove(inFolder("gone.TMP")));
      QVERIFY(QFile::remove(inFolder("swap.TMP")));
      QVERIFY(QFile::link(swappedTarget, inFolder("swap.TMP")));
    });

    QStringList left = namesIn(folder_->path());
    left.sort();
    expected.sort();
    QCOMPARE(left, expected);
    QVERIFY(QFile::exists(inFolder("D.TMP/inside.TMP")));
    QVERIFY(QFile::exists(elsewhere));
    QVERIFY(QFile::exists(swappedTarget));
    QVERIFY(boxes_->texts.isEmpty());
  }

  void theCandidatesAreTakenAtLoad() {
    app::TempFileCleanup cleanup;
    makeFile(inFolder("A.TMP"));
    makeFile(inFolder(".hidden.tmp"));
    QVERIFY(QDir(folder_->path()).mkdir("dir.tmp"));
    QVERIFY(QFile::link(inFolder("A.TMP"), inFolder("link.tmp")));
    cleanup.takeCandidates(folder_->path());
    QStringList candidates = cleanup.candidates();
    candidates.sort();
    QCOMPARE(candidates, (QStringList{"A.TMP", "database.mdb"}));
  }
};

QTEST_MAIN(CleanupTest)
#include "tst_cleanup.moc"
