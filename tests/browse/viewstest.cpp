// The record view and the grid view of the four list screens: which boxes show which column,
// "Show All", Backspace on the screen and on the grid, and when the grid is bound.

#include <QApplication>
#include <QTest>
#include <memory>

#include "browse/browser.h"
#include "browse/screens.h"
#include "data/convert.h"
#include "screendriver.h"
#include "tests/support/programfolder.h"

using namespace testsupport;

namespace {

// The earlier of the two dates, so its row is the one a newly opened screen shows. Expected texts
// are made from these constants with data::shortDate, so they follow the program's own date
// format.
const QDate kFirstDay(2024, 1, 2);
const QDate kSecondDay(2024, 1, 3);

// Two rows in each table, the later one stored first: the screens sort by date.
void fillTables(ProgramFolder& folder) {
  // Items carry no date, so they are stored in the order the screen is expected to show them, A
  // and then B. The four rates are the different numbers 1 to 4, so a rate box bound to the wrong
  // column shows a wrong text.
  const QString item = QStringLiteral(
      "insert into itemmaster (serial_no, itemname, groupname, codeno, itemSize, whitestd, "
      "Redstd, spstd, Deluxstd, qty) values (?, ?, 'Paint', ?, ?, 1, 2, 3, 4, ?)");
  folder.exec(item, {"1", "A", "C-1", "18''X12''", 12.5});
  folder.exec(item, {"2", "B", "C-2", "10", 3.0});

  const QString sale = QStringLiteral(
      "insert into sale (sDate, cname, caddress, itemgroup, itemname, itemSize, price, qty, "
      "totalamount) values (?, ?, ?, 'Paint', ?, 18, ?, ?, ?)");
  // The amounts agree with price times quantity: 60 x 1 = 60 here and 1234 x 2 = 2468 in the next
  // row. The address is empty here and two lines long there.
  folder.exec(sale, {kSecondDay, "Mohan", "", "Roller", 60.0, 1.0, 60.0});
  folder.exec(sale, {kFirstDay, "Ravi", "12 Main Road\r\nPune", "Brush", 1234.0, 2.0, 2468.0});

  const QString purchase = QStringLiteral(
      "insert into purchase (pDate, dealername, itemgroup, itemname, itemSize, price, qty, "
      "totalamount) values (?, ?, 'Paint', ?, 18, ?, ?, ?)");
  folder.exec(purchase, {kSecondDay, "Berger Depot", "Roller", 30.0, 2.0, 60.0});
  folder.exec(purchase, {kFirstDay, "Asian Traders", "Brush", 40.0, 10.0, 400.0});

  const QString expense =
      QStringLiteral("insert into expense (edate, detail, amount) values (?, ?, ?)");
  folder.exec(expense, {kSecondDay, "Rent", 5000.0});
  // The detail holds a carriage return and a line feed, and the tests expect the box to give both
  // back unchanged.
  folder.exec(expense, {kFirstDay, "Tea for the shop\r\nand biscuits for the week", 1500.0});
}

}  // namespace

