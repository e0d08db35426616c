// The bill entry screen: lines of one customer's bill, each a sale that lowers the stock and a
// line of Bill; refusals, Refresh between customers, a new bill on each opening, Print Bill.

#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include "data/convert.h"
#include "entry/billentry.h"
#include "entry/messages.h"
#include "frame/memobox.h"
#include "report/reportwindow.h"
#include "tests/entry/entrytest.h"

using entrytest::control;
using entrytest::typeInto;

namespace {

// The Bill and sale rows expected below hold this size as 18, its leading number.
const QString kBrushSize = "18''X12''";

// The texts as typed, in the order the braces fill them: {"Paint", "Roller", "9''", "3", "2"} is
// two rollers at 3 each, a total of 6.
struct Line {
  QString group, item, size, price, qty;
};

// Types a line's item, price and quantity as a user does, then tabs into the total box, which
// fills itself with price times quantity.
void enterLine(QWidget* bill, const Line& line) {
  typeInto(control<QComboBox>(bill, "cmbgroup"), line.group);
  typeInto(control<QComboBox>(bill, "cmbitemname"), line.item);
  typeInto(control<QComboBox>(bill, "cmbsize"), line.size);
  typeInto(control(bill, "txtprice"), line.price);
  typeInto(control(bill, "txtqty"), line.qty);
  // Leaving the quantity moves the focus into the total box, and that fills it. Without this Tab
  // the total stays empty and the save is refused, as the last row of checks_data shows.
  QTest::keyClick(control(bill, "txtqty"), Qt::Key_Tab);
}

// The name is added to what the box already holds, so a second customer can be entered only after
// Refresh has cleared the first. An empty list of address lines just clicks the box and leaves the
// address empty.
void enterCustomer(QWidget* bill, const QString& name, const QStringList& addressLines) {
  typeInto(control(bill, "txtcname"), name);
  auto* address = control<frame::MemoBox>(bill, "txtcaddress");
  QTest::mouseClick(address->viewport(), Qt::LeftButton);
  for (int i = 0; i < addressLines.size(); ++i) {
    // Return goes between lines only, so two lines are stored as "12 Main Road\r\nPune" with no
    // break at the end.
    if (i > 0) QTest::keyClick(address, Qt::Key_Return);
    QTest::keyClicks(address, addressLines[i]);
  }
}

// A stored bill or sale row as the text forms of its nine values.
QString row(const QString& name, const QString& address, const QString& group, const QString& item,
            const QString& size, const QString& price, const QString& qty, const QString& total) {
  // Uses the same "|" as Shop::rows, so the result compares directly with a stored row. Today's
  // date comes first because the screen dates the line itself.
  return QStringList{data::todayText(), name, address, group, item, size, price, qty, total}.join(
      '|');
}

// Names the control a user would say has the focus. In a combo box or memo box the focus can sit
// on an inner child widget, so the parent is checked first and its name given instead.
QString focusName() {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return "<none>";
  if (auto* combo = qobject_cast<QComboBox*>(focus->parentWidget())) return combo->objectName();
  if (auto* memo = qobject_cast<frame::MemoBox*>(focus->parentWidget())) return memo->objectName();
  return focus->objectName();
}

}  // namespace

// Each test function, and each data row of checks, gets a new shop from init, so row counts start
// at 0 and the stock is known.
class TestBillentry : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void twoLinesForOneCustomer();
  void refusedLineWritesNothing();
  void itemNotInMasterIsStillRecorded();
  void refreshBetweenCustomersKeepsBill();
  void openingStartsNewBill();
  void failedBillRowUndoesTheSale();
  void checks_data();
  void checks();
  void printBillShowsBillBeside();
  void tabOrder();

 private:
  // Held by pointer so that cleanup can destroy the shop, closing its screen, before init builds
  // the next one.
  std::unique_ptr<entrytest::Shop> shop_;
};

