/*
 * Catches message box texts through a hook that holds this object's address, so the destructor
 * clears it.
 */
#include "tests/support/messagelog.h"

#include "frame/messagebox.h"

namespace testsupport {

MessageLog::MessageLog() {
  frame::MessageBox::setTestHook([this](const QString& text) {
    texts << text;
    if (onShow) onShow(text);
  });
}

MessageLog::~MessageLog() {
  frame::MessageBox::setTestHook({});
}

}  // namespace testsupport
