#include "app/shell.h"

#include <QCoreApplication>
#include <QTimer>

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
