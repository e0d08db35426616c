#pragma once
// The commands of tarvello-admin: their names, what they take, their help, and what they do.

#include <QString>
#include <QStringList>
#include <vector>

namespace admin::tool {

inline constexpr int kDone = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

struct Invocation {
  QString folder;         // the program's folder
  QStringList arguments;  // the positional arguments
  bool force = false;
  bool regional = false;  // export --regional: in the form of the setting the tool runs in
  QString into;           // backup --into: the folder of the dated backups
  int keep = 0;           // backup --keep: how many dated backups to keep (0: all)
  QString server;  // the value of the command's server option (init --server, migrate --to-server)
};

struct Command {
  const char* name;
  int leastArguments;
  int mostArguments;
  bool takesForce;
  const char* help;
  int (*run)(const Invocation&);       // throws data::EngineError on failure
  const char* serverOption = nullptr;  // "--server": an option that takes a server URI
  bool needsServerOption = false;
};

const std::vector<Command>& commands();

// The server URI the command takes (init --server, migrate --to-server, connect), as given: "-"
// reads it from standard input. One holding a password on the command line, where every user of
// the machine can read it while the tool runs, is refused (kUsage), with the ways to give it.
int takeServerUri(const Command& command, Invocation& call);

extern const char* const kToolHelp;

}  // namespace admin::tool
