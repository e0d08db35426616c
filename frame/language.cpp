/*
 * Sets the direction the program's windows run in from the chosen language, and fits arrow
 * captions and text boxes to it.
 */
#include "frame/language.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextOption>

#include "data/language.h"

namespace frame {

void useLanguage(const QString& code) {
  data::language::choose(code);
  QGuiApplication::setLayoutDirection(
      data::language::rightToLeft(data::language::chosen()) ? Qt::RightToLeft : Qt::LeftToRight);
}

// Reversing alone would turn "|<<" into "<<|", so each arrow is flipped as well.
QString readingArrows(const QString& arrows) {
  if (!QGuiApplication::isRightToLeft()) return arrows;
  QString mirrored;
  for (auto c = arrows.crbegin(); c != arrows.crend(); ++c) {
    if (*c == QLatin1Char('<'))
      mirrored += QLatin1Char('>');
    else if (*c == QLatin1Char('>'))
      mirrored += QLatin1Char('<');
    else
      mirrored += *c;
  }
  return mirrored;
}

void alignToReading(QWidget* box) {
  if (!box->isRightToLeft()) return;
  // Without AlignAbsolute, Qt would mirror AlignRight to the left on such a screen.
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignAbsolute;
  // A combo box that is not editable has no line edit; box is then null, both casts fail and
  // nothing changes.
  if (auto* combo = qobject_cast<QComboBox*>(box)) box = combo->lineEdit();
  if (auto* line = qobject_cast<QLineEdit*>(box)) {
    line->setAlignment(right | Qt::AlignVCenter);
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(box)) {
    QTextOption option = memo->document()->defaultTextOption();
    option.setAlignment(right);
    memo->document()->setDefaultTextOption(option);
  }
}

}  // namespace frame
