#include "frame/chords.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace frame {

namespace {

constexpr Qt::KeyboardModifiers kChordKeys =
    Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier;

// A joiner or non-joiner, which some layouts give with Ctrl+Shift, is typing.
bool isJoiner(const QString& text) {
  return !text.isEmpty() && text.front().category() == QChar::Other_Format;
}

bool printable(const QString& text) {
  if (text.isEmpty()) return false;
  for (const char32_t c : text.toUcs4())
    if (!QChar::isPrint(c)) return false;
  return true;
}

// What the key gives with no modifier held, as the keyboard's layout has it.
QString keysOwnText(const QKeyEvent* event) {
#ifdef Q_OS_WIN
  // The high bit marks a dead key; the character is in the low word.
  const UINT own = MapVirtualKeyW(event->nativeVirtualKey(), MAPVK_VK_TO_CHAR) & 0xffff;
  return own ? QString(QChar(char16_t(own))) : QString();
#else
  Q_UNUSED(event);
  return {};
#endif
}

bool altGrIsCtrlAlt() {
  return QGuiApplication::platformName() == QLatin1String("windows");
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

bool isChordWhereAltGrIsOwnKey(const QKeyEvent* event) {
  if (!(event->modifiers() & kChordKeys)) return false;
  return !isJoiner(event->text());
}

bool isChordWhereAltGrIsCtrlAlt(const QKeyEvent* event, const QString& keysOwnText) {
  const Qt::KeyboardModifiers held = event->modifiers() & kChordKeys;
  if (!held) return false;
  const QString text = event->text();
  if (isJoiner(text)) return false;
  if (held != (Qt::AltModifier | Qt::ControlModifier)) return true;
  return !printable(text) || text.compare(keysOwnText, Qt::CaseInsensitive) == 0;
}

bool isChord(const QKeyEvent* event) {
  if (altGrIsCtrlAlt()) return isChordWhereAltGrIsCtrlAlt(event, keysOwnText(event));
  return isChordWhereAltGrIsOwnKey(event);
}

void keepChordsFromTyping() {
  static QPointer<ChordFilter> filter;
  if (filter || !QCoreApplication::instance()) return;
  filter = new ChordFilter(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filter);
}

}  // namespace frame
