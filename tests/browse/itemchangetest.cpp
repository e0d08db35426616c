// Update and Delete on the item stock browser: they act on the item whose serial number the
// boxes show, write what the boxes hold, and leave the browser on the first row afterwards.

#include <QTest>
#include <memory>

#include "browse/itemdetails.h"
#include "data/convert.h"
#include "screendriver.h"
#include "tests/support/messagelog.h"
#include "tests/support/programfolder.h"

using namespace testsupport;

namespace {
const QString kUpdated = QStringLiteral("The record has updated. Press escape to exit");
const QString kDeleted = QStringLiteral("The record has deleted. Press escape to exit");
}  // namespace

class ItemChangeTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() {
    closeScreen(screen_);
    folder_.reset();
  }

  void updateReadsNumbersFromText_data();
  void updateReadsNumbersFromText();
  void updateWritesTextsAsTypedButNeverTheCode();
  void secondUpdateActsOnTheItemShown();
  void updateAfterMovingPastTheLastRow();
  void deleteThenNextShowsTheSecondItem();
  void updateAndDeleteOnAnEmptyTable();
  void failedUpdateWritesNothing();
  void tooLargeNumberWritesNothing();
  void updateLeavesAnItemChangedMeanwhileAsItIs_data();
  void updateLeavesAnItemChangedMeanwhileAsItIs();
  void emptyBoxesLeftAsTheyWereKeepNoValue();

 private:
  data::Value column(const QString& name, const QString& serial) {
    return folder_->scalar(
        QStringLiteral("select %1 from itemmaster where serial_no = ?").arg(name), {serial});
  }

  std::unique_ptr<ProgramFolder> folder_;
  QPointer<browse::Itemdetails> screen_;
};

void ItemChangeTest::init() {
  folder_ = std::make_unique<ProgramFolder>();
  const QString item = QStringLiteral(
      "insert into itemmaster (serial_no, itemname, groupname, codeno, itemSize, whitestd, "
      "Redstd, spstd, Deluxstd, qty) values (?, ?, ?, ?, '18', 1, 2, 3, 4, 10)");
  folder_->exec(item, {"1", "A", "Paint", "C-1"});
  folder_->exec(item, {"2", "B", "Paint", "C-2"});
  folder_->exec(item, {"3", "C", "Hardware", "C-3"});
}

void ItemChangeTest::updateReadsNumbersFromText_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<double>("stored");
  QTest::newRow("a blank between the digits") << "12 5" << 125.0;
  QTest::newRow("letters only") << "abc" << 0.0;
  QTest::newRow("a fraction") << "3.5" << 3.5;
  QTest::newRow("a number then letters") << "12.5kg" << 12.5;
  QTest::newRow("empty") << "" << 0.0;
}

void ItemChangeTest::updateReadsNumbersFromText() {
  QFETCH(QString, typed);
  QFETCH(double, stored);
  screen_ = openActive<browse::Itemdetails>();
  setBoxText(screen_, "Txtqty", typed);
  setBoxText(screen_, "txtwhitestd", QStringLiteral("7x"));

  MessageLog log;
  double qtyWhenAsked = -1;
  log.onShow = [&](const QString&) { qtyWhenAsked = column("qty", "1").number(); };
  click(screen_, "cmdupdate");

  // One box before the update, naming the table, each column with its new value and the item.
  QCOMPARE(log.texts.size(), 1);
  const QString& shown = log.texts.first();
  QVERIFY2(!shown.contains(QLatin1Char('\n')), qPrintable(shown));
  for (const QString& part :
       {QStringLiteral("itemmaster"), QStringLiteral("itemname = A"),
        QStringLiteral("groupname = Paint"), QStringLiteral("whitestd = 7"),
        QStringLiteral("redstd = 2"), QStringLiteral("spstd = 3"), QStringLiteral("Deluxstd = 4"),
        QStringLiteral("qty = ") + data::plainDecimal(stored), QStringLiteral("serial_no = 1")})
    QVERIFY2(shown.contains(part), qPrintable(shown + " lacks " + part));
  QCOMPARE(qtyWhenAsked, 10.0);  // nothing is written before the box is closed

  QCOMPARE(column("qty", "1").number(), stored);
  QCOMPARE(column("whitestd", "1").number(), 7.0);
  QCOMPARE(column("qty", "2").number(), 10.0);
  QCOMPARE(screen_->status(), kUpdated);
}

