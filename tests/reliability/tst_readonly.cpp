// A write-protected database file, a write-protected program folder, or both: the screens still
// open, the first write says clearly that the file or its folder is read-only and names the file,
// no save is reported, nothing is written and nothing crashes.
//
// Permissions do not bind root, so the shop keeper (the shopper program) runs as the unprivileged
// user nobody when the tests run as root.

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "tests/reliability/screens.h"
#include "tests/reliability/shop.h"
#include "tests/support/otheruser.h"

namespace {

constexpr auto kFolderOpen = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                             QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                             QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
constexpr auto kFolderShut = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                             QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
constexpr auto kFileOpen = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                           QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
constexpr auto kFileShut = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;

QByteArray readAll(const QString& path) {
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  return file.readAll();
}

// The shopper as the shop keeper: as nobody when this runs as root.
struct ShopKeeper {
  int exitCode = -1;
  bool crashed = false;
  QStringList told;

  static QStringList command(const QStringList& arguments) {
    QStringList line;
    if (geteuid() == 0)
      line << QStringLiteral("setpriv") << QStringLiteral("--reuid=65534")
           << QStringLiteral("--regid=65534") << QStringLiteral("--clear-groups");
    return line << testsupport::runnableByOthers(QStringLiteral(TARVELLO_SHOPPER)) << arguments;
  }

  void run(const QStringList& arguments) {
    const QStringList line = command(arguments);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), QDir::tempPath());
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QDir::tempPath());
    process.start(line.first(), line.mid(1));
    if (!process.waitForFinished(60000)) process.kill();
    crashed = process.exitStatus() != QProcess::NormalExit;
    exitCode = process.exitCode();
    told = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  }
};

}  // namespace

class ReadOnlyTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ProgramFolder> folder_;

 private slots:
  void initTestCase() {
    // The shop keeper must be able to start at all: a usage error (2) says it did.
    ShopKeeper probe;
    probe.run({});
    if (probe.exitCode != 2)
      QSKIP(geteuid() == 0
                ? "the unprivileged user nobody cannot start the shopper here (setpriv missing)"
                : "the shopper does not start");
  }
  void init() {
    folder_ = std::make_unique<testsupport::ProgramFolder>();
    reliability::addShopItems(*folder_);
    folder_->exec("insert into Bill (cname) values ('last bill')");
  }
  void cleanup() {
    QFile::setPermissions(folder_->path(), kFolderOpen);
    QFile::setPermissions(folder_->databasePath(), kFileOpen);
    folder_.reset();
  }

  void writeProtected_data() {
    QTest::addColumn<bool>("fileShut");
    QTest::addColumn<bool>("folderShut");
    QTest::addColumn<QString>("said");
    QTest::newRow("file") << true << false
                          << "The database file %1 is read-only; nothing can be saved.";
    const char* folderSaid =
        "The database file %1 cannot be written: the file or its folder is read-only. Nothing "
        "was saved.";
    QTest::newRow("folder") << false << true << folderSaid;
    QTest::newRow("file and folder") << true << true << folderSaid;
  }
  void writeProtected() {
    QFETCH(bool, fileShut);
    QFETCH(bool, folderShut);
    QFETCH(QString, said);
    const QStringList contents = reliability::fileContents(folder_->databasePath());
    const QByteArray bytes = readAll(folder_->databasePath());
    QVERIFY(!QFile::exists(folder_->databasePath() + "-wal"));
    QVERIFY(QFile::setPermissions(folder_->databasePath(), fileShut ? kFileShut : kFileOpen));
    QVERIFY(QFile::setPermissions(folder_->path(), folderShut ? kFolderShut : kFolderOpen));

    ShopKeeper keeper;
    keeper.run({folder_->path(), QStringLiteral("1"), QStringLiteral("3"),
                QStringLiteral("sale,bill,purchase")});
    QVERIFY2(!keeper.crashed, qPrintable(keeper.told.join('\n')));
    QCOMPARE(keeper.exitCode, 0);
    QVERIFY(keeper.told.contains("ready"));
    QVERIFY2(keeper.told.filter(QRegularExpression("^saved ")).isEmpty(),
             qPrintable(keeper.told.join('\n')));
    QCOMPARE(keeper.told.filter(QRegularExpression("^failed ")).size(), 3);

    // The first box says it, of the file as the screens name it.
    const QStringList boxes = keeper.told.filter(QRegularExpression("^box "));
    QVERIFY(!boxes.isEmpty());
    const QString expected = QStringLiteral("box Error 3051: ") +
                             said.arg(folder_->path() + QStringLiteral("/Database.mdb"));
    QVERIFY2(boxes.first().compare(expected, Qt::CaseInsensitive) == 0,
             qPrintable(boxes.first() + "\nexpected\n" + expected));
    if (!folderShut) {
      // The screens read as usual: the first write is the bill screen emptying its bill as it
      // opens; the sale screen before it opened without a word.
      const qsizetype ready = keeper.told.indexOf("ready");
      QCOMPARE(keeper.told.mid(0, ready).join('\n').toLower(), expected.toLower());
      // Every save then says it in its turn.
      for (const char* tag : {"S3", "B1", "P2"}) {
        const qsizetype begun = keeper.told.indexOf(QStringLiteral("begin ") + QLatin1String(tag));
        QVERIFY(begun >= 0);
        QCOMPARE(keeper.told.value(begun + 1).toLower(), expected.toLower());
      }
    }
    for (const QString& box : boxes) QVERIFY2(box.startsWith("box Error 3"), qPrintable(box));

    QFile::setPermissions(folder_->path(), kFolderOpen);
    QCOMPARE(readAll(folder_->databasePath()), bytes);
    QCOMPARE(reliability::fileContents(folder_->databasePath()), contents);
  }

  // A folder of a group the shop keeper is not in: the screens say so, and nothing else.
  void aFolderOfAnotherGroupNamesIt() {
    if (geteuid() != 0) QSKIP("needs root, to be another user");
    QVERIFY(QFile::setPermissions(folder_->path(), QFile::ReadOwner | QFile::WriteOwner |
                                                       QFile::ExeOwner | QFile::ReadGroup |
                                                       QFile::WriteGroup | QFile::ExeGroup));
    ShopKeeper keeper;
    keeper.run({folder_->path(), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("sale")});
    QVERIFY2(!keeper.crashed, qPrintable(keeper.told.join('\n')));
    const QStringList boxes = keeper.told.filter(QRegularExpression("^box "));
    QVERIFY(!boxes.isEmpty());
    // The screen that opens first says it; the saves of a screen that could not open say
    // that its connection is closed.
    const QRegularExpression named(
        "^box Error 3112: " + QRegularExpression::escape(folder_->path()) +
        "/[^ ]+ cannot be opened: you are not in the group root \\(or "
        "you joined it and have not logged in again since\\)");
    QVERIFY2(named.match(boxes.first()).hasMatch(), qPrintable(boxes.first()));
    for (const QString& box : boxes) QVERIFY2(!box.contains("not found"), qPrintable(box));
    QVERIFY(keeper.told.filter(QRegularExpression("^saved ")).isEmpty());
  }
};

QTEST_MAIN(ReadOnlyTest)
#include "tst_readonly.moc"
