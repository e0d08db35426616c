// Another program holds the database for writing while a screen saves: the save waits for the
// lock (about five seconds), then says clearly that the database is busy, keeps every box as the
// user typed it and writes nothing; the same save then works once the lock is gone. A lock that
// goes away within the wait costs only the wait.

#include <QElapsedTimer>
#include <QTest>
#include <memory>

#include "tests/reliability/lockholder.h"
#include "tests/reliability/screens.h"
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