void ItemChangeTest::updateWritesTextsAsTypedButNeverTheCode() {
  screen_ = openActive<browse::Itemdetails>();
  setBoxText(screen_, "txtitemname", QStringLiteral("O'Brien's Brush"));
  setBoxText(screen_, "txtGroupname", QStringLiteral(" Paint's "));
  setBoxText(screen_, "txtSize", QStringLiteral("18''X12''"));
  setBoxText(screen_, "txtCodeNo", QStringLiteral("NEW"));
  MessageLog log;
  click(screen_, "cmdupdate");

  QCOMPARE(column("itemname", "1").text(), QStringLiteral("O'Brien's Brush"));
  QCOMPARE(column("groupname", "1").text(), QStringLiteral(" Paint's "));
  QCOMPARE(column("itemSize", "1").text(), QStringLiteral("18''X12''"));
  QCOMPARE(column("codeno", "1").text(), QStringLiteral("C-1"));
  QCOMPARE(folder_->count(QStringLiteral("itemmaster")), 3);
  // The boxes keep what they showed; the result set stands on its first row again.
  QCOMPARE(boxText(screen_, "txtCodeNo"), QStringLiteral("NEW"));
  QCOMPARE(screen_->records().position(), 0);
}

void ItemChangeTest::secondUpdateActsOnTheItemShown() {
  screen_ = openActive<browse::Itemdetails>();
  click(screen_, "cmdnext");
  QCOMPARE(boxText(screen_, "txtSerialNo"), QStringLiteral("2"));
  MessageLog log;
  setBoxText(screen_, "txtitemname", QStringLiteral("B1"));
  click(screen_, "cmdupdate");
  setBoxText(screen_, "txtitemname", QStringLiteral("B2"));
  setBoxText(screen_, "Txtqty", QStringLiteral("4"));
  click(screen_, "cmdupdate");

  QCOMPARE(log.texts.size(), 2);
  QCOMPARE(column("itemname", "2").text(), QStringLiteral("B2"));
  QCOMPARE(column("qty", "2").number(), 4.0);
  QCOMPARE(column("itemname", "1").text(), QStringLiteral("A"));
  QCOMPARE(column("qty", "1").number(), 10.0);

  // The next step starts from the first row of the reopened result set.
  click(screen_, "cmdnext");
  QCOMPARE(boxText(screen_, "txtitemname"), QStringLiteral("B2"));
}

void ItemChangeTest::updateAfterMovingPastTheLastRow() {
  screen_ = openActive<browse::Itemdetails>();
  for (int i = 0; i < 3; ++i) click(screen_, "cmdnext");  // the last ">" passes the end
  QCOMPARE(boxText(screen_, "txtSerialNo"), QStringLiteral("3"));
  QVERIFY(screen_->records().eof());
  setBoxText(screen_, "Txtqty", QStringLiteral("99"));
  MessageLog log;
  click(screen_, "cmdupdate");
  QCOMPARE(column("qty", "3").number(), 99.0);
  QCOMPARE(column("qty", "1").number(), 10.0);
}

void ItemChangeTest::deleteThenNextShowsTheSecondItem() {
  screen_ = openActive<browse::Itemdetails>();
  click(screen_, "cmdnext");
  MessageLog log;
  click(screen_, "cmddelete");

  QVERIFY(log.texts.isEmpty());  // no question before a delete
  QCOMPARE(folder_->count(QStringLiteral("itemmaster")), 2);
  QVERIFY(column("itemname", "2").isNull());
  QCOMPARE(boxText(screen_, "txtitemname"), QStringLiteral("B"));
  QCOMPARE(screen_->status(), kDeleted);
  QCOMPARE(navigationStates(screen_), QStringLiteral("1111"));

  click(screen_, "cmdnext");
  QCOMPARE(boxText(screen_, "txtitemname"), QStringLiteral("C"));
  // The grid shows the table as it is after the change.
  click(screen_, "cmdshowall");
  QCOMPARE(screen_->grid()->model()->rowCount(), 2);
}

void ItemChangeTest::updateAndDeleteOnAnEmptyTable() {
  folder_->exec(QStringLiteral("delete from itemmaster"));
  screen_ = openActive<browse::Itemdetails>();
  MessageLog log;
  click(screen_, "cmdupdate");
  QCOMPARE(log.texts.size(), 1);
  QCOMPARE(screen_->status(), kUpdated);
  click(screen_, "cmddelete");
  QCOMPARE(screen_->status(), kDeleted);
  QCOMPARE(folder_->count(QStringLiteral("itemmaster")), 0);
}

void ItemChangeTest::failedUpdateWritesNothing() {
  // The shop's file refuses the statement's part of the save, after the size was written.
  folder_->refuseWrites(QStringLiteral("refuse"), QStringLiteral("itemmaster"),
                        QStringLiteral("update of itemname"), QStringLiteral("refused"),
                        QStringLiteral("new.itemname = 'X'"));
  screen_ = openActive<browse::Itemdetails>();
  setBoxText(screen_, "txtSize", QStringLiteral("20"));
  setBoxText(screen_, "txtitemname", QStringLiteral("X"));
  MessageLog log;
  click(screen_, "cmdupdate");

  QCOMPARE(log.texts.size(), 2);  // the update to be made, then the error
  QVERIFY2(log.texts.last().startsWith(QStringLiteral("Error ")), qPrintable(log.texts.last()));
  QCOMPARE(column("itemSize", "1").text(), QStringLiteral("18"));
  QCOMPARE(column("itemname", "1").text(), QStringLiteral("A"));
  QVERIFY(screen_->status() != kUpdated);
  // The screen goes on.
  click(screen_, "cmdnext");
  QCOMPARE(boxText(screen_, "txtitemname"), QStringLiteral("B"));
}

