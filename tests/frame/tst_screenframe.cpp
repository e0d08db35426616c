// The frame every full-screen screen shares: its elements at their places, Escape and the close
// step, hints, the focus on activation, and keys seen by the screen first.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>

#include "frame/messagebox.h"
#include "frame/screen.h"
#include "tests/support/messagelog.h"
#include "tests/support/programfolder.h"

namespace {

// A data screen as the shop's screens are built: two hinted boxes, one box without a hint, a
// combo box, the focus on activation in the first box.
class SampleScreen : public frame::Screen {
 public:
  // The names given here are also the object names by which the tests look controls up with
  // findChild(). The sample needs a layout that has an Escape button, since escapeButton() closes
  // the tab order; Menu screens have none.
  explicit SampleScreen(frame::FrameSettings settings) : frame::Screen(settings) {
    txtcname = addTextBox("txtcname", {3600, 3480, 2415, 345});
    txtprice = addTextBox("txtprice", {3600, 4000, 2415, 345});
    txtqty = addTextBox("txtqty", {3600, 4500, 2415, 345});
    cmbgroup = addComboBox("cmbgroup", {3600, 5000, 2415, 315});
    // txtqty gets no hint, and activationFocusAndHints() depends on that to show that the status
    // line then stays as it was.
    setHint(txtcname, "Please Enter the Customer Name");
    setHint(txtprice, "Please Enter the Price ");
    setHint(cmbgroup, "Please Select the Group");
    setTabOrder({txtcname, txtprice, txtqty, cmbgroup, escapeButton()});
    setActivationFocus(txtcname);
  }

  QLineEdit* txtcname;
  QLineEdit* txtprice;
  QLineEdit* txtqty;
  QComboBox* cmbgroup;
  // Counts the runs of closing(), so a close step that runs twice shows up as 2.
  int closings = 0;
  // Recorded inside closing(), because once the close is over the connection is shut and the
  // answer is lost.
  bool connectionOpenAtClosing = false;
  // One entry per previewed key, in order, so its size tells whether a key was seen once, twice or
  // not at all.
  QStringList previewed;
  QString consume;  // keys with this text are consumed by the preview

 protected:
  // The step that aFailingLoadStillOpens() makes fail, by giving it a program folder in which the
  // connection cannot open.
  void load() override { openConnection(); }
  void closing() override {
    ++closings;
    connectionOpenAtClosing = connection().isOpen();
  }
  // Logs the key's text, or its name when it has none, as "F5" for that key. Returning true keeps
  // the key from the control. The isEmpty() test matters: without it an empty consume would match
  // each key that has no text, and F5 would be swallowed.
  bool previewKey(QKeyEvent* event) override {
    previewed << (event->text().isEmpty() ? QKeySequence(event->key()).toString() : event->text());
    return !consume.isEmpty() && event->text() == consume;
  }
};

// Settings for SampleScreen. Key preview is off unless asked for, so tests of previewKey() must
// pass true.
frame::FrameSettings entrySettings(bool previewKeys = false) {
  frame::FrameSettings settings;
  settings.name = "Saleentry";
  settings.layout = frame::Layout::Entry;
  settings.title = "SALE MASTER";
  settings.titleTwips = {4650, 1440, 2820, 450};
  settings.previewKeys = previewKeys;
  return settings;
}

// Settings for bare frames, built without SampleScreen. The title place is left empty for menus,
// which take none here.
frame::FrameSettings settings(const QString& name, frame::Layout layout, QRect title = {}) {
  frame::FrameSettings settings;
  settings.name = name;
  settings.layout = layout;
  settings.title = "A Title";
  settings.titleTwips = title;
  // Worked out from the layout passed in, before the name can change it below: "ViewAllDetails"
  // comes in as Menu, so it stays without a connection of its own after becoming DetailsMenu.
  settings.ownsConnection = layout != frame::Layout::Menu;
  // What the screens of these names say of their own frames.
  if (name == "Itementry") settings.titleBoxTwips = {4200, 1440, 3735, 495};
  if (name == "Itemdetails") settings.headingTwips = {3525, 1200, 5370, 450};
  if (name == "ViewAllDetails") settings.layout = frame::Layout::DetailsMenu;
  return settings;
}

// Lets the expected places be written in twips, the unit of the design, while the comparison with
// a widget's geometry is made in pixels.
QRect pixels(int left, int top, int width, int height) {
  return frame::twips(left, top, width, height);
}

}  // namespace

