// The four navigation buttons of the list screens, click by click, over an empty table, one row
// and several rows; driven on the item stock browser, whose rows come in order of serial number.

#include <QTest>
#include <memory>

#include "browse/itemdetails.h"
#include "screendriver.h"
#include "tests/support/programfolder.h"

using namespace testsupport;

namespace {

// An item of the master; a null value is a column without a value.
void addItem(ProgramFolder& folder, const QString& serial, const data::Value& name,
             const data::Value& code = QStringLiteral("C"), double qty = 1) {
  folder.exec(QStringLiteral("insert into itemmaster (serial_no, itemname, groupname, codeno, "
                             "itemSize, whitestd, Redstd, spstd, Deluxstd, qty) "
                             "values (?, ?, 'Paint', ?, '18X12', 1, 2, 3, 4, ?)"),
              {serial, name, code, qty});
}

// Any caption other than the first three gives the last button, so a mistyped caption in the test
// table would click ">>|".
const char* buttonFor(const QString& caption) {
  if (caption == QLatin1String("|<<")) return "cmdfirst";
  if (caption == QLatin1String("<")) return "cmdprev";
  if (caption == QLatin1String(">")) return "cmdnext";
  return "cmdlast";
}

}  // namespace

// Most of the work is in clicks, which replays the button sequences listed in clicks_data and
// checks boxes, status and button states after each click. The other two tests cover columns
// without a value and the grid over an empty table.
class NavigationTest : public QObject {
  Q_OBJECT

 private slots:
  // Only the folder is made here; each test adds its rows first and opens the screen afterwards,
  // so that the screen loads them.
  void init() { folder_ = std::make_unique<ProgramFolder>(); }
  void cleanup() {
    closeScreen(screen_);
    folder_.reset();
  }

  void clicks_data();
  void clicks();
  void columnWithoutValueShowsEmptyBox();
  void afterNoCurrentRecordShowAllStillWorks();

