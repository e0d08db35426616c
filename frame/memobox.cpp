#include "frame/memobox.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "frame/chords.h"

namespace frame {
namespace {

// The length the shop's tables see: a line break is stored as CR LF, two characters.
int storedLength(const QString& lfText) {
  return lfText.size() + lfText.count(QLatin1Char('\n'));
}

QString withLineFeeds(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text;
}

// The longest start of text that fits into room stored characters.
QString fitting(const QString& text, int room) {
  int used = 0;
  int n = 0;
  for (; n < text.size(); ++n) {
    const int cost = text[n] == QLatin1Char('\n') ? 2 : 1;
    if (used + cost > room) break;
    used += cost;
  }
  return text.left(n);
}

}  // namespace

MemoBox::MemoBox(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setTabChangesFocus(true);
}

void MemoBox::setMaxLength(int maxLength) {
  maxLength_ = qMax(0, maxLength);
}

QString MemoBox::text() const {
  QString text = withLineFeeds(document()->toRawText());
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return text;
}

void MemoBox::setText(const QString& text) {
  // As setPlainText() leaves the box, with less work (a list screen fills it at every step): only
  // the part that differs from what the box holds is replaced, in one edit, with nothing to undo,
  // the cursor and the view at its start.
  const QString lines = withLineFeeds(text);
  QString wanted = lines;
  wanted.replace(QLatin1Char('\n'), QChar::ParagraphSeparator);  // as the document holds breaks
  QTextDocument* doc = document();
  const QString held = doc->toRawText();
  const qsizetype shorter = std::min(held.size(), wanted.size());
  qsizetype same = 0;
  while (same < shorter && held[same] == wanted[same]) ++same;
  qsizetype sameEnd = 0;
  while (sameEnd < shorter - same &&
         held[held.size() - 1 - sameEnd] == wanted[wanted.size() - 1 - sameEnd])
    ++sameEnd;

  const bool undo = doc->isUndoRedoEnabled();
  doc->setUndoRedoEnabled(false);
  QTextCursor change(doc);
  change.setPosition(int(same));
  change.setPosition(int(held.size() - sameEnd), QTextCursor::KeepAnchor);
  change.insertText(lines.mid(same, lines.size() - sameEnd - same));
  doc->setUndoRedoEnabled(undo);
  setTextCursor(QTextCursor(doc));
  doc->setModified(false);
}

void MemoBox::keyPressEvent(QKeyEvent* event) {
  const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const bool typing =
      !lineBreak && !event->text().isEmpty() && event->text().at(0).isPrint() && !isChord(event);
  if (!lineBreak && !typing) {
    QPlainTextEdit::keyPressEvent(event);
    return;
  }
  const QString insert = lineBreak ? QStringLiteral("\n") : withLineFeeds(event->text());
  if (maxLength_ > 0) {
    const int kept = storedLength(withLineFeeds(document()->toRawText())) -
                     storedLength(withLineFeeds(textCursor().selectedText()));
    if (kept + storedLength(insert) > maxLength_) {
      event->accept();  // a full box takes no more, as a text box with a length limit
      return;
    }
  }
  if (lineBreak) {
    // Enter breaks the line (Shift+Enter too: a plain break, never a soft one).
    textCursor().insertText(insert);
    ensureCursorVisible();
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void MemoBox::insertFromMimeData(const QMimeData* source) {
  if (!source || !source->hasText()) return;
  QString insert = withLineFeeds(source->text());
  if (maxLength_ > 0) {
    const int kept = storedLength(withLineFeeds(document()->toRawText())) -
                     storedLength(withLineFeeds(textCursor().selectedText()));
    insert = fitting(insert, qMax(0, maxLength_ - kept));
  }
  textCursor().insertText(insert);
  ensureCursorVisible();
}

}  // namespace frame
