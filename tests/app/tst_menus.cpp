// The two menus: the exit question and Y on the main menu, the hover pairs, Escape on the details
// menu, and entries that open their screens by name.

#include <QApplication>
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
const QColor rest(128, 64, 0);
const QColor red(255, 0, 0);

// A spot of the screen's bare surface: inside the menu panel's outline, away from the entries.
const QPoint bareSurface = frame::twipsPoint(1500, 4000);

}  // namespace

class MenusTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ProgramFolder> folder_;
  std::unique_ptr<testsupport::MessageLog> boxes_;

  template <class T>
  T* openMenu() {
    auto* menu = frame::open<T>();
    if (!QTest::qWaitForWindowActive(menu)) qWarning("the menu did not become active");
    // The mouse starts off in the bare bottom corner, so the first move of a test is a move.
    QTest::mouseMove(menu, QPoint(menu->width() - 1, menu->height() - 1));
    return menu;
  }
  // Moves the mouse onto the middle of a control, or onto a point of the screen.
  static void moveOnto(QWidget* screen, const char* name) {
    auto* widget = control<QWidget>(screen, name);
    QTest::mouseMove(screen, widget->geometry().center());
  }
  // The names of the entries that are red.
  static QStringList redEntries(QWidget* menu) {
    QStringList names;
    for (auto* label : menu->findChildren<app::MenuEntry*>()) {
      if (textColour(label) == red)
        names << label->objectName();
      else if (textColour(label) != rest)
        names << "odd colour: " + label->objectName();
    }
    names.sort();
    return names;
  }

 private slots:
  void initTestCase() { app::registerScreens(); }
  void init() {
    folder_ = std::make_unique<testsupport::ProgramFolder>();
    boxes_ = std::make_unique<testsupport::MessageLog>();
  }
  void cleanup() {
    apptest::closeAll();
    boxes_.reset();
    folder_.reset();
  }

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
    QTest::newRow("Escape, n, then Y") << "EnY" << question << true;
    QTest::newRow("Escape, N, then y") << "ENy" << question << true;
    QTest::newRow("other keys do nothing") << "nNa1 "
                                           << "" << false;
  }
  void mainMenuKeys() {
    QFETCH(QString, keys);
    QFETCH(QString, status);
    QFETCH(bool, closed);
    QPointer<app::MainScreen> menu = openMenu<app::MainScreen>();
    for (const QChar key : keys) {
      if (key == 'E')
        QTest::keyClick(menu, Qt::Key_Escape);
      else
        QTest::keyClicks(menu, QString(key));
      if (!menu) break;
    }
    if (closed) {
      QTRY_VERIFY(!menu);
      QVERIFY(app::programHasEnded());
    } else {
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
    QCOMPARE(entry->font().pixelSize(), 18);  // MS Sans Serif 13.5
    QCOMPARE(control<QLabel>(menu, "Label6")->geometry(), frame::twips(4440, 6360, 2775, 495));
    QCOMPARE(redEntries(menu), QStringList());
    QVERIFY(menu->status().isEmpty());
    // The key picture at the top-left corner.
    const QImage shot = menu->grab(QRect(0, 0, 32, 32)).toImage();
    int yellow = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const QColor c = shot.pixelColor(x, y);
        if (c.red() > 200 && c.green() > 150 && c.blue() < 80) ++yellow;
      }
    QVERIFY2(yellow > 60, qPrintable(QString::number(yellow)));
  }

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
    QTest::newRow("Sale Item then Purchase Item")
        << QStringList{"Label3", "Label4"} << QStringList{"Label3", "Label4"}
        << "CLICK HERE TO PURCHASE NEW ITEM ";
    QTest::newRow("Add New Item does not reset Sale Item")
        << QStringList{"Label3", "lblnew_enquiry"} << QStringList{"Label3", "lblnew_enquiry"}
        << "CLICK HERE TO ADD NEW ITEM ";
    QTest::newRow("all, then the bare surface")
        << QStringList{"lblnew_enquiry", "Label3", "Label4", "Label5", "Label6", "bare"}
        << QStringList{} << "";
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
        QTest::mouseMove(menu,
                         control<QWidget>(menu, "Shape1")->geometry().topLeft() + QPoint(1, 1));
      } else {
        moveOnto(menu, qPrintable(move));
      }
    }
    red.sort();
    QCOMPARE(redEntries(menu), red);
    QCOMPARE(menu->status(), status);
  }

  void theExitQuestionStaysUntilTheMouseMoves() {
    app::MainScreen* menu = openMenu<app::MainScreen>();
    QTest::keyClick(menu, Qt::Key_Escape);
    QTest::keyClicks(menu, "n");
    QCOMPARE(menu->status(), question);
    moveOnto(menu, "Label4");
    QCOMPARE(menu->status(), QString("CLICK HERE TO PURCHASE NEW ITEM "));
    QTest::keyClick(menu, Qt::Key_Escape);
    QTest::mouseMove(menu, bareSurface);
    QVERIFY(menu->status().isEmpty());
  }

  void viewDetailsOpensTheDetailsMenuAndEscapeComesBack() {
    app::MainScreen* menu = openMenu<app::MainScreen>();
    moveOnto(menu, "lblviewdetails");
    QTest::mouseClick(control<QWidget>(menu, "lblviewdetails"), Qt::LeftButton);
    QPointer<QWidget> details = window("ViewAllDetails");
    QVERIFY(details);
    QVERIFY(QTest::qWaitForWindowActive(details));
    QCOMPARE(details->geometry(), QGuiApplication::primaryScreen()->geometry());
    QTest::keyClicks(details, "yY");  // only Escape does anything here
    QVERIFY(details && details->isVisible());
    QTest::keyClick(details, Qt::Key_Escape);
    QTRY_VERIFY(!details);
    QTRY_VERIFY(menu->isActiveWindow());
    // The main menu as it was left: hint and red entry, until the mouse touches the surface.
    QCOMPARE(menu->status(), QString("CLICK HERE TO VIEW ALL DETAILS"));
    QCOMPARE(redEntries(menu), QStringList{"lblviewdetails"});
    QVERIFY(!app::programHasEnded());
    // Opened again, it loads afresh.
    QTest::mouseClick(control<QWidget>(menu, "lblviewdetails"), Qt::LeftButton);
    QWidget* again = window("ViewAllDetails");
    QVERIFY(again);
    QVERIFY(static_cast<frame::Screen*>(again)->status().isEmpty());
  }

  void anEntryWithoutItsScreenOpensNothing() {
    app::MainScreen* menu = openMenu<app::MainScreen>();
    QVERIFY(!frame::hasScreen("Saleentry"));
    moveOnto(menu, "Label3");
    QTest::mouseClick(control<QWidget>(menu, "Label3"), Qt::LeftButton);
    QCOMPARE(apptest::windowCount(), 1);
    QCOMPARE(menu->status(), QString("CLICK HERE TO SALE NEW ITEM "));
    QVERIFY(boxes_->texts.isEmpty());
  }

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
    for (const QString& entry : entries)
      QTest::mouseClick(control<QWidget>(menu, qPrintable(entry)), Qt::LeftButton);
    QCOMPARE(opened, screens);
  }
};

QTEST_MAIN(MenusTest)
#include "tst_menus.moc"
