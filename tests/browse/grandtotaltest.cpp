// The grand totals of the sale and purchase browsers: the sum of all amounts, rounded with a
// half going to the even neighbour, and not limited to 32767.

#include <QTest>
#include <memory>

#include "browse/grandtotal.h"
#include "browse/purchasedetails.h"
#include "browse/saledetails.h"
#include "data/error.h"
#include "data/value.h"
#include "screendriver.h"
#include "tests/support/programfolder.h"

using namespace testsupport;

using Amounts = QList<double>;

// Checks the rounding twice: through the text box of the real screens, and directly on
// browse::roundedTotal for values that are awkward to reach through rows.
class GrandTotalTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { folder_ = std::make_unique<ProgramFolder>(); }
  void cleanup() {
    // The screen is closed before the folder that holds its database goes.
    closeScreen(screen_);
    folder_.reset();
  }

  void shownTotal_data();
  void shownTotal();
  void roundedTotal_data();
  void roundedTotal();
  void totalBeyondAWholeNumberIsAnOverflow();

 private:
  std::unique_ptr<ProgramFolder> folder_;
  QPointer<frame::Screen> screen_;
};

void GrandTotalTest::shownTotal_data() {
  QTest::addColumn<QString>("table");
  QTest::addColumn<Amounts>("amounts");
  QTest::addColumn<QString>("total");

  for (const char* table : {"sale", "purchase"}) {
    // Starts a data row and fills in its table, so each line below gives only amounts and total
    // and runs once for sale and once for purchase.
    auto row = [&](const char* what) -> QTestData& {
      return QTest::addRow("%s: %s", table, what) << table;
    };
    // 1000 + 234.5 = 1234.5 lies halfway between 1234 and 1235 and goes to the even 1234; 1235.5
    // below goes up to 1236 by the same rule.
    row("1234.5 gives 1234") << Amounts{1000, 234.5} << "1234";
    row("1235.5 gives 1236") << Amounts{1235.5} << "1236";
    row("above 32767") << Amounts{20000, 20000, 0.25} << "40000";
    row("a shop's years of sales") << Amounts{1e9, 2.5e9, 0.5} << "3500000000";
    row("below zero") << Amounts{-2.5} << "-2";
    row("no rows") << Amounts{} << "0";
  }
}

void GrandTotalTest::shownTotal() {
  QFETCH(QString, table);
  QFETCH(Amounts, amounts);
  QFETCH(QString, total);
  for (double amount : amounts)
    folder_->exec(
        QStringLiteral("insert into %1 (itemname, totalamount) values ('Brush', ?)").arg(table),
        {amount});
  if (table == QLatin1String("sale"))
    screen_ = openActive<browse::Saledetails>();
  else
    screen_ = openActive<browse::Purchasedetails>();

  QCOMPARE(boxText(screen_, "txtgtotal"), total);
  // The total does not follow the current row.
  if (!amounts.isEmpty()) {
    // Moves to the last record, whose own amount often differs from the sum.
    click(screen_, "cmdlast");
    QCOMPARE(boxText(screen_, "txtgtotal"), total);
  }
}

void GrandTotalTest::roundedTotal_data() {
  QTest::addColumn<double>("sum");
  QTest::addColumn<qint64>("rounded");
  QTest::newRow("2.5 to even") << 2.5 << qint64(2);
  QTest::newRow("3.5 to even") << 3.5 << qint64(4);
  QTest::newRow("-3.5 to even") << -3.5 << qint64(-4);
  QTest::newRow("2.6 up") << 2.6 << qint64(3);
  QTest::newRow("32767.5 past 16 bits") << 32767.5 << qint64(32768);
  // Halfway between -32769 and -32768, so the even -32768 is right.
  QTest::newRow("-32768.5 past 16 bits") << -32768.5 << qint64(-32768);
}

void GrandTotalTest::roundedTotal() {
  QFETCH(double, sum);
  QFETCH(qint64, rounded);
  QCOMPARE(browse::roundedTotal(data::Value(sum)), rounded);
}

void GrandTotalTest::totalBeyondAWholeNumberIsAnOverflow() {
  // A value of nothing counts as a total of 0, while 1e300 is far too large for the 64-bit result
  // and must throw rather than give a wrong number.
  QCOMPARE(browse::roundedTotal(data::Value()), qint64(0));
  QVERIFY_THROWS_EXCEPTION(data::EngineError, browse::roundedTotal(data::Value(1e300)));
}

QTEST_MAIN(GrandTotalTest)
#include "grandtotaltest.moc"
