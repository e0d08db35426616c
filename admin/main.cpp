// tarvello-admin: sets up the shop's database and its users beside the program, and keeps the
// database safe (backup, restore, check) and filled (import of items, export of tables).

#include <QCoreApplication>
#include <iostream>

#include "admin/commands.h"
#include "data/error.h"

namespace {

using admin::tool::Command;
using admin::tool::kUsage;

int usageError(const QString& text) {
  std::cerr << "tarvello-admin: " << text.toStdString() << "\n"
            << "Run 'tarvello-admin --help' for the commands.\n";
  return kUsage;
}

QString argumentsTaken(const Command& command) {
  if (command.mostArguments == 0) return QStringLiteral("no arguments");
  if (command.leastArguments == command.mostArguments)
    return command.mostArguments == 1 ? QStringLiteral("one argument")
                                      : QStringLiteral("%1 arguments").arg(command.mostArguments);
  return QStringLiteral("at most %1 argument").arg(command.mostArguments);
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.isEmpty()) return usageError(QStringLiteral("no command was given."));
  if (args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
    std::cout << admin::tool::kToolHelp;
    return 0;
  }
  if (args.first() == QLatin1String("--version")) {
    std::cout << "tarvello-admin " << TARVELLO_VERSION << "\n";
    return 0;
  }

  const Command* command = nullptr;
  for (const Command& candidate : admin::tool::commands())
    if (args.first() == QLatin1String(candidate.name)) command = &candidate;
  if (!command) return usageError(QStringLiteral("unknown command %1.").arg(args.first()));

  admin::tool::Invocation call;
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
      std::cout << command->help;
      return 0;
    }
    if (arg == QLatin1String("--folder")) {
      if (++i >= args.size()) return usageError(QStringLiteral("--folder needs a folder."));
      call.folder = args[i];
    } else if (arg.startsWith(QLatin1String("--folder="))) {
      call.folder = arg.mid(9);
    } else if ((arg == QLatin1String("--into") || arg == QLatin1String("--keep")) &&
               qstrcmp(command->name, "backup") == 0) {
      if (++i >= args.size()) return usageError(QStringLiteral("%1 needs a value.").arg(arg));
      if (arg == QLatin1String("--into")) {
        call.into = args[i];
      } else {
        bool number = false;
        call.keep = args[i].toInt(&number);
        if (!number || call.keep < 1)
          return usageError(QStringLiteral("--keep needs a whole number of at least 1."));
      }
    } else if (command->serverOption && arg == QLatin1String(command->serverOption)) {
      if (++i >= args.size()) return usageError(QStringLiteral("%1 needs a server URI.").arg(arg));
      call.server = args[i];
    } else if (command->serverOption &&
               arg.startsWith(QLatin1String(command->serverOption) + QLatin1Char('='))) {
      call.server = arg.mid(qsizetype(qstrlen(command->serverOption)) + 1);
    } else if (arg == QLatin1String("--force") && command->takesForce) {
      call.force = true;
    } else if (arg.startsWith(QLatin1String("--"))) {
      return usageError(
          QStringLiteral("unknown option %1 for %2.").arg(arg, QLatin1String(command->name)));
    } else {
      call.arguments << arg;
    }
  }
  if (call.arguments.size() < command->leastArguments ||
      call.arguments.size() > command->mostArguments)
    return usageError(
        QStringLiteral("%1 takes %2.").arg(QLatin1String(command->name), argumentsTaken(*command)));

  if (command->needsServerOption && call.server.isEmpty())
    return usageError(QStringLiteral("%1 needs %2 URI.")
                          .arg(QLatin1String(command->name), QLatin1String(command->serverOption)));

  // init takes its folder also as its argument.
  if (qstrcmp(command->name, "init") == 0 && !call.arguments.isEmpty()) {
    if (!call.folder.isEmpty() && call.folder != call.arguments.first())
      return usageError(QStringLiteral("init was given two folders."));
    call.folder = call.arguments.takeFirst();
  }
  if (call.folder.isEmpty()) call.folder = QCoreApplication::applicationDirPath();

  try {
    return command->run(call);
  } catch (const data::EngineError& error) {
    std::cerr << "tarvello-admin: " << error.text().toStdString() << "\n";
    return admin::tool::kFailed;
  }
}
