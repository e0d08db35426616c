#include "frame/dialogfocus.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "frame/screen.h"

namespace frame {

namespace {

// The window a dialog came from, and its control that had the focus.
struct Opener {
  QPointer<QWidget> window;
  QPointer<QWidget> focus;
};

bool isDialog(const QWidget* widget) {
  return widget->isWindow() && widget->windowModality() != Qt::NonModal;
}

// A dialog larger than the room its screen has (a file dialog under a large scale on a small
// screen) is made as large as that room, down to its least size, and moved inside it.
void fitOnScreen(QWidget* dialog) {
  const QScreen* screen = dialog->screen();
  if (!screen) return;
  const QRect inside = dialog->geometry(), outside = dialog->frameGeometry();
  const QMargins frame(inside.left() - outside.left(), inside.top() - outside.top(),
                       outside.right() - inside.right(), outside.bottom() - inside.bottom());
  const QRect room = screen->availableGeometry().marginsRemoved(frame);
  if (room.contains(inside)) return;
  const QSize size = inside.size().boundedTo(room.size()).expandedTo(dialog->minimumSize());
  const int left = std::clamp(inside.left(), room.left(),
                              std::max(room.left(), room.right() + 1 - size.width()));
  const int top =
      std::clamp(inside.top(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
  dialog->setGeometry(QRect(QPoint(left, top), size));
}

class DialogFocus : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide) return false;
    if (!watched->isWidgetType()) return false;
    auto* dialog = static_cast<QWidget*>(watched);
    if (!isDialog(dialog)) return false;
    if (event->type() == QEvent::Show) {
      fitOnScreen(dialog);
      remember(dialog);
    } else
      giveBack(dialog);
    return false;
  }

 private:
  void remember(QWidget* dialog) {
    // The window a dialog belongs to is its parent's; one opened without a parent came from
    // the window in front.
    QWidget* window =
        dialog->parentWidget() ? dialog->parentWidget()->window() : QApplication::activeWindow();
    if (!window || window == dialog) return;
    if (!openers_.contains(dialog))
      connect(dialog, &QObject::destroyed, this, [this, dialog] { openers_.remove(dialog); });
    openers_.insert(dialog, {window, window->focusWidget()});
  }

  void giveBack(QWidget* dialog) {
    const Opener opener = openers_.take(dialog);
    disconnect(dialog, &QObject::destroyed, this, nullptr);
    if (!opener.window || !opener.window->isVisible()) return;
    if (QWidget* focus = opener.focus;
        focus && focus->window() == opener.window && focus->isVisible() && focus->isEnabled())
      focus->setFocus(Qt::OtherFocusReason);
    bringToFront(opener.window);
  }

  QHash<QObject*, Opener> openers_;
};

}  // namespace

void watchDialogs() {
  static QPointer<DialogFocus> filter;
  if (filter || !QCoreApplication::instance()) return;
  filter = new DialogFocus(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filter);
}

}  // namespace frame
