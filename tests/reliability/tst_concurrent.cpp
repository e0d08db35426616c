// Two screens, and two programs, on one file: one screen has read, another saves, then the first
// saves, and both saves are there; another program that makes its saves and ends while this
// program has screens open takes nothing of this program's saves with it.

#include <QProcess>
#include <QTest>
#include <memory>

#include "tests/reliability/screens.h"
#include "tests/reliability/shop.h"
#include "tests/support/messagelog.h"

using reliability::SavingScreen;

// Checks that saves from different windows and processes on one database do not lose or undo each
// other. Each test gets a fresh folder with the shop's items. Tests open screens through open(),
// which records them in screens_, fill them with a tag, and click through save(). The tag is then
// counted in the database, and the stock and the file's integrity are checked. cleanup() closes
// the screens before the message log and the folder go.
class ConcurrentTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ProgramFolder> folder_;
  std::unique_ptr<testsupport::MessageLog> boxes_;
  // A QPointer turns null when its screen is deleted, so closeScreens() can skip a window that is
  // already gone.
  QList<QPointer<frame::Screen>> screens_;

  frame::Screen* open(const SavingScreen& saving) {
    frame::Screen* screen = reliability::openScreen(saving);
    screens_ << screen;
    return screen;
  }
  // A failed QVERIFY here returns from this helper only: the test is marked failed, but its
  // remaining steps still run.
  void save(frame::Screen* screen, const SavingScreen& saving) {
    // With two screens open the other one may be in front, so this one is made active before its
    // save is clicked.
    screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen));
    QVERIFY2(reliability::clickSave(screen, saving),
             qPrintable(screen->status() + " | " + boxes_->texts.join(" | ")));
  }
  void closeScreens() {
    for (const QPointer<frame::Screen>& screen : screens_)
      if (screen) reliability::closeWithEscape(screen);
    // Tests close their screens before the last checks and cleanup() calls this again; the emptied
    // list makes that second call harmless.
    screens_.clear();
  }

 private slots:
  void init() {
    folder_ = std::make_unique<testsupport::ProgramFolder>();
    reliability::addShopItems(*folder_);
    boxes_ = std::make_unique<testsupport::MessageLog>();
  }
  void cleanup() {
    closeScreens();
    boxes_.reset();
    folder_.reset();
  }

  // Each row is named in the order of filling; the saves run the other way round. In "sale, then a
  // purchase" the sale is filled first and saved last.
  void readInOneSaveInAnotherThenSaveInTheFirst_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("sale, then a purchase") << "Saleentry"
                                           << "Purchaseentry";
    QTest::newRow("bill, then a sale") << "Billentry"
                                       << "Saleentry";
    QTest::newRow("purchase, then a bill line") << "Purchaseentry"
                                                << "Billentry";
    QTest::newRow("item browser, then a sale") << "Itemdetails"
                                               << "Saleentry";
    QTest::newRow("item entry, then an item change") << "Itementry"
                                                     << "Itemdetails";
    // Both windows write the same kind of row here, so only the two different tags tell their
    // saves apart.
    QTest::newRow("expense, then an expense") << "DailyExpense"
                                              << "DailyExpense";
  }
  void readInOneSaveInAnotherThenSaveInTheFirst() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    const SavingScreen& firstSaving = reliability::savingScreen(first);
    const SavingScreen& secondSaving = reliability::savingScreen(second);
    frame::Screen* firstScreen = open(firstSaving);
    firstSaving.fill(firstScreen, QStringLiteral("First Screen"));
    frame::Screen* secondScreen = open(secondSaving);
    secondSaving.fill(secondScreen, QStringLiteral("Second Screen"));
    save(secondScreen, secondSaving);
    save(firstScreen, firstSaving);
    closeScreens();
    QCOMPARE(reliability::rowsTagged(*folder_, firstSaving, "First Screen"), 1);
    QCOMPARE(reliability::rowsTagged(*folder_, secondSaving, "Second Screen"), 1);
    QCOMPARE(reliability::stockDisagreement(*folder_), QString());
    QCOMPARE(reliability::integrity(folder_->databasePath()), QStringLiteral("ok"));
  }

  // Two screens open (as the bill screen with its printed bill), another program makes its saves
  // and ends: the shop keeper's own program started a second time, and the set-up tool adding a
  // user. The saves made here afterwards are in the file, for every program to see, at once.
  void anotherProgramEndsWhileScreensAreOpen() {
    const SavingScreen& sale = reliability::savingScreen("Saleentry");
    const SavingScreen& bill = reliability::savingScreen("Billentry");
    frame::Screen* saleScreen = open(sale);
    frame::Screen* billScreen = open(bill);

    // The child gets the offscreen platform, so it needs no display of its own. Its tags count up
    // from 1000 over three saves, alternating the two kinds: P1000, S1001, P1002.
    QProcess other;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    other.setProcessEnvironment(environment);
    other.start(QStringLiteral(TARVELLO_SHOPPER),
                {folder_->path(), QStringLiteral("1000"), QStringLiteral("3"),
                 QStringLiteral("purchase,sale")});
    QVERIFY(other.waitForFinished(30000));
    QCOMPARE(other.exitStatus(), QProcess::NormalExit);
    QCOMPARE(other.exitCode(), 0);
    const QString told = QString::fromUtf8(other.readAllStandardOutput());
    for (const char* tag : {"P1000", "S1001", "P1002"})
      QVERIFY2(told.contains(QStringLiteral("saved ") + QLatin1String(tag)), qPrintable(told));

    QProcess tool;
    tool.start(QStringLiteral(TARVELLO_ADMIN), {QStringLiteral("adduser"), QStringLiteral("Asha"),
                                                QStringLiteral("--folder"), folder_->path()});
    tool.write("kitchen-door-7\n");
    // Closing the channel gives the tool end of input after the one line, so it cannot sit waiting
    // for more.
    tool.closeWriteChannel();
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 0);

    sale.fill(saleScreen, QStringLiteral("After the other program"));
    save(saleScreen, sale);
    bill.fill(billScreen, QStringLiteral("Bill after the other program"));
    save(billScreen, bill);

    // Saved means in the file: another program sees both saves while the screens are still open.
    QProcess reader;
    // SQLite's LIKE ignores ASCII case, so the pattern matches both "After the other program" and
    // "Bill after the other program". A bill also puts a row in sale, hence 2.
    reader.start(QStringLiteral("sqlite3"),
                 {QStringLiteral("-batch"), folder_->databasePath(),
                  QStringLiteral("select count(*) from sale where cname like '%after the other "
                                 "program'")});
    QVERIFY(reader.waitForFinished(10000));
    QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(), QStringLiteral("2"));
    closeScreens();

    // Counted again after the screens have closed, so a row lost by closing would show.
    QCOMPARE(reliability::rowsTagged(*folder_, sale, "After the other program"), 1);
    QCOMPARE(reliability::rowsTagged(*folder_, bill, "Bill after the other program"), 1);
    QCOMPARE(
        folder_->scalar("select count(*) from Bill where cname = 'Bill after the other program'"),
        data::Value(1.0));
    // Two of the other program's three saves were purchases.
    QCOMPARE(
        folder_->scalar("select count(*) from purchase where dealername in ('P1000', 'P1002')"),
        data::Value(2.0));
    QCOMPARE(reliability::stockDisagreement(*folder_), QString());
    QCOMPARE(reliability::integrity(folder_->databasePath()), QStringLiteral("ok"));
  }
};

QTEST_MAIN(ConcurrentTest)
#include "tst_concurrent.moc"