// The stock figures in the tests start from these two items: serial 1 with 10 brushes, serial 2
// with 5 rollers.
void TestBillentry::init() {
  shop_ = std::make_unique<entrytest::Shop>();
  shop_->addItem("1", "Paint", "Brush", kBrushSize, 10);
  shop_->addItem("2", "Paint", "Roller", "9''", 5);
}

void TestBillentry::cleanup() {
  shop_.reset();
}

// Enters the first line by picking from the lists and the second by typing, then checks that both
// ways end in the same kind of row in Bill and in sale.
void TestBillentry::twoLinesForOneCustomer() {
  auto* bill = shop_->open<entry::Billentry>();
  QCOMPARE(focusName(), QString("txtcname"));
  QCOMPARE(control(bill, "txtdate")->text(), data::todayText());
  enterCustomer(bill, "Ravi Kumar", {"12 Main Road", "Pune"});
  entrytest::pickWithMouse(control<QComboBox>(bill, "cmbgroup"), "Paint");
  entrytest::pickWithMouse(control<QComboBox>(bill, "cmbitemname"), "Brush");
  entrytest::pickWithMouse(control<QComboBox>(bill, "cmbsize"), kBrushSize);
  typeInto(control(bill, "txtprice"), "2.5");
  typeInto(control(bill, "txtqty"), "4");
  QCOMPARE(bill->status(), QString(entry::msg::kQuantityHint));
  QTest::keyClick(control(bill, "txtqty"), Qt::Key_Tab);
  // The total box filled itself on the Tab: 2.5 times 4 is 10.
  QCOMPARE(control(bill, "txttamount")->text(), QString("10"));
  entrytest::clickSave(bill);

  // No box after the stock is lowered; the customer stays for the next line.
  QVERIFY(shop_->boxes().texts.isEmpty());
  QCOMPARE(bill->status(), QString(entry::msg::kSubmitted));
  QCOMPARE(control(bill, "txtcname")->text(), QString("Ravi Kumar"));
  QCOMPARE(control<frame::MemoBox>(bill, "txtcaddress")->text(), QString("12 Main Road\r\nPune"));
  for (const char* box : {"cmbgroup", "cmbitemname", "cmbsize"})
    QVERIFY(control<QComboBox>(bill, box)->currentText().isEmpty());
  for (const char* box : {"txtprice", "txtqty", "txttamount"})
    QVERIFY(control(bill, box)->text().isEmpty());
  // Saving clears the text of the size box but not its list, which still offers the size of the
  // item picked last.
  QCOMPARE(entrytest::entries(control<QComboBox>(bill, "cmbsize")), QStringList{kBrushSize});
  QCOMPARE(focusName(), QString("txtcname"));

  // The customer is not entered again; the second row below must carry the name and address kept
  // from the first line.
  enterLine(bill, {"Paint", "Roller", "9''", "3", "2"});
  entrytest::clickSave(bill);
  QCOMPARE(bill->status(), QString(entry::msg::kSubmitted));

  const QString address = "12 Main Road\r\nPune";
  // Sizes are stored as their leading numbers, 18 and 9, and the address keeps its line break. The
  // stock falls from 10 to 6 and from 5 to 3.
  const QStringList expected{row("Ravi Kumar", address, "Paint", "Brush", "18", "2.5", "4", "10"),
                             row("Ravi Kumar", address, "Paint", "Roller", "9", "3", "2", "6")};
  QCOMPARE(shop_->rows("Bill"), expected);
  QCOMPARE(shop_->rows("sale"), expected);
  QCOMPARE(shop_->stock("1"), 6.0);
  QCOMPARE(shop_->stock("2"), 3.0);
}

