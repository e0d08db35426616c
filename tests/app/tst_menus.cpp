// The two menus: the exit question and Y on the main menu, the hover pairs, Escape on the details
// menu, entries that open their screens by name, and the same entries by keyboard.

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QTest>
#include <memory>

#include "app/mainscreen.h"
#include "app/shell.h"
#include "app/viewalldetails.h"
#include "frame/screen.h"
#include "tests/app/apptest.h"
#include "tests/support/messagelog.h"
#include "tests/support/programfolder.h"

using apptest::control;
using apptest::window;

namespace {

const QString question = "Do you want to exit(Y/N)?";

QColor textColour(QWidget* entry) {
  return entry->palette().color(QPalette::WindowText);
}
// The two text colours an entry may have; redEntries reports an entry of any third colour as odd.
const QColor rest(128, 64, 0);
const QColor red(255, 0, 0);

// A spot of the screen's bare surface: inside the menu panel's outline, away from the entries.
const QPoint bareSurface = frame::twipsPoint(1500, 4000);

// A menu of this test's own, whose entries share first letters.
class SharedLetters : public app::Menu {
 public:
  // "Stock" and "sale" begin with the same letter in different case, while "Bill" has its letter
  // to itself, so one menu shows both the shared and the unshared case.
  SharedLetters() : Menu(app::menuSettings("ViewAllDetails", false)) {
    addEntry("stock", "Stock", 4800, 3480, "Itemdetails", "");
    addEntry("sale", "sale", 4800, 4200, "Saledetails", "");
    addEntry("bill", "Bill", 4800, 4920, "Billentry", "");
  }
};
}  // namespace

class MenusTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ProgramFolder> folder_;
  // Tests that expect no message box check that its texts are empty.
  std::unique_ptr<testsupport::MessageLog> boxes_;

  template <class T>
  T* openMenu() {
    // The window must be active before keys are sent, since the focus widget that press() relies
    // on belongs to the active window. A failure here is just a warning, and the test's own checks
    // then decide.
    auto* menu = frame::open<T>();
    if (!QTest::qWaitForWindowActive(menu)) qWarning("the menu did not become active");
    // The mouse starts off in the bare bottom corner, so the first move of a test is a move.
    QTest::mouseMove(menu, QPoint(menu->width() - 1, menu->height() - 1));
    return menu;
  }
  // Moves the mouse onto the middle of a control, or onto a point of the screen.
  static void moveOnto(QWidget* screen, const char* name) {
    // The centre is in the coordinates of the control's parent, so this works for controls placed
    // directly on the screen.
    auto* widget = control<QWidget>(screen, name);
    QTest::mouseMove(screen, widget->geometry().center());
  }
  // The names of the entries that are red.
  static QStringList redEntries(QWidget* menu) {
    QStringList names;
    // An entry in neither colour is listed under a name no test expects, so the comparison fails
    // and says which entry it was.
    for (auto* label : menu->findChildren<app::MenuEntry*>()) {
      if (textColour(label) == red)
        names << label->objectName();
      else if (textColour(label) != rest)
        names << "odd colour: " + label->objectName();
    }
    // Sorting makes the result independent of the order of the children. Capitals sort before
    // small letters, so "Label3" comes before "lblnew_enquiry", and expected lists written by hand
    // must follow that.
    names.sort();
    return names;
  }

  // Keys as the tests write them: "Tab", "Backtab", "Down", "Up", "Home", "End", "F10",
  // "Enter", "Space", "Escape", "Alt+X", or a letter typed.
  static void press(QWidget* menu, const QString& key) {
    // "Left", "Right" and "Keypad" are accepted as well. "Enter" is the main Return key and
    // "Keypad" the separate Enter key, which Qt reports under another code.
    static const QHash<QString, Qt::Key> named{
        {"Tab", Qt::Key_Tab},      {"Backtab", Qt::Key_Backtab}, {"Down", Qt::Key_Down},
        {"Up", Qt::Key_Up},        {"Left", Qt::Key_Left},       {"Right", Qt::Key_Right},
        {"Home", Qt::Key_Home},    {"End", Qt::Key_End},         {"F10", Qt::Key_F10},
        {"Enter", Qt::Key_Return}, {"Space", Qt::Key_Space},     {"Escape", Qt::Key_Escape},
        {"Keypad", Qt::Key_Enter}};
    // Keys go to the widget with the focus, as they would from a real keyboard, and to the menu
    // itself when nothing has it.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : menu;
    if (key.startsWith("Alt+")) {
      // The letter is the fifth character, sent in lower case: "Alt+S" becomes Alt with "s".
      QTest::keyClick(target, key.at(4).toLower().toLatin1(), Qt::AltModifier);
    } else if (key == "Backtab") {
      // Shift goes along with Backtab because that is how Qt delivers a real Shift+Tab.
      QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (key == "Keypad") {
      QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
    } else if (named.contains(key)) {
      QTest::keyClick(target, named.value(key));
    } else {
      // Whatever is not in the table is typed as text, so a misspelt key name would be typed
      // letter by letter.
      QTest::keyClicks(target, key);
    }
  }
  static QString focusedName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
  }
  // Picks the menu at run time for tests whose rows cover both; the cast gives the two branches
  // one common type.
  frame::Screen* openMenu(bool mainMenu) {
    return mainMenu ? static_cast<frame::Screen*>(openMenu<app::MainScreen>())
                    : openMenu<app::ViewAllDetails>();
  }
  // Stand-ins for the screens the entries open: each notes its name and opens nothing.
  QStringList standInScreens(const QStringList& names) {
    // The factories can stay registered after the test that made them, so each holds a share of
    // the list and keeps it alive.
    auto opened = std::make_shared<QStringList>();
    for (const QString& name : names)
      frame::registerScreen(name, [opened, name]() -> frame::Screen* {
        *opened << name;
        // With null returned there is no window, so the menu stays in front and the test can go on
        // sending it keys.
        return nullptr;
      });
    opened_ = opened;
    return names;
  }
  // Null until standInScreens has run, so a test must call that before it reads the list.
  std::shared_ptr<QStringList> opened_;

 private slots:
  void initTestCase() { app::registerScreens(); }
  void init() {
    folder_ = std::make_unique<testsupport::ProgramFolder>();
    boxes_ = std::make_unique<testsupport::MessageLog>();
  }
  void cleanup() {
    // The windows go first, while the program folder and the message log they may still use exist.
    apptest::closeAll();
    app::registerScreens();  // the details menu again in place of a stand-in
    boxes_.reset();
    folder_.reset();
  }

  // The status is compared in the rows where the menu stays open; in a closing row there is no
  // menu left to ask.
  void mainMenuKeys_data() {
    QTest::addColumn<QString>("keys");  // "E" stands for Escape
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("closed");
    QTest::newRow("y without a question") << "y"
                                          << "" << true;
    QTest::newRow("Y without a question") << "Y"
                                          << "" << true;
    QTest::newRow("Escape only asks") << "E" << question << false;
    QTest::newRow("Escape then n") << "En" << question << false;
    // The "n" neither takes the question away nor blocks a later "Y", which still ends the
    // program.
    QTest::newRow("Escape, n, then Y") << "EnY" << question << true;
    QTest::newRow("Escape, N, then y") << "ENy" << question << true;
    // None of these is Escape or Y, so no question appears; "n" and "N" have no effect of their
    // own.
    QTest::newRow("other keys do nothing") << "nNa1 "
                                           << "" << false;
  }
  void mainMenuKeys() {
    QFETCH(QString, keys);
    QFETCH(QString, status);
    QFETCH(bool, closed);
    // The pointer turns null once the menu is deleted, which both stops the loop before a key goes
    // to a dead widget and shows that the menu closed.
    QPointer<app::MainScreen> menu = openMenu<app::MainScreen>();
    for (const QChar key : keys) {
      if (key == 'E')
        QTest::keyClick(menu, Qt::Key_Escape);
      else
        QTest::keyClicks(menu, QString(key));
      if (!menu) break;
    }
    if (closed) {
      // The deletion may wait for the event loop, so this polls instead of checking once.
      QTRY_VERIFY(!menu);
      QVERIFY(app::programHasEnded());
    } else {
      // A wrongly started close gets a turn of the event loop here, so that it would show in the
      // checks below.
      QTest::qWait(1);
      QVERIFY(menu && menu->isVisible());
      QCOMPARE(menu->status(), status);
      QVERIFY(!app::programHasEnded());
    }
  }

  void mainMenuLooks() {
    app::MainScreen* menu = openMenu<app::MainScreen>();
    QCOMPARE(menu->geometry(), QGuiApplication::primaryScreen()->geometry());
    auto* entry = control<QLabel>(menu, "lblnew_enquiry");
    QCOMPARE(entry->text(), QString("Add New Item"));
    QCOMPARE(entry->geometry(), frame::twips(4440, 3360, 2775, 495));
    QCOMPARE(entry->palette().color(QPalette::Window), QColor(255, 192, 192));
    // 13.5 points at 96 dots to the inch make 13.5 * 96 / 72 = 18 pixels.
    QCOMPARE(entry->font().pixelSize(), 18);  // MS Sans Serif 13.5
    QCOMPARE(control<QLabel>(menu, "Label6")->geometry(), frame::twips(4440, 6360, 2775, 495));
    QCOMPARE(redEntries(menu), QStringList());
    QVERIFY(menu->status().isEmpty());
    // The key picture at the top-left corner.
    const QImage shot = menu->grab(QRect(0, 0, 32, 32)).toImage();
    // Counts the strongly yellow pixels among the 32 x 32 = 1024 in the corner. The limits leave
    // room for shading, yet neither the entries' background (255, 192, 192), with too much blue,
    // nor their resting text (128, 64, 0), with too little red, would count.
    int yellow = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const QColor c = shot.pixelColor(x, y);
        if (c.red() > 200 && c.green() > 150 && c.blue() < 80) ++yellow;
      }
    QVERIFY2(yellow > 60, qPrintable(QString::number(yellow)));
  }

  // Each row moves the mouse over the named controls in turn and gives what is left at the end:
  // the entries still red and the last hint. Add New Item and View Details reset each other; the
  // rows with Sale Item show that other entries stay red when the mouse goes on to the next one.
  void hoverOnTheMainMenu_data() {
    QTest::addColumn<QStringList>("moves");  // object names, or "bare"
    QTest::addColumn<QStringList>("red");
    QTest::addColumn<QString>("status");
    QTest::newRow("one entry") << QStringList{"Label3"} << QStringList{"Label3"}
                               << "CLICK HERE TO SALE NEW ITEM ";
    QTest::newRow("Add New Item then View Details")
        << QStringList{"lblnew_enquiry", "lblviewdetails"} << QStringList{"lblviewdetails"}
        << "CLICK HERE TO VIEW ALL DETAILS";
    QTest::newRow("View Details then Add New Item")
        << QStringList{"lblviewdetails", "lblnew_enquiry"} << QStringList{"lblnew_enquiry"}
        << "CLICK HERE TO ADD NEW ITEM ";
    // Two entries end up red here, since moving to Purchase Item does not put Sale Item back.
    QTest::newRow("Sale Item then Purchase Item")
        << QStringList{"Label3", "Label4"} << QStringList{"Label3", "Label4"}
        << "CLICK HERE TO PURCHASE NEW ITEM ";
    QTest::newRow("Add New Item does not reset Sale Item")
        << QStringList{"Label3", "lblnew_enquiry"} << QStringList{"Label3", "lblnew_enquiry"}
        << "CLICK HERE TO ADD NEW ITEM ";
    QTest::newRow("all, then the bare surface")
        << QStringList{"lblnew_enquiry", "Label3", "Label4", "Label5", "Label6", "bare"}
        << QStringList{} << "";
    // Label5 is the last entry touched, so its colour and hint must outlast the passes over the
    // headings and the status line.
    QTest::newRow("the headings and the status line change nothing")
        << QStringList{"Label5", "Label1", "Label2", "lblMessage"} << QStringList{"Label5"}
        << "CLICK HERE TO ADD EXPENSE DETAILS ";
    QTest::newRow("an outline is bare surface")
        << QStringList{"Label6", "Shape1"} << QStringList{} << "";
  }
  void hoverOnTheMainMenu() {
    QFETCH(QStringList, moves);
    QFETCH(QStringList, red);
    QFETCH(QString, status);
    app::MainScreen* menu = openMenu<app::MainScreen>();
    for (const QString& move : moves) {
      if (move == "bare") {
        QTest::mouseMove(menu, bareSurface);
      } else if (move == "Shape1") {
        // The outline is touched one pixel in from its top-left corner, not at its centre as the
        // entries are, because the panel's inside holds other controls.
        QTest::mouseMove(menu,
                         control<QWidget>(menu, "Shape1")->geometry().topLeft() + QPoint(1, 1));
      } else {
        moveOnto(menu, qPrintable(move));
      }
    }
    // This is the row's list of names, which hides the colour constant of the same name; it is
    // sorted to match the order redEntries returns.
    red.sort();
    QCOMPARE(redEntries(menu), red);
    QCOMPARE(menu->status(), status);
  }

  // Typing "n" leaves the question standing; a move onto an entry replaces it with that entry's
  // hint, and a move onto the bare surface clears it.
  void theExitQuestionStaysUntilTheMouseMoves() {
    app::MainScreen* menu = openMenu<app::MainScreen>();
    QTest::keyClick(menu, Qt::Key_Escape);
    QTest::keyClicks(menu, "n");
    QCOMPARE(menu->status(), question);
    moveOnto(menu, "Label4");
    QCOMPARE(menu->status(), QString("CLICK HERE TO PURCHASE NEW ITEM "));
    // Escape puts the question back over the hint, so the next move has something to clear.
    QTest::keyClick(menu, Qt::Key_Escape);
    QTest::mouseMove(menu, bareSurface);
    QVERIFY(menu->status().isEmpty());
  }

  void viewDetailsOpensTheDetailsMenuAndEscapeComesBack() {
    app::MainScreen* menu = openMenu<app::MainScreen>();
    moveOnto(menu, "lblviewdetails");
    QTest::mouseClick(control<QWidget>(menu, "lblviewdetails"), Qt::LeftButton);
    // Looked up without waiting, so the click must have opened the window by the time it returns.
    QPointer<QWidget> details = window("ViewAllDetails");
    QVERIFY(details);
    QVERIFY(QTest::qWaitForWindowActive(details));
    QCOMPARE(details->geometry(), QGuiApplication::primaryScreen()->geometry());
    QTest::keyClicks(details, "yY");  // only Escape does anything here
    QVERIFY(details && details->isVisible());
    QTest::keyClick(details, Qt::Key_Escape);
    QTRY_VERIFY(!details);
    // The window system hands activation back in its own time, so this is polled as well.
    QTRY_VERIFY(menu->isActiveWindow());
    // The main menu as it was left: hint and red entry, until the mouse touches the surface.
    QCOMPARE(menu->status(), QString("CLICK HERE TO VIEW ALL DETAILS"));
    QCOMPARE(redEntries(menu), QStringList{"lblviewdetails"});
    QVERIFY(!app::programHasEnded());
    // Opened again, it loads afresh.
    QTest::mouseClick(control<QWidget>(menu, "lblviewdetails"), Qt::LeftButton);
    // An empty status line shows that the second opening starts without any hint, unlike the main
    // menu, which keeps its own.
    QWidget* again = window("ViewAllDetails");
    QVERIFY(again);
    QVERIFY(static_cast<frame::Screen*>(again)->status().isEmpty());
  }

  void anEntryWithoutItsScreenOpensNothing() {
    app::MainScreen* menu = openMenu<app::MainScreen>();
    QVERIFY(!frame::hasScreen("Saleentry"));
    moveOnto(menu, "Label3");
    QTest::mouseClick(control<QWidget>(menu, "Label3"), Qt::LeftButton);
    // With no name given, every visible top-level window counts, so a message box would raise this
    // above the menu's own 1.
    QCOMPARE(apptest::windowCount(), 1);
    QCOMPARE(menu->status(), QString("CLICK HERE TO SALE NEW ITEM "));
    QVERIFY(boxes_->texts.isEmpty());
  }

  // Unlike the main menu, this one has no pair of entries that reset each other: after a pass over
  // all five, all five are red, and the bare surface puts them back.
  void hoverOnTheDetailsMenu_data() {
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<QStringList>("red");
    QTest::addColumn<QString>("status");
    QTest::newRow("one entry") << QStringList{"lblenquirydetails"}
                               << QStringList{"lblenquirydetails"} << "Item Master Details";
    QTest::newRow("no entry resets another")
        << QStringList{"lblenquirydetails", "Label3", "Label4", "Label5", "Label6"}
        << QStringList{"Label3", "Label4", "Label5", "Label6", "lblenquirydetails"}
        << "Item Daily Expense Details";
    QTest::newRow("the bare surface resets all")
        << QStringList{"Label4", "Label5", "bare"} << QStringList{} << "";
    QTest::newRow("the status line changes nothing")
        << QStringList{"Label5", "lblMessage"} << QStringList{"Label5"}
        << "Item Reorder Level Details";
  }
  void hoverOnTheDetailsMenu() {
    QFETCH(QStringList, moves);
    QFETCH(QStringList, red);
    QFETCH(QString, status);
    app::ViewAllDetails* menu = openMenu<app::ViewAllDetails>();
    for (const QString& move : moves) {
      if (move == "bare")
        QTest::mouseMove(menu, bareSurface);
      else
        moveOnto(menu, qPrintable(move));
    }
    red.sort();
    QCOMPARE(redEntries(menu), red);
    QCOMPARE(menu->status(), status);
  }

  // Each entry opens the screen of its name (the screens themselves are registered by their
  // folders; here a stand-in notes the name and opens nothing).
  void entriesOpenTheirScreensByName_data() {
    // The two lists run in parallel: the first entry opens the first screen, and so on. The main
    // menu's View Details is left out because it has a test of its own.
    QTest::addColumn<bool>("mainMenu");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("screens");
    QTest::newRow("main menu") << true
                               << QStringList{"lblnew_enquiry", "Label3", "Label4", "Label5",
                                              "Label6"}
                               << QStringList{"Itementry", "Saleentry", "Purchaseentry",
                                              "DailyExpense", "Billentry"};
    QTest::newRow("details menu") << false
                                  << QStringList{"lblenquirydetails", "Label3", "Label4", "Label5",
                                                 "Label6"}
                                  << QStringList{"Itemdetails", "Saledetails", "purchasedetails",
                                                 "Reorder", "Expensedetails"};
  }
  void entriesOpenTheirScreensByName() {
    QFETCH(bool, mainMenu);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, screens);
    QStringList opened;
    for (const QString& name : screens) {
      frame::registerScreen(name, [&opened, name]() -> frame::Screen* {
        opened << name;
        return nullptr;
      });
    }
    frame::Screen* menu = mainMenu ? static_cast<frame::Screen*>(openMenu<app::MainScreen>())
                                   : openMenu<app::ViewAllDetails>();
    // The clicks follow the order of the row, so one comparison proves both that each entry opens
    // its own screen and that no click opens two.
    for (const QString& entry : entries)
      QTest::mouseClick(control<QWidget>(menu, qPrintable(entry)), Qt::LeftButton);
    QCOMPARE(opened, screens);
  }

  // --- the keyboard ---

  void menusOpenWithNoEntryChosen_data() {
    QTest::addColumn<bool>("mainMenu");
    QTest::newRow("main menu") << true;
    QTest::newRow("details menu") << false;
  }
  // The focus starts on the screen itself and not on an entry, so nothing is red and there is no
  // hint until a key or the mouse chooses something.
  void menusOpenWithNoEntryChosen() {
    QFETCH(bool, mainMenu);
    frame::Screen* menu = openMenu(mainMenu);
    QCOMPARE(QApplication::focusWidget(), menu);
    QCOMPARE(redEntries(menu), QStringList());
    QVERIFY(menu->status().isEmpty());
  }

  // The main menu's order is lblnew_enquiry, Label3, Label4, Label5, lblviewdetails, Label6; View
  // Details is fifth although its name stands apart from the labels. The details menu's order is
  // lblenquirydetails, then Label3 to Label6. From no entry, a forward key goes to the first and a
  // backward key to the last.
  void keysMoveTheFocusInScreenOrder_data() {
    QTest::addColumn<bool>("mainMenu");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("status");
    QTest::newRow("Tab to the first") << true << QStringList{"Tab"} << "lblnew_enquiry"
                                      << "CLICK HERE TO ADD NEW ITEM ";
    QTest::newRow("Tab, Tab") << true << QStringList{"Tab", "Tab"} << "Label3"
                              << "CLICK HERE TO SALE NEW ITEM ";
    // Six entries: the sixth Tab reaches Label6 and the seventh comes round to the first.
    QTest::newRow("Tab past the last comes round")
        << true << QStringList(7, "Tab") << "lblnew_enquiry"
        << "CLICK HERE TO ADD NEW ITEM ";
    QTest::newRow("Shift+Tab to the last") << true << QStringList{"Backtab"} << "Label6"
                                           << "CLICK HERE TO MAKE NEW BILL AND SALE ITEM ";
    QTest::newRow("down three") << true << QStringList{"Down", "Down", "Down"} << "Label4"
                                << "CLICK HERE TO PURCHASE NEW ITEM ";
    QTest::newRow("down to View Details") << true << QStringList(5, "Down") << "lblviewdetails"
                                          << "CLICK HERE TO VIEW ALL DETAILS";
    QTest::newRow("down, down, up") << true << QStringList{"Down", "Down", "Up"} << "lblnew_enquiry"
                                    << "CLICK HERE TO ADD NEW ITEM ";
    // Three steps right reach Label4, and one step left goes back to Label3.
    QTest::newRow("right and left as down and up")
        << true << QStringList{"Right", "Right", "Right", "Left"} << "Label3"
        << "CLICK HERE TO SALE NEW ITEM ";
    QTest::newRow("up from the first comes round") << true << QStringList{"Tab", "Up"} << "Label6"
                                                   << "CLICK HERE TO MAKE NEW BILL AND SALE ITEM ";
    QTest::newRow("End, then Home") << true << QStringList{"End", "Home"} << "lblnew_enquiry"
                                    << "CLICK HERE TO ADD NEW ITEM ";
    QTest::newRow("F10 to the first") << true << QStringList{"End", "F10"} << "lblnew_enquiry"
                                      << "CLICK HERE TO ADD NEW ITEM ";
    QTest::newRow("other keys stay") << true << QStringList{"Down", "Down", "n", "N"} << "Label3"
                                     << "CLICK HERE TO SALE NEW ITEM ";
    QTest::newRow("details: Tab to the first") << false << QStringList{"Tab"} << "lblenquirydetails"
                                               << "Item Master Details";
    QTest::newRow("details: up to the last") << false << QStringList{"Up"} << "Label6"
                                             << "Item Daily Expense Details";
    QTest::newRow("details: down four") << false << QStringList(4, "Down") << "Label5"
                                        << "Item Reorder Level Details";
    QTest::newRow("details: Tab, Tab, Shift+Tab")
        << false << QStringList{"Tab", "Tab", "Backtab"} << "lblenquirydetails"
        << "Item Master Details";
  }
  // The entry with the focus shows its hint and is the one red entry: the one it came from goes
  // back to its rest colour.
  void keysMoveTheFocusInScreenOrder() {
    QFETCH(bool, mainMenu);
    QFETCH(QStringList, keys);
    QFETCH(QString, focused);
    QFETCH(QString, status);
    standInScreens({"Itementry", "Saleentry", "Purchaseentry", "DailyExpense", "Billentry",
                    "ViewAllDetails", "Itemdetails", "Saledetails", "purchasedetails", "Reorder",
                    "Expensedetails"});
    frame::Screen* menu = openMenu(mainMenu);
    for (const QString& key : keys) press(menu, key);
    QCOMPARE(focusedName(), focused);
    QCOMPARE(redEntries(menu), QStringList{focused});
    QCOMPARE(menu->status(), status);
    QCOMPARE(*opened_, QStringList());
    QVERIFY(menu->isVisible());
  }

  // Each row gives the keys, the screens they must open in order, and the entry that has the focus
  // afterwards. An Alt key does two things at once: it moves the focus to its entry and opens that
  // entry's screen.
  void keysOpenTheEntries_data() {
    QTest::addColumn<bool>("mainMenu");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QString>("focused");
    QTest::newRow("Tab, Enter") << true << QStringList{"Tab", "Enter"} << QStringList{"Itementry"}
                                << "lblnew_enquiry";
    QTest::newRow("down, Space") << true << QStringList{"Down", "Down", "Space"}
                                 << QStringList{"Saleentry"} << "Label3";
    QTest::newRow("the keypad's Enter")
        << true << QStringList{"End", "Keypad"} << QStringList{"Billentry"} << "Label6";
    // The focus is still on the screen itself, whose object name is "MainScreen", so neither key
    // has an entry to open.
    QTest::newRow("Enter with no entry chosen")
        << true << QStringList{"Enter", "Space"} << QStringList{} << "MainScreen";
    QTest::newRow("Alt+A") << true << QStringList{"Alt+A"} << QStringList{"Itementry"}
                           << "lblnew_enquiry";
    QTest::newRow("Alt+S") << true << QStringList{"Alt+S"} << QStringList{"Saleentry"} << "Label3";
    QTest::newRow("Alt+P") << true << QStringList{"Alt+P"} << QStringList{"Purchaseentry"}
                           << "Label4";
    QTest::newRow("Alt+D") << true << QStringList{"Alt+D"} << QStringList{"DailyExpense"}
                           << "Label5";
    QTest::newRow("Alt+V") << true << QStringList{"Alt+V"} << QStringList{"ViewAllDetails"}
                           << "lblviewdetails";
    QTest::newRow("Alt+M") << true << QStringList{"Alt+M"} << QStringList{"Billentry"} << "Label6";
    QTest::newRow("a letter without Alt opens nothing")
        << true << QStringList{"a", "s", "p"} << QStringList{} << "MainScreen";
    // Y alone would end the program from this menu; with Alt it must not, which the check on the
    // program's end confirms.
    QTest::newRow("Alt with no entry's letter")
        << true << QStringList{"Alt+X", "Alt+Y"} << QStringList{} << "MainScreen";
    QTest::newRow("details: Alt+I")
        << false << QStringList{"Alt+I"} << QStringList{"Itemdetails"} << "lblenquirydetails";
    QTest::newRow("details: Alt+S")
        << false << QStringList{"Alt+S"} << QStringList{"Saledetails"} << "Label3";
    QTest::newRow("details: Alt+P")
        << false << QStringList{"Alt+P"} << QStringList{"purchasedetails"} << "Label4";
    QTest::newRow("details: Alt+R")
        << false << QStringList{"Alt+R"} << QStringList{"Reorder"} << "Label5";
    QTest::newRow("details: Alt+E")
        << false << QStringList{"Alt+E"} << QStringList{"Expensedetails"} << "Label6";
    // Opening an entry leaves the focus on it, so the second Down goes on from the first entry to
    // the second.
    QTest::newRow("details: down, Enter, down, Space")
        << false << QStringList{"Down", "Enter", "Down", "Space"}
        << QStringList{"Itemdetails", "Saledetails"} << "Label3";
  }
  void keysOpenTheEntries() {
    QFETCH(bool, mainMenu);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, opened);
    QFETCH(QString, focused);
    standInScreens({"Itementry", "Saleentry", "Purchaseentry", "DailyExpense", "Billentry",
                    "ViewAllDetails", "Itemdetails", "Saledetails", "purchasedetails", "Reorder",
                    "Expensedetails"});
    QPointer<frame::Screen> menu = openMenu(mainMenu);
    for (const QString& key : keys) press(menu, key);
    // Compares the whole list, so a screen opened twice or out of order fails too.
    QCOMPARE(*opened_, opened);
    QVERIFY(menu && menu->isVisible());
    QVERIFY(!app::programHasEnded());
    QCOMPARE(focusedName(), focused);
  }

  void accessKeysAreFirstLettersThatNoTwoEntriesShare() {
    QStringList keys;
    for (frame::Screen* menu : {openMenu(true), openMenu(false)}) {
      QString letters;
      // A missing access key is a null character, which still lengthens the string, so an entry
      // without one would make the comparison fail.
      for (auto* entry : menu->findChildren<app::MenuEntry*>()) letters += entry->accessKey();
      keys << letters;
    }
    // The letters come in the order of the menus' children: six for the main menu and five for the
    // details menu, with no letter twice in either.
    QCOMPARE(keys, (QStringList{"ASPDVM", "ISPRE"}));

    standInScreens({"Itemdetails", "Saledetails", "Billentry"});
    auto* menu = frame::open<SharedLetters>();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    // When two entries share a letter, neither gets it, and the case of the letter makes no
    // difference: "Stock" and "sale" both go without.
    QVERIFY(control<app::MenuEntry>(menu, "stock")->accessKey().isNull());
    QVERIFY(control<app::MenuEntry>(menu, "sale")->accessKey().isNull());
    QCOMPARE(control<app::MenuEntry>(menu, "bill")->accessKey(), QChar('B'));
    // Alt+S matches no entry and opens nothing, so the list holds just what Alt+B opened.
    press(menu, "Alt+S");
    press(menu, "Alt+B");
    QCOMPARE(*opened_, QStringList{"Billentry"});
  }

  // With an entry chosen, the menus' own keys do what they always did.
  void theMenusOwnKeysHoldWithAnEntryChosen() {
    QPointer<frame::Screen> menu = openMenu(true);
    press(menu, "Down");
    press(menu, "Escape");
    QCOMPARE(menu->status(), question);
    // Typed with the focus on an entry, "n" still leaves the question up and the focus where it
    // was.
    press(menu, "n");
    QCOMPARE(menu->status(), question);
    QCOMPARE(focusedName(), QString("lblnew_enquiry"));
    press(menu, "y");
    QTRY_VERIFY(!menu);
    QVERIFY(app::programHasEnded());
    // Resets the ended state that "y" has just set, so the details menu opens as in a program
    // still running.
    apptest::closeAll();

    QPointer<frame::Screen> details = openMenu(false);
    press(details, "Down");
    // On the details menu Y closes nothing; Escape does.
    press(details, "y");
    QVERIFY(details && details->isVisible());
    press(details, "Escape");
    QTRY_VERIFY(!details);
  }

  // The mouse's hints and colours are as they were: it moves no focus, and the bare surface puts
  // the chosen entry back to its rest colour like every other.
  void theMouseLeavesTheFocusAlone() {
    standInScreens({"Saleentry", "Purchaseentry"});
    frame::Screen* menu = openMenu(true);
    press(menu, "Tab");
    moveOnto(menu, "Label3");
    // Two entries are red at once: one chosen by Tab, the other under the mouse. Sale Item does
    // not reset Add New Item, so the first keeps its colour.
    QCOMPARE(redEntries(menu), (QStringList{"Label3", "lblnew_enquiry"}));
    // The click opens Purchase Item's screen, but the focus stays on the entry that Tab chose.
    QTest::mouseClick(control<QWidget>(menu, "Label4"), Qt::LeftButton);
    QCOMPARE(*opened_, QStringList{"Purchaseentry"});
    QCOMPARE(focusedName(), QString("lblnew_enquiry"));
    QTest::mouseMove(menu, bareSurface);
    QCOMPARE(redEntries(menu), QStringList());
    QVERIFY(menu->status().isEmpty());
    // The bare surface took the colour away but not the focus, so Tab goes on from the first entry
    // to Label3 instead of starting over.
    press(menu, "Tab");
    QCOMPARE(redEntries(menu), QStringList{"Label3"});
  }

  // Back from the screen an entry opened, the menu is as it was left: that entry still chosen,
  // red, with its hint, and the keys go on from there.
  void theChosenEntryStaysChosenBehindItsScreen() {
    frame::Screen* menu = openMenu(true);
    press(menu, "Alt+V");
    QPointer<QWidget> details = window("ViewAllDetails");
    QVERIFY(details);
    QVERIFY(QTest::qWaitForWindowActive(details));
    // The choice made in the main menu does not carry over: the details menu opens with no entry
    // red.
    QCOMPARE(redEntries(details), QStringList());
    press(details, "Escape");
    QTRY_VERIFY(!details);
    QTRY_VERIFY(menu->isActiveWindow());
    QCOMPARE(focusedName(), QString("lblviewdetails"));
    QCOMPARE(menu->status(), QString("CLICK HERE TO VIEW ALL DETAILS"));
    QCOMPARE(redEntries(menu), QStringList{"lblviewdetails"});
    // View Details is the fifth of six, so Down leads to Label6, and the entry it leaves goes back
    // to its rest colour.
    press(menu, "Down");
    QCOMPARE(focusedName(), QString("Label6"));
    QCOMPARE(redEntries(menu), QStringList{"Label6"});
  }
};

// Widgets need a full QApplication, which this main creates before the tests run.
QTEST_MAIN(MenusTest)
#include "tst_menus.moc"
