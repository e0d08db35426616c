// Another program holds the database for writing while a screen saves (on a server: another till
// holds the rows the save needs, every item and the next serial number): the save waits for the
// lock (about five seconds in all), then says clearly that the database is busy, keeps every box
// as the user typed it and writes nothing; the same save then works once the lock is gone. A
// lock that goes away within the wait costs only the wait. On a server an expense waits for
// nothing.

#include <QComboBox>
#include <QElapsedTimer>
#include <QTest>
#include <memory>

#include "tests/reliability/lockholder.h"
#include "tests/reliability/screens.h"
#include "tests/reliability/shop.h"
#include "tests/support/messagelog.h"

using reliability::SavingScreen;

namespace {

const QString kBusy = QStringLiteral(
    "Error 3218: The database is in use by another program; try again when it is free.");

}  // namespace

class BusyTest : public reliability::SavingScreenTest {
  Q_OBJECT

 private slots:
  void saveWhileAnotherProgramHoldsTheLock_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("timeoutMs");  // 0: the connection's own wait
    for (const SavingScreen& saving : reliability::savingScreens())
      QTest::newRow(qPrintable(saving.name)) << saving.name << 400;
    QTest::newRow("Saleentry, the full wait") << "Saleentry" << 0;
  }
  void saveWhileAnotherProgramHoldsTheLock() {
    QFETCH(QString, screen);
    QFETCH(int, timeoutMs);
    const SavingScreen& saving = reliability::savingScreen(screen);
    screen_ = reliability::openScreen(saving);
    QVERIFY(boxes_->texts.isEmpty());
    if (timeoutMs > 0) screen_->connection().setBusyTimeout(timeoutMs);
    saving.fill(screen_, QStringLiteral("Meena Stores"));
    const auto typed = reliability::boxTexts(screen_);
    const QStringList before = reliability::fileContents(folder_->databasePath());

    reliability::LockHolder other(folder_->databasePath());
    QVERIFY(other.hold());
    if (folder_->onServer() && saving.table == QLatin1String("expense")) {
      // On a server an expense locks nothing another till holds: it is saved at once.
      QVERIFY2(reliability::clickSave(screen_, saving), qPrintable(boxes_->texts.join(" | ")));
      QCOMPARE(reliability::rowsTagged(*folder_, saving, QStringLiteral("Meena Stores")), 1);
      return;
    }
    QElapsedTimer waited;
    waited.start();
    QVERIFY(!reliability::clickSave(screen_, saving));
    const qint64 waitedMs = waited.elapsed();
    QVERIFY(!boxes_->texts.isEmpty());
    QCOMPARE(boxes_->texts.last(), kBusy);
    QVERIFY2(waitedMs >= (timeoutMs > 0 ? timeoutMs : 4500) * 9 / 10,
             qPrintable(QStringLiteral("gave up after %1 ms").arg(waitedMs)));
    QCOMPARE(reliability::boxTexts(screen_), typed);
    QCOMPARE(reliability::fileContents(folder_->databasePath()), before);

    other.release();
    boxes_->texts.clear();
    QVERIFY2(reliability::clickSave(screen_, saving), qPrintable(boxes_->texts.join(" | ")));
    QVERIFY(!boxes_->texts.contains(kBusy));
    QCOMPARE(reliability::rowsTagged(*folder_, saving, QStringLiteral("Meena Stores")), 1);
    QCOMPARE(folder_->scalar("select count(*) from expense where detail = ?",
                             {reliability::kOtherProgramsRow}),
             data::Value(1.0));
  }

  // On a server a save waits only for the rows it changes: while another till is in the middle
  // of a sale of the shop's first item, a sale of the second goes through at once.
  void anotherItemDoesNotWait() {
    if (!folder_->onServer()) QSKIP("a file takes one program's save at a time");
    const SavingScreen& saving = reliability::savingScreen("Saleentry");
    screen_ = reliability::openScreen(saving);
    screen_->connection().setBusyTimeout(1);
    saving.fill(screen_, QStringLiteral("Ravi"));
    reliability::typeInto(reliability::control<QComboBox>(screen_, "cmbitemname"),
                          QString::fromUtf8(reliability::kItems[1].name));
    reliability::typeInto(reliability::control<QComboBox>(screen_, "cmbsize"),
                          QString::fromUtf8(reliability::kItems[1].size));
    reliability::LockHolder other(folder_->databasePath());
    QVERIFY(other.holdItem(QString::fromUtf8(reliability::kItems[0].serial)));
    QVERIFY2(reliability::clickSave(screen_, saving), qPrintable(boxes_->texts.join(" | ")));
    QCOMPARE(folder_->scalar("select qty from itemmaster where serial_no = ?",
                             {QString::fromUtf8(reliability::kItems[1].serial)}),
             data::Value(reliability::kStartStock - 2));
  }

  // The other program ends its save within the wait: the screen's save goes through.
  void lockReleasedWithinTheWait() {
    const SavingScreen& saving = reliability::savingScreen("Billentry");
    screen_ = reliability::openScreen(saving);
    saving.fill(screen_, QStringLiteral("Ravi"));
    reliability::LockHolder other(folder_->databasePath());
    QVERIFY(other.hold(1000));
    QVERIFY2(reliability::clickSave(screen_, saving), qPrintable(boxes_->texts.join(" | ")));
    QCOMPARE(reliability::rowsTagged(*folder_, saving, QStringLiteral("Ravi")), 1);
    QCOMPARE(folder_->scalar("select count(*) from Bill where cname = 'Ravi'"), data::Value(1.0));
    QCOMPARE(folder_->scalar("select count(*) from expense where detail = ?",
                             {reliability::kOtherProgramsRow}),
             data::Value(1.0));
  }
};

QTEST_MAIN(BusyTest)
#include "tst_busy.moc"