// Each test opens one screen by name, drives it with clicks and keys, and compares what the boxes,
// the status and the grid then show. The _data functions supply the rows, so one test body serves
// all four screens and the differences between them stand in the tables.
class ViewsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { browse::registerScreens(); }
  // Runs before every data row, so each row starts with newly filled tables and nothing a test
  // does reaches the next one.
  void init() {
    folder_ = std::make_unique<ProgramFolder>();
    fillTables(*folder_);
  }
  // Also runs after a failed check. The screen goes first because it works on the folder's
  // database; screen_ may already be null when the test itself closed the screen, and closeScreen
  // accepts that.
  void cleanup() {
    closeScreen(screen_);
    folder_.reset();
  }

  void firstRowFillsEveryBox_data();
  void firstRowFillsEveryBox();
  void showAllThenNextThenBackspace_data();
  void showAllThenNextThenBackspace();
  void backspaceOnTheGrid_data();
  void backspaceOnTheGrid();
  void backspaceInRecordBox_data();
  void backspaceInRecordBox();
  void showAllAgainAfterBackspace_data();
  void showAllAgainAfterBackspace();
  void escapeWithGridShownCloses_data();
  void escapeWithGridShownCloses();
  void placesFromTheDesign_data();
  void placesFromTheDesign();
  void tabOrder_data();
  void tabOrder();

 private:
  // Gives null when the name opens no Browser, so callers wrap the call in QVERIFY. A window that
  // does not become active only leaves a warning, and the test goes on.
  browse::Browser* open(const QString& name) {
    screen_ = qobject_cast<browse::Browser*>(frame::openScreen(name));
    if (screen_ && !QTest::qWaitForWindowActive(screen_))
      qWarning("the screen did not become active");
    return screen_;
  }

  // The boxes that every list screen has, or most: all shown, or none of them.
  bool recordBoxesShown() const {
    // Each screen has only some of these boxes: Expensedetails has txtedate and txtTamount, for
    // example, but no txtitemname. Boxes not found are passed over, and the number shown is
    // compared with the number found; a mix gives false and a warning, and so does finding none,
    // without the warning.
    int shown = 0, found = 0;
    for (const char* name : {"txtitemname", "txtGroupname", "txtedate", "txtTamount", "txtSize"})
      if (auto* box = screen_->findChild<QWidget*>(QString::fromLatin1(name))) {
        ++found;
        shown += box->isVisible();
      }
    if (shown != 0 && shown != found) qWarning("only some record boxes are shown");
    return found > 0 && shown == found;
  }

  std::unique_ptr<ProgramFolder> folder_;
  // Becomes null by itself when the screen is deleted, which is how escapeWithGridShownCloses sees
  // the end of the screen.
  QPointer<browse::Browser> screen_;
};

void ViewsTest::firstRowFillsEveryBox_data() {
  QTest::addColumn<QString>("screen");
  QTest::addColumn<QStringList>("boxes");  // "box=text"
  QTest::addColumn<QString>("status");
  QTest::addColumn<QString>("focus");  // where the focus is once the screen is open

  // Numbers are expected without needless decimals: the stored 12.5 shows as "12.5", while a rate
  // of 1 shows as "1". The two blanks in the status text are part of the comparison.
  QTest::newRow("Itemdetails") << "Itemdetails"
                               << QStringList{"txtSerialNo=1",      "txtitemname=A",
                                              "txtGroupname=Paint", "txtCodeNo=C-1",
                                              "txtSize=18''X12''",  "txtwhitestd=1",
                                              "txtredstd=2",        "txtspstd=3",
                                              "txtdeluxstd=4",      "Txtqty=12.5"}
                               << "Item  is A"
                               << "txtitemname";
  // A value longer than its box's typing limit (Price: 3) is shown whole.
  QTest::newRow("Saledetails") << "Saledetails"
                               << QStringList{"txtSdate=" + data::shortDate(kFirstDay),
                                              "txtitemname=Brush",
                                              "txtGroupname=Paint",
                                              "txtCname=Ravi",
                                              "txtSize=18",
                                              "txtcaddress=12 Main Road\r\nPune",
                                              "Txtqty=2",
                                              "txtprice=1234",
                                              "txtTamount=2468"}
                               << "Item  is Brush"
                               << "txtitemname";
  QTest::newRow("purchasedetails") << "purchasedetails"
                                   << QStringList{"txtPdate=" + data::shortDate(kFirstDay),
                                                  "txtitemname=Brush",
                                                  "txtGroupname=Paint",
                                                  "txtDname=Asian Traders",
                                                  "txtSize=18",
                                                  "Txtqty=10",
                                                  "txtprice=40",
                                                  "txtTamount=400"}
                                   << "Item  is Brush"
                                   << "txtitemname";
  // This screen differs from the others: its status names the date instead of the item, and the
  // focus starts in the date box.
  QTest::newRow("Expensedetails")
      << "Expensedetails"
      << QStringList{"txtedate=" + data::shortDate(kFirstDay),
                     "txtedetail=Tea for the shop\r\nand biscuits for the week", "txtTamount=1500"}
      << "Date  is " + data::shortDate(kFirstDay) << "txtedate";
}

void ViewsTest::firstRowFillsEveryBox() {
  QFETCH(QString, screen);
  QFETCH(QStringList, boxes);
  QFETCH(QString, status);
  QFETCH(QString, focus);
  QVERIFY(open(screen));
  // Checked before anything else touches the screen, so it is the focus that opening alone has
  // set.
  QCOMPARE(QApplication::focusWidget()->objectName(), focus);
  for (const QString& expected : boxes) {
    // Only the first "=" separates name and text: "txtCodeNo=C-1" gives "txtCodeNo" and "C-1", and
    // a text with its own "=" would stay whole.
    const QString name = expected.section(QLatin1Char('='), 0, 0);
    QCOMPARE(boxText(screen_, qPrintable(name)), expected.section(QLatin1Char('='), 1));
  }
  QCOMPARE(screen_->status(), status);
}

