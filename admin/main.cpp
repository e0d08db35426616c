// tarvello-admin: sets up the shop's database and its users, beside the program.

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <iostream>
#include <string>

#include "admin/setup.h"
#include "data/error.h"
#include "data/folder.h"

namespace {

constexpr int kFailed = 1;
constexpr int kUsage = 2;

const char* const kToolHelp =
    "Usage: tarvello-admin COMMAND [ARGUMENTS] [--folder FOLDER]\n"
    "\n"
    "Sets up the shop's database (database.mdb) and the users who may log in.\n"
    "\n"
    "Commands:\n"
    "  init [FOLDER]    create database.mdb with its six tables\n"
    "  adduser NAME     add a user; asks for the password\n"
    "  passwd NAME      change a user's password; asks for the new one\n"
    "  deluser NAME     remove a user\n"
    "  users            list the users\n"
    "\n"
    "FOLDER is the program's folder, where database.mdb lies; without one it is the folder\n"
    "of tarvello-admin itself. Passwords are read from the terminal without echo, or as one\n"
    "line from standard input when that is not a terminal; never from the command line.\n"
    "Run 'tarvello-admin COMMAND --help' for one command.\n";

struct Command {
  const char* name;
  const char* argument;  // nullptr: takes none
  bool argumentRequired;
  const char* help;
};

const Command kCommands[] = {
    {"init", "FOLDER", false,
     "Usage: tarvello-admin init [FOLDER] [--folder FOLDER]\n"
     "Creates database.mdb in FOLDER (default: the program's folder) with the tables userlog,\n"
     "itemmaster, purchase, sale, expense and Bill. Refuses when the folder is missing or\n"
     "already holds a database.mdb.\n"},
    {"adduser", "NAME", true,
     "Usage: tarvello-admin adduser NAME [--folder FOLDER]\n"
     "Adds the user NAME. The password is asked for twice on the terminal, or read as one\n"
     "line from standard input. It is stored only as a salted hash.\n"},
    {"passwd", "NAME", true,
     "Usage: tarvello-admin passwd NAME [--folder FOLDER]\n"
     "Changes the password of the user NAME (every row of that name).\n"},
    {"deluser", "NAME", true,
     "Usage: tarvello-admin deluser NAME [--folder FOLDER]\n"
     "Removes the user NAME (every row of that name).\n"},
    {"users", nullptr, false,
     "Usage: tarvello-admin users [--folder FOLDER]\n"
     "Lists the names of the users, one a line.\n"},
};

int usageError(const QString& text) {
  std::cerr << "tarvello-admin: " << text.toStdString() << "\n"
            << "Run 'tarvello-admin --help' for the commands.\n";
  return kUsage;
}

int failure(const QString& text) {
  std::cerr << "tarvello-admin: " << text.toStdString() << "\n";
  return kFailed;
}

termios savedTerminal{};

// Ctrl+C at the password prompt must not leave the terminal without echo.
void restoreTerminalAndQuit(int) {
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
  _exit(130);
}

// One line from the terminal with echo off, or from standard input as it comes.
bool readLine(const char* prompt, std::string& line) {
  const bool terminal = isatty(STDIN_FILENO);
  if (terminal) {
    std::cerr << prompt << std::flush;
    tcgetattr(STDIN_FILENO, &savedTerminal);
    signal(SIGINT, restoreTerminalAndQuit);
    signal(SIGTERM, restoreTerminalAndQuit);
    termios quiet = savedTerminal;
    quiet.c_lflag &= ~tcflag_t(ECHO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
  }
  const bool read = bool(std::getline(std::cin, line));
  if (terminal) {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    std::cerr << "\n";
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return read;
}

// Clears what held a password before its memory is given back.
void wipe(std::string& secret) {
  volatile char* bytes = secret.data();
  for (size_t i = 0; i < secret.size(); ++i) bytes[i] = 0;
  secret.clear();
}

bool askPassword(QString& password) {
  std::string first;
  if (!readLine("Password: ", first)) {
    std::cerr << "tarvello-admin: no password was given.\n";
    return false;
  }
  if (isatty(STDIN_FILENO)) {
    std::string again;
    readLine("Password again: ", again);
    const bool same = again == first;
    wipe(again);
    if (!same) {
      wipe(first);
      std::cerr << "tarvello-admin: the two passwords differ; nothing was changed.\n";
      return false;
    }
  }
  password = QString::fromStdString(first);
  wipe(first);
  return true;
}

int run(const Command& command, const QString& argument, const QString& folder) {
  const QString name = QString::fromLatin1(command.name);
  if (name == QLatin1String("init")) {
    admin::createDatabase(folder);
    std::cout
        << "Created "
        << QDir::toNativeSeparators(QDir(folder).filePath(data::kDatabaseFileName)).toStdString()
        << ".\n";
    return 0;
  }
  if (name == QLatin1String("users")) {
    for (const QString& user : admin::users(folder)) std::cout << user.toStdString() << "\n";
    return 0;
  }
  if (name == QLatin1String("deluser")) {
    admin::deleteUser(folder, argument);
    std::cout << "Removed the user " << argument.toStdString() << ".\n";
    return 0;
  }
  const bool adding = name == QLatin1String("adduser");
  if (adding && admin::users(folder).contains(argument))
    return failure(QStringLiteral("The user %1 already exists; use passwd to change the password.")
                       .arg(argument));
  if (!adding && !admin::users(folder).contains(argument))
    return failure(QStringLiteral("There is no user %1.").arg(argument));
  QString password;
  if (!askPassword(password)) return kFailed;
  if (adding)
    admin::addUser(folder, argument, password);
  else
    admin::setPassword(folder, argument, password);
  password.fill(QLatin1Char('\0'));
  std::cout << (adding ? "Added the user " : "Changed the password of ") << argument.toStdString()
            << ".\n";
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.isEmpty()) return usageError(QStringLiteral("no command was given."));
  if (args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
    std::cout << kToolHelp;
    return 0;
  }

  const Command* command = nullptr;
  for (const Command& candidate : kCommands)
    if (args.first() == QLatin1String(candidate.name)) command = &candidate;
  if (!command) return usageError(QStringLiteral("unknown command %1.").arg(args.first()));

  QString folder;
  QStringList positional;
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
      std::cout << command->help;
      return 0;
    }
    if (arg == QLatin1String("--folder")) {
      if (++i >= args.size()) return usageError(QStringLiteral("--folder needs a folder."));
      folder = args[i];
    } else if (arg.startsWith(QLatin1String("--folder="))) {
      folder = arg.mid(9);
    } else if (arg.startsWith(QLatin1String("--"))) {
      return usageError(QStringLiteral("unknown option %1.").arg(arg));
    } else {
      positional << arg;
    }
  }
  const qsizetype most = command->argument ? 1 : 0;
  const qsizetype least = command->argumentRequired ? 1 : 0;
  if (positional.size() > most || positional.size() < least)
    return usageError(
        QStringLiteral("%1 takes %2.")
            .arg(
                QLatin1String(command->name),
                command->argument
                    ? (command->argumentRequired
                           ? QStringLiteral("one %1").arg(QLatin1String(command->argument))
                           : QStringLiteral("at most one %1").arg(QLatin1String(command->argument)))
                    : QStringLiteral("no arguments")));
  const bool initFolder = qstrcmp(command->name, "init") == 0 && !positional.isEmpty();
  if (initFolder) {
    if (!folder.isEmpty() && folder != positional.first())
      return usageError(QStringLiteral("init was given two folders."));
    folder = positional.first();
  }
  if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath();
  const QString argument = !initFolder && !positional.isEmpty() ? positional.first() : QString();

  try {
    return run(*command, argument, folder);
  } catch (const data::EngineError& error) {
    return failure(error.text());
  }
}
