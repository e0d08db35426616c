// tarvello-testserver start|stop FOLDER [FIGURE_FILE]: the server a test run shares, started
// before the server run of the suite and stopped after it (CTest's fixture). At the stop, the
// CPU time the server and its connections took goes into FIGURE_FILE, as CI reports it.

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <iostream>

#include "tests/support/testserver.h"

namespace {

// The CPU seconds of the server's main process and of every process of it that has ended.
double serverCpuSeconds(const QString& folder) {
  QFile pidFile(folder + QStringLiteral("/data/postmaster.pid"));
  if (!pidFile.open(QIODevice::ReadOnly)) return -1;
  const QByteArray pid = pidFile.readLine().trimmed();
  QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid)));
  if (!stat.open(QIODevice::ReadOnly)) return -1;
  const QByteArray line = stat.readAll();
  // The fields after the command's name, which ends with the last ')'.
  const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
  if (fields.size() < 15) return -1;
  double ticks = 0;
  for (int field = 11; field <= 14; ++field) ticks += fields[field].toDouble();  // utime..cstime
  return ticks / double(sysconf(_SC_CLK_TCK));
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.size() < 2 || args.size() > 3 ||
      (args[0] != QLatin1String("start") && args[0] != QLatin1String("stop"))) {
    std::cerr << "usage: tarvello-testserver start|stop FOLDER [FIGURE_FILE]\n";
    return 2;
  }
  const QString folder = QDir(args[1]).absolutePath();
  try {
    testsupport::TestServer server;
    if (args[0] == QLatin1String("start")) {
      // A server left by a run that was stopped half-way goes first.
      if (QFileInfo(folder).exists() || QFileInfo(folder).isSymLink()) {
        try {
          server.adopt(folder);
          server.stop(true);
        } catch (const std::exception&) {
        }
        testsupport::TestServer::removeFolder(folder);
      }
      server.create(folder);
      server.detach();
      std::cout << "server running in " << folder.toStdString() << "\n";
    } else {
      server.adopt(folder);
      server.detach();
      const double cpu = serverCpuSeconds(folder);
      server.stop(false);
      if (args.size() == 3 && cpu >= 0) {
        QFile figure(args[2]);
        if (figure.open(QIODevice::WriteOnly | QIODevice::Truncate))
          figure.write(QStringLiteral("test server CPU time: %1 s (the server and its connections, "
                                      "for the suite's server run)\n")
                           .arg(cpu, 0, 'f', 1)
                           .toUtf8());
      }
      testsupport::TestServer::removeFolder(folder);
    }
  } catch (const std::exception& error) {
    if (args[0] == QLatin1String("stop")) testsupport::TestServer::removeFolder(folder);
    std::cerr << "tarvello-testserver: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
