// The whole program by keyboard alone: from the main menu through the details menu to every
// screen and back, with nothing but keys, and on each screen Tab reaching every control a user
// types into or presses.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

#include "app/mainscreen.h"
#include "app/shell.h"
#include "frame/screen.h"
#include "tests/accessibility/windows.h"
#include "tests/support/messagelog.h"
#include "tests/support/programfolder.h"

namespace {

// A key as the user types it: to the control with the focus, or to the window in front.
void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = QApplication::focusWidget();
  if (!target) target = QApplication::activeWindow();
  QVERIFY(target);
  QTest::keyClick(target, key, modifiers);
}

QString front() {
  QWidget* window = QApplication::activeWindow();
  return window ? window->objectName() : QString();
}

QString focused() {
  QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QString();
}

// The controls of a window that Tab must reach: shown, enabled, taking the focus by Tab, and not
// a part of another such control (the text part of a combo box).
QStringList tabStops(QWidget* window) {
  QStringList names;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisible() || !widget->isEnabled()) continue;
    if (!(widget->focusPolicy() & Qt::TabFocus)) continue;
    bool part = false;
    for (QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget())
      part = part || (up->focusPolicy() & Qt::TabFocus);
    if (!part) names << widget->objectName();
  }
  names.sort();
  return names;
}

// Presses Tab until the focus comes round, and gives the controls it reached.
QStringList tabRound(QWidget* window) {
  QStringList reached;
  QWidget* first = QApplication::focusWidget();
  for (int i = 0; i < 80; ++i) {
    key(Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != window) break;
    // A control's own part stands for the control.
    while (focus->parentWidget() && focus->parentWidget() != window &&
           (focus->parentWidget()->focusPolicy() & Qt::TabFocus))
      focus = focus->parentWidget();
    if (reached.contains(focus->objectName())) break;
    reached << focus->objectName();
    if (focus == first && i > 0) break;
  }
  reached.sort();
  return reached;
}

struct Entry {
  const char* name;
  const char* screen;
};
const Entry kMainEntries[] = {{"lblnew_enquiry", "Itementry"},      {"Label3", "Saleentry"},
                              {"Label4", "Purchaseentry"},          {"Label5", "DailyExpense"},
                              {"lblviewdetails", "ViewAllDetails"}, {"Label6", "Billentry"}};
const Entry kDetailEntries[] = {{"lblenquirydetails", "Itemdetails"},
                                {"Label3", "Saledetails"},
                                {"Label4", "purchasedetails"},
                                {"Label5", "Reorder"},
                                {"Label6", "Expensedetails"}};

}  // namespace

class KeyboardWalkTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { windowtest::registerAllScreens(); }
  void init() {
    folder_ = std::make_unique<testsupport::ProgramFolder>();
    folder_->exec(
        QStringLiteral("insert into itemmaster (serial_no, itemname, groupname, itemSize, "
                       "qty) values ('1', 'Brush', 'Paint', '18', 2)"));
    boxes_ = std::make_unique<testsupport::MessageLog>();
  }
  void cleanup() {
    for (QWidget* widget : QApplication::topLevelWidgets()) widget->close();
    QTest::qWait(1);
    app::resetProgramEndForTesting();
    boxes_.reset();
    folder_.reset();
  }

  void everyScreenByKeysAndBack();
  void printedBillByKeysAndBack();

 private:
  // From the menu in front: Home, then Down to the entry, Enter; the entry's screen comes to the
  // front; Tab reaches each of its controls; Escape brings the menu back with that entry chosen.
  void visit(const QString& menu, int index, const Entry& entry, bool deeper);

  std::unique_ptr<testsupport::ProgramFolder> folder_;
  std::unique_ptr<testsupport::MessageLog> boxes_;
};

void KeyboardWalkTest::visit(const QString& menu, int index, const Entry& entry, bool deeper) {
  key(Qt::Key_Home);
  for (int i = 0; i < index; ++i) key(Qt::Key_Down);
  QCOMPARE(focused(), QString::fromLatin1(entry.name));
  key(Qt::Key_Return);
  const QString screen = QString::fromLatin1(entry.screen);
  QTRY_COMPARE(front(), screen);
  QWidget* window = QApplication::activeWindow();
  if (deeper) {
    int i = 0;
    for (const Entry& detail : kDetailEntries) visit(screen, i++, detail, false);
  } else {
    QCOMPARE(tabRound(window), tabStops(window));
  }
  key(Qt::Key_Escape);
  QTRY_COMPARE(front(), menu);
  QCOMPARE(focused(), QString::fromLatin1(entry.name));
}

void KeyboardWalkTest::everyScreenByKeysAndBack() {
  auto* menu = frame::open<app::MainScreen>();
  QVERIFY(QTest::qWaitForWindowActive(menu));
  int index = 0;
  for (const Entry& entry : kMainEntries) {
    visit(QStringLiteral("MainScreen"), index++, entry,
          QLatin1String(entry.screen) == QLatin1String("ViewAllDetails"));
    if (QTest::currentTestFailed()) return;
  }
  QCOMPARE(boxes_->texts, QStringList());
  // And out of the program, as the main menu asks.
  key(Qt::Key_Escape);
  QCOMPARE(menu->status(), QString::fromLatin1(app::kExitQuestion));
  key(Qt::Key_Y);
  QTRY_VERIFY(app::programHasEnded());
}

// From the bill screen: Tab to Print Bill and Space opens the printed bill's window; Tab reaches
// its commands; Alt+C closes it and the bill screen is in front again.
void KeyboardWalkTest::printedBillByKeysAndBack() {
  QWidget* bills = windowtest::open(QStringLiteral("Billentry"));
  QVERIFY(QTest::qWaitForWindowActive(bills));
  for (int i = 0; i < 40 && focused() != QLatin1String("Command2"); ++i) key(Qt::Key_Tab);
  QCOMPARE(focused(), QStringLiteral("Command2"));
  key(Qt::Key_Space);
  QTRY_COMPARE(front(), QStringLiteral("BIll"));
  QWidget* bill = QApplication::activeWindow();
  QCOMPARE(tabRound(bill), tabStops(bill));
  key(Qt::Key_C, Qt::AltModifier);
  QTRY_COMPARE(front(), QStringLiteral("Billentry"));
  QVERIFY(!bills->findChild<QWidget*>(QStringLiteral("BIll")));
  QCOMPARE(boxes_->texts, QStringList());
}

QTEST_MAIN(KeyboardWalkTest)
#include "tst_keyboardwalk.moc"
