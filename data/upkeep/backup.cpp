#include "data/upkeep/backup.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cstdio>
#include <cstring>
#include <memory>

#include "data/database.h"
#include "data/engine/sqlite/firstlook.h"
#include "data/engine/sqlite/sqlite_util.h"
#include "data/error.h"
#include "data/folder.h"
#include "data/shopsettings.h"
#include "data/upkeep/check.h"
#include "data/upkeep/filecheck.h"
#include "data/upkeep/serverbackup.h"
#include "data/upkeep/sqlitefile.h"

namespace data::upkeep {

namespace {

using data::EngineError;

// The database file or one of the journal files SQLite keeps beside it, or a link to one.
bool isPartOf(const QString& path, const QString& database) {
  try {
    data::refuseDatabaseTarget(path, database);
    return false;
  } catch (const EngineError&) {
    return true;
  }
}

const QRegularExpression& workFileName() {
  static const QRegularExpression name(
      QStringLiteral(R"(^\..+\.copy-[A-Za-z0-9]{6}(-journal|-wal|-shm)?$)"));
  return name;
}

// Whether the file at path begins with these bytes.
bool beginsWith(int fd, const char* bytes, size_t count) {
  char start[16] = {};
  return count <= sizeof start && ::pread(fd, start, count, 0) == ssize_t(count) &&
         std::memcmp(start, bytes, count) == 0;
}

// What the tool's work files hold: nothing yet, or a database on its way. Before the copy's first
// step is complete its first page may still be empty, with SQLite's journal of the step beside it.
bool isWorkCopy(int fd, const QString& path) {
  static const char header[] = "SQLite format 3";  // with its terminating zero: 16 bytes
  static const char journal[] = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
  struct stat info {};
  if (::fstat(fd, &info) == 0 && info.st_size == 0) return true;
  if (beginsWith(fd, header, sizeof header)) return true;
  const int journalFd = ::open(QFile::encodeName(path + QStringLiteral("-journal")).constData(),
                               O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (journalFd < 0) return false;
  struct stat journalInfo {};
  const bool stepUnderWay = ::fstat(journalFd, &journalInfo) == 0 && S_ISREG(journalInfo.st_mode) &&
                            beginsWith(journalFd, journal, sizeof journal - 1);
  ::close(journalFd);
  return stepUnderWay;
}

// A note the tool leaves in the database's folder while it makes a copy in another folder: a
// link to the copy, so that the next command on the shop, which looks into that folder, finds
// and removes a copy a killed run left wherever it lies.
const QRegularExpression& noteName() {
  static const QRegularExpression name(QStringLiteral(R"(^\..+\.copy-away-[A-Za-z0-9]{6}$)"));
  return name;
}

// A new empty file beside target, hidden (the program's clean-up of temporary files passes over
// hidden files), that is removed with its journals unless kept. It is locked (flock) while this
// run works on it: a run that was killed leaves an unlocked one, which the next run removes.
// Made in another folder than notes (the database's), it is noted there while it is made.
class TemporaryCopy {
 public:
  explicit TemporaryCopy(const QString& target, const QString& notes = {}) {
    const QFileInfo info(target);
    removeLeftOver(info.absolutePath());
    QTemporaryFile file(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                        QStringLiteral(".copy-XXXXXX"));
    file.setAutoRemove(false);
    if (!file.open())
      throw EngineError(data::err::Failed,
                        QCoreApplication::translate("tarvello-admin",
                                                    "No file can be made in the folder %1 (%2).")
                            .arg(shownPath(info.absolutePath()), file.errorString()));
    path_ = file.fileName();
    lock_ = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_CLOEXEC);
    try {
      if (lock_ < 0 || ::flock(lock_, LOCK_EX | LOCK_NB) != 0)
        throw EngineError(
            data::err::Failed,
            QCoreApplication::translate("tarvello-admin", "The work file %1 could not be locked.")
                .arg(shownPath(path_)));
      data::giveToFolder(int(file.handle()), info.absolutePath());
    } catch (...) {
      removeFiles();
      throw;
    }
    if (!notes.isEmpty() &&
        QFileInfo(notes).canonicalFilePath() != QFileInfo(info.absolutePath()).canonicalFilePath())
      note(notes);
  }
  ~TemporaryCopy() {
    if (!keep_) removeFiles();
    if (!note_.isEmpty()) QFile::remove(note_);
    if (lock_ >= 0) ::close(lock_);
  }
  TemporaryCopy(const TemporaryCopy&) = delete;
  TemporaryCopy& operator=(const TemporaryCopy&) = delete;
  const QString& path() const { return path_; }
  void keep() { keep_ = true; }

  // Removes the work files of runs that were stopped before they could (killed, or a power cut)
  // from folder: those that no run holds locked, with their journals.
  static void removeLeftOver(const QString& folder) {
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
      const QRegularExpressionMatch match = workFileName().match(entry);
      if (!match.hasMatch()) continue;
      removeIfLeftOver(dir.filePath(entry), match);
    }
    // Copies made elsewhere, noted here.
    for (const QString& entry :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
      const QString path = dir.filePath(entry);
      if (!noteName().match(entry).hasMatch() || !QFileInfo(path).isSymLink()) continue;
      const QString copy = QFileInfo(path).symLinkTarget();
      const QRegularExpressionMatch match = workFileName().match(QFileInfo(copy).fileName());
      const bool made = match.hasMatch() && match.captured(1).isEmpty();
      if (made && removeIfLeftOver(copy, match)) continue;  // a run is making it
      QFile::remove(path);
    }
  }

