// tarvello-testserver start|stop FOLDER: the server a test run shares, started before the server
// run of the suite and stopped after it (CTest's fixture).

#include <QCoreApplication>
#include <QDir>
#include <iostream>

#include "tests/support/testserver.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.size() != 2 || (args[0] != QLatin1String("start") && args[0] != QLatin1String("stop"))) {
    std::cerr << "usage: tarvello-testserver start|stop FOLDER\n";
    return 2;
  }
  const QString folder = QDir(args[1]).absolutePath();
  try {
    testsupport::TestServer server;
    if (args[0] == QLatin1String("start")) {
      // A server left by a run that was stopped half-way goes first.
      if (QDir(folder).exists()) {
        try {
          server.adopt(folder);
          server.stop(true);
        } catch (const std::exception&) {
        }
        QDir(folder).removeRecursively();
      }
      server.create(folder);
      server.detach();
      std::cout << "server running in " << folder.toStdString() << "\n";
    } else {
      server.adopt(folder);
      server.detach();
      server.stop(false);
      QDir(folder).removeRecursively();
    }
  } catch (const std::exception& error) {
    if (args[0] == QLatin1String("stop")) QDir(folder).removeRecursively();
    std::cerr << "tarvello-testserver: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