// A quantity equal to the stock is refused, while one below it goes through: 5 of 5 writes
// nothing, 4 of 5 leaves 1.
void TestBillentry::refusedLineWritesNothing() {
  auto* bill = shop_->open<entry::Billentry>();
  enterCustomer(bill, "Ravi Kumar", {});
  enterLine(bill, {"Paint", "Roller", "9''", "3", "5"});  // all five in stock
  // Taken before the save, so the later comparison shows that a refusal leaves the status line as
  // it was.
  const QString status = bill->status();
  entrytest::clickSave(bill);

  QCOMPARE(shop_->boxes().texts, QStringList{entry::msg::kNotEnoughStock});
  QCOMPARE(shop_->stock("2"), 5.0);
  QCOMPARE(shop_->folder().count("Bill"), 0);
  QCOMPARE(shop_->folder().count("sale"), 0);
  QCOMPARE(bill->status(), status);
  QCOMPARE(control(bill, "txtqty")->text(), QString("5"));
  QCOMPARE(control(bill, "txttamount")->text(), QString("15"));

  // The user lowers the quantity and saves again.
  typeInto(control(bill, "txtqty"), "");
  // The empty typeInto above only sets the cursor behind the 5. Backspace removes it, so the 4
  // replaces the quantity instead of making it 54.
  QTest::keyClick(control(bill, "txtqty"), Qt::Key_Backspace);
  QTest::keyClicks(control(bill, "txtqty"), "4");
  QTest::keyClick(control(bill, "txtqty"), Qt::Key_Tab);
  entrytest::clickSave(bill);
  QCOMPARE(shop_->stock("2"), 1.0);
  QCOMPARE(shop_->folder().count("Bill"), 1);
  QCOMPARE(shop_->folder().count("sale"), 1);
}

// An unknown item differs from a short stock: the message box appears, yet the line is written to
// both tables, and neither item's stock changes.
void TestBillentry::itemNotInMasterIsStillRecorded() {
  auto* bill = shop_->open<entry::Billentry>();
  enterCustomer(bill, "Ravi Kumar", {});
  enterLine(bill, {"Paint", "Brush", "9''", "4", "1"});  // no brush of that size
  entrytest::clickSave(bill);

  QCOMPARE(shop_->boxes().texts, QStringList{entry::msg::kNotAvailable});
  QCOMPARE(bill->status(), QString(entry::msg::kSubmitted));
  const QStringList expected{row("Ravi Kumar", "", "Paint", "Brush", "9", "4", "1", "4")};
  QCOMPARE(shop_->rows("Bill"), expected);
  QCOMPARE(shop_->rows("sale"), expected);
  QCOMPARE(shop_->stock("1"), 10.0);
  QCOMPARE(shop_->stock("2"), 5.0);
}

// Refresh drops what is typed but not what is saved: the brush line stays in Bill, the roller line
// never gets there, and the next customer's line joins the same bill.
void TestBillentry::refreshBetweenCustomersKeepsBill() {
  auto* bill = shop_->open<entry::Billentry>();
  enterCustomer(bill, "Ravi Kumar", {"Pune"});
  enterLine(bill, {"Paint", "Brush", kBrushSize, "2", "1"});
  entrytest::clickSave(bill);

  enterLine(bill, {"Paint", "Roller", "9''", "3", "1"});  // typed, then given up
  const QString status = bill->status();
  entrytest::clickRefresh(bill);
  for (const char* box : {"txtcname", "txtprice", "txtqty", "txttamount"})
    QVERIFY2(control(bill, box)->text().isEmpty(), box);
  QVERIFY(control<frame::MemoBox>(bill, "txtcaddress")->text().isEmpty());
  for (const char* box : {"cmbgroup", "cmbitemname", "cmbsize"})
    QVERIFY(control<QComboBox>(bill, box)->currentText().isEmpty());
  QCOMPARE(control(bill, "txtdate")->text(), data::todayText());
  QCOMPARE(focusName(), QString("txtcname"));
  QCOMPARE(bill->status(), status);
  QCOMPARE(shop_->folder().count("Bill"), 1);

  // The boxes are empty after Refresh, so this name is not added behind the first one.
  enterCustomer(bill, "Asha Rao", {"Nashik"});
  enterLine(bill, {"Paint", "Roller", "9''", "3", "1"});
  entrytest::clickSave(bill);
  QCOMPARE(shop_->rows("Bill"),
           (QStringList{row("Ravi Kumar", "Pune", "Paint", "Brush", "18", "2", "1", "2"),
                        row("Asha Rao", "Nashik", "Paint", "Roller", "9", "3", "1", "3")}));
  QCOMPARE(shop_->folder().count("sale"), 2);
}

