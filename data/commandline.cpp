/*
 * Wraps QCommandLineParser so that a program can declare its options once and get parsing, error
 * texts and a help listing from them. Options are declared first, then parse sorts the command
 * line into help, version, run or wrong, leaving the reason for the last in wrong_. A second list,
 * shown_, keeps what the parser does not give back: the words for the help and for a missing
 * value.
 */
#include "data/commandline.h"

#include <QCoreApplication>
#include <algorithm>

namespace data {

namespace {

// What Qt's application object takes from the command line itself: the window system's and the
// widgets' settings, with a value or without.
const char* const kQtValueOptions[] = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "geometry",
    "qwindowtitle",    "title",
    "qwindowicon",     "session",
    "display",         "name",
    "style",           "stylesheet",
    "qmljsdebugger",
};
const char* const kQtFlags[] = {"reverse", "widgetcount", "nograb",
                                "dograb",  "sync",        "testability"};

// "--folder=x" and "-folder" both name the option folder.
QString optionName(const QString& argument) {
  QString name = argument;
  while (name.startsWith(QLatin1Char('-'))) name.remove(0, 1);
  const qsizetype equals = name.indexOf(QLatin1Char('='));
  return equals < 0 ? name : name.left(equals);
}

}  // namespace

CommandLine::CommandLine(bool withVersion) : withVersion_(withVersion) {
  // -h and -platform are names of their own, not bundles of one-letter options.
  parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // Goes through addOption like the program's own options, so that help is listed as well as
  // parsed.
  addOption({QStringLiteral("h"), QStringLiteral("help")},
            QStringLiteral("print this usage and end"));
  if (withVersion)
    addOption({QStringLiteral("version")}, QStringLiteral("print the version and end"));
}

void CommandLine::addOption(const QStringList& names, const QString& description,
                            const QString& valueName, const QString& needs) {
  parser_.addOption(QCommandLineOption(names, description, valueName));
  // The help follows the order of these calls.
  shown_.push_back({names, valueName, description, needs});
}

void CommandLine::passQtOptions() {
  // Known to the parser, these no longer count as unknown options, but they are not put in shown_,
  // so optionsHelp leaves them out. The value name is what makes the parser expect a value; the
  // flags below have none.
  for (const char* name : kQtValueOptions) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser_.addOption(option);
  }
  for (const char* name : kQtFlags) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser_.addOption(option);
  }
}

void CommandLine::stopAtFirstArgument() {
  // From the first plain argument on, even words with dashes are left as arguments: in "run
  // --help" the second word does not ask for this program's help.
  parser_.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
}

CommandLine::Asked CommandLine::parse(const QStringList& arguments) {
  // Drops the message of an earlier call.
  wrong_.clear();
  // QCommandLineParser takes the first entry as the program's name.
  if (!parser_.parse(QStringList{QString()} + arguments)) {
    // Unknown names are handled first; the checks after this work out the reason from the
    // arguments themselves.
    const QStringList unknown = parser_.unknownOptionNames();
    if (!unknown.isEmpty()) {
      // Named as it was typed, without a value it was given.
      const auto typed = std::find_if(arguments.begin(), arguments.end(), [&](const QString& a) {
        // The parser reports the bare name, so the typed word is found by stripping it the same
        // way: "--foldr=x" matches "foldr" and is shown as "--foldr".
        return a.startsWith(QLatin1Char('-')) && optionName(a) == unknown.first();
      });
      QString shownName =
          typed == arguments.end() ? QStringLiteral("--") + unknown.first() : *typed;
      if (const qsizetype equals = shownName.indexOf(QLatin1Char('=')); equals > 0)
        shownName.truncate(equals);
      wrong_ = QCoreApplication::translate("tarvello-admin", "unknown option %1").arg(shownName);
      return Asked::Wrong;
    }
    // A value option at the end without its value, or a value given to an option without one.
    const QString last = arguments.value(arguments.size() - 1);
    // If "--folder" takes a value and ends the line, the message is "--folder needs" followed by
    // the option's own wording, or by "a value" when it has none.
    for (const Shown& option : shown_) {
      if (!option.valueName.isEmpty() && option.names.contains(optionName(last)) &&
          !last.contains(QLatin1Char('='))) {
        wrong_ = QCoreApplication::translate("tarvello-admin", "%1 needs %2")
                     .arg(last, option.needs.isEmpty()
                                    ? QCoreApplication::translate("tarvello-admin", "a value")
                                    : option.needs);
        return Asked::Wrong;
      }
    }
    const auto given = std::find_if(arguments.begin(), arguments.end(), [](const QString& a) {
      return a.startsWith(QLatin1Char('-')) && a.contains(QLatin1Char('='));
    });
    wrong_ = given == arguments.end()
                 ? QCoreApplication::translate("tarvello-admin", "the command line cannot be read")
                 : QCoreApplication::translate("tarvello-admin", "%1 takes no value")
                       .arg(given->left(given->indexOf(QLatin1Char('='))));
    return Asked::Wrong;
  }
  // Reached only when the whole line could be parsed, so help next to an unknown option still
  // gives Wrong. Help wins over version when both are given.
  if (parser_.isSet(QStringLiteral("help"))) return Asked::Help;
  // withVersion_ is tested first because Qt prints a warning when isSet is asked about an option
  // that was never added.
  if (withVersion_ && parser_.isSet(QStringLiteral("version"))) return Asked::Version;
  return Asked::Run;
}

QString CommandLine::optionsHelp() const {
  QStringList left;
  for (const Shown& option : shown_) {
    QStringList names;
    for (const QString& name : option.names)
      names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    left << names.join(QLatin1String(", ")) +
                (option.valueName.isEmpty() ? QString() : QLatin1Char(' ') + option.valueName);
  }
  // The left column is built in full before anything is joined, since its widest entry sets where
  // the descriptions start. If "-h, --help" is the widest at 10 characters, each entry is padded
  // to 12 and, after the indent of 2, descriptions begin after 14.
  qsizetype width = 0;
  for (const QString& text : left) width = std::max(width, text.size());
  QString help;
  for (size_t i = 0; i < shown_.size(); ++i)
    help += QStringLiteral("  ") + left[i].leftJustified(width + 2) + shown_[i].description +
            QLatin1Char('\n');
  return help;
}

QStringList argumentsOf(int argc, char** argv) {
  QStringList arguments;
  // Starts at 1 to leave out the program's own entry. parse puts an empty one in its place, so a
  // list that still had it would have the program's name read as a plain argument.
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

}  // namespace data