void ViewsTest::showAllThenNextThenBackspace_data() {
  QTest::addColumn<QString>("screen");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("secondRow");  // what the box shows after ">"
  QTest::addColumn<QString>("secondStatus");
  QTest::newRow("Itemdetails") << "Itemdetails"
                               << "txtitemname"
                               << "B"
                               << "Item  is B";
  QTest::newRow("Saledetails") << "Saledetails"
                               << "txtitemname"
                               << "Roller"
                               << "Item  is Roller";
  // The box checked here is the dealer's, while the status still names the item, so the two
  // expected texts come from different columns of the second row.
  QTest::newRow("purchasedetails") << "purchasedetails"
                                   << "txtDname"
                                   << "Berger Depot"
                                   << "Item  is Roller";
  QTest::newRow("Expensedetails") << "Expensedetails"
                                  << "txtedetail"
                                  << "Rent"
                                  << "Date  is " + data::shortDate(kSecondDay);
}

void ViewsTest::showAllThenNextThenBackspace() {
  QFETCH(QString, screen);
  QFETCH(QString, box);
  QFETCH(QString, secondRow);
  QFETCH(QString, secondStatus);
  QVERIFY(open(screen));
  // Null on a screen without a grand total, and the check further down is then left out.
  auto* total = screen_->findChild<QWidget*>(QStringLiteral("txtgtotal"));

  click(screen_, "cmdshowall");
  QVERIFY(screen_->grid()->isVisible());
  // Both rows of fillTables, whichever record is current.
  QCOMPARE(screen_->grid()->model()->rowCount(), 2);
  QVERIFY(!control(screen_, qPrintable(box))->isVisible());
  QVERIFY(!recordBoxesShown());
  // Compared letter for letter, so this text and the screen's must change together.
  QCOMPARE(screen_->status(), QStringLiteral("Press Baskspace to return back"));
  if (total) QVERIFY(total->isVisible());  // the grand total stays below the grid

  // Moves the current record from the first row to the second while the grid covers the boxes; the
  // status has to follow and the grid has to stay.
  click(screen_, "cmdnext");
  QCOMPARE(screen_->status(), secondStatus);
  QVERIFY(screen_->grid()->isVisible());
  // The second row is also the last, yet all four buttons are expected to stay enabled.
  QCOMPARE(navigationStates(screen_), QStringLiteral("1111"));

  // The key goes to the button just clicked, not to the grid, so this checks that the screen
  // handles Backspace when another control has the focus.
  QTest::keyClick(control(screen_, "cmdnext"), Qt::Key_Backspace);
  QVERIFY(!screen_->grid()->isVisible());
  QCOMPARE(screen_->status(), QString());
  QVERIFY(recordBoxesShown());
  // The boxes must show the record reached behind the grid, for example "Roller" and not the
  // "Brush" they held before "Show All".
  QCOMPARE(boxText(screen_, qPrintable(box)), secondRow);
}

// Lists the screens by name alone; two other tests call this function for their own rows.
void ViewsTest::backspaceOnTheGrid_data() {
  QTest::addColumn<QString>("screen");
  for (const char* name : {"Itemdetails", "Saledetails", "purchasedetails", "Expensedetails"})
    QTest::newRow(name) << QString::fromLatin1(name);
}

void ViewsTest::backspaceOnTheGrid() {
  QFETCH(QString, screen);
  QVERIFY(open(screen));
  click(screen_, "cmdshowall");
  browse::Grid* grid = screen_->grid();
  // A scrolling view takes its mouse events in the viewport, so the click is sent there; it gives
  // the grid the focus that the next check needs.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(20, 30));
  QVERIFY(grid->hasFocus());
  QTest::keyClick(grid, Qt::Key_Down);  // the cell cursor moves; the current row does not

  QTest::keyClick(grid, Qt::Key_Backspace);
  QVERIFY(!grid->isVisible());
  QCOMPARE(screen_->status(), QString());
  QVERIFY(!grid->hasFocus());
  QVERIFY(recordBoxesShown());
  // Positions count from 0, so this is still the first record: neither the click nor the Down key
  // in the grid moved it.
  QCOMPARE(screen_->records().position(), 0);
}

