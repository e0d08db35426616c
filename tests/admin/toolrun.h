#pragma once
// Runs the set-up tool itself, tarvello-admin, as a shop keeper would on the terminal.

#include <grp.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

#include "tests/support/otheruser.h"

namespace testsupport {

struct ToolRun {
  int exitCode;  // -1 when the tool did not end by itself
  QString out;
  QString err;
};

// TARVELLO_ADMIN is the tool's path, given by the test's CMake lines. inChild, when given, runs in
// the tool's process before the tool starts (a umask of the shop keeper's, say).
inline ToolRun runTool(const QStringList& arguments, const QByteArray& input = {},
                       const std::function<void()>& inChild = {}) {
  QProcess process;
  if (inChild) process.setChildProcessModifier(inChild);
  process.start(QStringLiteral(TARVELLO_ADMIN), arguments);
  process.write(input);
  process.closeWriteChannel();
  process.waitForFinished(30000);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

// The tool run as the user nobody, in no group but its own, who owns nothing here (the tests
// that call it run as root).
inline ToolRun runToolAsNobody(const QStringList& arguments) {
  QProcess process;
  process.setChildProcessModifier([] {
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
      ::_exit(99);
  });
  process.setWorkingDirectory(QDir::tempPath());
  process.start(runnableByOthers(QStringLiteral(TARVELLO_ADMIN)), arguments);
  process.closeWriteChannel();
  process.waitForFinished(30000);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace testsupport
