// The disk fills up in the middle of the day: SQLite's page limit on the screen's connection plays
// the full disk. Saves go through until one needs a page more; that save is rolled back whole
// with a clear message, the boxes keep what the user typed, the earlier saves stay, the file
// passes its integrity check, and once there is room again the same save goes through.

#include <QTest>
#include <memory>

#include "tests/reliability/screens.h"
#include "tests/reliability/shop.h"
#include "tests/support/messagelog.h"

using reliability::SavingScreen;

class DiskFullTest : public reliability::SavingScreenTest {
  Q_OBJECT

 private slots:
  void saveOnAFullDisk_data() {
    QTest::addColumn<QString>("screen");
    for (const char* name :
         {"Itementry", "Purchaseentry", "Saleentry", "Billentry", "DailyExpense"})
      QTest::newRow(name) << name;
  }
  void saveOnAFullDisk() {
    QFETCH(QString, screen);
    const SavingScreen& saving = reliability::savingScreen(screen);
    screen_ = reliability::openScreen(saving);
    data::Recordset().openWhole(QStringLiteral("PRAGMA max_page_count = 1"), screen_->connection());

    QStringList saved;
    QString failed;
    QMap<QString, QString> typed;
    for (int i = 0; i < 2000 && failed.isEmpty(); ++i) {
      const QString tag =
          QStringLiteral("Customer %1 of a full day").arg(i, 4, 10, QLatin1Char('0'));
      saving.fill(screen_, tag);
      typed = reliability::boxTexts(screen_);
      boxes_->texts.clear();
      if (reliability::clickSave(screen_, saving))
        saved << tag;
      else
        failed = tag;
    }
    QVERIFY2(!failed.isEmpty(), "the page limit never filled");
    qInfo("%lld saves went through before the disk was full", qint64(saved.size()));
    QVERIFY2(saved.size() > 3, "the limit left no room for the first saves");
    QVERIFY(!boxes_->texts.isEmpty());
    QVERIFY2(boxes_->texts.last().startsWith(QStringLiteral("Error 3026: The disk is full")),
             qPrintable(boxes_->texts.join(" | ")));
    QVERIFY2(boxes_->texts.last().contains(folder_->databasePath(), Qt::CaseInsensitive),
             qPrintable(boxes_->texts.last()));
    QCOMPARE(reliability::boxTexts(screen_), typed);
    QCOMPARE(reliability::rowsTagged(*folder_, saving, failed), 0);
    for (const QString& tag : saved) QCOMPARE(reliability::rowsTagged(*folder_, saving, tag), 1);
    QCOMPARE(reliability::stockDisagreement(*folder_), QString());

    // The screen goes on working once there is room again.
    data::Recordset().openWhole(QStringLiteral("PRAGMA max_page_count = 1073741823"),
                                screen_->connection());
    QVERIFY2(reliability::clickSave(screen_, saving), qPrintable(boxes_->texts.join(" | ")));
    QCOMPARE(reliability::rowsTagged(*folder_, saving, failed), 1);
    reliability::closeWithEscape(screen_);
    QCOMPARE(reliability::integrity(folder_->databasePath()), QStringLiteral("ok"));
    for (const QString& tag : saved) QCOMPARE(reliability::rowsTagged(*folder_, saving, tag), 1);
    QCOMPARE(reliability::stockDisagreement(*folder_), QString());
  }
};

QTEST_MAIN(DiskFullTest)
#include "tst_diskfull.moc"
