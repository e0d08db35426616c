#pragma once
// Message boxes in tests.

#include <QStringList>
#include <functional>

namespace testsupport {

// Records every message box text while it lives (the box itself is not opened). An optional
// callback runs at the moment a box would show, e.g. to look at the database then.
class MessageLog {
 public:
  MessageLog();
  ~MessageLog();
  QStringList texts;
  std::function<void(const QString&)> onShow;
};

}  // namespace testsupport