// Opening the screen empties Bill but leaves sale alone, while closing it empties neither. So Bill
// holds the lines entered since the last opening, and sale keeps growing.
void TestBillentry::openingStartsNewBill() {
  // A bill of last time, never printed, and its sale.
  const data::Params last{data::today(), "Old", "", "Paint", "Brush", 18.0, 2.0, 1.0, 2.0};
  for (const char* table : {"Bill", "sale"})
    shop_->folder().exec(QString("insert into %1 (sDate, cname, caddress, itemgroup, itemname, "
                                 "itemSize, price, qty, totalamount) values "
                                 "(?, ?, ?, ?, ?, ?, ?, ?, ?)")
                             .arg(table),
                         last);

  auto* bill = shop_->open<entry::Billentry>();
  QCOMPARE(shop_->folder().count("Bill"), 0);
  QCOMPARE(shop_->folder().count("sale"), 1);

  enterCustomer(bill, "Ravi Kumar", {});
  enterLine(bill, {"Paint", "Brush", kBrushSize, "2", "1"});
  entrytest::clickSave(bill);
  // Closing may delete the screen, and a plain pointer would then dangle. This one turns null, so
  // the wait below accepts a screen that is either gone or hidden.
  QPointer<QWidget> closing(bill);
  QTest::keyClick(control(bill, "txtcname"), Qt::Key_Escape);
  QTRY_VERIFY(!closing || !closing->isVisible());
  // Carries out a deletion still pending, so the old screen is out of the way before Bill is
  // counted and the next one opened.
  shop_->closeScreen();
  QCOMPARE(shop_->folder().count("Bill"), 1);  // closing keeps the bill

  shop_->open<entry::Billentry>();
  QCOMPARE(shop_->folder().count("Bill"), 0);
  // The sale of last time and the one just saved.
  QCOMPARE(shop_->folder().count("sale"), 2);
}

void TestBillentry::failedBillRowUndoesTheSale() {
  auto* bill = shop_->open<entry::Billentry>();
  // From here on an insert into Bill fails, which makes the save break off partway through its
  // writes.
  shop_->folder().refuseWrites("bill_jammed", "Bill", "insert", "the bill is jammed");
  enterCustomer(bill, "Ravi Kumar", {});
  enterLine(bill, {"Paint", "Brush", kBrushSize, "2", "3"});
  const QString status = bill->status();
  entrytest::clickSave(bill);

  // The line is a sale and a bill line, or nothing at all.
  QCOMPARE(shop_->boxes().texts.size(), 1);
  // The count above ends the test on a mismatch, so there is a first text to read here; it is
  // printed if the check fails.
  QVERIFY2(shop_->boxes().texts[0].startsWith("Error "), qPrintable(shop_->boxes().texts[0]));
  // The stock is 10 and not 7, so the lowering by 3 was undone together with the sale row.
  QCOMPARE(shop_->stock("1"), 10.0);
  QCOMPARE(shop_->folder().count("sale"), 0);
  QCOMPARE(bill->status(), status);
  QCOMPARE(control(bill, "txtqty")->text(), QString("3"));
}

// The rows fix the order of the checks: with price and name both empty, the price is reported. The
// names of the message constants do not tell which field they belong to; the row titles do.
void TestBillentry::checks_data() {
  QTest::addColumn<QString>("customer");
  QTest::addColumn<QString>("price");
  QTest::addColumn<bool>("enterTotal");
  QTest::addColumn<QString>("message");
  QTest::newRow("price and name empty") << ""
                                        << "" << true << entry::msg::kCourseId;
  QTest::newRow("only the name empty") << ""
                                       << "2" << true << entry::msg::kAge;
  QTest::newRow("total never entered") << "Ravi"
                                       << "2" << false << entry::msg::kCounceller;
}

