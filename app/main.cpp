// Tarvello Automation System: the shop's stock, purchases, sales, bills and expenses.

#include <QApplication>
#include <QIcon>
#include <iostream>

#include "app/keypicture.h"
#include "app/shell.h"
#include "data/commandline.h"
#include "data/language.h"
#include "frame/language.h"
#include "frame/look.h"
#ifdef TARVELLO_HAS_ENTRY
#include "entry/screens.h"
#endif
#ifdef TARVELLO_HAS_BROWSE
#include "browse/screens.h"
#endif

namespace {

constexpr int kUsage = 2;

const char* const kAbout =
    "Starts the Tarvello Automation System, the stock and the books of a small shop: the\n"
    "splash box, the login against the shop's users, then the main menu. The set-up tool\n"
    "tarvello-admin makes the shop's database and its users first.\n";

}  // namespace

int main(int argc, char** argv) {
  // Answered before any window system is looked for, so that it works without a desktop.
  data::CommandLine commandLine;
  commandLine.addOption({QStringLiteral("language")},
                        QStringLiteral("show the program in LANGUAGE for this run (%1)")
                            .arg(data::language::available().join(QStringLiteral(", "))),
                        QStringLiteral("LANGUAGE"), QStringLiteral("a language"));
  commandLine.passQtOptions();
  switch (commandLine.parse(data::argumentsOf(argc, argv))) {
    case data::CommandLine::Asked::Help:
      std::cout << "Usage: tarvello [OPTION...]\n"
                << kAbout << "\nOptions:\n"
                << commandLine.optionsHelp().toStdString()
                << "Qt's own options (-platform, -style, -reverse, ...) are passed on to Qt.\n"
                   "See man tarvello for the settings of the environment it reads.\n";
      return 0;
    case data::CommandLine::Asked::Version:
      std::cout << "tarvello " << TARVELLO_VERSION << "\n";
      return 0;
    case data::CommandLine::Asked::Wrong:
      std::cerr << "tarvello: " << commandLine.wrong().toStdString() << ".\n"
                << "Run 'tarvello --help' for the options.\n";
      return kUsage;
    case data::CommandLine::Asked::Run:
      break;
  }
  if (!commandLine.arguments().isEmpty()) {
    std::cerr << "tarvello: takes no arguments (it was given "
              << commandLine.arguments().first().toStdString() << ").\n"
              << "Run 'tarvello --help' for the options.\n";
    return kUsage;
  }
  const QString language = commandLine.value(QStringLiteral("language"));
  if (!language.isEmpty() && !data::language::isAvailable(language)) {
    std::cerr << "tarvello: there is no language " << language.toStdString() << " (it speaks "
              << data::language::available().join(QStringLiteral(", ")).toStdString() << ").\n";
    return kUsage;
  }
  QApplication application(argc, argv);
  // Before the first window: the texts, and the direction every window runs in.
  frame::useLanguage(language.isEmpty() ? app::shopLanguage() : language);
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
