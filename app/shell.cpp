#include "app/shell.h"

#include <QCoreApplication>
#include <QTimer>
#include <iostream>

#include "app/splash.h"
#include "app/viewalldetails.h"
#include "data/error.h"
#include "data/folder.h"
#include "data/language.h"
#include "data/shopsettings.h"
#include "frame/screen.h"
#include "frame/screennames.h"

namespace app {
namespace {
bool& ended() {
  static bool value = false;
  return value;
}
}  // namespace

QString shopLanguage() {
  // A settings file the program cannot read is reported where the shop is opened, not here; one
  // that names a language the program does not speak is said on standard error, and the screens
  // speak English.
  try {
    const data::ShopSettings settings = data::ShopSettings::of(data::programFolder());
    const QString chosen = settings.language();
    if (chosen.isEmpty() || data::language::isAvailable(chosen)) return chosen;
    std::cerr << "tarvello: " << data::shownPath(settings.file()).toStdString()
              << " names the language " << chosen.toStdString() << ", which the program does not "
              << "speak (" << data::language::available().join(QStringLiteral(", ")).toStdString()
              << "); the screens speak English.\n";
  } catch (const data::EngineError&) {
  }
  return {};
}

void registerScreens() {
  frame::registerScreen(frame::screen::kViewAllDetails, [] { return new ViewAllDetails; });
}

void startProgram() {
  (new Splash)->showCentred();
}

void endProgram() {
  ended() = true;
  // Once the window that ends it has finished closing: a quit asked for while a window is still
  // closing is refused.
  QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

bool programHasEnded() {
  return ended();
}

void resetProgramEndForTesting() {
  ended() = false;
}

}  // namespace app
