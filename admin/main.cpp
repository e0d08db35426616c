// tarvello-admin: sets up the shop's database and its users beside the program, and keeps the
// database safe (backup, restore, check) and filled (import of items, export of tables).

#include <QCoreApplication>
#include <iostream>

#include "admin/commands.h"
#include "data/commandline.h"
#include "data/database.h"
#include "data/error.h"
#include "data/language.h"
#include "data/shopsettings.h"
#include "data/upkeep/backup.h"

namespace {

using admin::tool::Command;
using admin::tool::kUsage;

QString translate(const char* context, const char* text) {
  return QCoreApplication::translate(context, text);
}

// Writes to standard error, which leaves standard output to the help and version texts, and
// returns the exit status so that main can report and leave in one statement.
int usageError(const QString& text) {
  std::cerr
      << "tarvello-admin: " << text.toStdString() << "\n"
      << translate("tarvello-admin", "Run 'tarvello-admin --help' for the commands.").toStdString()
      << "\n";
  return kUsage;
}

// Words the limits for the message about a wrong count: 0 and 0 give "no arguments", 1 and 1 "one
// argument", 2 and 2 "2 arguments", 0 and 1 "at most 1 argument".
QString argumentsTaken(const Command& command) {
  if (command.mostArguments == 0) return translate("tarvello-admin", "no arguments");
  if (command.leastArguments == command.mostArguments)
    return command.mostArguments == 1
               ? translate("tarvello-admin", "one argument")
               : translate("tarvello-admin", "%1 arguments").arg(command.mostArguments);
  return translate("tarvello-admin", "at most %1 argument").arg(command.mostArguments);
}

// The tool speaks the language asked for, else the one the shop of folder chose, else English;
// a settings file it cannot read is the command's to report.
void speak(const QString& asked, const QString& folder) {
  QString language = asked;
  if (language.isEmpty()) {
    try {
      language = data::ShopSettings::of(folder).language();
    } catch (const data::EngineError&) {
    }
  }
  // Needed for the language from the settings file, which nothing has checked yet; main checks the
  // one from the command line itself.
  if (!data::language::isAvailable(language)) language.clear();
  data::language::choose(language);
}

}  // namespace

