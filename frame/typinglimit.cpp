/*
 * Remembers the box's present text and the one before it, so that an edit going past the limit can
 * be put back whole.
 */
#include "frame/typinglimit.h"

#include <QLineEdit>

namespace frame {

TypingLimit::TypingLimit(int maxLength, QLineEdit* box)
    : QObject(box), box_(box), max_(maxLength), current_(box->text()), before_(box->text()) {
  connect(box, &QLineEdit::textChanged, this, [this] {
    if (box_->text() == current_) return;
    before_ = current_;
    current_ = box_->text();
  });
  // Only the user's edits: a text the program sets does not come here.
  connect(box, &QLineEdit::textEdited, this, &TypingLimit::edited);
}

void TypingLimit::edited(const QString& text) {
  // Works whether textChanged has already recorded this edit or not.
  const QString previous = current_ == text ? before_ : current_;
  if (text.size() <= max_ || text.size() <= previous.size()) return;
  qsizetype same = 0;
  while (same < previous.size() && same < text.size() && previous[same] == text[same]) ++same;
  // setText() emits no textEdited, so this does not come back here.
  box_->setText(previous);
  box_->setCursorPosition(int(same));
}

}  // namespace frame
