#include "app/shell.h"

#include <QCoreApplication>

#include "app/splash.h"
#include "app/viewalldetails.h"
#include "frame/screen.h"

namespace app {
namespace {
bool& ended() {
  static bool value = false;
  return value;
}
}  // namespace

void registerScreens() {
  frame::registerScreen(QStringLiteral("ViewAllDetails"), [] { return new ViewAllDetails; });
}

void startProgram() {
  (new Splash)->showCentred();
}

void endProgram() {
  ended() = true;
  QCoreApplication::quit();
}

bool programHasEnded() {
  return ended();
}

void resetProgramEndForTesting() {
  ended() = false;
}

}  // namespace app
