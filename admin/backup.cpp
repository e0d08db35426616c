#include "admin/backup.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <memory>

#include "admin/check.h"
#include "admin/sqlitefile.h"
#include "data/database.h"
#include "data/error.h"
#include "data/sqlite_util.h"

namespace admin {

namespace {

using data::EngineError;

QString shown(const QString& path) {
  return QDir::toNativeSeparators(path);
}

bool sameFile(const QString& a, const QString& b) {
  const QString canonicalA = QFileInfo(a).canonicalFilePath();
  return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

// The database file or one of the journal files SQLite keeps beside it, or a file the program
// could take for one of them (it matches the name without regard to case).
bool isPartOf(const QString& path, const QString& database) {
  const QFileInfo file(path);
  const QFileInfo base(database);
  if (QFileInfo(file.absolutePath()).canonicalFilePath() !=
      QFileInfo(base.absolutePath()).canonicalFilePath())
    return sameFile(path, database);
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    const QString part = QLatin1String(data::kDatabaseFileName) + QLatin1String(suffix);
    if (file.fileName().compare(part, Qt::CaseInsensitive) == 0 ||
        sameFile(path, database + QLatin1String(suffix)))
      return true;
  }
  return false;
}

// A new empty file beside target, hidden (the program's clean-up of temporary files passes over
// hidden files), that is removed with its journals unless kept.
class TemporaryCopy {
 public:
  explicit TemporaryCopy(const QString& target) {
    const QFileInfo info(target);
    QTemporaryFile file(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                        QStringLiteral(".copy-XXXXXX"));
    file.setAutoRemove(false);
    if (!file.open())
      throw EngineError(data::err::Failed,
                        QStringLiteral("No file can be made in the folder %1 (%2).")
                            .arg(shown(info.absolutePath()), file.errorString()));
    path_ = file.fileName();
  }
  ~TemporaryCopy() {
    if (keep_) return;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
      QFile::remove(path_ + QLatin1String(suffix));
  }
  const QString& path() const { return path_; }
  void keep() { keep_ = true; }

 private:
  QString path_;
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
      throw EngineError(data::err::Failed, QStringLiteral("The copy of %1 into %2 failed (%3).")
                                               .arg(shown(from.path()), shown(to.path()),
                                                    QString::fromUtf8(sqlite3_errstr(rc))));
    }
  }
  data::sqlite::check(to.get(), sqlite3_backup_finish(backup), to.path());
  return Outcome::Done;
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
  const QStringList problems = integrityProblems(to.get(), to.path(), Thoroughness::Quick);
  if (!problems.isEmpty())
    throw EngineError(data::err::Failed, QStringLiteral("The copy %1 failed its check (%2).")
                                             .arg(shown(copy), problems.join(QLatin1String("; "))));
  to.close();
  syncFile(copy);
  return Outcome::Done;
}

void renameOver(const QString& from, const QString& to) {
  if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
    throw EngineError(data::err::Failed,
                      QStringLiteral("The file %1 could not be named %2 (%3).")
                          .arg(shown(from), shown(to), QString::fromLocal8Bit(strerror(errno))));
}

// True when another program holds a lock on the file or on its shared-memory file: the shop's
// program holds them while it has the database open.
bool lockedByAnotherProgram(const QString& path) {
  for (const QString& file : {path, path + QStringLiteral("-shm")}) {
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    const bool locked = ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    if (locked) return true;
  }
  return false;
}

EngineError inUse(const QString& path) {
  return EngineError(data::err::Busy,
                     QStringLiteral("The database %1 is in use by the program; close the program "
                                    "and try again. Nothing was restored.")
                         .arg(shown(path)));
}

// Takes the database of the folder for the tool alone, or refuses when the program holds it.
// Everything its journal holds is written into the file and the journal ended, so the restored
// file can never meet a journal of the old one. Null when the old file is no readable
// database (it is then only kept and replaced).
std::unique_ptr<SqliteFile> takeOldDatabase(const QString& path) {
  // In WAL mode every connection of the program holds a shared lock on the database file, so
  // the exclusive lock below fails while any is open. But a process loses its locks on a file
  // whenever it closes any handle on it, so the program's lock on its shared-memory file is
  // looked at too. This comes first: the handles opened for it would drop the tool's own locks.
  if (lockedByAnotherProgram(path)) throw inUse(path);
  auto old = std::make_unique<SqliteFile>(path, SqliteFile::Mode::ReadWrite);
  sqlite3_busy_timeout(old->get(), 1000);
  try {
    old->run("PRAGMA locking_mode=EXCLUSIVE");
    old->run("BEGIN EXCLUSIVE");
    old->run("COMMIT");
  } catch (const EngineError& error) {
    if (error.number() == data::err::Busy) throw inUse(path);
    if (error.number() != data::err::NotADatabase) throw;
    old.reset();
    if (QFileInfo(path + QStringLiteral("-wal")).size() > 0)
      throw EngineError(data::err::Failed,
                        QStringLiteral("The database %1 cannot be read, and its journal %1-wal "
                                       "holds changes. Move both away and try again. Nothing "
                                       "was restored.")
                            .arg(shown(path)));
    return nullptr;
  }
  old->run("PRAGMA wal_checkpoint(TRUNCATE)");
  if (old->column(QStringLiteral("PRAGMA journal_mode=DELETE")) != QStringList{"delete"})
    throw EngineError(data::err::Failed,
                      QStringLiteral("The journal of the database %1 could not be ended. Nothing "
                                     "was restored.")
                          .arg(shown(path)));
  return old;
}

QString keptName(const QString& path) {
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString name = QStringLiteral("%1.%2.bak").arg(path, stamp);
  for (int n = 2; QFileInfo::exists(name); ++n)
    name = QStringLiteral("%1.%2-%3.bak").arg(path, stamp).arg(n);
  return name;
}

