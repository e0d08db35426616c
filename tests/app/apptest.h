#pragma once
// What the tests of start-up and the menus share: finding the program's windows as a user sees
// them, and closing every one at the end of a test.

#include <QString>
#include <QWidget>

#include "tests/support/controls.h"

namespace apptest {

// The visible top-level window of that object name, or null.
QWidget* window(const QString& name);
// How many visible top-level windows there are of that name (of any name when empty).
int windowCount(const QString& name = {});
// Closes every window left and forgets that the program ended.
void closeAll();

template <class T>
T* control(QWidget* window, const char* name) {
  return testsupport::control<T>(window, name);
}

}  // namespace apptest
