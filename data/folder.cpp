/*
 * Builds the connection texts that name the shop's database, turns such a text back into the path
 * of a real file, and checks who may write or open what lies there. A text passes through
 * dataSource() to a plain path, whose last part databasePath() matches in any letter case and
 * follows through links. The folder given to setProgramFolder() is the state these functions
 * share, and a text built before it changes keeps the old folder. The later functions ask the
 * kernel about kind, identity, owner and rights, and report trouble as an EngineError, which
 * accessRefused() returns instead of throwing.
 */
#include "data/folder.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "data/error.h"

namespace data {

namespace {

// Made on first use, so it is ready whenever it is asked for; empty means that no folder was set.
// Nothing locks it, so set it before other threads read it.
QString& folderOverride() {
  static QString folder;
  return folder;
}

// Ends in a semicolon so that the next key can be joined straight on; dataSource() skips this part
// because its key is another.
const QString kProvider = QStringLiteral("provider=microsoft.jet.oledb.4.0;");

// The one entry of dir named name in some case ("" when there is none).
QString onlyEntry(const QDir& dir, const QString& name) {
  // On Unix the System filter also lists links whose target is missing, so a link to a database
  // not made yet is still found.
  QStringList matching;
  for (const QString& entry : dir.entryList(
           QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
    if (entry.compare(name, Qt::CaseInsensitive) == 0) matching << entry;
  // "Database.mdb" beside "database.mdb" would both answer to the name; picking one by sort order
  // could open the wrong data, so neither is taken.
  if (matching.size() > 1)
    throw EngineError(
        err::AmbiguousFile,
        QCoreApplication::translate(
            "Engine",
            "The folder %1 holds more than one database file: %2. Only one of them "
            "is the shop's database; move the others out of the folder (keep them "
            "until you are sure), then try again. Nothing was opened or changed.")
            .arg(QDir::toNativeSeparators(dir.absolutePath()), matching.join(QLatin1String(", "))));
  return matching.value(0);
}

}  // namespace

// A database name that is a link (an installed program's folder links its database.mdb to the
// shop's data folder) stands for the file it leads to, also before that file is made: SQLite
// keeps the journal beside that file, and a restore renames into its folder.
QString followLinks(const QString& path) {
  // The limit of 40 hops ends a ring of links such as a to b to a; the name reached by then is
  // returned although it is still a link.
  QString current = path;
  for (int hops = 0; hops < 40; ++hops) {
    const QFileInfo info(current);
    if (!info.isSymLink()) break;
    current = info.symLinkTarget();
  }
  return current;
}

QString shownPath(const QString& path) {
  return QDir::toNativeSeparators(path);
}

// Without a folder set, this needs the QCoreApplication object to exist already.
QString programFolder() {
  const QString& folder = folderOverride();
  return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void setProgramFolder(const QString& folder) {
  folderOverride() = folder;
}

QString loginConnectionText() {
  return loginConnectionTextOf(programFolder());
}

// The backslash is undone on reading: for the folder /opt/shop, dataSource() gives
// /opt/shop/database.mdb.
QString loginConnectionTextOf(const QString& folder) {
  return kProvider + QStringLiteral(" data source=") + folder + QStringLiteral("\\database.mdb");
}

QString connectionTextOf(const QString& folder) {
  return QStringLiteral("data source=") + folder + QLatin1Char('/') +
         QLatin1String(kDatabaseFileName);
}

// The capital D does no harm on a file system that tells cases apart, since databasePath() looks
// the entry up in any case.
QString screenConnectionText() {
  return kProvider + QStringLiteral("data source=") + programFolder() +
         QStringLiteral("/Database.mdb");
}

QString reportConnectionText() {
  return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + programFolder() +
         QStringLiteral("/database.mdb;Persist Security Info=False;");
}

namespace {

// The "data source" of a connection text, with "/" for every separator.
QString dataSource(const QString& connectionText) {
  // Blanks inside a key and its letter case do not count, and a later data source replaces an
  // earlier one. "Provider=x;Data Source = C:\shop\a.mdb" gives the key "DataSource" and the
  // result "C:/shop/a.mdb".
  QString source;
  for (const QString& part : connectionText.split(QLatin1Char(';'))) {
    // Only the first equals sign divides key from value, so a path may hold more of them.
    const qsizetype equals = part.indexOf(QLatin1Char('='));
    if (equals < 0) continue;
    QString key = part.left(equals);
    key.remove(QLatin1Char(' '));
    key.remove(QLatin1Char('\t'));
    if (key.compare(QLatin1String("datasource"), Qt::CaseInsensitive) == 0)
      source = part.mid(equals + 1).trimmed();
  }
  // Reached both when the key is absent and when its value is blank.
  if (source.isEmpty())
    throw EngineError(
        err::BadConnectionText,
        QCoreApplication::translate("Engine", "The connection text names no database file."));
  source.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return source;
}

}  // namespace

// Works on the text alone, without looking at the disk or following links: "/srv/shop/a.mdb" gives
// "/srv/shop", "/a.mdb" gives "/" and "a.mdb" gives ".".
QString connectionFolder(const QString& connectionText) {
  const QString source = dataSource(connectionText);
  const qsizetype slash = source.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : source.left(slash);
}

// The path returned need not exist: where the name, its folder or a matching entry is missing, the
// path comes back as the text gave it, so a caller can still name it in a message or make the
// file.
QString databasePath(const QString& connectionText) {
  const QString source = dataSource(connectionText);

  // Without a slash this is -1, so left(slash + 1) is empty and mid(slash + 1) is the whole name;
  // no special case is needed below.
  const qsizetype slash = source.lastIndexOf(QLatin1Char('/'));
  const QString folder = slash < 0 ? QStringLiteral(".") : source.left(slash + 1);
  const QString name = source.mid(slash + 1);
  const QDir dir(folder);
  if (name.isEmpty() || !dir.exists()) return source;
  const QString entry = onlyEntry(dir, name);
  if (entry.isEmpty()) return source;
  const QString named = source.left(slash + 1) + entry;
  const QString found = followLinks(named);
  const QFileInfo target(found);
  // The link may spell its target in another case than the file has, so the name is looked up
  // again there. This can also throw, when that folder holds two candidates.
  if (found != named && target.absoluteDir().exists()) {
    // The folder a link leads to holds one database too.
    const QString there = onlyEntry(target.absoluteDir(), target.fileName());
    if (!there.isEmpty()) return target.absoluteDir().filePath(there);
  }
  return found;
}

QString databaseFileIn(const QString& folder) {
  return databasePath(QStringLiteral("data source=") + folder + QLatin1Char('/') +
                      QLatin1String(kDatabaseFileName));
}

namespace {

// Where a path really leads, as the kernel follows it: the folder an entry lies in, known by its
// device and inode (whatever links, "..", bind mounts or spellings lead there), and the entry's
// name in it. A link as the last part is followed too, also one whose target is not there yet:
// writing through it makes that target.
struct Place {
  // While this is false, the device and inode below are only zeros and must not be compared.
  bool folderFound = false;
  dev_t folderDevice = 0;
  ino_t folderInode = 0;
  QString folder;  // the folder's real path, for messages
  QString name;
  bool exists = false;  // the entry is there (a file or anything else)
  // The identity of the file itself, which two hard links share although their names differ; it
  // counts only when exists is true.
  dev_t device = 0;
  ino_t inode = 0;
  QString shown() const { return folder + QLatin1Char('/') + name; }
};

Place placeOf(const QString& path, bool followLast = true) {
  Place place;
  // Trailing slashes go first: they would leave the last part empty, and lstat() on "link/" looks
  // at the link's target instead of the link.
  QString current = path;
  while (current.size() > 1 && current.endsWith(QLatin1Char('/'))) current.chop(1);
  // A path still on a link after 40 hops comes back with folderFound false, as an unreadable link
  // does.
  for (int hops = 0; hops < 40; ++hops) {
    const qsizetype slash = current.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0    ? QStringLiteral(".")
                           : slash == 0 ? QStringLiteral("/")
                                        : current.left(slash);
    place.name = current.mid(slash + 1);
    struct stat entry {};
    // An entry that is not there counts as no link, so the place of a file yet to be made is still
    // worked out from its folder.
    const bool link =
        ::lstat(QFile::encodeName(current).constData(), &entry) == 0 && S_ISLNK(entry.st_mode);
    if (!link || !followLast) {
      struct stat there {};
      if (::stat(QFile::encodeName(folder).constData(), &there) != 0) return place;
      place.folderFound = true;
      place.folderDevice = there.st_dev;
      place.folderInode = there.st_ino;
      // realpath() allocates the text it returns, hence the free() below; when it fails, the
      // folder is shown as it was spelled.
      char* real = ::realpath(QFile::encodeName(folder).constData(), nullptr);
      place.folder = real ? QFile::decodeName(real) : folder;
      ::free(real);
      struct stat file {};
      // stat() follows links, so even with followLast false the device and inode are those of the
      // file a link leads to, while folder and name stay the link's own.
      if (::stat(QFile::encodeName(current).constData(), &file) == 0) {
        place.exists = true;
        place.device = file.st_dev;
        place.inode = file.st_ino;
      }
      return place;
    }
    char target[4096];
    const ssize_t length =
        ::readlink(QFile::encodeName(current).constData(), target, sizeof target);
    // readlink() cuts a long target off without saying so; a full buffer may be such a cut, and
    // following half a path would lead to the wrong place.
    if (length <= 0 || size_t(length) >= sizeof target) return place;
    const QString to = QFile::decodeName(QByteArray(target, int(length)));
    // A relative target counts from the link's own folder: /opt/shop/a.mdb linked to ../data/a.mdb
    // becomes /opt/shop/../data/a.mdb.
    current = to.startsWith(QLatin1Char('/')) ? to : folder + QLatin1Char('/') + to;
    while (current.size() > 1 && current.endsWith(QLatin1Char('/'))) current.chop(1);
  }
  return place;
}

}  // namespace

// An empty answer means a regular file or a path that stat() cannot look at, so a file not made
// yet passes.
QString notAFile(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode)) return {};
  if (S_ISDIR(info.st_mode)) return QCoreApplication::translate("Engine", "a folder");
  if (S_ISFIFO(info.st_mode)) return QCoreApplication::translate("Engine", "a named pipe (FIFO)");
  if (S_ISSOCK(info.st_mode)) return QCoreApplication::translate("Engine", "a socket");
  return QCoreApplication::translate("Engine", "a device");
}

void requirePlainFile(const QString& path, const QString& what, const QString& outcome) {
  const QString kind = notAFile(path);
  // One arg() call fills all four places at once, so a "%2" inside a path is not taken for a
  // placeholder.
  if (!kind.isEmpty())
    throw EngineError(err::NotADatabase,
                      QCoreApplication::translate("Engine", "%1 %2 is %3, not a file; %4")
                          .arg(what, shownPath(path), kind, outcome));
}

// Works on the open descriptor, so a rename of the file meanwhile makes no difference. Ownership
// is settled before the mode, because the mode depends on the group the file ended up with.
void giveToFolder(int fd, const QString& folder, bool groupReads) {
  struct stat owner {};
  if (::stat(QFile::encodeName(folder).constData(), &owner) != 0)
    throw EngineError(
        err::Failed,
        QCoreApplication::translate("Engine", "The folder %1 cannot be looked at (%2).")
            .arg(QDir::toNativeSeparators(folder), QString::fromLocal8Bit(strerror(errno))));
  // Root gives the file away; anyone else can only give it the folder's group, where they
  // belong to it.
  if (::geteuid() == 0) {
    if (::fchown(fd, owner.st_uid, owner.st_gid) != 0)
      throw EngineError(
          err::Failed,
          QCoreApplication::translate("Engine",
                                      "A file in %1 could not be given to its owner (%2).")
              .arg(QDir::toNativeSeparators(folder), QString::fromLocal8Bit(strerror(errno))));
  } else if (::fchown(fd, uid_t(-1), owner.st_gid) != 0) {
    // Not one of the folder's group: the file stays the user's own group's.
  }
  // The file is asked for its group, as the change above may have been refused.
  struct stat made {};
  const bool folderGroup = ::fstat(fd, &made) == 0 && made.st_gid == owner.st_gid;
  // A folder its group may write in gives 0660; otherwise a file in the folder's group gets 0640
  // when groupReads is set, and anything else 0600. Other users get no rights in any of the cases.
  const mode_t mode = (owner.st_mode & S_IWGRP) ? 0660 : groupReads && folderGroup ? 0640 : 0600;
  if (::fchmod(fd, mode) != 0)
    throw EngineError(
        err::Failed,
        QCoreApplication::translate("Engine", "A file in %1 could not be protected (%2).")
            .arg(QDir::toNativeSeparators(folder), QString::fromLocal8Bit(strerror(errno))));
}

void refuseDatabaseTarget(const QString& target, const QString& database) {
  // The empty suffix stands for the database itself; the others are the files SQLite keeps beside
  // it: write-ahead log, shared memory and rollback journal.
  static const char* const suffixes[] = {"", "-wal", "-shm", "-journal"};
  const Place written = placeOf(target);
  if (!written.folderFound) return;  // nothing can be written there
  // The database as named (a link of the program's folder) and as it really lies: SQLite keeps
  // its journal beside the real file.
  const Place named = placeOf(database, false);
  const Place real = placeOf(database);
  for (const Place* base : {&named, &real}) {
    // Device and inode together identify a folder, however differently the two paths to it are
    // spelled.
    const bool sameFolder = base->folderFound && base->folderDevice == written.folderDevice &&
                            base->folderInode == written.folderInode;
    for (const char* suffix : suffixes) {
      const QLatin1String ending(suffix);
      // Case is ignored because databasePath() would accept the name in any case. In this folder
      // the standard database name is refused too, even when the database in use is called
      // something else.
      bool hit =
          sameFolder && (written.name.compare(base->name + ending, Qt::CaseInsensitive) == 0 ||
                         written.name.compare(QLatin1String(kDatabaseFileName) + ending,
                                              Qt::CaseInsensitive) == 0);
      // Another name can still be the same file, as with a hard link in some other folder; writing
      // to it would overwrite the database, so the files' identities are compared.
      if (!hit && written.exists) {
        struct stat part {};
        const QString path = base->shown() + ending;
        hit = ::stat(QFile::encodeName(path).constData(), &part) == 0 &&
              part.st_dev == written.device && part.st_ino == written.inode;
      }
      if (!hit) continue;
      // Compared with the real place below, so that the message mentions a link only when the two
      // paths differ.
      QString as = QFileInfo(target).absoluteFilePath();
      while (as.size() > 1 && as.endsWith(QLatin1Char('/'))) as.chop(1);
      throw EngineError(
          err::Failed,
          QCoreApplication::translate(
              "Engine",
              "%1 is the shop's database %2 or one of its journal files%3; nothing "
              "was written. Name another file.")
              .arg(QDir::toNativeSeparators(target),
                   QDir::toNativeSeparators(QFileInfo(database).absoluteFilePath()),
                   written.shown() == as
                       ? QString()
                       : QCoreApplication::translate("Engine", " (through a link to %1)")
                             .arg(QDir::toNativeSeparators(written.shown()))));
    }
  }
}

}  // namespace data

namespace data {

namespace {

struct Closed {
  QString path;  // the folder on the way, or the file itself, that is closed to the user
  int need;      // what the user needs of it: R_OK, W_OK, X_OK
};

// The first entry on the way to path that this user may not use as needed, following links.
std::optional<Closed> firstClosed(const QString& start, int need) {
  // Made absolute so that the walk below checks each folder from the root down.
  QString path = QFileInfo(start).absoluteFilePath();
  for (int hops = 0; hops < 40; ++hops) {
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString folder;
    // The last part is left out, as it needs other rights: for /srv/shop/a.mdb this asks for
    // passage through /srv and /srv/shop.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
      folder += QLatin1Char('/') + parts[i];
      // access() judges by the real user, not the effective one, which matches the getuid() used
      // for the messages.
      if (::access(QFile::encodeName(folder).constData(), X_OK) == 0) continue;
      if (errno == EACCES) return Closed{folder, X_OK};
      return std::nullopt;  // not there, or no folder
    }
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    if (S_ISLNK(info.st_mode)) {
      // The walk starts again from the root, since the folders leading to the target can be closed
      // as well.
      path = QFileInfo(path).symLinkTarget();
      continue;
    }
    // A folder must also be entered before anything in it can be used.
    const int wanted = need | (S_ISDIR(info.st_mode) ? X_OK : 0);
    // Only EACCES counts as closed; a missing file or a read-only file system fails with another
    // errno and is no matter of this user's rights.
    if (::access(QFile::encodeName(path).constData(), wanted) == 0 || errno != EACCES)
      return std::nullopt;
    return Closed{path, wanted};
  }
  return std::nullopt;
}

// An account without an entry is shown by its number. The name is copied at once, because
// getpwuid() reuses its storage.
QString userName(uid_t uid) {
  const passwd* entry = ::getpwuid(uid);
  return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(uid);
}

QString groupName(gid_t gid) {
  const group* entry = ::getgrgid(gid);
  return entry ? QString::fromLocal8Bit(entry->gr_name) : QString::number(gid);
}

// Asks about the groups this process runs with, which were set at login and do not follow later
// changes to the machine's list. The effective group is tested separately because getgroups() may
// leave it out.
bool inGroupNow(gid_t gid) {
  if (::getegid() == gid) return true;
  const int count = ::getgroups(0, nullptr);
  std::vector<gid_t> groups(size_t(std::max(count, 0)));
  if (count > 0 && ::getgroups(count, groups.data()) == count)
    return std::find(groups.begin(), groups.end(), gid) != groups.end();
  return false;
}

}  // namespace

// Reads the machine's user and group lists, not the rights of the running process, so a group
// joined a moment ago already counts here.
bool accountInGroup(uid_t uid, gid_t gid) {
  const passwd* entry = ::getpwuid(uid);
  if (!entry) return false;
  int count = 64;
  std::vector<gid_t> groups(static_cast<size_t>(count));
  // When 64 places are too few the call fails and leaves the number needed in count, which sizes
  // the second try.
  if (::getgrouplist(entry->pw_name, entry->pw_gid, groups.data(), &count) < 0) {
    groups.resize(size_t(count));
    if (::getgrouplist(entry->pw_name, entry->pw_gid, groups.data(), &count) < 0) return false;
  }
  // Cuts off the unused places: they hold 0, which would pass for membership of root's group.
  groups.resize(size_t(count));
  return std::find(groups.begin(), groups.end(), gid) != groups.end();
}

namespace {

// Whether this user's account is in the group, as the machine's list of groups has it now.
bool inGroupListed(gid_t gid) {
  return accountInGroup(::getuid(), gid);
}

}  // namespace

// No value means that no missing right was found on the way, not that opening will succeed: the
// file may be absent or fail for other reasons.
std::optional<EngineError> accessRefused(const QString& path, bool write) {
  const std::optional<Closed> closed = firstClosed(path, write ? R_OK | W_OK : R_OK);
  if (!closed) return std::nullopt;
  struct stat info {};
  if (::stat(QFile::encodeName(closed->path).constData(), &info) != 0) return std::nullopt;
  const QString shown = shownPath(QFileInfo(path).absoluteFilePath());
  // The group's three bits line up with R_OK (4), W_OK (2) and X_OK (1): mode 0640 gives 4, so the
  // group may read but not write.
  const int groupMay = int(info.st_mode >> 3) & 7;
  const QString group = groupName(info.st_gid);
  // Joining the group is advised only where it would help: the group has every right needed and
  // the user lacks it. The owner is left out, because the kernel judges an owner by the owner's
  // bits alone.
  if (info.st_uid != ::getuid() && (groupMay & closed->need) == closed->need &&
      !inGroupNow(info.st_gid)) {
    // Listed in the group but not running with it means that the login is older than the
    // membership.
    const QString advice =
        inGroupListed(info.st_gid)
            ? QCoreApplication::translate(
                  "Engine",
                  "This account has joined the group since it logged in: log out and "
                  "log in again, then try again.")
            : QCoreApplication::translate(
                  "Engine",
                  "Ask whoever looks after this machine to add you (sudo adduser %1 "
                  "%2), then log out and log in again.")
                  .arg(userName(::getuid()), group);
    return EngineError(
        err::NoAccess,
        QCoreApplication::translate("Engine",
                                    "%1 cannot be opened: you are not in the group %2 (or you "
                                    "joined it and have not logged in again since), and only "
                                    "its members may open it. %3")
            .arg(shown, group, advice));
  }
  const bool writing = closed->need & W_OK;
  QString doing = writing ? QCoreApplication::translate("Engine", "read and write the file")
                          : QCoreApplication::translate("Engine", "read the file");
  // What is closed can be a folder on the way and not the file asked for, so the wording follows
  // the kind of entry found.
  if (S_ISDIR(info.st_mode))
    doing = writing ? QCoreApplication::translate("Engine", "write in the folder")
                    : QCoreApplication::translate("Engine", "enter the folder");
  return EngineError(
      err::NoAccess,
      QCoreApplication::translate("Engine",
                                  "%1 cannot be opened: this user (%2) may not %3 %4, which "
                                  "belongs to %5 and the group %6. Run this as its owner or as "
                                  "root.")
          .arg(shown, userName(::getuid()), doing, shownPath(closed->path), userName(info.st_uid),
               group));
}

void throwIfOutOfReach(const QString& path, bool write) {
  if (std::optional<EngineError> refused = accessRefused(path, write)) throw *refused;
}

}  // namespace data
