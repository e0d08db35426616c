#pragma once
// Runs the set-up tool itself, tarvello-admin, as a shop keeper would on the terminal.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

struct ToolRun {
  int exitCode;  // -1 when the tool did not end by itself
  QString out;
  QString err;
};

// TARVELLO_ADMIN is the tool's path, given by the test's CMake lines.
inline ToolRun runTool(const QStringList& arguments, const QByteArray& input = {}) {
  QProcess process;
  process.start(QStringLiteral(TARVELLO_ADMIN), arguments);
  process.write(input);
  process.closeWriteChannel();
  process.waitForFinished(30000);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace testsupport
