#pragma once
// Driving the program's real screens as a user would, without a display: open them as the menus
// do, click their buttons, answer their message boxes, and make them paint now.

#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <stdexcept>

#include "frame/screen.h"
#include "tests/support/controls.h"

namespace bench {

// The benchmark stops with this when a screen did not do what its work should have done.
struct Misbehaved : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline void require(bool condition, const QString& what) {
  if (!condition) throw Misbehaved(what.toStdString());
}

// Hands the window system's pending events (the first expose of a shown window) to the widgets.
inline void settle() {
  QCoreApplication::processEvents();
}

// Paints the widget now, as the next frame on screen would show it.
inline void paintNow(QWidget* widget) {
  widget->repaint();
}

// Whether a widget was painted while it lives.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
  bool painted() const { return painted_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted_ = true;
    return false;
  }

 private:
  bool painted_ = false;
};

// Opens a screen as the menus do, shown and painted: the first expose of its window paints it,
// or else it is painted here.
template <class T>
T* openShown() {
  T* screen = frame::open<T>();
  PaintWatch watch(screen);
  settle();
  if (!watch.painted()) paintNow(screen);
  return screen;
}

// Closes a screen with its close step (its connection too) and frees it at once.
inline void closeScreen(frame::Screen* screen) {
  if (!screen) return;
  screen->close();
  delete screen;
}

using testsupport::control;

// From now on every message box the screens show is answered at once, its text kept.
void answerMessageBoxes();
// The texts of the boxes shown since the last call.
QStringList takeMessageBoxes();

}  // namespace bench