// Parses in two stages, because the options allowed depend on the command: first the tool's own
// options up to the command's name, then the rest with that command's options. The results are
// gathered in an Invocation, checked, and passed to the command, whose return value becomes the
// exit status. Wrong usage ends before the command runs.
int main(int argc, char* argv[]) {
  // Must come first: applicationDirPath and arguments both rely on the application object.
  QCoreApplication app(argc, argv);
  // Until the command line names the shop's folder, the tool's own folder's shop.
  speak({}, QCoreApplication::applicationDirPath());
  // An import or a restore runs for as long as it needs; a till's bounds are not for it.
  data::setWork(data::Work::LongWork);
  // The tool's own options come before the command; what follows it is the command's.
  data::CommandLine toolLine;
  // Without this, an option after the command, such as --keep after backup, would be judged by
  // toolLine, which was given no such option.
  toolLine.stopAtFirstArgument();
  switch (toolLine.parse(app.arguments().mid(1))) {
    case data::CommandLine::Asked::Help:
      std::cout << admin::tool::kToolHelp;
      return 0;
    case data::CommandLine::Asked::Version:
      std::cout << "tarvello-admin " << TARVELLO_VERSION << "\n";
      return 0;
    case data::CommandLine::Asked::Wrong:
      return usageError(toolLine.wrong() + QLatin1Char('.'));
    case data::CommandLine::Asked::Run:
      break;
  }
  const QStringList args = toolLine.arguments();
  if (args.isEmpty()) return usageError(translate("tarvello-admin", "no command was given."));

  // Points into the list that commands() hands out, so that list has to last until the command has
  // run.
  const Command* command = nullptr;
  for (const Command& candidate : admin::tool::commands())
    if (args.first() == QLatin1String(candidate.name)) command = &candidate;
  if (!command)
    return usageError(translate("tarvello-admin", "unknown command %1.").arg(args.first()));

  data::CommandLine commandLine(false);
  commandLine.addOption({QStringLiteral("folder")}, QStringLiteral("the program's folder"),
                        QStringLiteral("FOLDER"),
                        QCoreApplication::translate("tarvello-admin", "a folder"));
  commandLine.addOption(
      {QStringLiteral("language")}, QStringLiteral("the language the tool speaks in this run"),
      QStringLiteral("LANGUAGE"), QCoreApplication::translate("tarvello-admin", "a language"));
  // These flags decide both which options are added and, further down, which are read, so an
  // option is asked for only where it was added. A new option needs both places.
  const bool isBackup = qstrcmp(command->name, "backup") == 0;
  if (isBackup) {
    commandLine.addOption({QStringLiteral("into")}, QStringLiteral("the folder of dated backups"),
                          QStringLiteral("FOLDER"),
                          QCoreApplication::translate("tarvello-admin", "a value"));
    commandLine.addOption({QStringLiteral("keep")}, QStringLiteral("how many to keep"),
                          QStringLiteral("N"),
                          QCoreApplication::translate("tarvello-admin", "a value"));
  }
  const bool isExport = qstrcmp(command->name, "export") == 0;
  if (isExport)
    commandLine.addOption({QStringLiteral("regional")},
                          QStringLiteral("in the form of the regional setting, for a spreadsheet"));
  // The command's table holds the option with its two leading dashes, as messages show it; the
  // parser wants the bare name. A command without one leaves this empty, which switches off the
  // server steps below.
  const QString serverOption =
      command->serverOption ? QString::fromLatin1(command->serverOption).mid(2) : QString();
  if (!serverOption.isEmpty())
    commandLine.addOption({serverOption}, QStringLiteral("the server"), QStringLiteral("URI"),
                          QCoreApplication::translate("tarvello-admin", "a server URI"));
  if (command->takesForce)
    commandLine.addOption({QStringLiteral("force")}, QStringLiteral("replace an existing file"));
  switch (commandLine.parse(args.mid(1))) {
    case data::CommandLine::Asked::Help:
      std::cout << command->help;
      return 0;
    case data::CommandLine::Asked::Wrong:
      return usageError(
          QStringLiteral("%1: %2.").arg(QLatin1String(command->name), commandLine.wrong()));
    case data::CommandLine::Asked::Version:
    case data::CommandLine::Asked::Run:
      break;
  }

  admin::tool::Invocation call;
  call.arguments = commandLine.arguments();
  call.folder = commandLine.value(QStringLiteral("folder"));
  const QString language = commandLine.value(QStringLiteral("language"));
  // A language asked for by name is refused when unknown, whereas speak would quietly drop it.
  // This message still appears in the language chosen at the start.
  if (!language.isEmpty() && !data::language::isAvailable(language))
    return usageError(translate("tarvello-admin", "there is no language %1; the program speaks %2.")
                          .arg(language, data::language::available().join(QStringLiteral(", "))));
  // The second choice of language, now that the folder is known: its shop may have chosen another
  // than the shop beside the tool.
  speak(language, call.folder.isEmpty() ? QCoreApplication::applicationDirPath() : call.folder);
  if (isBackup) {
    call.into = commandLine.value(QStringLiteral("into"));
    // isSet tells an absent option, which leaves call.keep as it was, from a bad one. "--keep ten"
    // fails the conversion and "--keep 0" the range, and both are refused.
    if (commandLine.isSet(QStringLiteral("keep"))) {
      bool number = false;
      call.keep = commandLine.value(QStringLiteral("keep")).toInt(&number);
      if (!number || call.keep < 1)
        return usageError(
            translate("tarvello-admin", "--keep needs a whole number of at least 1."));
    }
  }
  if (!serverOption.isEmpty()) call.server = commandLine.value(serverOption);
  call.force = command->takesForce && commandLine.isSet(QStringLiteral("force"));
  call.regional = isExport && commandLine.isSet(QStringLiteral("regional"));
  // For init the folder given as an argument is still counted here; it is taken out of the list
  // only further down.
  if (call.arguments.size() < command->leastArguments ||
      call.arguments.size() > command->mostArguments)
    return usageError(translate("tarvello-admin", "%1 takes %2.")
                          .arg(QLatin1String(command->name), argumentsTaken(*command)));

  // Asked before takeServerUri, so that a missing URI is reported as wrong usage.
  if (command->needsServerOption && call.server.isEmpty())
    return usageError(translate("tarvello-admin", "%1 needs %2 URI.")
                          .arg(QLatin1String(command->name), QLatin1String(command->serverOption)));

  // Any status but kDone ends the tool at once with that status.
  if (const int status = admin::tool::takeServerUri(*command, call); status != admin::tool::kDone)
    return status;

  // init takes its folder also as its argument.
  if (qstrcmp(command->name, "init") == 0 && !call.arguments.isEmpty()) {
    // The same folder given both ways is accepted; the two are compared as written, without
    // resolving paths.
    if (!call.folder.isEmpty() && call.folder != call.arguments.first())
      return usageError(translate("tarvello-admin", "init was given two folders."));
    call.folder = call.arguments.takeFirst();
  }
  // Filled in only now, because the check for init above has to tell a folder that was given from
  // one that was not.
  if (call.folder.isEmpty()) call.folder = QCoreApplication::applicationDirPath();

  // The clean-up stands inside the try as well, so an EngineError from it is reported like one
  // from the command and stops the command from running.
  try {
    // What a backup or restore that was killed left beside the database goes first.
    data::upkeep::removeLeftOverCopies(call.folder);
    return command->run(call);
  } catch (const data::EngineError& error) {
    std::cerr << "tarvello-admin: " << error.text().toStdString() << "\n";
    return admin::tool::kFailed;
  }
}
