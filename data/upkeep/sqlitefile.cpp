/*
 * Opens a SQLite file for upkeep work, runs statements on it, and covers what surrounds such work:
 * seeing whether another process holds locks on the file, keeping it for one connection, and
 * forcing files and folders to disk. The handle made by the constructor lives until close() or the
 * destructor, so run() and column() belong before close(). openByAnotherProgram() only looks at
 * locks, while holdAlone() takes one that lasts beyond its own transaction.
 */
#include "data/upkeep/sqlitefile.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "data/engine/sqlite/sqlite_util.h"
#include "data/error.h"
#include "data/folder.h"
#include "data/numbertext.h"

namespace data::upkeep {

namespace {

// what is the message saying so, in the tool's English, with %1 for the path.
void sync(const QString& path, int flags, const char* what) {
  const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
  const bool synced = fd >= 0 && ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  if (!synced)
    throw data::EngineError(
        data::err::Failed,
        QCoreApplication::translate("tarvello-admin", what).arg(shownPath(path)));
}

}  // namespace

SqliteFile::SqliteFile(const QString& path, Mode mode) : path_(path) {
  if (mode != Mode::Create)
    data::requirePlainFile(path, QCoreApplication::translate("tarvello-admin", "The file"),
                           QCoreApplication::translate("tarvello-admin", "it was not opened."));
  if (mode != Mode::Create && !QFileInfo(path).isFile()) {
    data::throwIfOutOfReach(path);
    throw data::EngineError(
        data::err::FileNotFound,
        QCoreApplication::translate("tarvello-admin", "The file %1 was not found.")
            .arg(shownPath(path)));
  }
  const auto opening = mode == Mode::ReadOnly    ? data::sqlite::OpenMode::ReadOnly
                       : mode == Mode::ReadWrite ? data::sqlite::OpenMode::ReadWrite
                                                 : data::sqlite::OpenMode::Create;
  db_ = data::sqlite::openFile(path, opening);
}

SqliteFile::~SqliteFile() {
  close();
}

void SqliteFile::run(const char* sql) {
  data::sqlite::run(db_, sql, path_);
}

QStringList SqliteFile::column(const QString& sql) {
  data::sqlite::Statement statement(db_, sql, path_);
  QStringList values;
  while (statement.step()) {
    // A value that is neither text nor number still adds an empty string, so the list keeps one
    // entry per row.
    const data::Value value = statement.value(0, data::ColumnType::Text);
    if (value.isText())
      values << value.text();
    else if (value.isNumber())
      values << QString::fromLatin1(data::numbertext::exact(value.number()));
    else
      values << QString();
  }
  return values;
}

void SqliteFile::close() {
  if (db_) sqlite3_close_v2(db_);
  // The destructor calls close() again after an explicit close; the null handle makes that second
  // call do nothing.
  db_ = nullptr;
}

bool openByAnotherProgram(const QString& path) {
  for (const QString& file : {path, path + QStringLiteral("-shm")}) {
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct flock lock {};
    // Asking about a write lock finds readers too, as it conflicts with shared locks. l_len stays
    // 0, which reaches from the start past any end of file.
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // F_GETLK takes no lock; it sets l_type to F_UNLCK when nothing conflicts. Locks of this same
    // process are not reported.
    const bool locked = ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    if (locked) return true;
  }
  return false;
}

void holdAlone(SqliteFile& file) {
  sqlite3_busy_timeout(file.get(), 1000);
  // The mode alone locks nothing: BEGIN EXCLUSIVE takes the lock, and in this mode COMMIT does not
  // give it up.
  file.run("PRAGMA locking_mode=EXCLUSIVE");
  file.run("BEGIN EXCLUSIVE");
  file.run("COMMIT");
}

void syncFile(const QString& path) {
  sync(path, O_RDONLY,
       QT_TRANSLATE_NOOP("tarvello-admin", "The file %1 could not be written to its disk."));
}

void syncFolder(const QString& folder) {
  // A new or renamed file's name is kept in its folder, so syncing the file alone may not preserve
  // it.
  sync(folder, O_RDONLY | O_DIRECTORY,
       QT_TRANSLATE_NOOP("tarvello-admin", "The folder %1 could not be written to its disk."));
}

}  // namespace data::upkeep