 private:
  // Removes the work file at path (its name matched as match), with its journals, unless a run
  // holds it (then true) or it is no copy of the tool's; a journal goes when its copy has gone.
  static bool removeIfLeftOver(const QString& path, const QRegularExpressionMatch& match) {
    if (!match.captured(1).isEmpty()) {
      if (!QFileInfo::exists(path.chopped(match.captured(1).size()))) QFile::remove(path);
      return false;
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    const bool file = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const bool held = file && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (file && !held && isWorkCopy(fd, path))
      for (const char* suffix : {"-journal", "-wal", "-shm", ""})
        QFile::remove(path + QLatin1String(suffix));
    ::close(fd);
    return held;
  }

  // A link in notes to the copy, under a name of its own; none where notes cannot be written.
  void note(const QString& notes) {
    static const QLatin1String letters(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    for (int attempt = 0; attempt < 10; ++attempt) {
      QString name = QStringLiteral("/.%1.copy-away-").arg(QFileInfo(path_).fileName().mid(1));
      for (int i = 0; i < 6; ++i) name += letters[QRandomGenerator::system()->bounded(62)];
      const QString path = notes + name;
      if (::symlink(QFile::encodeName(path_).constData(), QFile::encodeName(path).constData()) ==
          0) {
        note_ = path;
        return;
      }
      if (errno != EEXIST) return;
    }
  }

  void removeFiles() {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
      QFile::remove(path_ + QLatin1String(suffix));
  }

  QString path_;
  QString note_;
  int lock_ = -1;
  bool keep_ = false;
};

// Copies every page of the database open on from into to, in steps of pagesPerStep pages.
Outcome copyPages(SqliteFile& from, SqliteFile& to, const Progress& progress, int pagesPerStep) {
  sqlite3_backup* backup = sqlite3_backup_init(to.get(), "main", from.get(), "main");
  if (!backup) throw data::sqlite::errorFor(to.get(), sqlite3_errcode(to.get()), to.path());
  int waits = 0;
  for (;;) {
    const int rc = sqlite3_backup_step(backup, pagesPerStep);
    if (rc == SQLITE_OK || rc == SQLITE_DONE) {
      const int total = sqlite3_backup_pagecount(backup);
      if (progress && !progress(total - sqlite3_backup_remaining(backup), total)) {
        sqlite3_backup_finish(backup);
        return Outcome::Cancelled;
      }
      if (rc == SQLITE_DONE) break;
    } else if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) {
      if (++waits > 100) {
        sqlite3_backup_finish(backup);
        throw data::sqlite::errorFor(to.get(), SQLITE_BUSY, from.path());
      }
      sqlite3_sleep(50);
    } else {
      sqlite3_backup_finish(backup);
      if ((rc & 0xff) == SQLITE_FULL || (rc & 0xff) == SQLITE_IOERR)
        throw data::sqlite::errorFor(to.get(), rc, to.path());
      throw EngineError(
          data::err::Failed,
          QCoreApplication::translate("tarvello-admin", "The copy of %1 into %2 failed (%3).")
              .arg(shownPath(from.path()), shownPath(to.path()),
                   QString::fromUtf8(sqlite3_errstr(rc))));
    }
  }
  data::sqlite::check(to.get(), sqlite3_backup_finish(backup), to.path());
  return Outcome::Done;
}

// The new copy passes SQLite's quick check; then it is closed and on its disk.
void checkCopy(SqliteFile& copy) {
  const QStringList problems = integrityProblems(copy.get(), copy.path(), Thoroughness::Quick);
  if (!problems.isEmpty())
    throw EngineError(
        data::err::Failed,
        QCoreApplication::translate("tarvello-admin", "The copy %1 failed its check (%2).")
            .arg(shownPath(copy.path()), problems.join(QLatin1String("; "))));
  copy.close();
  syncFile(copy.path());
}

// Copies the database open on from into the new file of copy as it stands at one moment: the
// read transaction held over all the steps keeps the program's later saves out of the copy,
// without holding them up.
Outcome copyDatabase(SqliteFile& from, const QString& copy, const char* journalMode,
                     const Progress& progress, int pagesPerStep) {
  SqliteFile to(copy, SqliteFile::Mode::Create);
  from.run("BEGIN");
  Outcome outcome;
  try {
    from.run("select count(*) from sqlite_master");
    outcome = copyPages(from, to, progress, pagesPerStep);
  } catch (...) {
    sqlite3_exec(from.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  sqlite3_exec(from.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  if (outcome == Outcome::Cancelled) return outcome;
  to.run(journalMode);
  checkCopy(to);
  return Outcome::Done;
}

void renameOver(const QString& from, const QString& to) {
  if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
    throw EngineError(
        data::err::Failed,
        QCoreApplication::translate("tarvello-admin", "The file %1 could not be named %2 (%3).")
            .arg(shownPath(from), shownPath(to), QString::fromLocal8Bit(strerror(errno))));
}

EngineError inUse(const QString& path) {
  return EngineError(
      data::err::Busy,
      QCoreApplication::translate("tarvello-admin",
                                  "The database %1 is in use by the program; close the program "
                                  "and try again. Nothing was restored.")
          .arg(shownPath(path)));
}

// Takes the database of the folder for the tool alone, or refuses when the program holds it.
// Everything its journal holds is written into the file and the journal ended, so the restored
// file can never meet a journal of the old one. Null when the old file is no readable
// database (it is then only kept and replaced).
std::unique_ptr<SqliteFile> takeOldDatabase(const QString& path) {
  // This comes first: the handles it opens would drop the tool's own locks on the file.
  if (openByAnotherProgram(path)) throw inUse(path);
  // A journal that is not the old file's own would be folded into it below.
  try {
    data::firstLook(path);
  } catch (const EngineError& error) {
    if (error.number() == data::err::StrayJournal)
      throw EngineError(
          error.number(),
          error.text() + QCoreApplication::translate("tarvello-admin", " Nothing was restored."));
  }
  auto old = std::make_unique<SqliteFile>(path, SqliteFile::Mode::ReadWrite);
  try {
    holdAlone(*old);
  } catch (const EngineError& error) {
    if (error.number() == data::err::Busy) throw inUse(path);
    if (error.number() != data::err::NotADatabase) throw;
    old.reset();
    if (QFileInfo(path + QStringLiteral("-wal")).size() > 0)
      throw EngineError(
          data::err::Failed,
          QCoreApplication::translate("tarvello-admin",
                                      "The database %1 cannot be read, and its journal %1-wal "
                                      "holds changes. Move both away and try again. Nothing "
                                      "was restored.")
              .arg(shownPath(path)));
    return nullptr;
  }
  old->run("PRAGMA wal_checkpoint(TRUNCATE)");
  if (old->column(QStringLiteral("PRAGMA journal_mode=DELETE")) !=
      QStringList{QStringLiteral("delete")})
    throw EngineError(
        data::err::Failed,
        QCoreApplication::translate("tarvello-admin",
                                    "The journal of the database %1 could not be ended. Nothing "
                                    "was restored.")
            .arg(shownPath(path)));
  return old;
}

QString keptName(const QString& path) {
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString name = QStringLiteral("%1.%2.bak").arg(path, stamp);
  for (int n = 2; QFileInfo::exists(name); ++n)
    name = QStringLiteral("%1.%2-%3.bak").arg(path, stamp).arg(n);
  return name;
}

// The bytes of the file from, as they are, into the file to.
void copyBytes(const QString& from, const QString& to) {
  QFile source(from), target(to);
  if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw EngineError(data::err::Failed,
                      QCoreApplication::translate("tarvello-admin", "%1 could not be copied.")
                          .arg(shownPath(from)));
  while (!source.atEnd()) {
    const QByteArray block = source.read(1 << 20);
    if (block.isEmpty() || target.write(block) != block.size())
      throw EngineError(data::err::Failed, QCoreApplication::translate(
                                               "tarvello-admin", "%1 could not be copied (%2).")
                                               .arg(shownPath(from), target.errorString()));
  }
  if (!target.flush())
    throw EngineError(data::err::Failed,
                      QCoreApplication::translate("tarvello-admin", "%1 could not be copied.")
                          .arg(shownPath(from)));
}

// Keeps the old database under its dated name: a copy through SQLite while the tool holds it,
// else the bytes as they are. The copy is made whole under a work name and only then takes the
// dated name, so a kept file is never empty or cut short.
void keepOldDatabase(SqliteFile* old, const QString& path, const QString& kept) {
  TemporaryCopy copy(path);
  try {
    if (old) {
      SqliteFile to(copy.path(), SqliteFile::Mode::Create);
      copyPages(*old, to, {}, -1);
    } else {
      copyBytes(path, copy.path());
    }
    syncFile(copy.path());
    // A second name for the whole copy, never over another file; the work name then goes.
    if (::link(QFile::encodeName(copy.path()).constData(), QFile::encodeName(kept).constData()) !=
        0) {
      if (errno == EEXIST || QFileInfo::exists(kept))
        throw EngineError(data::err::Failed, QString());
      renameOver(copy.path(), kept);
      copy.keep();
    }
  } catch (const EngineError& error) {
    throw EngineError(
        data::err::Failed,
        QCoreApplication::translate("tarvello-admin",
                                    "The old database %1 could not be kept as %2%3. Nothing was "
                                    "restored.")
            .arg(shownPath(path), shownPath(kept),
                 error.text().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(error.text())));
  }
}

}  // namespace

BackupResult backupDatabase(const QString& folder, const QString& dest, bool replace,
                            const Progress& progress, int pagesPerStep) {
  const QString database = databaseFileOf(folder);
  // The program's own opening: a missing or foreign file, or a server that cannot be reached, is
  // refused as the program refuses it. Opened through the program's folder, whose settings say
  // which engine holds the shop (the database may be a link into a folder of its own).
  data::Connection check;
  check.open(data::connectionTextOf(folder));
  const bool onServer = check.engineKind() == data::EngineKind::Server;
  check.close();

  const QFileInfo target(dest);
  if (target.isDir())
    throw EngineError(
        data::err::Failed,
        QCoreApplication::translate("tarvello-admin",
                                    "%1 is a folder; name the backup file, such as %2.")
            .arg(shownPath(dest),
                 shownPath(QDir(dest).filePath(QStringLiteral("database-backup.mdb")))));
  data::throwIfOutOfReach(target.absolutePath(), true);
  if (!QFileInfo(target.absolutePath()).isDir())
    throw EngineError(data::err::FileNotFound,
                      QCoreApplication::translate("tarvello-admin", "The folder %1 does not exist.")
                          .arg(shownPath(target.absolutePath())));
  data::refuseDatabaseTarget(dest, database);
  if (target.exists() && !replace)
    throw EngineError(
        data::err::Failed,
        QCoreApplication::translate("tarvello-admin",
                                    "The file %1 already exists and was left as it is; give "
                                    "--force to replace it.")
            .arg(shownPath(dest)));

  std::unique_ptr<SqliteFile> from;
  if (!onServer) {
    from = std::make_unique<SqliteFile>(database, SqliteFile::Mode::ReadWrite);
    TemporaryCopy::removeLeftOver(QFileInfo(database).absolutePath());  // of a killed restore
  }
  TemporaryCopy copy(dest, QFileInfo(database).absolutePath());
  BackupResult result;
  if (onServer) {
    if (copyServerShopInto(folder, copy.path(), progress) == Outcome::Cancelled)
      return {Outcome::Cancelled, {}, {}};
    SqliteFile made(copy.path(), SqliteFile::Mode::ReadWrite);
    checkCopy(made);
  } else {
    // A backup is one file by itself, which can be read without leaving journal files beside it.
    if (copyDatabase(*from, copy.path(), "PRAGMA journal_mode=DELETE", progress, pagesPerStep) ==
        Outcome::Cancelled)
      return {Outcome::Cancelled, {}, {}};
    from->close();
    // Looked at as restore will look at it.
    SqliteFile made(copy.path(), SqliteFile::Mode::ReadOnly);
    result.wouldNotRestore = schemaProblems(made.get(), copy.path(), &result.harmless);
  }
  if (replace) {
    renameOver(copy.path(), dest);
  } else if (!QFile::rename(copy.path(), dest)) {
    throw EngineError(data::err::Failed, QCoreApplication::translate(
                                             "tarvello-admin", "The backup could not be named %1.")
                                             .arg(shownPath(dest)));
  }
  copy.keep();
  syncFolder(target.absolutePath());
  return result;
}

void removeLeftOverCopies(const QString& folder) {
  try {
    const QString database = data::databaseFileIn(folder);
    TemporaryCopy::removeLeftOver(QFileInfo(database).absolutePath());
  } catch (const EngineError&) {
    // A folder that cannot be looked at is the command's own to report.
  }
}

RestoreResult restoreDatabase(const QString& folder, const QString& source,
                              const Progress& progress, int pagesPerStep) {
  const QString database = databaseFileOf(folder);
  data::requirePlainFile(source, QCoreApplication::translate("tarvello-admin", "The backup"),
                         QCoreApplication::translate("tarvello-admin", "nothing was restored."));
  data::requirePlainFile(
      database, QCoreApplication::translate("tarvello-admin", "The database file"),
      QCoreApplication::translate("tarvello-admin",
                                  "nothing was restored. Move it out of the folder and "
                                  "restore again."));
  if (!QFileInfo(source).isFile()) {
    data::throwIfOutOfReach(source);
    throw EngineError(data::err::FileNotFound,
                      QCoreApplication::translate("tarvello-admin", "The backup %1 was not found.")
                          .arg(shownPath(source)));
  }
  if (isPartOf(source, database))
    throw EngineError(data::err::Failed,
                      QCoreApplication::translate("tarvello-admin", "%1 is the database itself.")
                          .arg(shownPath(source)));

  // The backup must be whole and a database of this program; it is only read.
  SqliteFile from(source, SqliteFile::Mode::ReadOnly);
  const QStringList damage = integrityProblems(from.get(), source, Thoroughness::Full);
  if (!damage.isEmpty())
    throw EngineError(
        data::err::NotADatabase,
        QCoreApplication::translate("tarvello-admin",
                                    "The file %1 is damaged or is no database (%2). Nothing was "
                                    "restored.")
            .arg(shownPath(source), damage.join(QLatin1String("; "))));
  RestoreResult result;
  const QStringList foreign = schemaProblems(from.get(), source, &result.harmless);
  if (!foreign.isEmpty())
    throw EngineError(
        data::err::NotADatabase,
        QCoreApplication::translate("tarvello-admin",
                                    "The file %1 is not a database of this program: %2 Nothing "
                                    "was restored.")
            .arg(shownPath(source), foreign.join(QLatin1Char(' '))));

  if (data::ShopSettings::of(folder).onServer()) {
    // The shop as it stands is kept as a backup file beside the program, as a file shop's is.
    result.keptFile = keptName(database);
    if (backupDatabase(folder, result.keptFile, false).outcome == Outcome::Cancelled)
      return {Outcome::Cancelled, {}, {}};
    result.outcome = restoreServerShop(folder, from, progress);
    return result;
  }
  TemporaryCopy copy(database);
  // The restored database keeps the journal the program uses, as the set-up tool made it.
  if (copyDatabase(from, copy.path(), "PRAGMA journal_mode=WAL", progress, pagesPerStep) ==
      Outcome::Cancelled)
    return {Outcome::Cancelled, {}, {}};
  from.close();

  std::unique_ptr<SqliteFile> old;
  if (QFileInfo::exists(database)) {
    old = takeOldDatabase(database);
    result.keptFile = keptName(database);
    keepOldDatabase(old.get(), database, result.keptFile);
    renameOver(copy.path(), database);
  } else {
    if (QFileInfo::exists(database + QStringLiteral("-wal")))
      throw EngineError(data::err::Failed, QCoreApplication::translate(
                                               "tarvello-admin",
                                               "The journal %1-wal lies in the folder without its "
                                               "database; move it away and try again. Nothing was "
                                               "restored.")
                                               .arg(shownPath(database)));
    if (!QFile::rename(copy.path(), database))
      throw EngineError(
          data::err::Failed,
          QCoreApplication::translate("tarvello-admin", "The backup could not be named %1.")
              .arg(shownPath(database)));
  }
  copy.keep();
  syncFolder(QFileInfo(database).absolutePath());
  // The old file, gone from the folder, is let go only now: until its name was taken by the
  // restored file, the program could not open it.
  old.reset();
  return result;
}

}  // namespace data::upkeep