 private:
  // Serial numbers start at 1, so "1" is A, "2" is B and "3" is C; clicks relies on this pairing.
  // There are three names, so rows must not exceed 3.
  void openWithRows(int rows) {
    const QString names[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    for (int row = 0; row < rows; ++row) addItem(*folder_, QString::number(row + 1), names[row]);
    screen_ = openActive<browse::Itemdetails>();
  }

  std::unique_ptr<ProgramFolder> folder_;
  QPointer<browse::Itemdetails> screen_;
};

// After each click: the item name the boxes show and the enabled states of |<< < > >>|, as
// "B 1111"; "!" stands for empty boxes with "NO CURRENT RECORD" in the status line.
void NavigationTest::clicks_data() {
  QTest::addColumn<int>("rows");
  QTest::addColumn<QString>("clicks");
  QTest::addColumn<QStringList>("after");

  // Each button gets its own run, because after one click on an empty table all four are disabled
  // and a second click could not be tested.
  for (const char* button : {"|<<", "<", ">", ">>|"})
    QTest::addRow("empty table, %s", button)
        << 0 << QString::fromLatin1(button) << QStringList{"! 0000"};

  // Passing the only row leaves A in the boxes with all four buttons enabled. The next ">" lands
  // on the last row, the same A, and disables the two backward buttons.
  QTest::newRow("one row: |<< shows it, > passes it, > shows it again")
      << 1 << QStringLiteral("|<< > >") << QStringList{"A 0011", "A 1111", "A 1100"};
  QTest::newRow("one row: < after load, < again")
      << 1 << QStringLiteral("< <") << QStringList{"A 1111", "A 0011"};
  QTest::newRow("one row: >>| then < then >")
      << 1 << QStringLiteral(">>| < >") << QStringList{"A 1100", "A 1111", "A 1100"};

  // The first "<" leaves the rows but the boxes keep A, so only the button states show the second
  // "<" landing on the first row.
  QTest::newRow("several: < right after load moves before the first row")
      << 3 << QStringLiteral("< <") << QStringList{"A 1111", "A 0011"};
  // The third ">" passes C and keeps it in the boxes, the fourth lands on C as the last row, and
  // "<" then steps to B.
  QTest::newRow("several: > past the last row, > shows it, < the one before")
      << 3 << QStringLiteral("> > > > <")
      << QStringList{"B 1111", "C 1111", "C 1111", "C 1100", "B 1111"};
  // Stepping back onto A with "<" leaves all four buttons enabled; only the jump with "|<<"
  // disables the backward pair.
  QTest::newRow("several: >>| then back to the first")
      << 3 << QStringLiteral(">>| < < |<<") << QStringList{"C 1100", "B 1111", "A 1111", "A 0011"};
  // From before the first row, ">" goes to C, not to A as a plain step forward would.
  QTest::newRow("several: > before the first row goes to the last")
      << 3 << QStringLiteral("< >") << QStringList{"A 1111", "C 1100"};
  // The mirror case: from past the end, "<" goes to A, not to C.
  QTest::newRow("several: < after the last row goes to the first")
      << 3 << QStringLiteral("> > > <") << QStringList{"B 1111", "C 1111", "C 1111", "A 0011"};
  QTest::newRow("several: each button once")
      << 3 << QStringLiteral("|<< > >>| <") << QStringList{"A 0011", "B 1111", "C 1100", "B 1111"};
}

void NavigationTest::clicks() {
  QFETCH(int, rows);
  QFETCH(QString, clicks);
  QFETCH(QStringList, after);
  openWithRows(rows);

  // At load: the first row, if there is one, and all four buttons enabled.
  QCOMPARE(boxText(screen_, "txtitemname"), rows ? QStringLiteral("A") : QString());
  QCOMPARE(screen_->status(), rows ? QStringLiteral("Item  is A") : QString());
  // Holds for the empty table too: the buttons are disabled only by the first click.
  QCOMPARE(navigationStates(screen_), QStringLiteral("1111"));

  const QStringList captions = clicks.split(QLatin1Char(' '));
  // Keeps after[i] within range in the loop below: one expected state for each click.
  QCOMPARE(captions.size(), after.size());
  for (int i = 0; i < captions.size(); ++i) {
    const char* button = buttonFor(captions[i]);
    // Checked before the click, so a sequence that passes through a disabled button fails here
    // with its caption and not later with a wrong row.
    QVERIFY2(control(screen_, button)->isEnabled(), qPrintable(captions[i] + " is disabled"));
    click(screen_, button);

    // An entry such as "B 1111" splits at the blank into the name "B" and the states "1111".
    const QString shown = after[i].section(QLatin1Char(' '), 0, 0);
    const QString states = after[i].section(QLatin1Char(' '), 1, 1);
    const QString step = QStringLiteral("after click %1 (%2)").arg(i + 1).arg(captions[i]);
    if (shown == QLatin1String("!")) {
      QCOMPARE(boxText(screen_, "txtitemname"), QString());
      QCOMPARE(screen_->status(), QStringLiteral("NO CURRENT RECORD"));
    } else {
      QVERIFY2(boxText(screen_, "txtitemname") == shown, qPrintable(step));
      // The serial number follows from the name: B is at index 1 in "ABC", so its serial number is
      // 2. This shows that the boxes belong to one row.
      const QString serial = QString::number(QStringLiteral("ABC").indexOf(shown) + 1);
      QVERIFY2(boxText(screen_, "txtSerialNo") == serial, qPrintable(step));
      QVERIFY2(screen_->status() == QStringLiteral("Item  is ") + shown, qPrintable(step));
    }
    QVERIFY2(navigationStates(screen_) == states,
             qPrintable(step + ": " + navigationStates(screen_) + " instead of " + states));
  }
}

void NavigationTest::columnWithoutValueShowsEmptyBox() {
  // The quantities 7, 8 and 9 differ so that the quantity box tells which row is shown.
  addItem(*folder_, QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("C-1"), 7);
  addItem(*folder_, QStringLiteral("2"), QStringLiteral("B"), data::Value(), 8);
  addItem(*folder_, QStringLiteral("3"), data::Value(), QStringLiteral("C-3"), 9);
  screen_ = openActive<browse::Itemdetails>();
  QCOMPARE(boxText(screen_, "txtCodeNo"), QStringLiteral("C-1"));

  // No code number: its box empties, the boxes after it and the status follow the row.
  click(screen_, "cmdnext");
  // The box must be emptied, not left with the "C-1" of the row before.
  QCOMPARE(boxText(screen_, "txtCodeNo"), QString());
  QCOMPARE(boxText(screen_, "Txtqty"), QStringLiteral("8"));
  QCOMPARE(screen_->status(), QStringLiteral("Item  is B"));

  // No item name: the status text ends after its literal.
  click(screen_, "cmdnext");
  QCOMPARE(boxText(screen_, "txtitemname"), QString());
  QCOMPARE(boxText(screen_, "txtCodeNo"), QStringLiteral("C-3"));
  QCOMPARE(screen_->status(), QStringLiteral("Item  is "));
  QCOMPARE(navigationStates(screen_), QStringLiteral("1111"));
}

void NavigationTest::afterNoCurrentRecordShowAllStillWorks() {
  openWithRows(0);
  // This click disables the four navigation buttons; "Show all" has to work all the same.
  click(screen_, "cmdlast");
  QCOMPARE(screen_->status(), QStringLiteral("NO CURRENT RECORD"));

  click(screen_, "cmdshowall");
  QVERIFY(screen_->grid()->isVisible());
  QCOMPARE(screen_->grid()->model()->rowCount(), 0);
  QCOMPARE(screen_->status(), QStringLiteral("Press Baskspace to return back"));

  // The key goes to whichever widget has the focus after "Show all", as it would for a user.
  QTest::keyClick(screen_->focusWidget(), Qt::Key_Backspace);
  QVERIFY(!screen_->grid()->isVisible());
  QVERIFY(control(screen_, "txtitemname")->isVisible());
  QCOMPARE(screen_->status(), QString());
  // Coming back from the grid does not enable the buttons again; they stay as the click on the
  // empty table left them.
  QCOMPARE(navigationStates(screen_), QStringLiteral("0000"));
}

QTEST_MAIN(NavigationTest)
#include "navigationtest.moc"