// Keeps the old database under its dated name: a copy through SQLite while the tool holds it,
// else the bytes as they are.
void keepOldDatabase(SqliteFile* old, const QString& path, const QString& kept) {
  if (old) {
    SqliteFile to(kept, SqliteFile::Mode::Create);
    try {
      copyPages(*old, to, {}, -1);
    } catch (...) {
      to.close();
      QFile::remove(kept);
      throw;
    }
  } else if (!QFile::copy(path, kept)) {
    QFile::remove(kept);
    throw EngineError(data::err::Failed,
                      QStringLiteral("The old database %1 could not be kept as %2. Nothing was "
                                     "restored.")
                          .arg(shown(path), shown(kept)));
  }
  syncFile(kept);
}

}  // namespace

Outcome backupDatabase(const QString& folder, const QString& dest, bool replace,
                       const Progress& progress, int pagesPerStep) {
  const QString database = databaseFileOf(folder);
  // The program's own opening: a missing or foreign file is refused as the program refuses it.
  data::Connection check;
  check.open(QStringLiteral("data source=") + database);
  check.close();

  const QFileInfo target(dest);
  if (target.isDir())
    throw EngineError(
        data::err::Failed,
        QStringLiteral("%1 is a folder; name the backup file, such as %2.")
            .arg(shown(dest), shown(QDir(dest).filePath(QStringLiteral("database-backup.mdb")))));
  if (!QFileInfo(target.absolutePath()).isDir())
    throw EngineError(
        data::err::FileNotFound,
        QStringLiteral("The folder %1 does not exist.").arg(shown(target.absolutePath())));
  if (isPartOf(dest, database))
    throw EngineError(
        data::err::Failed,
        QStringLiteral("%1 is the database itself; name another file.").arg(shown(dest)));
  if (target.exists() && !replace)
    throw EngineError(data::err::Failed,
                      QStringLiteral("The file %1 already exists and was left as it is; give "
                                     "--force to replace it.")
                          .arg(shown(dest)));

  SqliteFile from(database, SqliteFile::Mode::ReadWrite);
  TemporaryCopy copy(dest);
  // A backup is one file by itself, which can be read without leaving journal files beside it.
  if (copyDatabase(from, copy.path(), "PRAGMA journal_mode=DELETE", progress, pagesPerStep) ==
      Outcome::Cancelled)
    return Outcome::Cancelled;
  from.close();
  if (replace) {
    renameOver(copy.path(), dest);
  } else if (!QFile::rename(copy.path(), dest)) {
    throw EngineError(data::err::Failed,
                      QStringLiteral("The backup could not be named %1.").arg(shown(dest)));
  }
  copy.keep();
  syncFolder(target.absolutePath());
  return Outcome::Done;
}

RestoreResult restoreDatabase(const QString& folder, const QString& source,
                              const Progress& progress, int pagesPerStep) {
  const QString database = databaseFileOf(folder);
  if (!QFileInfo(source).isFile())
    throw EngineError(data::err::FileNotFound,
                      QStringLiteral("The backup %1 was not found.").arg(shown(source)));
  if (isPartOf(source, database))
    throw EngineError(data::err::Failed,
                      QStringLiteral("%1 is the database itself.").arg(shown(source)));

  // The backup must be whole and a database of this program; it is only read.
  SqliteFile from(source, SqliteFile::Mode::ReadOnly);
  const QStringList damage = integrityProblems(from.get(), source, Thoroughness::Full);
  if (!damage.isEmpty())
    throw EngineError(data::err::NotADatabase,
                      QStringLiteral("The file %1 is damaged or is no database (%2). Nothing was "
                                     "restored.")
                          .arg(shown(source), damage.join(QLatin1String("; "))));
  const QStringList foreign = schemaProblems(from.get(), source);
  if (!foreign.isEmpty())
    throw EngineError(data::err::NotADatabase,
                      QStringLiteral("The file %1 is not a database of this program: %2 Nothing "
                                     "was restored.")
                          .arg(shown(source), foreign.join(QLatin1Char(' '))));

  TemporaryCopy copy(database);
  // The restored database keeps the journal the program uses, as the set-up tool made it.
  if (copyDatabase(from, copy.path(), "PRAGMA journal_mode=WAL", progress, pagesPerStep) ==
      Outcome::Cancelled)
    return {Outcome::Cancelled, {}};
  from.close();

  RestoreResult result;
  std::unique_ptr<SqliteFile> old;
  // The restored file may be read and written by whoever could the old one.
  QFile::setPermissions(copy.path(), QFileInfo::exists(database)
                                         ? QFileInfo(database).permissions()
                                         : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                               QFile::ReadOther);
  if (QFileInfo::exists(database)) {
    old = takeOldDatabase(database);
    result.keptFile = keptName(database);
    keepOldDatabase(old.get(), database, result.keptFile);
    renameOver(copy.path(), database);
  } else {
    if (QFileInfo::exists(database + QStringLiteral("-wal")))
      throw EngineError(data::err::Failed,
                        QStringLiteral("The journal %1-wal lies in the folder without its "
                                       "database; move it away and try again. Nothing was "
                                       "restored.")
                            .arg(shown(database)));
    if (!QFile::rename(copy.path(), database))
      throw EngineError(data::err::Failed,
                        QStringLiteral("The backup could not be named %1.").arg(shown(database)));
  }
  copy.keep();
  syncFolder(QFileInfo(database).absolutePath());
  // The old file, gone from the folder, is let go only now: until its name was taken by the
  // restored file, the program could not open it.
  old.reset();
  return result;
}

}  // namespace admin
