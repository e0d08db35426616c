// The daily expense screen: one expense row per SAVE with today's date, the amount read from its
// text and the detail with its line breaks; the checks, Refresh, hints and tab order.

#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include "data/convert.h"
#include "entry/dailyexpense.h"
#include "entry/messages.h"
#include "frame/memobox.h"
#include "tests/entry/entrytest.h"

using entrytest::control;
using entrytest::typeInto;

namespace {

// Written out in full, so a change in the wording the screen shows makes the save test fail.
const QString kSubmitted = "The Expense Detail has submitted. Press Escape to exit.";

frame::MemoBox* detailBox(QWidget* screen) {
  return control<frame::MemoBox>(screen, "Txtdetail");
}

// Unlike typeInto this does not move to the end of the text, so it is meant for an empty box, as
// it is at each call here. Return goes between the lines only.
void typeDetail(QWidget* screen, const QStringList& lines) {
  frame::MemoBox* detail = detailBox(screen);
  QTest::mouseClick(detail->viewport(), Qt::LeftButton);
  for (int i = 0; i < lines.size(); ++i) {
    if (i > 0) QTest::keyClick(detail, Qt::Key_Return);
    QTest::keyClicks(detail, lines[i]);
  }
}

// The memo box's focus can sit on an inner widget, so the parent is checked to get the name of the
// box itself.
QString focusName() {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return "<none>";
  if (auto* memo = qobject_cast<frame::MemoBox*>(focus->parentWidget())) return memo->objectName();
  return focus->objectName();
}

}  // namespace

// Every test and data row starts with a new shop and so with no expense rows; no items are added,
// since these tests use none.
class TestDailyExpense : public QObject {
  Q_OBJECT

 private slots:
  void init() { shop_ = std::make_unique<entrytest::Shop>(); }
  void cleanup() { shop_.reset(); }
  void opensOnDateWithHint();
  void save_data();
  void save();
  void emptyFields_data();
  void emptyFields();
  void hugeAmountIsRefused();
  void refreshLeavesFocusAndStatus();
  void tabOrderAndHints();

 private:
  std::unique_ptr<entrytest::Shop> shop_;
};

// The date box has the focus although it is read-only, so its hint is the first status shown.
void TestDailyExpense::opensOnDateWithHint() {
  auto* screen = shop_->open<entry::DailyExpense>();
  QCOMPARE(focusName(), QString("txtdate"));
  QCOMPARE(screen->status(), QString("Please Enter the DATE"));
  QCOMPARE(control(screen, "txtdate")->text(), data::todayText());
  QVERIFY(control(screen, "txtdate")->isReadOnly());
}

// The amount is the number at the start of the text: "12abc" gives 12, and "abc" gives 0 without a
// refusal. A single blank counts as filled in, so it is saved as 0, with the detail kept as a
// blank.
void TestDailyExpense::save_data() {
  QTest::addColumn<QString>("amount");
  QTest::addColumn<QStringList>("detail");
  QTest::addColumn<double>("storedAmount");
  QTest::addColumn<QString>("storedDetail");
  QTest::newRow("250 and tea") << "250" << QStringList{"tea"} << 250.0 << "tea";
  QTest::newRow("12abc is 12") << "12abc" << QStringList{"fuel"} << 12.0 << "fuel";
  QTest::newRow("abc is 0") << "abc" << QStringList{"misc"} << 0.0 << "misc";
  QTest::newRow("several lines") << "75.5" << QStringList{"tea", "snacks", "auto fare"} << 75.5
                                 << "tea\r\nsnacks\r\nauto fare";
  QTest::newRow("blanks are filled") << " " << QStringList{" "} << 0.0 << " ";
}

void TestDailyExpense::save() {
  QFETCH(QString, amount);
  QFETCH(QStringList, detail);
  QFETCH(double, storedAmount);
  QFETCH(QString, storedDetail);
  auto* screen = shop_->open<entry::DailyExpense>();
  typeInto(control(screen, "txtamount"), amount);
  // The hint follows the focus, which the click in typeInto has just moved to the amount.
  QCOMPARE(screen->status(), QString("Please Enter the AMOUNT IN RS"));
  typeDetail(screen, detail);
  QCOMPARE(screen->status(), QString("Please Enter the EXPENSE DETIAL"));
  entrytest::clickSave(screen);

  QCOMPARE(shop_->folder().count("expense"), 1);
  QCOMPARE(shop_->folder().scalar("select amount from expense"), data::Value(storedAmount));
  QCOMPARE(shop_->folder().scalar("select detail from expense"), data::Value(storedDetail));
  QCOMPARE(shop_->folder().scalar("select edate from expense"), data::Value(data::today()));
  QVERIFY(shop_->boxes().texts.isEmpty());
  QCOMPARE(screen->status(), kSubmitted);
  // The focus stays on the save button, where the click put it, and does not go back to a field.
  QCOMPARE(focusName(), QString("cmdSubmitEnquiry"));
  QVERIFY(control(screen, "txtamount")->text().isEmpty());
  QVERIFY(detailBox(screen)->text().isEmpty());
  QCOMPARE(control(screen, "txtdate")->text(), data::todayText());

  // The next expense, straight after.
  typeInto(control(screen, "txtamount"), "40");
  // The save has emptied both boxes, so the new texts are not added to the old ones. The count of
  // 2 then shows that a second expense on the same day gets its own row.
  typeDetail(screen, {"milk"});
  entrytest::clickSave(screen);
  QCOMPARE(shop_->folder().count("expense"), 2);
}

