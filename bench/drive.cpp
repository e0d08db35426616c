/*
 * Keeps the text of every message box the test hook reports in one shared list, which
 * takeMessageBoxes() empties by swapping.
 */
#include "bench/drive.h"

#include "frame/messagebox.h"

namespace bench {

namespace {
QStringList& shownTexts() {
  static QStringList texts;
  return texts;
}
}  // namespace

void answerMessageBoxes() {
  frame::MessageBox::setTestHook([](const QString& text) { shownTexts() << text; });
}

QStringList takeMessageBoxes() {
  QStringList texts;
  texts.swap(shownTexts());
  return texts;
}

}  // namespace bench
