// What a screen reader finds on the program's windows: every field announced by its caption,
// every button by its caption (the hidden Escape button as "Close"), the grids' columns by their
// headings, and the menus' entries as buttons with their hints. Walks each window's tree through
// Qt's accessibility interface.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "app/shell.h"
#include "browse/grid.h"
#include "frame/screen.h"
#include "tests/accessibility/windows.h"
#include "tests/support/messagelog.h"
#include "tests/support/programfolder.h"

namespace {

// The controls a user types into or clicks, which a screen reader must be able to name.
bool needsName(QAccessible::Role role) {
  // A role left out here, such as a plain label or a pane, is passed over by findNameless() even
  // when it has no name.
  switch (role) {
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Table:
      return true;
    default:
      return false;
  }
}

// Names a control for the failure message; where a node has no QObject, or its object no name,
// only the role number tells what it is.
QString describe(QAccessibleInterface* node) {
  const QObject* object = node->object();
  const QString name = object ? object->objectName() : QString();
  return QStringLiteral("%1 (role %2)")
      .arg(name.isEmpty() ? QStringLiteral("unnamed object") : name)
      .arg(int(node->role()));
}

// The node's own name comes first; only when that is empty does the text of the first object tied
// to it by a Labelled relation count. A name of blanks is not empty here, so findNameless() trims
// the result.
QString nameOf(QAccessibleInterface* node) {
  QString name = node->text(QAccessible::Name);
  if (name.isEmpty()) {
    const auto labels = node->relations(QAccessible::Labelled);
    if (!labels.isEmpty()) name = labels.constFirst().first->text(QAccessible::Name);
  }
  return name;
}

// Every control below node that needs a name and has none.
void findNameless(QAccessibleInterface* node, QStringList& nameless) {
  // Notes the node itself before its children, so a combo box or table without a name is still
  // reported though the walk stops at it.
  if (needsName(node->role()) && nameOf(node).trimmed().isEmpty()) nameless << describe(node);
  // A combo box's text part and list, and a table's cells, are parts of the one named control.
  if (node->role() == QAccessible::ComboBox || node->role() == QAccessible::Table) return;
  for (int i = 0; i < node->childCount(); ++i)
    if (QAccessibleInterface* child = node->child(i)) findNameless(child, nameless);
}

// Takes the window itself or a control below it with that object name. The warning puts the
// missing name into the test's output, since the QVERIFY that follows only sees a null pointer.
QAccessibleInterface* accessible(QWidget* window, const char* name) {
  QObject* object = window->objectName() == QLatin1String(name)
                        ? window
                        : window->findChild<QObject*>(QString::fromLatin1(name));
  if (!object) qWarning("no control %s", name);
  return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

}  // namespace

// Each test slot runs once for each row of its _data slot, between init() and cleanup(), so every
// row gets a new folder with the same two records and its own message log. A test opens its window
// through open(), which leaves it in window_ for cleanup() to remove.
class AccessibleNamesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void everyFieldAndButtonHasAName_data();
  void everyFieldAndButtonHasAName();
  void fieldsAreNamedByTheirCaptions_data();
  void fieldsAreNamedByTheirCaptions();
  void gridsAnnounceTheirColumnHeadings_data();
  void gridsAnnounceTheirColumnHeadings();
  void menuEntriesAreButtons_data();
  void menuEntriesAreButtons();

 private:
  QWidget* open(const QString& window);

  std::unique_ptr<testsupport::ProgramFolder> folder_;
  std::unique_ptr<testsupport::MessageLog> boxes_;
  // Turns null by itself when the window is deleted, as a report window is on closing, so
  // cleanup() does not delete it a second time.
  QPointer<QWidget> window_;
};

void AccessibleNamesTest::initTestCase() {
  // As when a screen reader is running (the queries below answer without it too).
  QAccessible::setActive(true);
  windowtest::registerAllScreens();
}

void AccessibleNamesTest::init() {
  folder_ = std::make_unique<testsupport::ProgramFolder>();
  // The quantity 2 is below the 5 that the grid test enters in the Reorder window, so this item
  // belongs in its result.
  folder_->exec(
      QStringLiteral("insert into itemmaster (serial_no, itemname, groupname, itemSize, "
                     "qty) values ('1', 'Brush', 'Paint', '18', 2)"));
  // The one sale, for the single row the grid test expects in the sale browser.
  folder_->exec(
      QStringLiteral("insert into sale (sDate, itemname, totalamount) values "
                     "('2024-01-02', 'Brush', 60)"));
  boxes_ = std::make_unique<testsupport::MessageLog>();
}

void AccessibleNamesTest::cleanup() {
  // Closing comes first, and the short wait lets deferred deletions run, so that window_ is null
  // where the window deleted itself. The log is compared only after that, so a message logged
  // while closing fails the test as well.
  for (QWidget* widget : QApplication::topLevelWidgets()) widget->close();
  QTest::qWait(1);
  delete window_.data();
  app::resetProgramEndForTesting();
  QCOMPARE(boxes_->texts, QStringList());
  boxes_.reset();
  folder_.reset();
}

