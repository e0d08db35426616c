// The reorder report: the items whose stock lies below a quantity, for one group or all, in the
// grid; Backspace returns to the query with its texts kept.

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <memory>

#include "browse/reorder.h"
#include "screendriver.h"
#include "tests/support/messagelog.h"
#include "tests/support/programfolder.h"

using namespace testsupport;

// Seeds six items in three groups, opens the report screen, enters a group and a quantity, and
// compares the serial numbers in the grid with the expected list. The table in report_data settles
// how both inputs are read: which texts count as a number, what an empty group means and how group
// names are compared. The remaining tests cover the group list, the keyboard, the way back from
// the grid and the layout. Each test opens the screen itself, so it can change the table
// beforehand.
class ReorderTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() {
    closeScreen(screen_);
    folder_.reset();
  }

  void report_data();
  void report();
  void groupListHasOneEntryPerItem();
  void enterRightAfterOpeningRunsTheReport();
  void backspaceReturnsWithTextsKept();
  void escapeWithGridShownCloses();
  void placesAndTabOrder();

 private:
  // The serial numbers of the rows the grid shows, in its order.
  QStringList listedSerials() const;
  // Looked up by name on each call, since every test opens a new screen.
  QComboBox* combo() const { return control<QComboBox>(screen_, "Combo1"); }

  std::unique_ptr<ProgramFolder> folder_;
  QPointer<browse::Reorder> screen_;
};

void ReorderTest::init() {
  folder_ = std::make_unique<ProgramFolder>();
  const QString item = QStringLiteral(
      "insert into itemmaster (serial_no, itemname, groupname, codeno, itemSize, whitestd, "
      "Redstd, spstd, Deluxstd, qty) values (?, ?, ?, '', '1', 0, 0, 0, 0, ?)");
  // The quantities are chosen around the limits used below: 5 lies exactly on one, 12 is above 10,
  // and -1 is the only one below 0, so a report for quantity 0 still has a row to show.
  folder_->exec(item, {"1", "Brush", "Paint", 3.0});
  folder_->exec(item, {"2", "Roller", "Paint", 5.0});
  folder_->exec(item, {"3", "Tin", "Paint", 6.0});
  folder_->exec(item, {"4", "Nail", "Hardware", 2.0});
  folder_->exec(item, {"5", "Screw", "Hardware", 12.0});
  folder_->exec(item, {"6", "Glue", "Misc", -1.0});
}

// Finds the column by its heading, ignoring case, so the tests do not depend on the order of the
// columns. The row order is kept, so the comparisons check the sorting as well.
QStringList ReorderTest::listedSerials() const {
  const QAbstractItemModel* model = screen_->grid()->model();
  int serialColumn = -1;
  for (int c = 0; c < model->columnCount(); ++c)
    if (model->headerData(c, Qt::Horizontal)
            .toString()
            .compare(QLatin1String("serial_no"), Qt::CaseInsensitive) == 0)
      serialColumn = c;
  QStringList serials;
  for (int r = 0; r < model->rowCount(); ++r)
    serials << model->data(model->index(r, serialColumn)).toString();
  return serials;
}

void ReorderTest::report_data() {
  QTest::addColumn<QString>("group");
  QTest::addColumn<QString>("quantity");
  QTest::addColumn<QStringList>("serials");
  // Screw with 12 is the only item not below 10.
  QTest::newRow("no group and 10: all groups") << ""
                                               << "10" << QStringList{"1", "2", "3", "4", "6"};
  // Below means strictly below: Brush with 3 is listed, Roller with exactly 5 is not.
  QTest::newRow("a group and 5") << "Paint"
                                 << "5" << QStringList{"1"};
  // The fraction counts: cut to 5, the limit would leave out Roller with 5.
  QTest::newRow("a group and 5.5") << "Paint"
                                   << "5.5" << QStringList{"1", "2"};
  // The blank is dropped and the limit is 15, so both 2 and 12 are below it. Read as 1, the list
  // would be empty.
  QTest::newRow("a group and 1 5") << "Hardware"
                                   << "1 5" << QStringList{"4", "5"};
  // Reading stops at the letters, which gives 5: the items with 3, 2 and -1 are listed, Roller
  // with 5 is not.
  QTest::newRow("a number with letters") << ""
                                         << "5kg" << QStringList{"1", "4", "6"};
  QTest::newRow("empty quantity counts 0") << ""
                                           << "" << QStringList{"6"};
  QTest::newRow("letters count 0") << "Misc"
                                   << "abc" << QStringList{"6"};
  // Small letters find the group "Paint" as well.
  QTest::newRow("other letters, compared as the file compares")
      << "paint"
      << "10" << QStringList{"1", "2", "3"};
  QTest::newRow("a group no row holds") << "Paints"
                                        << "10" << QStringList{};
  // Only an empty text means all groups. Three blanks are taken as a group name, and no item has
  // it.
  QTest::newRow("blanks are not empty") << "   "
                                        << "10" << QStringList{};
}

void ReorderTest::report() {
  QFETCH(QString, group);
  QFETCH(QString, quantity);
  QFETCH(QStringList, serials);
  screen_ = openActive<browse::Reorder>();
  // Sets the text directly, so groups that are not in the list can be entered too.
  combo()->setEditText(group);
  setBoxText(screen_, "Txtqty", quantity);
  click(screen_, "cmdshowall");

  QVERIFY(screen_->grid()->isVisible());
  for (const char* input : {"Combo1", "Txtqty", "cmdshowall"})
    QVERIFY(!control(screen_, input)->isVisible());
  QCOMPARE(screen_->status(), QStringLiteral("Press Baskspace to return back"));
  QCOMPARE(listedSerials(), serials);
  // The report only reads: the six items are still there.
  QCOMPARE(folder_->count(QStringLiteral("itemmaster")), 6);
}