void ItemChangeTest::tooLargeNumberWritesNothing() {
  screen_ = openActive<browse::Itemdetails>();
  setBoxText(screen_, "txtSize", QStringLiteral("20"));
  setBoxText(screen_, "Txtqty", QStringLiteral("1e999"));
  MessageLog log;
  click(screen_, "cmdupdate");
  QCOMPARE(log.texts.size(), 1);
  QVERIFY2(log.texts.first().startsWith(QStringLiteral("Error ")), qPrintable(log.texts.first()));
  QCOMPARE(column("qty", "1").number(), 10.0);
  QCOMPARE(column("itemSize", "1").text(), QStringLiteral("18"));
}

// The back office has the item open while the counter sells from it: Update must not write the
// stock it showed back over the sale.
void ItemChangeTest::updateLeavesAnItemChangedMeanwhileAsItIs_data() {
  QTest::addColumn<bool>("whileTheBoxIsOpen");  // the sale comes while the update's box shows
  QTest::newRow("sold before Update") << false;
  QTest::newRow("sold while the box shows the update") << true;
}

void ItemChangeTest::updateLeavesAnItemChangedMeanwhileAsItIs() {
  QFETCH(bool, whileTheBoxIsOpen);
  screen_ = openActive<browse::Itemdetails>();
  const auto sell = [this] {
    folder_->exec(QStringLiteral("update itemmaster set qty = qty - 7 where serial_no = '1'"));
  };
  MessageLog log;
  if (whileTheBoxIsOpen)
    log.onShow = [&](const QString&) {
      if (log.texts.size() == 1) sell();
    };
  else
    sell();
  setBoxText(screen_, "txtitemname", QStringLiteral("A, corrected"));
  click(screen_, "cmdupdate");

  QCOMPARE(log.texts.size(), 2);
  const QString& told = log.texts.last();
  QVERIFY2(told.contains(QStringLiteral("Item 1 was changed by another till or screen")) &&
               told.contains(QStringLiteral("nothing was saved")) &&
               told.contains(QStringLiteral("itemname = A, groupname = Paint")) &&
               told.contains(QStringLiteral("qty = 3")) &&
               told.contains(QStringLiteral("press Update again")),
           qPrintable(told));
  QCOMPARE(column("itemname", "1").text(), QStringLiteral("A"));
  QCOMPARE(column("qty", "1").number(), 3.0);
  QVERIFY(screen_->status() != kUpdated);
  // The user's change stays in its box; the others show the item as it is now.
  QCOMPARE(boxText(screen_, "txtitemname"), QStringLiteral("A, corrected"));
  QCOMPARE(boxText(screen_, "Txtqty"), QStringLiteral("3"));

  // Update again saves the change over the sale, which stays.
  log.onShow = nullptr;
  click(screen_, "cmdupdate");
  QCOMPARE(log.texts.size(), 3);
  QVERIFY2(log.texts.last().contains(QStringLiteral("qty = 3")), qPrintable(log.texts.last()));
  QCOMPARE(column("itemname", "1").text(), QStringLiteral("A, corrected"));
  QCOMPARE(column("qty", "1").number(), 3.0);
  QCOMPARE(screen_->status(), kUpdated);
}

// A colour standard the item has no value for shows an empty box; left so, it stays without one.
void ItemChangeTest::emptyBoxesLeftAsTheyWereKeepNoValue() {
  folder_->exec(
      QStringLiteral("insert into itemmaster (serial_no, itemname, groupname, itemSize, qty) "
                     "values ('4', 'D', 'Paint', '1 L', 5)"));
  screen_ = openActive<browse::Itemdetails>();
  click(screen_, "cmdlast");
  QCOMPARE(boxText(screen_, "txtSerialNo"), QStringLiteral("4"));
  QCOMPARE(boxText(screen_, "txtwhitestd"), QString());
  setBoxText(screen_, "txtspstd", QStringLiteral("7"));
  setBoxText(screen_, "Txtqty", QStringLiteral("6"));
  MessageLog log;
  click(screen_, "cmdupdate");

  QCOMPARE(log.texts.size(), 1);
  QCOMPARE(screen_->status(), kUpdated);
  QVERIFY(column("whitestd", "4").isNull());
  QVERIFY(column("Redstd", "4").isNull());
  QVERIFY(column("Deluxstd", "4").isNull());
  QCOMPARE(column("spstd", "4").number(), 7.0);
  QCOMPARE(column("qty", "4").number(), 6.0);
  QCOMPARE(column("itemSize", "4").text(), QStringLiteral("1 L"));
  // A second Update of the item shown keeps them so.
  click(screen_, "cmdupdate");
  QCOMPARE(log.texts.size(), 2);
  QVERIFY(column("whitestd", "4").isNull());
}

QTEST_MAIN(ItemChangeTest)
#include "itemchangetest.moc"