QWidget* AccessibleNamesTest::open(const QString& window) {
  window_ = windowtest::open(window);
  return window_;
}

void AccessibleNamesTest::everyFieldAndButtonHasAName_data() {
  QTest::addColumn<QString>("window");
  for (const QString& window : windowtest::allWindows())
    QTest::newRow(qPrintable(window)) << window;
}

void AccessibleNamesTest::everyFieldAndButtonHasAName() {
  QFETCH(QString, window);
  QWidget* shown = open(window);
  QVERIFY(shown);
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(shown);
  QVERIFY(root);
  QStringList nameless;
  // Gathers them all before failing, so one run lists every control of this window that lacks a
  // name.
  findNameless(root, nameless);
  QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QStringLiteral(", "))));
}

void AccessibleNamesTest::fieldsAreNamedByTheirCaptions_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("name");
  // These are the names as announced, not the captions as written: the report's close button is
  // captioned "&Close" and expected without the mark, and its page buttons bear signs but are
  // expected by the accessible names taken from their tooltips. The sale browser's cmdfirst is
  // expected by its sign, "|<<".
  const struct {
    const char* window;
    const char* control;
    const char* name;
  } fields[] = {
      {"frmLogin", "txtUserName", "User Name:"},
      {"frmLogin", "txtPassword", "Password:"},
      {"Itementry", "txtitemname", "Item's Name"},
      {"Itementry", "txtqty", "Quantity"},
      {"Itementry", "Command1", "Close"},
      {"Itementry", "cmdSubmitEnquiry", "SAVE"},
      {"Saleentry", "cmbgroup", "Item Group"},
      {"Billentry", "txtcaddress", "Customer Address"},
      {"DailyExpense", "Txtdetail", "Detail"},
      {"Saledetails", "txtitemname", "Item's Name"},
      {"Saledetails", "txtgtotal", "Grand Total"},
      {"Saledetails", "cmdfirst", "|<<"},
      {"Reorder", "Combo1", "Group 's Name"},
      {"Reorder", "Txtqty", "Quantity Less Than"},
      {"BIll", "cmdFirstPage", "First page"},
      {"BIll", "cmdNextPage", "Next page"},
      {"BIll", "cmdClose", "Close"},
  };
  for (const auto& field : fields)
    QTest::addRow("%s %s", field.window, field.control)
        << QString::fromLatin1(field.window) << QString::fromLatin1(field.control)
        << QString::fromUtf8(field.name);
}

void AccessibleNamesTest::fieldsAreNamedByTheirCaptions() {
  QFETCH(QString, window);
  QFETCH(QString, control);
  QFETCH(QString, name);
  QWidget* shown = open(window);
  QVERIFY(shown);
  QAccessibleInterface* node = accessible(shown, qPrintable(control));
  QVERIFY(node);
  QCOMPARE(nameOf(node), name);
}

void AccessibleNamesTest::gridsAnnounceTheirColumnHeadings_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QStringList>("headings");  // the first few
  QTest::newRow("sale browser") << QStringLiteral("Saledetails")
                                << QStringLiteral("Sale Master Details")
                                << QStringList{"sDate", "cname", "caddress"};
  QTest::newRow("reorder report") << QStringLiteral("Reorder") << QStringLiteral("Reorder Details")
                                  << QStringList{"serial_no", "itemname", "groupname"};
}

void AccessibleNamesTest::gridsAnnounceTheirColumnHeadings() {
  QFETCH(QString, window);
  QFETCH(QString, title);
  QFETCH(QStringList, headings);
  QWidget* shown = open(window);
  QVERIFY(shown);
  auto* button = shown->findChild<QWidget*>(QStringLiteral("cmdshowall"));
  QVERIFY(button);
  if (window == QLatin1String("Reorder"))  // items with less than 5 in stock
    shown->findChild<QLineEdit*>(QStringLiteral("Txtqty"))->setText(QStringLiteral("5"));
  // The grid is looked for right after the click, so the window must have filled and shown it by
  // the time the click returns.
  QTest::mouseClick(button, Qt::LeftButton);
  auto* grid = shown->findChild<browse::Grid*>(QStringLiteral("MSHFlexGrid1"));
  QVERIFY(grid && grid->isVisible());

  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
  QVERIFY(table && table->tableInterface());
  QCOMPARE(table->role(), QAccessible::Table);
  QCOMPARE(table->text(QAccessible::Name), title);
  // One row for the one record: the headings are not counted as a row.
  QCOMPARE(table->tableInterface()->rowCount(), 1);
  // Checks each heading twice, as the column's description and through a cell of that column,
  // since a reader may ask either way.
  for (int column = 0; column < headings.size(); ++column) {
    QCOMPARE(table->tableInterface()->columnDescription(column), headings[column]);
    // A cell is announced with its column's heading.
    QAccessibleInterface* cell = table->tableInterface()->cellAt(0, column);
    QVERIFY(cell && cell->tableCellInterface());
    const auto headers = cell->tableCellInterface()->columnHeaderCells();
    QCOMPARE(headers.size(), 1);
    QCOMPARE(headers.constFirst()->text(QAccessible::Name), headings[column]);
    // Qt 6.4 hands out new header cells that nobody frees: the cache takes them and lets go.
    for (QAccessibleInterface* header : headers)
      QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
  }
}