// Lets QTest::addColumn and QFETCH carry a Layout inside a QVariant. It has to stand outside any
// namespace and before the first use of the type in a table.
Q_DECLARE_METATYPE(frame::Layout)

class ScreenFrameTest : public QObject {
  Q_OBJECT

 private:
  // Made anew for each test. Two must not exist at once, so a test that needs another kind resets
  // this one first.
  std::unique_ptr<testsupport::ProgramFolder> folder_;
  // While this lives, message boxes are not shown and their texts collect in it. A test that wants
  // a real box on the display resets it first.
  std::unique_ptr<testsupport::MessageLog> boxes_;

  // Opens a sample and waits until its window is active, since focus and activation hints depend
  // on that; a timeout only warns. The caller must not delete the screen: it goes by itself after
  // closing, and cleanup() closes what a test leaves open.
  SampleScreen* openSample(bool previewKeys = false) {
    auto* screen = frame::open<SampleScreen>(entrySettings(previewKeys));
    if (!QTest::qWaitForWindowActive(screen)) qWarning("the screen did not become active");
    return screen;
  }

 private slots:
  // Qt Test calls this before each test function and, for functions with a table, before each row.
  void init() {
    folder_ = std::make_unique<testsupport::ProgramFolder>();
    boxes_ = std::make_unique<testsupport::MessageLog>();
  }
  void cleanup() {
    // Screens go first and the folder last. The short wait runs the event loop so that closed
    // screens can be deleted while the folder they work in still exists.
    for (QWidget* window : QApplication::topLevelWidgets()) window->close();
    QTest::qWait(1);
    boxes_.reset();
    folder_.reset();
  }

  // Outlines and the status line keep their design places and sizes; labels sized to their text
  // keep their left and top.
  void elementsAtTheirPlaces_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<frame::Layout>("layout");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QRect>("place");  // width and height 0: a label sized to its text

