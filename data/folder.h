#pragma once
// Where the shop's database lies, and the connection texts the screens build to reach it.

#include <sys/types.h>

#include <QString>
#include <optional>

#include "data/error.h"

namespace data {

// A path as messages show it: with the separators of the system the program runs on.
QString shownPath(const QString& path);

// The folder that holds the running program, where database.mdb and the temporary files lie.
QString programFolder();
// For tests and the benchmark: use another folder as the program's folder.
void setProgramFolder(const QString& folder);

inline constexpr char kDatabaseFileName[] = "database.mdb";

// "provider=microsoft.jet.oledb.4.0; data source=<folder>\database.mdb" (the login box)
QString loginConnectionText();
// The same of the program in another folder: what its login box opens first.
QString loginConnectionTextOf(const QString& folder);
// "data source=<folder>/database.mdb": the shop of a program folder as the set-up tool opens it,
// found as the program finds it (the settings beside the program first, then its database).
QString connectionTextOf(const QString& folder);
// "provider=microsoft.jet.oledb.4.0;data source=<folder>/Database.mdb" (every data screen)
QString screenConnectionText();
// "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=<folder>/database.mdb;Persist Security Info=False;"
QString reportConnectionText();

// The path of the file a connection text names: the "data source" part, with "\" and "/" both
// taken as separators, and the file name matched without regard to case in its folder (the text
// is returned as written when no entry of the folder matches). A name that is a link gives the
// path it leads to, also when nothing is there yet. Throws BadConnectionText when the text names
// no data source, and AmbiguousFile when the folder (or one a link leads to) holds more than one
// entry of that name in some case: which of them is the shop's is for the user to say.
QString databasePath(const QString& connectionText);

// The folder the file of a connection text lies in, as the text names it (links not followed):
// the program's folder, where the shop's settings are. Throws as databasePath does.
QString connectionFolder(const QString& connectionText);

// path with every link of its name followed, also one whose target is not there yet: where the
// file it names really lies (the installed program's database.mdb and tarvello.ini are links to
// the shop's data and settings folders).
QString followLinks(const QString& path);

// The shop's database in folder, found as every connection of the program finds it (see
// databasePath): folder/database.mdb when there is none.
QString databaseFileIn(const QString& folder);

// Throws EngineError (exit status 1 for the set-up tool) when writing target would write the
// database file at database, its journal (-wal, -journal) or shared-memory file (-shm): target
// names one of them in some case, or is a link to one, or is reached through links that end at
// one. Nothing the program or the set-up tool writes may be one of them.
void refuseDatabaseTarget(const QString& target, const QString& database);

// What stands at path (links followed) when it is not a plain file: "a folder", "a named pipe
// (FIFO)", "a device" or "a socket". Empty for a plain file, or where nothing is.
QString notAFile(const QString& path);
// Throws NotADatabase at once, without opening it, when what stands at path is not a plain file:
// "<what> <path> is a named pipe (FIFO), not a file; <outcome>" (what: "The database file").
// Opening a named pipe or a device would wait, or read what is no database.
void requirePlainFile(const QString& path, const QString& what, const QString& outcome);

// Gives the new file open on fd, made in folder, to the folder's owner and group, readable and
// writable by the owner alone (0600), or also by the group where the folder's group may write
// in it (0660, a shared shop folder): the shop's books are nobody else's. With groupReads, the
// folder's group may read it in any case (0640), where the file is the folder's group's. Run as
// root, the file never stays root's in another user's folder. Throws EngineError when it cannot.
void giveToFolder(int fd, const QString& folder, bool groupReads = false);

// Whether the account uid is in the group gid, as the machine's list of groups has it now: its
// own group, or one that lists it (a login begun before it joined is not in it yet).
bool accountInGroup(uid_t uid, gid_t gid);

// Why this user may not reach path, a file or a folder (to read it, or also to write it): the
// error NoAccess that names the group they are not in (or joined and have not logged in again
// since), where the group's members may reach it, or else who owns what is closed to them.
// Links are followed. Empty when nothing on the way is closed to the user, or path is not there.
std::optional<EngineError> accessRefused(const QString& path, bool write = false);
// Throws what accessRefused gives, if anything: called before saying that path is not there.
void throwIfOutOfReach(const QString& path, bool write = false);

}  // namespace data
