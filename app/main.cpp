// Tarvello Automation System: the shop's stock, purchases, sales, bills and expenses.

#include <QApplication>
#include <QIcon>
#include <cstring>
#include <iostream>

#include "app/keypicture.h"
#include "app/shell.h"
#include "frame/look.h"
#ifdef TARVELLO_HAS_ENTRY
#include "entry/screens.h"
#endif
#ifdef TARVELLO_HAS_BROWSE
#include "browse/screens.h"
#endif

int main(int argc, char** argv) {
  // Answered before any window system is looked for, so that it works without a desktop.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::cout << "tarvello " << TARVELLO_VERSION << "\n";
    return 0;
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarvello"));
  QApplication::setWindowIcon(QIcon(app::keyPicture()));
  // The boxes hand over to one another; the program ends when its course says so.
  QApplication::setQuitOnLastWindowClosed(false);
  frame::installFontSubstitutes();

  app::registerScreens();
  // Screens of the other folders, opened from the menus by name.
#ifdef TARVELLO_HAS_ENTRY
  entry::registerScreens();
#endif
#ifdef TARVELLO_HAS_BROWSE
  browse::registerScreens();
#endif

  app::startProgram();
  return application.exec();
}