    using frame::Layout;
    // The same element name has different roles by layout: Label1 is the title on an Entry screen
    // but the heading on List and Menu screens. The Itementry and Itemdetails rows cover frames
    // that override a default, such as Shape5 at 4200 instead of 3960.
    const struct {
      const char* screen;
      Layout layout;
      const char* element;
      QRect place;
    } rows[] = {
        {"Saleentry", Layout::Entry, "Label1", {4650, 1440, 0, 0}},
        {"Saleentry", Layout::Entry, "Label2", {2280, 2280, 0, 0}},
        {"Saleentry", Layout::Entry, "Shape5", {3960, 1440, 4215, 495}},
        {"Itementry", Layout::Entry, "Shape5", {4200, 1440, 3735, 495}},
        {"Saleentry", Layout::Entry, "Shape3", {1800, 2160, 8415, 855}},
        {"Saleentry", Layout::Entry, "Shape4", {1920, 2160, 8175, 855}},
        {"Saleentry", Layout::Entry, "Shape1", {1320, 3240, 9375, 3975}},
        {"Saleentry", Layout::Entry, "Shape2", {1320, 7320, 9375, 615}},
        {"Saleentry", Layout::Entry, "lblMessage", {1440, 7440, 9135, 375}},
        {"Saleentry", Layout::Entry, "Command1", {10800, 8040, 36, 132}},
        {"Saledetails", Layout::List, "Label1", {3885, 1200, 0, 0}},
        {"Itemdetails", Layout::List, "Label1", {3525, 1200, 0, 0}},
        {"Saledetails", Layout::List, "Shape3", {2880, 1080, 6735, 855}},
        {"Saledetails", Layout::List, "Shape4", {3120, 1080, 6255, 855}},
        {"Saledetails", Layout::List, "Label2", {4500, 2040, 0, 0}},
        {"Saledetails", Layout::List, "Shape5", {3120, 2040, 6255, 495}},
        {"Saledetails", Layout::List, "Shape1", {1200, 2760, 9375, 3975}},
        {"Saledetails", Layout::List, "Shape2", {1200, 6840, 9375, 615}},
        {"Saledetails", Layout::List, "lblMessage", {1320, 6960, 9135, 375}},
        {"Saledetails", Layout::List, "Command1", {10680, 7560, 36, 132}},
        {"MainScreen", Layout::Menu, "Label1", {4680, 600, 0, 0}},
        {"MainScreen", Layout::Menu, "Shape5", {4320, 600, 3735, 495}},
        {"MainScreen", Layout::Menu, "Label2", {2400, 1440, 0, 0}},
        {"MainScreen", Layout::Menu, "Shape3", {1920, 1320, 8415, 855}},
        {"MainScreen", Layout::Menu, "Shape4", {2040, 1320, 8175, 855}},
        {"MainScreen", Layout::Menu, "Shape1", {1320, 2880, 9375, 4455}},
        {"MainScreen", Layout::Menu, "Shape2", {1320, 7440, 9375, 615}},
        {"MainScreen", Layout::Menu, "lblMessage", {1440, 7560, 9135, 375}},
        {"ViewAllDetails", Layout::Menu, "Label1", {4440, 480, 0, 0}},
        {"ViewAllDetails", Layout::Menu, "Shape5", {4080, 480, 3735, 495}},
        {"ViewAllDetails", Layout::Menu, "Label2", {2160, 1320, 0, 0}},
        {"ViewAllDetails", Layout::Menu, "Shape3", {1680, 1200, 8415, 855}},
        {"ViewAllDetails", Layout::Menu, "Shape4", {1800, 1200, 8175, 855}},
        {"ViewAllDetails", Layout::Menu, "Shape1", {1200, 3120, 9375, 3975}},
        {"ViewAllDetails", Layout::Menu, "Shape2", {1200, 7320, 9375, 615}},
        {"ViewAllDetails", Layout::Menu, "lblMessage", {1320, 7440, 9135, 375}},
    };
    for (const auto& row : rows) {
      QTest::addRow("%s %s", row.screen, row.element)
          << QString(row.screen) << row.layout << QString(row.element) << row.place;
    }
  }
  void elementsAtTheirPlaces() {
    QFETCH(QString, screen);
    QFETCH(frame::Layout, layout);
    QFETCH(QString, element);
    QFETCH(QRect, place);
    // The title's place comes from the screen's settings, not from the layout, so the title rows
    // (Label1 for Entry, Label2 for List) expect the left and top given here.
    const QRect title = layout == frame::Layout::Entry  ? QRect(4650, 1440, 2820, 450)
                        : layout == frame::Layout::List ? QRect(4500, 2040, 3570, 450)
                                                        : QRect();
    // Built on the stack and never started or shown: the places must be right after construction
    // alone.
    frame::Screen built(settings(screen, layout, title));
    auto* widget = built.findChild<QWidget*>(element);
    // Ends the test with the element's name if it is missing, before the pointer is used.
    QVERIFY2(widget, qPrintable(element));
    if (place.width() == 0) {
      QCOMPARE(widget->pos(), frame::twipsPoint(place.x(), place.y()));
    } else {
      QCOMPARE(widget->geometry(), pixels(place.x(), place.y(), place.width(), place.height()));
    }
  }

  void frameLooks() {
    frame::Screen entry(entrySettings());
    auto* heading = entry.findChild<QLabel*>("Label2");
    QCOMPARE(heading->text(), QString("Tarvello Automation System"));
    QCOMPARE(heading->font().pixelSize(), 37);  // 27.75 points at 96 dpi
    QVERIFY(heading->font().bold());
    QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    auto* title = entry.findChild<QLabel*>("Label1");
    QCOMPARE(title->text(), QString("SALE MASTER"));
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    QCOMPARE(entry.palette().color(QPalette::Window), QColor(255, 224, 192));
    auto* status = entry.statusLine();
    // Pixels are points times 96 / 72, so 10.5 points give 14.
    QCOMPARE(status->font().pixelSize(), 14);  // Arial 10.5
    QVERIFY(status->text().isEmpty());
    // The button shows no text, so its purpose can be read only from the accessible name.
    QCOMPARE(entry.escapeButton()->accessibleName(), QString("Close"));
    QVERIFY(entry.escapeButton()->text().isEmpty());

    frame::Screen list(settings("Saledetails", frame::Layout::List, {4500, 2040, 3570, 450}));
    QCOMPARE(list.findChild<QLabel*>("Label1")->text(), QString("Tarvello Automation System"));
    QCOMPARE(list.findChild<QLabel*>("Label2")->palette().color(QPalette::WindowText),
             QColor(64, 64, 64));

    frame::Screen menu(settings("MainScreen", frame::Layout::Menu));
    QCOMPARE(menu.findChild<QLabel*>("Label1")->text(), QString("Ovra  Education"));
    // Checked both ways: the accessor gives null, and no button of that name is among the
    // children.
    QVERIFY(!menu.escapeButton());
    QVERIFY(!menu.findChild<QPushButton*>("Command1"));
  }

  // The screen covers the whole display, the design at its top left, unscaled.
  void fillsTheScreen() {
    SampleScreen* screen = openSample();
    QCOMPARE(screen->geometry(), QGuiApplication::primaryScreen()->geometry());
    QCOMPARE(screen->txtcname->geometry(), pixels(3600, 3480, 2415, 345));
    QVERIFY(screen->windowFlags() & Qt::FramelessWindowHint);
  }

  void escapeClosesTheScreenOnce_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("in a text box") << "txtprice";
    QTest::newRow("in a combo box") << "cmbgroup";
    QTest::newRow("on the Escape button") << "Command1";
  }
  void escapeClosesTheScreenOnce() {
    QFETCH(QString, where);
    // A QPointer turns null when the screen is deleted, which is what the last check waits for.
    QPointer<SampleScreen> screen = openSample();
    QVERIFY(screen->connection().isOpen());
    int closedSignals = 0;
    // Starts as true, so the check below fails if the signal never arrives to set it.
    bool connectionOpenAfterClose = true;
    // The order under test: closing() runs with the connection still open, then the connection is
    // shut, then closed is emitted while the screen still exists and can be asked.
    connect(screen, &frame::Screen::closed, this, [&] {
      ++closedSignals;
      connectionOpenAfterClose = screen->connection().isOpen();
    });
    auto* target = screen->findChild<QWidget*>(where);
    target->setFocus();
    // Sent to the widget that holds the focus, as a real key press would be, and not straight to
    // the target.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(screen->closings, 1);
    QVERIFY(screen->connectionOpenAtClosing);
    QCOMPARE(closedSignals, 1);
    QVERIFY(!connectionOpenAfterClose);
    // The screen still exists at this point; its deletion comes later, in the event loop that
    // QTRY_VERIFY runs.
    screen->close();  // closing again runs nothing again
    QCOMPARE(screen->closings, 1);
    QCOMPARE(closedSignals, 1);
    QTRY_VERIFY(!screen);  // and the screen is gone with all it held
  }

  void closingTheTopScreenActivatesTheOneBeneath() {
    SampleScreen* beneath = openSample();
    // Status and focus are moved away from what activation sets, so that the checks at the end can
    // tell a new activation from a screen left untouched.
    beneath->setStatus("as it was left");
    beneath->txtprice->setFocus();
    QPointer<SampleScreen> top = openSample();
    QTRY_VERIFY(top->isActiveWindow());
    QTest::keyClick(top->txtqty, Qt::Key_Escape);
    QTRY_VERIFY(!top);
    QTRY_VERIFY(beneath->isActiveWindow());
    // Activated again: the focus goes back to its first box, which shows its hint.
    QCOMPARE(QApplication::focusWidget(), beneath->txtcname);
    QCOMPARE(beneath->status(), QString("Please Enter the Customer Name"));
  }

  void activationFocusAndHints() {
    SampleScreen* screen = openSample();
    QCOMPARE(QApplication::focusWidget(), screen->txtcname);
    QCOMPARE(screen->status(), QString("Please Enter the Customer Name"));
    QTest::keyClick(screen->txtcname, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), screen->txtprice);
    QCOMPARE(screen->status(), QString("Please Enter the Price "));
    // A box without a hint leaves the status line as it was.
    QTest::keyClick(screen->txtprice, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), screen->txtqty);
    QCOMPARE(screen->status(), QString("Please Enter the Price "));
    // The hint of a combo box shows whichever part of it takes the focus.
    QTest::mouseClick(screen->cmbgroup->lineEdit(), Qt::LeftButton);
    QCOMPARE(screen->status(), QString("Please Select the Group"));
  }

  // Without a control named for activation the focus starts on the first of the tab order, and
  // its hint shows.
  void withoutActivationFocusTheFirstControlGetsIt() {
    // Built by hand because the activation focus has to be cleared before start(); openSample()
    // returns a screen that is already open.
    auto* screen = new SampleScreen(entrySettings());
    screen->setActivationFocus(nullptr);
    screen->start();
    QVERIFY(QTest::qWaitForWindowActive(screen));
    QCOMPARE(QApplication::focusWidget(), screen->txtcname);
    QCOMPARE(screen->status(), QString("Please Enter the Customer Name"));
  }

  // A message box closing gives the screen back as it was: no activation, no hint again.
  void backFromAMessageBoxIsNoActivation() {
    boxes_.reset();  // a real box this time
    SampleScreen* screen = openSample();
    // Neither this focus nor the status below is what activation would set: an activation after
    // the box closes would put the focus on txtcname and show its hint.
    screen->txtqty->setFocus();
    screen->setStatus("Sorry Not Enough Stock ");
    // Set up before show(), which does not return until the box is closed. The timer fires inside
    // the box's own event loop and presses Return there.
    QTimer::singleShot(50, this, [] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        QCOMPARE(box->windowTitle(), QString("Tarvello"));
        QTest::keyClick(box, Qt::Key_Return);
      }
    });
    frame::MessageBox::show(screen, "item qty updated");
    QTRY_VERIFY(screen->isActiveWindow());
    // Gives a late activation time to arrive, so that it would be caught by the checks below.
    QTest::qWait(20);
    QCOMPARE(QApplication::focusWidget(), screen->txtqty);
    QCOMPARE(screen->status(), QString("Sorry Not Enough Stock "));
  }

  // Ctrl+C in a box copies its text, to pass it on.
  void aBoxsTextCanBeCopied() {
    boxes_.reset();  // a real box this time
    SampleScreen* screen = openSample();
    // Emptied first, so that text left from earlier cannot pass for the copy.
    QGuiApplication::clipboard()->clear();
    QTimer::singleShot(50, this, [] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        // The copy has to come before Return, which closes the box.
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Return);
      }
    });
    frame::MessageBox::show(screen, "Error 3112: the first line\r\nand the second");
    // The message goes in with CR LF and is expected on the clipboard with a plain LF.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString("Error 3112: the first line\nand the second"));
  }

  void previewedKeysComeFirstAndOnce_data() {
    QTest::addColumn<QString>("consume");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("boxAfter");
    QTest::newRow("a letter, then the box") << "" << int(Qt::Key_A) << "a";
    QTest::newRow("a consumed letter") << "x" << int(Qt::Key_X) << "";
    // The line edit has no use for F5 and passes it up to the screen, where it must not be
    // previewed a second time.
    QTest::newRow("a key the box hands up") << "" << int(Qt::Key_F5) << "";
    QTest::newRow("Backspace") << "" << int(Qt::Key_Backspace) << "";
  }
  void previewedKeysComeFirstAndOnce() {
    QFETCH(QString, consume);
    QFETCH(int, key);
    QFETCH(QString, boxAfter);
    SampleScreen* screen = openSample(true);
    screen->consume = consume;
    QTest::keyClick(screen->txtprice, Qt::Key(key));
    // Exactly one: 0 would mean the screen missed the key, 2 that it saw it again on its way up
    // from the box.
    QCOMPARE(screen->previewed.size(), 1);
    QCOMPARE(screen->txtprice->text(), boxAfter);
  }

  void previewSeesTheKeyBeforeTheControl() {
    SampleScreen* screen = openSample(true);
    QString boxTextWhenPreviewed = "none";
    // Context object for the connection below. The screen stays open until cleanup(), and the
    // guard's end cuts the connection so that the lambda cannot run later with references to
    // locals that are gone.
    QObject guard;
    // The box already holds "a": the preview of "b" must see it before "b" is typed.
    screen->txtprice->setText("a");
    screen->consume = QString();
    // Connected after setText("a"), so the first change recorded is the one made by the typed "b",
    // which gives "ab".
    connect(screen->txtprice, &QLineEdit::textChanged, &guard, [&](const QString& text) {
      if (boxTextWhenPreviewed == "none") boxTextWhenPreviewed = text;
    });
    QTest::keyClick(screen->txtprice, Qt::Key_B);
    QCOMPARE(screen->previewed, QStringList{"b"});
    QCOMPARE(boxTextWhenPreviewed, QString("ab"));
    // Keys typed into the combo box's text part are previewed once too.
    QTest::keyClicks(screen->cmbgroup->lineEdit(), "cd");
    QCOMPARE(screen->previewed, (QStringList{"b", "c", "d"}));
    QCOMPARE(screen->cmbgroup->currentText(), QString("cd"));
  }

  // With previewKeys off, previewKey() is not called and the digits go straight to the box.
  void withoutPreviewTheScreenSeesNoKeysFirst() {
    SampleScreen* screen = openSample(false);
    QTest::keyClicks(screen->txtprice, "12");
    QVERIFY(screen->previewed.isEmpty());
    QCOMPARE(screen->txtprice->text(), QString("12"));
  }

  void registry() {
    // An unknown name is an ordinary answer, false here and null from openScreen(), not an error.
    QVERIFY(!frame::hasScreen("Nothing"));
    QVERIFY(!frame::openScreen("Nothing"));
    int made = 0;
    // Registering only stores the function; made counts how often openScreen() calls it, 1 after
    // the first opening and 2 after the second.
    frame::registerScreen("Saleentry", [&] {
      ++made;
      return new SampleScreen(entrySettings());
    });
    QVERIFY(frame::hasScreen("Saleentry"));
    QPointer<frame::Screen> first = frame::openScreen("Saleentry");
    QVERIFY(first && first->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(first));
    QCOMPARE(made, 1);
    auto* box = first->findChild<QLineEdit*>("txtcname");
    // Typed so that the second screen's empty box proves it is a new screen and not the first one
    // shown again.
    QTest::keyClicks(box, "typed");
    first->close();
    QTRY_VERIFY(!first);
    // Opening again loads afresh.
    frame::Screen* second = frame::openScreen("Saleentry");
    QCOMPARE(made, 2);
    QVERIFY(second->findChild<QLineEdit*>("txtcname")->text().isEmpty());
  }

  void anEngineErrorInAHandlerIsShownAndEndsOnlyThatHandler() {
    SampleScreen* screen = openSample();
    bool after = false;
    // run() calls the function and catches what the engine throws. openWhole() fails on the
    // unknown table, so the line after it is skipped, run() returns false and one message is
    // logged.
    const bool ok = screen->run([&] {
      data::Recordset rows;
      rows.openWhole("select * from nosuchtable", screen->connection());
      after = true;
    });
    QVERIFY(!ok);
    QVERIFY(!after);
    // Must come before the use of texts[0]: a failed QCOMPARE leaves the test, so an empty list is
    // never indexed.
    QCOMPARE(boxes_->texts.size(), 1);
    QVERIFY2(boxes_->texts[0].startsWith("Error "), qPrintable(boxes_->texts[0]));
    QVERIFY(screen->isVisible());
  }

  // A screen whose load step fails still opens, with the error shown.
  void aFailingLoadStillOpens() {
    // Assigning the new folder directly would build it while the old one still exists, hence the
    // separate reset.
    folder_.reset();  // one program folder at a time
    folder_ = std::make_unique<testsupport::ProgramFolder>(false);
    SampleScreen* screen = openSample();
    QVERIFY(screen->isVisible());
    // One message, and no more: the failed load is reported once and the opening goes on.
    QCOMPARE(boxes_->texts.size(), 1);
    QVERIFY2(boxes_->texts[0].startsWith("Error 3024"), qPrintable(boxes_->texts[0]));
  }
};

// One QApplication serves all the tests, so the clipboard and open windows outlast a single test;
// cleanup() deals with the windows only.
QTEST_MAIN(ScreenFrameTest)
#include "tst_screenframe.moc"