void TestBillentry::checks() {
  QFETCH(QString, customer);
  QFETCH(QString, price);
  QFETCH(bool, enterTotal);
  QFETCH(QString, message);
  auto* bill = shop_->open<entry::Billentry>();
  // On an untouched screen another check comes before those in the table, so the same message
  // appears for every row.
  entrytest::clickSave(bill);
  QCOMPARE(bill->status(), QString(entry::msg::kName));

  typeInto(control(bill, "txtcname"), customer);
  typeInto(control<QComboBox>(bill, "cmbgroup"), "Paint");
  typeInto(control<QComboBox>(bill, "cmbitemname"), "Brush");
  typeInto(control<QComboBox>(bill, "cmbsize"), kBrushSize);
  typeInto(control(bill, "txtprice"), price);
  typeInto(control(bill, "txtqty"), "1");
  // Without the Tab the focus never enters the total box, which stays empty for the third row.
  if (enterTotal) QTest::keyClick(control(bill, "txtqty"), Qt::Key_Tab);
  entrytest::clickSave(bill);

  QCOMPARE(bill->status(), message);
  QVERIFY(shop_->boxes().texts.isEmpty());
  QCOMPARE(shop_->folder().count("Bill"), 0);
  QCOMPARE(shop_->folder().count("sale"), 0);
  QCOMPARE(shop_->stock("1"), 10.0);
  QCOMPARE(control(bill, "txtqty")->text(), QString("1"));
}

// The report opens as a window of its own next to the bill, without blocking it, and printing
// leaves the status and the stored lines unchanged.
void TestBillentry::printBillShowsBillBeside() {
  auto* bill = shop_->open<entry::Billentry>();
  enterCustomer(bill, "Ravi Kumar", {});
  enterLine(bill, {"Paint", "Brush", kBrushSize, "2.5", "4"});
  entrytest::clickSave(bill);
  const QString status = bill->status();

  QTest::mouseClick(control<QPushButton>(bill, "Command2"), Qt::LeftButton);
  // The report window is a child of the bill screen, found by its object name, whose odd capitals
  // must match exactly.
  auto* window = bill->findChild<report::ReportWindow*>("BIll");
  QVERIFY(window);
  QVERIFY(window->isVisible() && window->isWindow());
  QCOMPARE(window->windowTitle(), QString("DataReport1"));
  QVERIFY(!QApplication::activeModalWidget());
  QVERIFY(bill->isVisible());
  QCOMPARE(bill->status(), status);
  QCOMPARE(shop_->folder().count("Bill"), 1);

  // Only the texts of these two sections are collected, in page order; the rest of the page is not
  // compared.
  QStringList printed;
  for (const report::PageItem& item : window->document().pages.at(0).items)
    if (item.section == "Section1" || item.section == "Section5") printed << item.text;
  // The first six texts are the saved line, with 2.5 times 4 giving 10.
  QCOMPARE(printed, (QStringList{"Paint", "Brush", "18", "2.5", "4", "10", "10", "4", "1",
                                 "Grand Total", ""}));
}

void TestBillentry::tabOrder() {
  auto* bill = shop_->open<entry::Billentry>();
  // The screen opens on txtcname, so the focus is set to the date box to start the round at its
  // first stop.
  control(bill, "txtdate")->setFocus(Qt::TabFocusReason);
  QStringList order{focusName()};
  // There are 13 stops, so the 13th Tab must come back to txtdate; the list therefore has 14
  // names, the first and last alike.
  for (int i = 0; i < 13; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    order << focusName();
  }
  QCOMPARE(order, (QStringList{"txtdate", "txtcname", "txtcaddress", "cmbgroup", "cmbitemname",
                               "cmbsize", "txtprice", "txtqty", "txttamount", "cmdSubmitEnquiry",
                               "cmdRefresh", "Command2", "Command1", "txtdate"}));
}

// Supplies main with a QApplication. The moc file is included below because the Q_OBJECT class is
// declared in this source file and not in a header.
QTEST_MAIN(TestBillentry)
#include "tst_billentry.moc"
