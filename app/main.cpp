// Tarvello Automation System: the shop's stock, purchases, sales, bills and expenses.

#include <QApplication>
#include <QIcon>

#include "app/keypicture.h"
#include "app/shell.h"
#include "frame/look.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarvello"));
  QApplication::setWindowIcon(QIcon(app::keyPicture()));
  // The boxes hand over to one another; the program ends when its course says so.
  QApplication::setQuitOnLastWindowClosed(false);
  frame::installFontSubstitutes();

  app::registerScreens();
  // ---- Screens of the other folders, opened from the menus by name. ----
  // entry::registerScreens();
  // browse::registerScreens();
  // ---- end of the screens of the other folders ----

  app::startProgram();
  return application.exec();
}
