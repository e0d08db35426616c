#pragma once
// The longest text a user may type into a text box. It limits typing and pasting only: a text
// the program puts into the box is never cut (a stored value longer than the box allows is shown
// whole, and may be shortened but not lengthened). An edit that would pass the limit is refused
// whole: a character that does not fit (an emoji is two UTF-16 units) is left out, never halved,
// and a paste longer than the room left is refused.

#include <QObject>
#include <QString>

class QLineEdit;

namespace frame {

class TypingLimit : public QObject {
 public:
  TypingLimit(int maxLength, QLineEdit* box);
  int maxLength() const { return max_; }

 private:
  void edited(const QString& text);

  QLineEdit* box_;
  int max_;
  QString current_;  // the box's text as last changed
  QString before_;   // the text before that change
};

}  // namespace frame
