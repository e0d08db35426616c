/*
 * Walks the application's top-level widgets at each call, so a lookup reflects what is open at
 * that moment; hidden widgets are passed over except when closing.
 */
#include "tests/app/apptest.h"

#include <QApplication>
#include <QTest>

#include "app/shell.h"

namespace apptest {

QWidget* window(const QString& name) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->objectName() == name) return widget;
  }
  return nullptr;
}

int windowCount(const QString& name) {
  int count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && (name.isEmpty() || widget->objectName() == name)) ++count;
  }
  return count;
}

void closeAll() {
  for (QWidget* widget : QApplication::topLevelWidgets()) widget->close();
  // Deferred deletions run here, before the ended flag is reset.
  QTest::qWait(1);
  app::resetProgramEndForTesting();
}

}  // namespace apptest
