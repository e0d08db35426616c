#pragma once
// Finding a window's controls by their object names, for every test and the benchmark. A missing
// control ends the run at once, naming the control and the window: no test goes on with a null.

#include <QString>
#include <QWidget>
#include <QtGlobal>

namespace testsupport {

template <class T = QWidget>
T* control(QWidget* window, const QString& name) {
  auto* found = window->findChild<T*>(name);
  if (!found)
    qFatal("no control %s on %s", qPrintable(name),
           qPrintable(window ? window->objectName() : QStringLiteral("(no window)")));
  return found;
}

template <class T = QWidget>
T* control(QWidget* window, const char* name) {
  return control<T>(window, QString::fromLatin1(name));
}

}  // namespace testsupport
