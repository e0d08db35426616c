#include "frame/chords.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

namespace frame {

namespace {

// What AltGr gives on Windows comes with Ctrl and Alt. Held down on their own, Ctrl and Alt leave
// the key's own letter or digit, or a control character: those are a chord.
bool givenByAltGr(const QString& text) {
  if (text.isEmpty()) return false;
  const char32_t first = text.toUcs4().value(0);
  if (first < 0x80) return QChar::isPrint(first) && !QChar::isLetterOrNumber(first);
  return QChar::isPrint(first);
}

// Qt offers no way to change the text of a key event; a class derived from it may reach it.
struct KeyText : QKeyEvent {
  static void clear(QKeyEvent* event) { event->*(&KeyText::m_text) = QString(); }
};

class ChordFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (!key->text().isEmpty() && isChord(key)) KeyText::clear(key);
    }
    return false;
  }
};

}  // namespace

bool isChord(const QKeyEvent* event) {
  const Qt::KeyboardModifiers held =
      event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
  if (held == Qt::NoModifier) return false;
  const QString text = event->text();
  // A joiner or non-joiner, which some layouts give with Ctrl+Shift, is typing.
  if (!text.isEmpty() && text.front().category() == QChar::Other_Format) return false;
  if (held == (Qt::AltModifier | Qt::ControlModifier) && givenByAltGr(text)) return false;
  return true;
}

void keepChordsFromTyping() {
  static QPointer<ChordFilter> filter;
  if (filter || !QCoreApplication::instance()) return;
  filter = new ChordFilter(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filter);
}

}  // namespace frame