// The menus' entries as a screen reader meets them, in their order on the screen: push buttons
// named by their captions, described by their hints, that take the focus and can be pressed.
void AccessibleNamesTest::menuEntriesAreButtons_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QStringList>("names");
  QTest::addColumn<QStringList>("descriptions");
  // The three lists run side by side: index 1 of the main menu is "Sale Item" with its hint and
  // Alt+S. Spaces at the end of a hint count, as the lists are compared exactly.
  QTest::addColumn<QStringList>("accelerators");
  QTest::newRow("main menu") << QStringLiteral("MainScreen")
                             << QStringList{"Add New Item",  "Sale Item",    "Purchase Item",
                                            "Daily Expense", "View Details", "Make A New Bill"}
                             << QStringList{"CLICK HERE TO ADD NEW ITEM ",
                                            "CLICK HERE TO SALE NEW ITEM ",
                                            "CLICK HERE TO PURCHASE NEW ITEM ",
                                            "CLICK HERE TO ADD EXPENSE DETAILS ",
                                            "CLICK HERE TO VIEW ALL DETAILS",
                                            "CLICK HERE TO MAKE NEW BILL AND SALE ITEM "}
                             << QStringList{"Alt+A", "Alt+S", "Alt+P", "Alt+D", "Alt+V", "Alt+M"};
  QTest::newRow("details menu") << QStringLiteral("ViewAllDetails")
                                << QStringList{"Item Stock Detail", "Sale Detail",
                                               "Purchase Detail", "Reorder Level", "Expense Detail"}
                                << QStringList{"Item Master Details", "Item Sale Master Details",
                                               "Item Purchase Master Details",
                                               "Item Reorder Level Details",
                                               "Item Daily Expense Details"}
                                << QStringList{"Alt+I", "Alt+S", "Alt+P", "Alt+R", "Alt+E"};
}

void AccessibleNamesTest::menuEntriesAreButtons() {
  QFETCH(QString, window);
  QFETCH(QStringList, names);
  QFETCH(QStringList, descriptions);
  QFETCH(QStringList, accelerators);
  QWidget* menu = open(window);
  QVERIFY(menu);
  // The key presses below move the focus as a user's would only in an active window.
  QVERIFY(QTest::qWaitForWindowActive(menu));
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(menu);
  QVERIFY(root);
  QList<QAccessibleInterface*> entries;
  // Only direct children count, in the order the interface gives them, and the comparison with
  // names below holds them to that order. Buttons that are not visible are left out.
  for (int i = 0; i < root->childCount(); ++i) {
    QAccessibleInterface* child = root->child(i);
    if (child && child->role() == QAccessible::PushButton && !child->state().invisible)
      entries << child;
  }
  QStringList shownNames, shownDescriptions, shownAccelerators;
  for (QAccessibleInterface* entry : entries) {
    shownNames << entry->text(QAccessible::Name);
    shownDescriptions << entry->text(QAccessible::Description);
    shownAccelerators << entry->text(QAccessible::Accelerator);
    QVERIFY(entry->state().focusable);
    // No entry has the focus when the menu opens; the count of Down presses below rests on this.
    QVERIFY(!entry->state().focused);
    QVERIFY(entry->actionInterface());
    QVERIFY(entry->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
  }
  QCOMPARE(shownNames, names);
  QCOMPARE(shownDescriptions, descriptions);
  QCOMPARE(shownAccelerators, accelerators);

  // The focus as the screen reader hears of it, and a press as it would make one.
  QTest::keyClick(menu, Qt::Key_Down);
  // The first press goes to the menu and brings the focus to entry 0; the second goes to the
  // widget that has it by then and moves on to entry 1.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QVERIFY(entries.at(1)->state().focused);
  QVERIFY(!entries.at(0)->state().focused);
  QPointer<QWidget> opened;
  // Entry 1 is "Sale Item" in one menu and "Sale Detail" in the other, so each leads to a
  // different window.
  const QString screen = window == QLatin1String("MainScreen") ? QStringLiteral("Saleentry")
                                                               : QStringLiteral("Saledetails");
  entries.at(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // The pointer stays null unless a visible top-level window of that name exists. Nothing is
  // waited for, so the press must have opened the window before doAction() returns.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->objectName() == screen) opened = top;
  QVERIFY2(opened, qPrintable(screen));
}

QTEST_MAIN(AccessibleNamesTest)
#include "tst_accessiblenames.moc"