void ReorderTest::groupListHasOneEntryPerItem() {
  folder_->exec(
      QStringLiteral("insert into itemmaster (serial_no, itemname, qty) values ('7', "
                     "'Loose', 1)"));  // no group: nothing to list
  // Created before the screen opens, so that a message box shown while the groups load would be
  // caught.
  MessageLog log;
  screen_ = openActive<browse::Reorder>();
  QVERIFY(log.texts.isEmpty());
  QStringList listed;
  for (int i = 0; i < combo()->count(); ++i) listed << combo()->itemText(i);
  // Repeated groups are kept, in the order of the items, and the seventh item adds no entry.
  QCOMPARE(listed, (QStringList{"Paint", "Paint", "Paint", "Hardware", "Hardware", "Misc"}));
  QCOMPARE(combo()->currentText(), QString());
  QCOMPARE(boxText(screen_, "Txtqty"), QString());

  // Any of the three entries of a group gives the same report.
  setBoxText(screen_, "Txtqty", QStringLiteral("10"));
  for (int entry : {0, 1, 2}) {
    combo()->setCurrentIndex(entry);
    click(screen_, "cmdshowall");
    QCOMPARE(listedSerials(), (QStringList{"1", "2", "3"}));
    // Brings the inputs back for the next round, as they are hidden while the grid shows.
    QTest::keyClick(screen_->grid(), Qt::Key_Backspace);
  }
}

void ReorderTest::enterRightAfterOpeningRunsTheReport() {
  screen_ = openActive<browse::Reorder>();
  // The focus starts on the button, so Return presses it without anything being entered.
  QCOMPARE(screen_->focusWidget(), control(screen_, "cmdshowall"));
  QTest::keyClick(screen_->focusWidget(), Qt::Key_Return);
  QVERIFY(screen_->grid()->isVisible());
  QCOMPARE(listedSerials(), QStringList{"6"});  // empty group, quantity 0
}

void ReorderTest::backspaceReturnsWithTextsKept() {
  screen_ = openActive<browse::Reorder>();
  // The first three entries are Paint, so index 3 is the first Hardware. Of its items only Nail,
  // with 2, is below 5.
  combo()->setCurrentIndex(3);
  setBoxText(screen_, "Txtqty", QStringLiteral("5"));
  click(screen_, "cmdshowall");
  QCOMPARE(listedSerials(), QStringList{"4"});

  // Created after the report, so it records only what Backspace brings up.
  MessageLog log;
  QTest::keyClick(screen_->grid(), Qt::Key_Backspace);
  QVERIFY(log.texts.isEmpty());
  QVERIFY(!screen_->grid()->isVisible());
  QCOMPARE(screen_->status(), QString());
  for (const char* input : {"Combo1", "Txtqty", "cmdshowall"})
    QVERIFY(control(screen_, input)->isVisible());
  QCOMPARE(combo()->currentText(), QStringLiteral("Hardware"));
  QCOMPARE(boxText(screen_, "Txtqty"), QStringLiteral("5"));

  // With the grid hidden, Backspace is the box's own.
  auto* quantity = control<QLineEdit>(screen_, "Txtqty");
  quantity->setFocus();
  QTest::keyClick(quantity, Qt::Key_Backspace);
  // The key deleted the single "5", which has to be typed again for the report below.
  QCOMPARE(quantity->text(), QString());
  QVERIFY(!screen_->grid()->isVisible());

  // The same report again with one click.
  quantity->setText(QStringLiteral("5"));
  click(screen_, "cmdshowall");
  QCOMPARE(listedSerials(), QStringList{"4"});
}

void ReorderTest::escapeWithGridShownCloses() {
  screen_ = openActive<browse::Reorder>();
  click(screen_, "cmdshowall");
  QTest::keyClick(screen_->grid(), Qt::Key_Escape);
  // The pointer turns null once the screen is deleted, which may happen only after further events,
  // so the check is repeated for a while.
  QTRY_VERIFY(!screen_);
}

void ReorderTest::placesAndTabOrder() {
  screen_ = openActive<browse::Reorder>();
  const struct {
    const char* name;
    // Used as x, y, width and height in twips; frame::twips turns them into the geometry to
    // compare with.
    QRect twips;
  } places[] = {{"Combo1", {5640, 3120, 2175, 315}},
                {"Txtqty", {5640, 3480, 2172, 372}},
                {"cmdshowall", {6120, 4080, 1212, 372}},
                {"MSHFlexGrid1", {1080, 2760, 10095, 3975}}};
  for (const auto& place : places)
    QCOMPARE(
        control(screen_, place.name)->geometry(),
        frame::twips(place.twips.x(), place.twips.y(), place.twips.width(), place.twips.height()));

  // From "Show", with the grid hidden.
  QStringList walked{QApplication::focusWidget()->objectName()};
  // Four Tabs for four controls: the last one must return to the start, which shows that the
  // hidden grid is not a stop. The focus is asked for anew each time because every Tab moves it.
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    walked << QApplication::focusWidget()->objectName();
  }
  QCOMPARE(walked, (QStringList{"cmdshowall", "Command1", "Txtqty", "Combo1", "cmdshowall"}));
}

QTEST_MAIN(ReorderTest)
#include "reordertest.moc"
