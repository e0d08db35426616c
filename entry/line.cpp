/*
 * Works out a line's total and wires the total box to it. On each entry a filter object reads
 * price and quantity, and the result replaces the box's text; when totalText() throws, the box
 * keeps what it held.
 */
#include "entry/line.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <cmath>

#include "data/convert.h"
#include "data/error.h"
#include "entry/messages.h"
#include "frame/screen.h"
#include "frame/typinglimit.h"

namespace entry {

namespace {

// Runs an action each time the user enters a box. Focus coming back with the window (after a
// message box or another program) is not an entry.
class OnEntry : public QObject {
 public:
  // The box is the parent of the filter and deletes it with itself, so the caller keeps no
  // pointer.
  OnEntry(QWidget* box, std::function<void()> action) : QObject(box), action_(std::move(action)) {
    box->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) action_();
    }
    // False lets the box handle the event as usual.
    return false;
  }

 private:
  std::function<void()> action_;
};

}  // namespace

QString totalText(const QString& price, const QString& quantity) {
  const double total = data::checkedNumberFromText(price) * data::checkedNumberFromText(quantity);
  // Two finite factors can still overflow: 1e200 times 1e200 gives infinity.
  if (!std::isfinite(total))
    throw data::EngineError(
        data::err::Overflow,
        msg::shown(QT_TRANSLATE_NOOP("EntryScreens",
                                     "The total of that price and quantity is too large")));
  return data::plainDecimal(total);
}

void attachTotal(frame::Screen& screen, QLineEdit* price, QLineEdit* qty, QLineEdit* total) {
  new frame::TypingLimit(kTypedTotalLength, total);
  new OnEntry(total, [&screen, price, qty, total] {
    screen.run([&] { total->setText(totalText(price->text(), qty->text())); });
  });
  screen.setHint(qty, msg::shown(msg::kQuantityHint));
}

}  // namespace entry
