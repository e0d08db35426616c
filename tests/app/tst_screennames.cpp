// Every entry of the two menus opens the program's own screen of its name: clicked as a user
// clicks it, with the screens registered as the whole program registers them, it shows that
// screen and no box. A name that opens nothing fails here.

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <memory>

#include "app/mainscreen.h"
#include "app/shell.h"
#include "app/viewalldetails.h"
#include "browse/screens.h"
#include "entry/screens.h"
#include "frame/screen.h"
#include "tests/app/apptest.h"
#include "tests/support/messagelog.h"
#include "tests/support/programfolder.h"

class ScreenNamesTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ProgramFolder> folder_;
  std::unique_ptr<testsupport::MessageLog> boxes_;

  // Clicks every entry of the menu and checks what opens.
  void clickEveryEntry(app::Menu* menu) {
    const QList<app::MenuEntry*> entries = menu->findChildren<app::MenuEntry*>();
    QVERIFY(!entries.isEmpty());
    for (app::MenuEntry* entry : entries) {
      QVERIFY2(frame::hasScreen(entry->opens), qPrintable(entry->opens));
      QTest::mouseClick(entry, Qt::LeftButton);
      QPointer<QWidget> opened = apptest::window(entry->opens);
      QVERIFY2(opened && opened != menu, qPrintable(entry->objectName()));
      QVERIFY2(boxes_->texts.isEmpty(), qPrintable(boxes_->texts.join(" | ")));
      opened->close();
      QTRY_VERIFY(!opened || !opened->isVisible());
    }
  }

 private slots:
  void initTestCase() {
    app::registerScreens();
    entry::registerScreens();
    browse::registerScreens();
  }
  void init() {
    folder_ = std::make_unique<testsupport::ProgramFolder>();
    boxes_ = std::make_unique<testsupport::MessageLog>();
  }
  void cleanup() {
    apptest::closeAll();
    boxes_.reset();
    folder_.reset();
  }

  void everyEntryOpensItsScreen() {
    auto* main = frame::open<app::MainScreen>();
    QVERIFY(QTest::qWaitForWindowActive(main));
    clickEveryEntry(main);
    auto* details = frame::open<app::ViewAllDetails>();
    QVERIFY(QTest::qWaitForWindowActive(details));
    clickEveryEntry(details);
  }
};

QTEST_MAIN(ScreenNamesTest)
#include "tst_screennames.moc"