// With both fields empty the amount is reported, so it is checked before the detail.
void TestDailyExpense::emptyFields_data() {
  QTest::addColumn<QString>("amount");
  QTest::addColumn<QString>("detail");
  QTest::addColumn<QString>("message");
  QTest::newRow("both empty") << ""
                              << "" << entry::msg::kCourseDescription;
  QTest::newRow("amount empty") << ""
                                << "tea" << entry::msg::kCourseDescription;
  QTest::newRow("detail empty") << "250"
                                << "" << entry::msg::kCounceller;
}

void TestDailyExpense::emptyFields() {
  QFETCH(QString, amount);
  QFETCH(QString, detail);
  QFETCH(QString, message);
  auto* screen = shop_->open<entry::DailyExpense>();
  typeInto(control(screen, "txtamount"), amount);
  // An empty detail still clicks into the box but types nothing.
  typeDetail(screen, {detail});
  entrytest::clickSave(screen);

  QCOMPARE(screen->status(), message);
  QCOMPARE(shop_->folder().count("expense"), 0);
  // A refused save leaves both boxes as typed, so the user only has to fill the gap.
  QCOMPARE(control(screen, "txtamount")->text(), amount);
  QCOMPARE(detailBox(screen)->text(), detail);
}

// 1e999 is beyond the range of a double, which ends near 1.8e308. The save shows an error box,
// writes no row, and keeps the screen open with the amount still in it.
void TestDailyExpense::hugeAmountIsRefused() {
  auto* screen = shop_->open<entry::DailyExpense>();
  typeInto(control(screen, "txtamount"), "1e999");
  typeDetail(screen, {"tea"});
  entrytest::clickSave(screen);
  QCOMPARE(shop_->boxes().texts.size(), 1);
  QVERIFY2(shop_->boxes().texts[0].startsWith("Error 6:"), qPrintable(shop_->boxes().texts[0]));
  QCOMPARE(shop_->folder().count("expense"), 0);
  QCOMPARE(control(screen, "txtamount")->text(), QString("1e999"));
  QVERIFY(screen->isVisible());
}

// Refresh empties the fields but does not reset the screen to its opening state: the status still
// shows the hint of the detail box, which had the focus last before the click.
void TestDailyExpense::refreshLeavesFocusAndStatus() {
  auto* screen = shop_->open<entry::DailyExpense>();
  typeInto(control(screen, "txtamount"), "250");
  typeDetail(screen, {"tea", "biscuits"});
  entrytest::clickRefresh(screen);

  QVERIFY(control(screen, "txtamount")->text().isEmpty());
  QVERIFY(detailBox(screen)->text().isEmpty());
  QCOMPARE(control(screen, "txtdate")->text(), data::todayText());
  QCOMPARE(screen->status(), QString("Please Enter the EXPENSE DETIAL"));
  QCOMPARE(focusName(), QString("cmdRefresh"));  // where the click left it
  QCOMPARE(shop_->folder().count("expense"), 0);
}

void TestDailyExpense::tabOrderAndHints() {
  auto* screen = shop_->open<entry::DailyExpense>();
  QStringList order{focusName()};
  QStringList hints{screen->status()};
  // Six stops, so the sixth Tab returns to the date box and the order lists seven names.
  for (int i = 0; i < 6; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    order << focusName();
    hints << screen->status();
  }
  QCOMPARE(order, (QStringList{"txtdate", "txtamount", "Txtdetail", "cmdSubmitEnquiry", "Command1",
                               "cmdRefresh", "txtdate"}));
  // The fourth hint equals the third because the save button has none of its own and leaves the
  // detail's hint standing. Hints after that are collected but not compared.
  QCOMPARE(hints.mid(0, 4),
           (QStringList{"Please Enter the DATE", "Please Enter the AMOUNT IN RS",
                        "Please Enter the EXPENSE DETIAL", "Please Enter the EXPENSE DETIAL"}));
}

// Supplies main with a QApplication, which the widgets need before the first screen opens.
QTEST_MAIN(TestDailyExpense)
#include "tst_dailyexpense.moc"
