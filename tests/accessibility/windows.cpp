/*
 * Builds any window of the program from a plain text name, so that one test body can run over all
 * of them. allWindows() gives the names and open() turns each into a shown window, through a class
 * of its own, a click or the screen registry. registerAllScreens() must have run before open(),
 * since the names without a branch are looked up among the registered screens. closeAll() clears
 * up before the next window.
 */
#include "tests/accessibility/windows.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "app/login.h"
#include "app/mainscreen.h"
#include "app/shell.h"
#include "app/splash.h"
#include "app/welcome.h"
#include "browse/screens.h"
#include "entry/screens.h"
#include "frame/look.h"
#include "frame/screen.h"
#include "report/reportwindow.h"

namespace windowtest {

QStringList allWindows() {
  return {QStringLiteral("frmSplash"),
          QStringLiteral("frmLogin"),
          QStringLiteral("frmwelcome accepted"),
          QStringLiteral("frmwelcome refused"),
          QStringLiteral("MainScreen"),
          QStringLiteral("ViewAllDetails"),
          QStringLiteral("Itementry"),
          QStringLiteral("Purchaseentry"),
          QStringLiteral("Saleentry"),
          QStringLiteral("Billentry"),
          QStringLiteral("DailyExpense"),
          QStringLiteral("Itemdetails"),
          QStringLiteral("Saledetails"),
          QStringLiteral("purchasedetails"),
          QStringLiteral("Expensedetails"),
          QStringLiteral("Reorder"),
          QStringLiteral("BIll")};
}

void registerAllScreens() {
  frame::installFontSubstitutes();
  app::registerScreens();
  entry::registerScreens();
  browse::registerScreens();
}

QWidget* open(const QString& name) {
  QWidget* window = nullptr;
  if (name == QLatin1String("frmSplash")) {
    auto* splash = new app::Splash;
    splash->timer()->stop();  // it stays up while it is looked at
    splash->showCentred();
    window = splash;
  } else if (name == QLatin1String("frmLogin")) {
    auto* login = new app::Login;
    login->showCentred();
    window = login;
  } else if (name.startsWith(QLatin1String("frmwelcome"))) {
    // Only the ending counts here: "frmwelcome accepted" passes true, "frmwelcome refused" passes
    // false.
    auto* result = new app::Welcome(name.endsWith(QLatin1String("accepted")));
    result->showCentred();
    window = result;
  } else if (name == QLatin1String("MainScreen")) {
    window = frame::open<app::MainScreen>();
  } else if (name == QLatin1String("BIll")) {
    // The printed bill's window, as the bill screen's Print Bill opens it.
    QWidget* bills = frame::openScreen(QStringLiteral("Billentry"));
    QTest::mouseClick(bills->findChild<QWidget*>(QStringLiteral("Command2")), Qt::LeftButton);
    window = bills->findChild<report::ReportWindow*>();
  } else {
    window = frame::openScreen(name);
  }
  // A null window skips the wait, and one that does not show in time only warns, so callers must
  // check the pointer themselves.
  if (window && !QTest::qWaitForWindowExposed(window)) qWarning("the window did not show");
  return window;
}

void closeAll() {
  for (QWidget* widget : QApplication::topLevelWidgets()) widget->close();
  // Lets events posted by the closing, deferred deletes among them, run before the end mark is
  // reset.
  QTest::qWait(1);
  app::resetProgramEndForTesting();
}

}  // namespace windowtest
