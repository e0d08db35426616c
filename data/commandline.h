#pragma once
// The command line of the program and of the set-up tool, read with QCommandLineParser: the
// options each takes, what was asked for, and the messages for a wrong one. A program answers
// --help and --version, and refuses what it does not know, before it opens any window.

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <vector>

namespace data {

class CommandLine {
 public:
  enum class Asked {
    Run,      // nothing but the program's own options and arguments
    Help,     // --help or -h: print the usage, exit status 0
    Version,  // --version: print the version, exit status 0
    Wrong,    // an unknown option or a missing value: wrong() says which, exit status 2
  };

  // The options both programs take: --help and -h, and --version where withVersion.
  explicit CommandLine(bool withVersion = true);

  // An option of the program's own. names without their dashes ({"folder"}); an option that
  // takes a value names it (valueName "FOLDER") and says what a missing one needs ("a folder").
  void addOption(const QStringList& names, const QString& description,
                 const QString& valueName = {}, const QString& needs = {});
  // The options Qt's application object reads itself (-platform, -style, -reverse, ...): taken
  // here and left in the arguments for it, so a window system's own settings keep working.
  void passQtOptions();
  // Everything from the first argument that is no option on is an argument (a command and what
  // the command itself takes).
  void stopAtFirstArgument();

  // arguments without the program's own name.
  Asked parse(const QStringList& arguments);

  bool isSet(const QString& name) const { return parser_.isSet(name); }
  QString value(const QString& name) const { return parser_.value(name); }
  QStringList arguments() const { return parser_.positionalArguments(); }
  // Why the command line is wrong, without a full stop: "unknown option --bogus".
  QString wrong() const { return wrong_; }
  // The options shown in the usage, one a line: "  -h, --help       print this usage and end".
  QString optionsHelp() const;

 private:
  struct Shown {
    QStringList names;
    QString valueName;
    QString description;
    QString needs;
  };
  QCommandLineParser parser_;
  std::vector<Shown> shown_;
  QString wrong_;
  bool withVersion_;
};

// The arguments of main() as Qt reads them, without the program's own name.
QStringList argumentsOf(int argc, char** argv);

}  // namespace data
