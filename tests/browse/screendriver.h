#pragma once
// Driving a list screen in a test as a user would: open it, click its buttons, read its boxes.

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "frame/memobox.h"
#include "frame/screen.h"
#include "tests/support/controls.h"

namespace testsupport {

// Opens a screen as the details menu does and waits until it is the active window.
template <class T>
QPointer<T> openActive() {
  QPointer<T> screen = frame::open<T>();
  if (!QTest::qWaitForWindowActive(screen)) qWarning("the screen did not become active");
  return screen;
}

// Closes a screen still open at the end of a test, running its close step.
inline void closeScreen(frame::Screen* screen) {
  if (!screen) return;
  screen->close();
  delete screen;
}

using testsupport::control;

// The text of a text box or a memo box.
inline QString boxText(QWidget* screen, const char* name) {
  QWidget* box = control(screen, name);
  if (auto* memo = qobject_cast<frame::MemoBox*>(box)) return memo->text();
  if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
  return {};
}

inline void setBoxText(QWidget* screen, const char* name, const QString& text) {
  control<QLineEdit>(screen, name)->setText(text);
}

// Clicks a button with the mouse; a disabled button takes no click.
inline void click(QWidget* screen, const char* name) {
  QTest::mouseClick(control<QPushButton>(screen, name), Qt::LeftButton);
}

// The enabled states of |<< < > >>| as four digits, 1 for enabled: "0011".
inline QString navigationStates(QWidget* screen) {
  QString states;
  for (const char* name : {"cmdfirst", "cmdprev", "cmdnext", "cmdlast"})
    states += control<QPushButton>(screen, name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
  return states;
}

}  // namespace testsupport