void ViewsTest::backspaceInRecordBox_data() {
  QTest::addColumn<QString>("screen");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("before");
  QTest::addColumn<bool>("clearsStatus");
  QTest::newRow("Itemdetails") << "Itemdetails"
                               << "txtitemname"
                               << "A" << true;
  // The one row where Backspace in the box is expected to leave the status as it was; in the other
  // three it clears it.
  QTest::newRow("Saledetails") << "Saledetails"
                               << "txtCname"
                               << "Ravi" << false;
  QTest::newRow("purchasedetails") << "purchasedetails"
                                   << "txtDname"
                                   << "Asian Traders" << true;
  QTest::newRow("Expensedetails") << "Expensedetails"
                                  << "txtedetail"
                                  << "Tea for the shop\r\nand biscuits for the week" << true;
}

void ViewsTest::backspaceInRecordBox() {
  QFETCH(QString, screen);
  QFETCH(QString, box);
  QFETCH(QString, before);
  QFETCH(bool, clearsStatus);
  QVERIFY(open(screen));
  // Kept for the row that expects no change. It must not be empty, or a cleared status could not
  // be told from an untouched one.
  const QString status = screen_->status();
  QVERIFY(!status.isEmpty());

  QWidget* recordBox = control(screen_, qPrintable(box));
  recordBox->setFocus();
  // With Control the cursor goes to the end of the whole text, which matters for the two-line
  // expense detail, where End alone stops at the end of a line. Backspace then takes the last
  // character: "Ravi" becomes "Rav", and "A" leaves an empty box.
  QTest::keyClick(recordBox, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(recordBox, Qt::Key_Backspace);
  QCOMPARE(boxText(screen_, qPrintable(box)), before.chopped(1));
  QCOMPARE(screen_->status(), clearsStatus ? QString() : status);
  // Here Backspace only edits; the record view stays as it is.
  QVERIFY(recordBox->isVisible());
}

void ViewsTest::showAllAgainAfterBackspace_data() {
  backspaceOnTheGrid_data();
}

void ViewsTest::showAllAgainAfterBackspace() {
  QFETCH(QString, screen);
  QVERIFY(open(screen));
  // The second round shows that going back leaves the grid usable: it must appear again with two
  // rows, neither empty nor with the rows added twice.
  for (int round = 0; round < 2; ++round) {
    click(screen_, "cmdshowall");
    QVERIFY(screen_->grid()->isVisible());
    QCOMPARE(screen_->grid()->model()->rowCount(), 2);
    QTest::keyClick(control(screen_, "cmdshowall"), Qt::Key_Backspace);
    QVERIFY(!screen_->grid()->isVisible());
  }
}

void ViewsTest::escapeWithGridShownCloses_data() {
  backspaceOnTheGrid_data();
}

void ViewsTest::escapeWithGridShownCloses() {
  QFETCH(QString, screen);
  QVERIFY(open(screen));
  click(screen_, "cmdshowall");
  screen_->grid()->setFocus();
  QTest::keyClick(screen_->grid(), Qt::Key_Escape);
  // Waits while events are handled, since the deletion may come only after the key press returns.
  // The pointer turns null when the screen is deleted; hiding it would not be enough.
  QTRY_VERIFY(!screen_);
}

void ViewsTest::placesFromTheDesign_data() {
  QTest::addColumn<QString>("screen");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("twips");  // left, top, width, height
  // Names each row after its screen and control, so a failure tells at once which control is out
  // of place.
  auto place = [](const char* screen, const char* name, QRect twips) {
    QTest::addRow("%s %s", screen, name) << screen << name << twips;
  };
  place("Itemdetails", "txtSerialNo", {3480, 3240, 2172, 372});
  place("Itemdetails", "Txtqty", {7920, 5160, 2172, 372});
  // Neighbouring buttons overlap by 12 twips: this one ends at 5760 + 1092 = 6852, and the next
  // begins at 6840.
  place("Itemdetails", "cmdupdate", {5760, 5760, 1092, 372});
  place("Itemdetails", "cmddelete", {6840, 5760, 972, 372});
  place("Itemdetails", "cmdshowall", {7800, 5760, 1212, 372});
  // The grid has the same top and size on all four screens; only its left edge differs.
  place("Itemdetails", "MSHFlexGrid1", {840, 2760, 10095, 3975});
  place("Saledetails", "txtcaddress", {7920, 3120, 2172, 975});
  place("Saledetails", "txtgtotal", {3120, 7560, 2172, 372});
  place("Saledetails", "MSHFlexGrid1", {960, 2760, 10095, 3975});
  place("purchasedetails", "txtDname", {3480, 3720, 2172, 372});
  place("purchasedetails", "txtgtotal", {3120, 7680, 2172, 372});
  place("purchasedetails", "MSHFlexGrid1", {480, 2760, 10095, 3975});
  place("Expensedetails", "txtedetail", {7920, 3120, 2172, 975});
  place("Expensedetails", "txtTamount", {3480, 4320, 2172, 372});
  place("Expensedetails", "MSHFlexGrid1", {600, 2760, 10095, 3975});
  // These two screens have their button row in the same places, so one list serves both.
  for (const char* screen : {"Saledetails", "Expensedetails"}) {
    place(screen, "cmdfirst", {5760, 6240, 852, 372});
    place(screen, "cmdprev", {6600, 6240, 852, 372});
    place(screen, "cmdnext", {7440, 6240, 852, 372});
    place(screen, "cmdlast", {8280, 6240, 852, 372});
    place(screen, "cmdshowall", {9120, 6240, 1212, 372});
  }
}

void ViewsTest::placesFromTheDesign() {
  QFETCH(QString, screen);
  QFETCH(QString, name);
  QFETCH(QRect, twips);
  QVERIFY(open(screen));
  // The expected place goes through frame::twips as well, so rounding to pixels cannot make the
  // two differ. The grid is measured without "Show All", so its place must be set while it is
  // still hidden.
  QCOMPARE(control(screen_, qPrintable(name))->geometry(),
           frame::twips(twips.x(), twips.y(), twips.width(), twips.height()));
}

void ViewsTest::tabOrder_data() {
  QTest::addColumn<QString>("screen");
  QTest::addColumn<QStringList>("order");  // from the first control, the grid being hidden
  // The buttons every screen ends with, in their common order; on the sale and purchase screens
  // the grand total follows them.
  const QStringList buttons = {"cmdshowall", "cmdfirst", "cmdprev",
                               "cmdnext",    "cmdlast",  "Command1"};
  QTest::newRow("Itemdetails") << "Itemdetails"
                               << QStringList{"txtSerialNo",  "txtitemname", "txtCodeNo",
                                              "txtGroupname", "txtSize",     "txtwhitestd",
                                              "txtredstd",    "txtspstd",    "txtdeluxstd",
                                              "Txtqty",       "cmdupdate",   "cmddelete"} +
                                      buttons;
  QTest::newRow("Saledetails") << "Saledetails"
                               << QStringList{"txtSdate",     "txtcaddress", "txtCname",
                                              "txtSize",      "txtitemname", "txtprice",
                                              "txtGroupname", "txtTamount",  "Txtqty"} +
                                      buttons + QStringList{"txtgtotal"};
  QTest::newRow("purchasedetails")
      << "purchasedetails"
      << QStringList{"txtPdate", "txtitemname", "txtDname", "txtGroupname",
                     "txtSize",  "Txtqty",      "txtprice", "txtTamount"} +
             buttons + QStringList{"txtgtotal"};
  QTest::newRow("Expensedetails") << "Expensedetails"
                                  << QStringList{"txtedate", "txtedetail", "txtTamount"} + buttons;
}

void ViewsTest::tabOrder() {
  QFETCH(QString, screen);
  QFETCH(QStringList, order);
  QVERIFY(open(screen));
  QWidget* first = control(screen_, qPrintable(order.first()));
  first->setFocus(Qt::TabFocusReason);
  QStringList walked{QApplication::focusWidget()->objectName()};
  // Each Tab goes to whatever has the focus at that moment, so a control missing from the chain or
  // an extra one shows up in the list. Nine controls on Expensedetails take nine Tabs and give ten
  // names, the last being the first again. Boxes that hold line breaks must pass Tab on instead of
  // taking it as text.
  for (int i = 0; i < order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    walked << QApplication::focusWidget()->objectName();
  }
  QCOMPARE(walked, order + QStringList{order.first()});  // round to the first again
}

// Makes a QApplication, which widgets need. The moc file is included below because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(ViewsTest)
#include "viewstest.moc"
