/*
 * Maps screen names to factories, from which openScreen() makes a screen and starts it.
 */
#include <QHash>

#include "frame/screen.h"

namespace frame {
namespace {
QHash<QString, ScreenFactory>& factories() {
  // Built on first use, so a registration during static initialisation finds it ready.
  static QHash<QString, ScreenFactory> registered;
  return registered;
}
}  // namespace

void registerScreen(const QString& name, ScreenFactory factory) {
  // Registering a name again replaces its factory.
  factories().insert(name, std::move(factory));
}

Screen* openScreen(const QString& name) {
  const auto it = factories().constFind(name);
  if (it == factories().constEnd() || !*it) return nullptr;
  Screen* screen = (*it)();
  if (screen) screen->start();
  return screen;
}

bool hasScreen(const QString& name) {
  return factories().contains(name);
}

}  // namespace frame
