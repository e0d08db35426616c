/*
 * Carries out the commands of the tool. Each handler takes the parsed Invocation, leaves the work
 * to the upkeep and admin functions, tells the result in the shop's language and returns kDone,
 * kFailed or kUsage as the exit status. The table in commands() ties the names to argument counts,
 * help texts and handlers. takeServerUri has to run before a handler, because the handlers use the
 * server URI as it stands and do not know "-". Nothing here catches an exception, so an error
 * thrown by the work passes through the handler to its caller.
 */
#include "admin/commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <iostream>

#include "admin/datedbackups.h"
#include "admin/exporttable.h"
#include "admin/importitems.h"
#include "admin/offline.h"
#include "admin/terminal.h"
#include "data/csv.h"
#include "data/error.h"
#include "data/folder.h"
#include "data/language.h"
#include "data/schema.h"
#include "data/serveruri.h"
#include "data/shopsettings.h"
#include "data/upkeep/backup.h"
#include "data/upkeep/check.h"
#include "data/upkeep/serverbackup.h"
#include "data/upkeep/serversetup.h"
#include "data/upkeep/setup.h"
#include "data/upkeep/shoplanguage.h"

namespace admin::tool {

using namespace data::upkeep;
using data::shownPath;

namespace {

// The shop's database as messages name it: its file, or the server a tarvello.ini names.
std::string shopOf(const QString& folder) {
  databaseFileOf(folder);  // the folder must be there
  return data::ShopSettings::of(folder).shown().toStdString();
}

// What the tool says is written in English and said in the shop's language, looked up in the
// context "tarvello-admin".
QString translate(const char* context, const char* text) {
  // Qt gives back the English text itself when no translation is loaded. The place markers are
  // filled by arg() after the look-up, so a translation may put %1 and %2 in another order.
  return QCoreApplication::translate(context, text);
}

// A line on standard output.
void say(const QString& line) {
  std::cout << line.toStdString() << "\n";
}

// Returns kFailed so that a handler can end with "return failure(...)". Where the fault lies in
// how the command was typed, the caller ignores this result and returns kUsage itself.
int failure(const QString& text) {
  std::cerr << "tarvello-admin: " << text.toStdString() << "\n";
  return kFailed;
}

// Handed as a callback to the functions that write the settings file. It goes to standard error
// and leaves the exit status alone: the command has still done its work, but the user has
// something left to do.
void passwordLeftOut() {
  std::cerr << "tarvello-admin: "
            << translate("tarvello-admin",
                         "the password was not written into %1; put it in libpq's password file "
                         "(~/.pgpass, readable by its owner only) of every user who runs the "
                         "program.")
                   .arg(QLatin1String(data::kSettingsFileName))
                   .toStdString()
            << "\n";
}

// A stopped command ends with the status of a failed one, so a script does not take it for done.
int cancelled() {
  return failure(translate("tarvello-admin", "stopped; nothing was changed."));
}

// With a server URI the shop is made there and the function returns before any database file is
// made; without one, the file is made in the folder.
int init(const Invocation& call) {
  if (!call.server.isEmpty()) {
    // Everything that keeps tarvello.ini from being written is found before the server changes.
    data::upkeep::writeServerSettings(call.folder, call.server, false, true);
    // The tables are made between the trial call above and the real one below. If this throws, the
    // settings have not been written and the program goes on working as before.
    data::upkeep::createServerShop(call.server);
    data::upkeep::writeServerSettings(call.folder, call.server, false, false, passwordLeftOut);
    say(translate("tarvello-admin", "Created the shop's tables on %1; %2 names it.")
            .arg(data::shownUri(call.server), shownPath(data::settingsFileOf(call.folder))));
    return kDone;
  }
  // Made before anything is said: a refusal prints no half a sentence.
  const QString made = data::upkeep::createDatabase(call.folder);
  say(translate("tarvello-admin", "Created %1.").arg(shownPath(made)));
  return kDone;
}

// Keeps the order of init, with a check of the server in place of making tables: the settings are
// written only after requireServerShop has returned. The URI is the first argument, which the
// minimum of one in commands() guarantees, and takeServerUri may already have replaced a "-"
// there.
int connectServer(const Invocation& call) {
  const QString& uri = call.arguments.first();
  data::upkeep::writeServerSettings(call.folder, uri, false, true);
  data::upkeep::requireServerShop(uri);
  data::upkeep::writeServerSettings(call.folder, uri, false, false, passwordLeftOut);
  say(translate("tarvello-admin", "The program in %1 now works on the shop on %2.")
          .arg(shownPath(call.folder), data::shownUri(uri)));
  return kDone;
}

int migrate(const Invocation& call) {
  Outcome outcome;
  // Set by migrateToServer when an earlier, stopped move turns out to be whole on the server, so
  // that no rows had to be copied this time. Only the message differs; the status is kDone either
  // way.
  bool endedStoppedMove = false;
  {
    // The block ends the life of the progress line before any message is printed. The other
    // commands with a progress line use the same block for the same reason.
    terminal::ProgressLine line(translate("tarvello-admin", "Copying the shop to the server"),
                                translate("tarvello-admin", "rows"));
    outcome = data::upkeep::migrateToServer(call.folder, call.server, line.progress(),
                                            passwordLeftOut, &endedStoppedMove);
  }
  // Looked at first, since both messages below tell of a move that was completed.
  if (outcome == Outcome::Cancelled) return cancelled();
  if (endedStoppedMove) {
    say(translate("tarvello-admin",
                  "The move of the shop to %1 that was stopped had been stored on the server "
                  "whole; %2 now names it. The database file is kept as it was.")
            .arg(data::shownUri(call.server), shownPath(data::settingsFileOf(call.folder))));
    return kDone;
  }
  say(translate("tarvello-admin",
                "Copied every row of the shop to %1; %2 names it. The database file is kept as "
                "it was.")
          .arg(data::shownUri(call.server), shownPath(data::settingsFileOf(call.folder))));
  return kDone;
}

// The names are printed bare, one a line and without any heading, so that another program can read
// them. A shop without users prints nothing and still counts as done.
int listUsers(const Invocation& call) {
  for (const QString& user : data::upkeep::users(call.folder))
    std::cout << user.toStdString() << "\n";
  return kDone;
}

int deleteUser(const Invocation& call) {
  const QString& name = call.arguments.first();
  // Written with its full namespace because the plain name would find this handler, which hides
  // the function brought in by the using directive. The same holds for the other handlers that
  // share a name with the function they call.
  data::upkeep::deleteUser(call.folder, name);
  say(translate("tarvello-admin", "Removed the user %1.").arg(name));
  return kDone;
}

int addUser(const Invocation& call) {
  const QString& name = call.arguments.first();
  // Looked up before the password is asked for, so nobody types one twice only to be refused.
  if (data::upkeep::users(call.folder).contains(name))
    return failure(translate("tarvello-admin",
                             "The user %1 already exists; use passwd to change the password.")
                       .arg(name));
  QString password;
  // Returning here leaves the shop untouched, since nothing has been stored yet.
  if (!terminal::askPassword(password)) return kFailed;
  data::upkeep::addUser(call.folder, name, password);
  // Overwrites the characters in this string as soon as the password has been handed over, rather
  // than leaving them in memory until the string is freed.
  password.fill(QLatin1Char('\0'));
  say(translate("tarvello-admin", "Added the user %1.").arg(name));
  return kDone;
}

int changePassword(const Invocation& call) {
  const QString& name = call.arguments.first();
  // The reverse of the check in addUser: the name must exist already. Without it, a mistyped name
  // would be noticed only after the password had been asked for.
  if (!data::upkeep::users(call.folder).contains(name))
    return failure(translate("tarvello-admin", "There is no user %1.").arg(name));
  QString password;
  if (!terminal::askPassword(password)) return kFailed;
  data::upkeep::setPassword(call.folder, name, password);
  password.fill(QLatin1Char('\0'));
  say(translate("tarvello-admin", "Changed the password of %1.").arg(name));
  return kDone;
}

// How each rule folds the dotted and the dotless i, as the tool tells it.
QString ruleShown(data::CaseRule rule) {
  // Two names can be typed for the Turkic rule, turkish and azerbaijani, but the shop holds only
  // the rule, so both are told back with this one text.
  return rule == data::CaseRule::Turkic
             ? translate("tarvello-admin",
                         "the Turkish rule (Turkish and Azerbaijani: I with ı, İ with i)")
             : translate("tarvello-admin", "the general rule (I with i; İ and ı apart)");
}

// Without an argument it only reads and tells the rule; with one it changes the rule for the shop.
int caseRule(const Invocation& call) {
  if (call.arguments.isEmpty()) {
    say(translate("tarvello-admin", "The shop's texts compare without regard to case by %1.")
            .arg(ruleShown(data::upkeep::caseRule(call.folder))));
    return kDone;
  }
  // QString::toLower does not follow the machine's locale, so "TURKISH" becomes "turkish" on a
  // Turkish machine too, where a locale-aware folding would give a dotless i and match nothing.
  const QString wanted = call.arguments.first().toLower();
  // Left without a value here: the two branches that know the word set it, and the third returns
  // before it is read.
  data::CaseRule rule;
  if (wanted == QLatin1String("general"))
    rule = data::CaseRule::General;
  else if (wanted == QLatin1String("turkish") || wanted == QLatin1String("azerbaijani"))
    rule = data::CaseRule::Turkic;
  else {
    // Printed here rather than through usage(), which points to the help of backup. The word is
    // shown as it was typed, not in its lowered form.
    std::cerr << "tarvello-admin: "
              << translate("tarvello-admin",
                           "the rule is general, turkish or azerbaijani, not %1.\nRun "
                           "'tarvello-admin case-rule --help' for its usage.")
                     .arg(call.arguments.first())
                     .toStdString()
              << "\n";
    return kUsage;
  }
  // Comes before the message, so an exception from a refused change leaves nothing said that did
  // not happen.
  data::upkeep::setCaseRule(call.folder, rule);
  say(translate("tarvello-admin",
                "The shop's texts compare without regard to case by %1 from now on, on every till.")
          .arg(ruleShown(rule)));
  return kDone;
}

// For the backup command alone, because the hint names its help. Another command that called it
// would send the user to the wrong page.
int usage(const QString& text) {
  std::cerr << "tarvello-admin: " << text.toStdString() << "\n"
            << translate("tarvello-admin", "Run 'tarvello-admin backup --help' for its usage.")
                   .toStdString()
            << "\n";
  return kUsage;
}

// What a backup holds that restore would refuse, or takes though it is not the program's.
int backedUp(const QString& what, const QStringList& wouldNotRestore, const QStringList& harmless) {
  // Only the first list decides the result. The harmless notes are told with a good copy and do
  // not change its status.
  if (wouldNotRestore.isEmpty()) {
    say(translate("tarvello-admin", "%1; the copy passed its check.").arg(what));
    for (const QString& note : harmless) say(note);
    return kDone;
  }
  // The copy has been made and stays where it is, but the status is that of a failure, so that a
  // scheduled backup which could not be restored does not go unnoticed.
  return failure(translate("tarvello-admin",
                           "%1, but the copy would not restore: %2 restore takes only the "
                           "program's own tables and columns: take what is named out of the "
                           "database (it is not the program's), then back up again.")
                     .arg(what, wouldNotRestore.join(QLatin1Char(' '))));
  return kFailed;
}

int backupInto(const Invocation& call) {
  // Taken before the progress line starts, so a missing folder is refused before any copying is
  // announced.
  const std::string shop = shopOf(call.folder);
  DatedBackupResult result;
  {
    terminal::ProgressLine line(translate("tarvello-admin", "Copying the database"),
                                translate("tarvello-admin", "pages"));
    // Named through admin:: because the plain name is this handler. The path of the new copy comes
    // back in result.made, as the caller gives only a folder and not a file name.
    result = admin::backupInto(call.folder, call.into, call.keep, line.progress());
  }
  if (result.outcome == Outcome::Cancelled) return cancelled();
  // The status is held back rather than returned at once, because the old backups are still to be
  // reported. It is returned unchanged after that.
  const int status = backedUp(translate("tarvello-admin", "Backed up %1 into %2")
                                  .arg(QString::fromStdString(shop), data::shownPath(result.made)),
                              result.wouldNotRestore, result.harmless);
  // After a good copy nothing is said of old backups unless some were removed.
  if (status != kDone) say(translate("tarvello-admin", "No old backup was removed."));
  for (const QString& old : result.removed)
    say(translate("tarvello-admin", "Removed the old backup %1.").arg(shownPath(old)));
  return status;
}

// The table in commands() can only say that backup takes none or one argument, so the two forms,
// DEST and --into FOLDER, are told apart here. A mixture of them ends with kUsage before anything
// is copied.
int backup(const Invocation& call) {
  if (!call.into.isEmpty()) {
    // For example, "backup copy.mdb --into backups" is refused, as it is unclear where the copy
    // should go. --force is refused with --into as well, since it belongs to a DEST that exists
    // already.
    if (!call.arguments.isEmpty() || call.force)
      return usage(translate("tarvello-admin", "backup takes either DEST or --into FOLDER."));
    return backupInto(call);
  }
  // A count of zero stands for an option that was not given. "backup copy.mdb --keep 5" stops
  // here, since with a single named file there is no row of backups to thin out.
  if (call.keep > 0) return usage(translate("tarvello-admin", "--keep goes with --into FOLDER."));
  // Also keeps first() below from being called on an empty list.
  if (call.arguments.isEmpty())
    return usage(translate("tarvello-admin", "backup needs DEST or --into FOLDER."));
  const QString& dest = call.arguments.first();
  const std::string shop = shopOf(call.folder);
  BackupResult result;
  {
    terminal::ProgressLine line(translate("tarvello-admin", "Copying the database"),
                                translate("tarvello-admin", "pages"));
    // call.force becomes the permission to replace a DEST that exists; the refusal without it is
    // an exception that passes through this handler.
    result = data::upkeep::backupDatabase(call.folder, dest, call.force, line.progress());
  }
  if (result.outcome == Outcome::Cancelled) return cancelled();
  return backedUp(translate("tarvello-admin", "Backed up %1 into %2")
                      .arg(QString::fromStdString(shop), data::shownPath(dest)),
                  result.wouldNotRestore, result.harmless);
}

int restore(const Invocation& call) {
  const QString& source = call.arguments.first();
  // The shop's name is read before the restore begins, so the message at the end names the shop
  // that was asked for, and a missing folder stops the command early.
  const std::string shop = shopOf(call.folder);
  RestoreResult result;
  {
    terminal::ProgressLine line(translate("tarvello-admin", "Copying the backup"),
                                translate("tarvello-admin", "pages"));
    result = data::upkeep::restoreDatabase(call.folder, source, line.progress());
  }
  // Comes before the messages, because the remaining fields of the result mean something only for
  // a restore that was carried out.
  if (result.outcome == Outcome::Cancelled) return cancelled();
  say(translate("tarvello-admin", "Restored %1 as %2.")
          .arg(shownPath(source), QString::fromStdString(shop)));
  // Empty when no database was kept, as in a folder that had none. The user is then not told of a
  // file that does not exist.
  if (!result.keptFile.isEmpty())
    say(translate("tarvello-admin", "The database it replaced is kept as %1.")
            .arg(shownPath(result.keptFile)));
  // What the backup holds beyond the program's own and was taken all the same. These notes leave
  // the status at kDone.
  for (const QString& note : result.harmless) say(note);
  return kDone;
}

// The shop of the folder, opened on its server through the program's folder, as the program
// finds it (the database may be a link into a folder of its own, without the settings).
void openServerShop(data::Connection& connection, const QString& folder) {
  databaseFileOf(folder);  // the folder must be there
  connection.open(data::connectionTextOf(folder));
}

int offline(const Invocation& call) {
  const data::ShopSettings shop = data::ShopSettings::of(call.folder);
  // Not an error: a shop in a file has no server that could be away, so there is nothing to list
  // and the status is kDone.
  if (!shop.onServer()) {
    say(translate("tarvello-admin",
                  "The shop lives in %1; only a till of a shop on a server keeps saves of its own.")
            .arg(shop.shown()));
    return kDone;
  }
  // What waits on this till is read from its own file, also while the server is away.
  const QStringList waiting = waitingOnTill(call.folder);
  if (waiting.isEmpty())
    say(translate("tarvello-admin", "Nothing waits on this till (%1) to be sent.")
            .arg(shop.till()));
  for (const QString& line : waiting) std::cout << line.toStdString() << "\n";
  data::Connection connection;
  // An unreachable server ends the command here with an exception. By then the list of what waits
  // on this till has been written, and that is the part the user needs most while the server is
  // away.
  openServerShop(connection, call.folder);
  const QStringList sent = sentByTills(connection);
  if (sent.isEmpty()) {
    say(translate("tarvello-admin", "No till has sent saves it kept to %1.").arg(shop.shown()));
  } else {
    say(translate("tarvello-admin", "Sent to %1 from the tills' own files:").arg(shop.shown()));
    for (const QString& line : sent) std::cout << line.toStdString() << "\n";
  }
  const QStringList beyond = soldBeyondStock(connection);
  // Nothing is said when no sale went beyond the stock, unlike the two lists above, which say so
  // when they are empty.
  if (!beyond.isEmpty()) {
    say(translate("tarvello-admin",
                  "Sold while the server was away beyond the stock it had (the goods have left "
                  "the shop: count the shelf and correct the stock in the item browser):"));
    for (const QString& line : beyond) std::cout << line.toStdString() << "\n";
  }
  return kDone;
}

int check(const Invocation& call) {
  // The settings of the folder decide which check is made. The rest of the function works on the
  // same kind of report from both and changes only the wording.
  const bool onServer = data::ShopSettings::of(call.folder).onServer();
  const CheckReport report = onServer ? data::upkeep::checkServerShop(call.folder)
                                      : data::upkeep::checkDatabase(call.folder);
  // For a server the report's path is not a file path, so it is shown as it is, without the
  // conversion made for file names.
  say(translate("tarvello-admin", "Checked %1.")
          .arg(onServer ? report.path : shownPath(report.path)));
  // Has to come before the parts below. In a report that was not checked the lists of findings are
  // empty, and those parts would read that as a sound file with every table in place.
  if (!report.notChecked.isEmpty()) {
    say(translate("tarvello-admin", "File: NOT CHECKED. %1").arg(report.notChecked));
    return kFailed;
  }
  const auto listed = [](const QStringList& lines) {
    for (const QString& line : lines) say(QStringLiteral("  ") + line);
  };
  if (report.integrity.isEmpty()) {
    say(onServer ? translate("tarvello-admin", "Server: every table can be read.")
                 : translate("tarvello-admin", "File: sound (integrity check passed)."));
  } else {
    say(onServer ? translate("tarvello-admin", "Server: SOME TABLES CANNOT BE READ:")
                 : translate("tarvello-admin", "File: DAMAGED. The integrity check found:"));
    listed(report.integrity);
  }
  // The harmless extras are listed only under tables that are as the program needs them; otherwise
  // they would stand among the faults and be taken for more of them.
  if (report.schema.isEmpty()) {
    say(translate("tarvello-admin", "Tables: every table and column the program needs is there."));
    listed(report.harmless);
  } else {
    say(translate("tarvello-admin", "Tables: NOT AS THE PROGRAM NEEDS THEM:"));
    listed(report.schema);
  }
  // Repeated serial numbers are told but do not make the check fail, as sound() does not look at
  // them.
  if (!report.serials.isEmpty()) {
    say(translate("tarvello-admin",
                  "Items: SOME SERIAL NUMBERS ARE HELD BY MORE THAN ONE ITEM; the item browser "
                  "changes and deletes such items together (nothing was changed):"));
    listed(report.serials);
  }
  // The query for sales beyond the stock reads the shop's tables, so it is made only once they are
  // known to be right. It needs a connection of its own, because the report keeps none open. What
  // it finds does not touch the exit status.
  if (onServer && report.schema.isEmpty()) {
    data::Connection connection;
    openServerShop(connection, call.folder);
    const QStringList beyond = soldBeyondStock(connection);
    if (!beyond.isEmpty()) {
      std::cout << "Stock: SALES KEPT ON TILLS WHILE THE SERVER WAS AWAY WENT BEYOND THE STOCK; "
                   "count the shelf and correct the stock in the item browser:\n";
      for (const QString& line : beyond) std::cout << line.toStdString() << "\n";
    }
  }
  // The one place where the findings turn into the exit status: 0 for a sound report and 1 for
  // damage or wrong tables.
  if (report.sound()) {
    say(translate("tarvello-admin", "The database is fit for the program."));
    return kDone;
  }
  say(translate("tarvello-admin",
                "The database is NOT fit for the program; restore a backup (tarvello-admin "
                "restore FILE)."));
  return kFailed;
}

int importItems(const Invocation& call) {
  const QString& file = call.arguments.first();
  ImportResult result;
  {
    terminal::ProgressLine line(
        translate("tarvello-admin", "Reading %1").arg(QFileInfo(file).fileName()),
        translate("tarvello-admin", "records"));
    result = admin::importItems(call.folder, file, line.progress());
  }
  if (result.outcome == Outcome::Cancelled) return cancelled();
  // A file without items is no failure, but there is no first and last serial number to name, so
  // it gets a sentence of its own.
  if (result.added == 0) {
    say(translate("tarvello-admin", "The file %1 holds no items; nothing was imported.")
            .arg(shownPath(file)));
  } else {
    // One item and several have a whole sentence each, since a translation may need to change more
    // than the noun between them.
    say((result.added == 1
             ? translate("tarvello-admin",
                         "Imported %1 item into itemmaster, serial numbers %2 to %3.")
             : translate("tarvello-admin",
                         "Imported %1 items into itemmaster, serial numbers %2 to %3."))
            .arg(QString::number(result.added), result.firstSerial, result.lastSerial));
  }
  return kDone;
}

// Reads two arguments without looking at their number; the table in commands() demands exactly two
// for export.
int exportTable(const Invocation& call) {
  const QString& table = call.arguments[0];
  const QString& file = call.arguments[1];
  Outcome outcome;
  {
    terminal::ProgressLine line(
        translate("tarvello-admin", "Writing %1").arg(QFileInfo(file).fileName()),
        translate("tarvello-admin", "rows"));
    // Without --regional the default Writing is used, so the same table gives the same file on
    // every machine. With it, the format follows the locale the tool runs in.
    outcome =
        admin::exportTable(call.folder, table, file, call.force, line.progress(),
                           call.regional ? data::csv::Writing::regional() : data::csv::Writing());
  }
  if (outcome == Outcome::Cancelled) return cancelled();
  // Both texts go in with one call of arg. With chained calls, a name that holds a place marker
  // would be filled again: "a%2" put in for %1 would take up the file name in the second call.
  say(translate("tarvello-admin", "Exported the table %1 into %2.").arg(table, shownPath(file)));
  return kDone;
}

// Without an argument it tells the language that is set; with one it checks the code and then
// stores it.
int language(const Invocation& call) {
  if (call.arguments.isEmpty()) {
    QString code = data::ShopSettings::of(call.folder).language();
    // An empty setting stands for English, the language the program itself is written in, so the
    // answer names a language in that case too.
    if (code.isEmpty()) code = QString::fromLatin1(data::language::kEnglish);
    say(translate("tarvello-admin", "The shop's screens speak %1 (%2).")
            .arg(data::language::nativeName(code), code));
    return kDone;
  }
  const QString& code = call.arguments.first();
  // An unknown code is refused before the settings are touched. The result of failure() is dropped
  // on purpose: a wrong word on the command line counts as wrong usage, status 2, and not as
  // failed work.
  if (!data::language::isAvailable(code)) {
    failure(translate("tarvello-admin", "there is no language %1; the program speaks %2.")
                .arg(code, data::language::available().join(QStringLiteral(", "))));
    return kUsage;
  }
  data::upkeep::setShopLanguage(call.folder, code);
  say(translate("tarvello-admin",
                "The shop's screens speak %1 (%2) from the program's next start; %3 holds it.")
          .arg(data::language::nativeName(code), code,
               shownPath(data::settingsFileOf(call.folder))));
  return kDone;
}

}  // namespace

// Finds the server URI in the call and, when it is given as "-", puts the line read from standard
// input in its place, so that the handlers need not care where it came from. Any result but kDone
// means that a message has been printed and the handler must not run.
int takeServerUri(const Command& command, Invocation& call) {
  const bool isConnect = qstrcmp(command.name, "connect") == 0;
  // A pointer into call itself, so that a URI read below lands where the handler looks for it.
  // connect has the URI as its first argument, and commands with a server option have it in
  // call.server. For the rest it is null.
  QString* uri = command.serverOption                     ? &call.server
                 : isConnect && !call.arguments.isEmpty() ? &call.arguments.first()
                                                          : nullptr;
  // Covers commands without a URI, and also init without --server, which makes a database file
  // instead.
  if (!uri || uri->isEmpty()) return kDone;
  // The part of the command line that the refusal below tells the user to type, such as "connect
  // -", "init --server -" or "migrate --to-server -".
  const QString given = isConnect
                            ? QStringLiteral("connect -")
                            : QStringLiteral("%1 %2 -").arg(QLatin1String(command.name),
                                                            QLatin1String(command.serverOption));
  if (*uri == QLatin1String("-")) {
    // Returns before the test for a password: a URI read from standard input may hold one, because
    // it did not stand on the command line.
    if (terminal::askSecretLine(translate("tarvello-admin", "Server URI: "), *uri)) return kDone;
    failure(translate("tarvello-admin", "no server URI was given on standard input."));
    return kUsage;
  }
  if (!data::uriHoldsPassword(*uri)) return kDone;
  // The message does not repeat the URI, which would put the password on the screen and into any
  // log of standard error.
  failure(translate("tarvello-admin",
                    "the server URI holds a password, which every user of this machine can read "
                    "on the command line while the tool runs (ps); nothing was done. Give the URI "
                    "without the password and put the password in libpq's password file "
                    "(~/.pgpass, readable by its owner only), or give the URI on standard input: "
                    "tarvello-admin %1 < FILE (a file only you may read).")
              .arg(given));
  return kUsage;
}

// The compiler joins these pieces into one text, so each line needs its own line break. It is kept
// by hand: a new command has to be added here as well as in commands(), and a new language to the
// list in the line for language.
const char* const kToolHelp =
    "Usage: tarvello-admin COMMAND [ARGUMENTS] [--folder FOLDER]\n"
    "\n"
    "Sets up the shop's database (database.mdb), the users who may log in, and keeps the\n"
    "database safe.\n"
    "\n"
    "Commands:\n"
    "  init [FOLDER]             create database.mdb with its six tables\n"
    "  init --server URI         create the six tables on a PostgreSQL server and name it\n"
    "                            in tarvello.ini\n"
    "  connect URI               name in tarvello.ini a server that holds a shop\n"
    "  migrate --to-server URI   copy the shop from database.mdb to a server\n"
    "  adduser NAME              add a user; asks for the password\n"
    "  passwd NAME               change a user's password; asks for the new one\n"
    "  deluser NAME              remove a user\n"
    "  users                     list the users\n"
    "  backup DEST [--force]     copy the database into the file DEST, also while the\n"
    "                            program runs\n"
    "  backup --into FOLDER [--keep N]\n"
    "                            a copy named by date and time in FOLDER; keep the N newest\n"
    "  restore SRC               put the backup SRC in place of the database\n"
    "  check                     check the database file and its tables\n"
    "  offline                   what the tills of a shop on a server kept while it was away\n"
    "  import-items FILE.csv     add the items of a CSV file to itemmaster\n"
    "  export TABLE FILE.csv [--regional] [--force]\n"
    "                            write a table into a CSV file\n"
    "  case-rule [general|turkish]\n"
    "                            how the shop's texts compare without regard to case\n"
    "  language [LANGUAGE]       the language of the shop's screens: en, de, fr, es, hi, ar\n"
    "\n"
    "FOLDER is the program's folder, where database.mdb lies; without one it is the folder\n"
    "of tarvello-admin itself. Passwords are read from the terminal without echo, or as one\n"
    "line from standard input when that is not a terminal; never from the command line.\n"
    "Exit status: 0 done, 1 failed (the reason on standard error), 2 wrong usage.\n"
    "Run 'tarvello-admin COMMAND --help' for one command; 'tarvello-admin --version' prints\n"
    "the version.\n";

// The two numbers are the fewest and the most arguments a command takes. Handlers such as restore
// and addUser call arguments.first() without a test, so a minimum may be lowered only together
// with a check in its handler. The flag after them is true for backup and export, the two whose
// handlers read call.force. init does not look at its arguments, so a FOLDER given that way has to
// be in call.folder before it runs.
const std::vector<Command>& commands() {
  // Built on the first call and kept until the program ends, so references to its entries stay
  // valid. The server option stands last and only where a command has one. migrate alone adds a
  // true after it: its handler uses call.server without a test, while init can do without a
  // server.
  static const std::vector<Command> all = {
      {"init", 0, 1, false,
       "Usage: tarvello-admin init [FOLDER] [--folder FOLDER]\n"
       "Creates database.mdb in FOLDER (default: the program's folder) with the tables userlog,\n"
       "itemmaster, purchase, sale, expense and Bill. Refuses when the folder is missing or\n"
       "already holds a database.mdb.\n"
       "With --server URI (a libpq connection URI, e.g. postgresql://shop@counter1/shop) the\n"
       "tables are made on that PostgreSQL server instead, and tarvello.ini in FOLDER names\n"
       "it. Refused when the server holds any of the tables already. No password is written\n"
       "into tarvello.ini; libpq's password file (~/.pgpass) holds it. A URI holding a\n"
       "password is refused on the command line, where others can read it: give it as\n"
       "--server - and the tool reads it from standard input.\n",
       init, "--server"},
      {"connect", 1, 1, false,
       "Usage: tarvello-admin connect URI [--folder FOLDER]\n"
       "Makes the program of FOLDER work on the shop that the PostgreSQL server URI (a libpq\n"
       "connection URI, e.g. postgresql://shop@counter1/shop) holds: checks that the server\n"
       "holds the six tables, then writes tarvello.ini naming it. Another till of the shop\n"
       "needs only this. No password is written; libpq's password file (~/.pgpass) holds it.\n"
       "URI - reads the URI from standard input (a URI holding a password is refused on the\n"
       "command line, where others can read it).\n",
       connectServer},
      {"migrate", 0, 0, false,
       "Usage: tarvello-admin migrate --to-server URI [--folder FOLDER]\n"
       "Moves the shop from its database file to the PostgreSQL server URI: makes the six\n"
       "tables there and copies every row of every table in one transaction (all or nothing),\n"
       "then writes tarvello.ini naming the server. The database file is kept as it was.\n"
       "Refused when the server already holds any of the tables, and while the program has\n"
       "the database file open: close the program first. --to-server - reads the URI from\n"
       "standard input (a URI holding a password is refused on the command line).\n",
       migrate, "--to-server", true},
      {"adduser", 1, 1, false,
       "Usage: tarvello-admin adduser NAME [--folder FOLDER]\n"
       "Adds the user NAME. The password is asked for twice on the terminal, or read as one\n"
       "line from standard input. It is stored only as a salted hash.\n",
       addUser},
      {"passwd", 1, 1, false,
       "Usage: tarvello-admin passwd NAME [--folder FOLDER]\n"
       "Changes the password of the user NAME (every row of that name).\n",
       changePassword},
      {"deluser", 1, 1, false,
       "Usage: tarvello-admin deluser NAME [--folder FOLDER]\n"
       "Removes the user NAME (every row of that name).\n",
       deleteUser},
      {"users", 0, 0, false,
       "Usage: tarvello-admin users [--folder FOLDER]\n"
       "Lists the names of the users, one a line.\n",
       listUsers},
      {"backup", 0, 1, true,
       "Usage: tarvello-admin backup DEST [--force] [--folder FOLDER]\n"
       "       tarvello-admin backup --into FOLDER [--keep N] [--folder FOLDER]\n"
       "Copies the database into the file DEST. The copy is of one moment and is safe to take\n"
       "while the program is running; it is checked (quick_check) before it is named DEST, so\n"
       "a failed or stopped backup leaves no file DEST. An existing DEST is refused unless\n"
       "--force is given. Where the database holds what restore refuses (a view, a trigger, a\n"
       "table that is not the program's), the copy is made but the tool says it would not\n"
       "restore, and ends with exit status 1.\n"
       "With --into, the copy goes into the folder FOLDER as database-YYYYMMDD-HHMMSSZ.mdb\n"
       "(the moment in UTC); with --keep N, the oldest backups of that name in FOLDER are then\n"
       "removed until N are left. Other files in FOLDER are never touched.\n",
       backup},
      {"restore", 1, 1, false,
       "Usage: tarvello-admin restore SRC [--folder FOLDER]\n"
       "Puts the backup SRC in place of the database. SRC must be a database of this program\n"
       "(its six tables and their columns) and pass the integrity check; it is only read.\n"
       "Refused while the program has the database open: close the program first. The\n"
       "replaced database is kept beside it as database.mdb.YYYYMMDD-HHMMSS.bak, and the\n"
       "restored file takes its place in one step.\n",
       restore},
      {"check", 0, 0, false,
       "Usage: tarvello-admin check [--folder FOLDER]\n"
       "Checks the database without changing it: SQLite's integrity check of the file, and\n"
       "every table and column the program needs. Serial numbers that more than one item holds\n"
       "are listed, and left as they are; so are, on a server, sales that tills kept while it\n"
       "was away and sent beyond the stock (see offline). Exit status 0 when the database is\n"
       "fit for the program, 1 when it is not.\n",
       check},
      {"offline", 0, 0, false,
       "Usage: tarvello-admin offline [--folder FOLDER]\n"
       "For a shop on a server: lists the saves that the till of FOLDER kept on its own file\n"
       "while the server was away and that wait to be sent (read from that file, also while\n"
       "the server is away), how many kept saves each till has sent, and the sales sent beyond\n"
       "the stock the server had for them, of the items whose stock is still not above zero:\n"
       "their goods have left the shop, so count the shelf. Changes nothing.\n",
       offline},
      {"import-items", 1, 1, false,
       "Usage: tarvello-admin import-items FILE.csv [--folder FOLDER]\n"
       "Adds the items of a CSV file (UTF-8, comma-separated, as spreadsheets save it) to\n"
       "itemmaster. The first line names the columns, in any order and case: itemname,\n"
       "groupname and qty must be there; codeno, itemSize, whitestd, Redstd, spstd and\n"
       "Deluxstd may be. Numbers are written with \".\" as the decimal point; in a file of\n"
       "semicolons (as spreadsheets save it where the decimal point is a comma) with \",\" as\n"
       "well, and in a file of commas with the locale's own decimal separator as well where it\n"
       "is neither (as export --regional writes it). An empty colour standard is stored as no\n"
       "value. Serial numbers are given from one more than the highest in itemmaster. The\n"
       "whole file or nothing: a line without a name, a group or a quantity, or with a number\n"
       "that is not a number, is reported with its line number and nothing is imported.\n",
       importItems},
      {"export", 2, 2, true,
       "Usage: tarvello-admin export TABLE FILE.csv [--regional] [--force] [--folder FOLDER]\n"
       "Writes every row of TABLE (userlog, itemmaster, purchase, sale, expense or Bill) into a\n"
       "CSV file: UTF-8, a heading row of the column names, numbers with \".\" as the decimal\n"
       "point, dates as YYYY-MM-DD, in every locale the same. An existing file is refused\n"
       "unless --force is given; a stopped export leaves no file.\n"
       "With --regional the file is for a spreadsheet in the locale the tool runs in (LC_ALL,\n"
       "LC_NUMERIC, LANG): numbers with its decimal separator, semicolons between the fields\n"
       "where that separator is a comma (commas elsewhere), and a UTF-8 byte order mark.\n",
       exportTable},
      {"case-rule", 0, 1, false,
       "Usage: tarvello-admin case-rule [general|turkish|azerbaijani] [--folder FOLDER]\n"
       "Without an argument, says how the shop compares the texts it finds items by (group,\n"
       "name, size, serial number) without regard to case: every letter of every alphabet\n"
       "folded by Unicode's case folding (Stra\u00dfe is STRASSE, \u039f\u0394\u039f\u03a3 is "
       "\u03bf\u03b4\u03bf\u03c2), with the dotted\n"
       "and dotless i by the general rule (I with i; \u0130 and \u0131 apart) or by the Turkish\n"
       "and Azerbaijani rule (I with \u0131, \u0130 with i). A new shop has the general rule.\n"
       "With a rule, the shop compares by it from now on, on every till of a server shop too:\n"
       "the item master's indexes are built again. Refused, with nothing changed, while the\n"
       "program has the database file open, and where serial numbers would be held twice.\n",
       caseRule},
      {"language", 0, 1, false,
       "Usage: tarvello-admin language [LANGUAGE] [--folder FOLDER]\n"
       "Chooses the language of the shop's screens: en (English, the program's own), de\n"
       "(German), fr (French), es (Spanish), hi (Hindi) or ar (Arabic, right to left). It is\n"
       "written into tarvello.ini ([shop] language = LANGUAGE; en takes the line out), which\n"
       "every till of the shop copies; the program shows it from its next start on. Without\n"
       "LANGUAGE, says which one the shop speaks. The machine's own language changes nothing:\n"
       "without a choice the screens speak English.\n",
       language},
  };
  return all;
}

}  // namespace admin::tool
