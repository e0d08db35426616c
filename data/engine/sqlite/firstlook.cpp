#include "data/engine/sqlite/firstlook.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <cstring>
#include <optional>

#include "data/engine/sqlite/sqlite_util.h"
#include "data/error.h"
#include "data/folder.h"
#include "data/schema.h"

namespace data {

namespace {

quint32 bigEndian(const unsigned char* bytes, int count) {
  quint32 value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | bytes[i];
  return value;
}

EngineError notADatabase(const QString& path) {
  return EngineError(
      err::NotADatabase,
      QCoreApplication::translate("Engine", "The file %1 is not a database this program can open.")
          .arg(shownPath(path)));
}

// Before SQLite opens the file: it must be there and be a file. Only its name is looked at.
void checkDatabaseFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) {
    throwIfOutOfReach(path);
    throw EngineError(err::FileNotFound,
                      QCoreApplication::translate("Engine", "The database file %1 was not found.")
                          .arg(shownPath(path)));
  }
  requirePlainFile(
      path, QCoreApplication::translate("Engine", "The database file"),
      QCoreApplication::translate("Engine",
                                  "nothing was read or changed. Move it out of the folder and put "
                                  "the shop's database there (tarvello-admin restore FILE)."));
  if (!info.isReadable()) {
    throwIfOutOfReach(path);
    throw EngineError(err::Failed,
                      QCoreApplication::translate("Engine", "The database file %1 cannot be read.")
                          .arg(shownPath(path)));
  }
}

// Looks at the file's header before any statement runs: SQLite would take an empty file for a
// new database and write to it. The header is read through SQLite's own handle of the file:
// closing a handle of our own would drop the locks that every connection of this program holds
// on the file, and another program ending its connection would then take itself for the last
// one and remove the journal that holds our saves.
void checkDatabaseHeader(sqlite3* db, const QString& path) {
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
      !file->pMethods)
    throw notADatabase(path);
  sqlite3_int64 size = 0;
  unsigned char bytes[100];
  if (file->pMethods->xFileSize(file, &size) != SQLITE_OK || size < qint64(sizeof bytes) ||
      file->pMethods->xRead(file, bytes, int(sizeof bytes), 0) != SQLITE_OK)
    throw notADatabase(path);
  static const char magic[] = "SQLite format 3";  // with its terminating zero: 16 bytes
  if (memcmp(bytes, magic, sizeof magic) != 0) throw notADatabase(path);

  qint64 pageSize = bigEndian(bytes + 16, 2);
  if (pageSize == 1) pageSize = 65536;
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) throw notADatabase(path);
  // A journal (the -wal file) that holds pages may still have to be folded back into the file: a
  // power cut during that work leaves the first page saying the file is longer than it is yet.
  // SQLite completes it from the journal; the file's size says nothing then.
  if (QFileInfo(path + QStringLiteral("-wal")).size() > 0) return;
  // A database file is whole pages; the page count in the header counts when the change counter
  // agrees with the number it was written for.
  if (size % pageSize != 0) throw notADatabase(path);
  const quint32 pageCount = bigEndian(bytes + 28, 4);
  if (pageCount != 0 && bigEndian(bytes + 24, 4) == bigEndian(bytes + 92, 4) &&
      size < qint64(pageCount) * pageSize)
    throw notADatabase(path);
}

// What a reading of the file shows of its schema: its schema version (SQLite raises it at every
// change of the schema, never lowers it) and the names of its tables.
struct SchemaSeen {
  qint64 version = 0;
  QStringList tables;

  // Whether a journal that shows this could be the journal of a file that shows alone: its
  // changes come after the file's, and it keeps at least one of the file's tables.
  bool follows(const SchemaSeen& alone) const {
    if (version < alone.version) return false;
    if (alone.tables.isEmpty()) return true;
    for (const QString& table : tables)
      if (alone.tables.contains(table, Qt::CaseInsensitive)) return true;
    return false;
  }
};

SchemaSeen schemaSeen(sqlite3* db, const QString& path) {
  SchemaSeen seen;
  sqlite::Statement version(db, QStringLiteral("PRAGMA schema_version"), path);
  if (version.step()) seen.version = qint64(version.value(0, ColumnType::Number).number());
  sqlite::Statement rows(
      db, QStringLiteral("select name from sqlite_master where type = 'table' order by name"),
      path);
  while (rows.step()) seen.tables << rows.value(0, ColumnType::Text).text();
  return seen;
}

// The file alone, read without its journal and without locks: nothing is made beside it.
sqlite3* openFileAlone(const QString& path) {
  QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
  url.setQuery(QStringLiteral("immutable=1"));
  return sqlite::openFile(path, sqlite::OpenMode::ReadOnly, 0, url.toString(QUrl::FullyEncoded));
}

// The schema of the file alone, its journal left out, or nothing when the file cannot be read
// so (a file whose last pages are still in its journal).
std::optional<SchemaSeen> schemaWithoutJournal(const QString& path) {
  sqlite3* db = nullptr;
  try {
    db = openFileAlone(path);
    const SchemaSeen rows = schemaSeen(db, path);
    sqlite3_close_v2(db);
    return rows;
  } catch (const EngineError&) {
    sqlite3_close_v2(db);
    return std::nullopt;
  }
}

EngineError strayJournal(const QString& path, const QString& what) {
  return EngineError(err::StrayJournal,
                     QCoreApplication::translate(
                         "Engine",
                         "The journal %1-wal beside the database %1 does not belong to it: %2. "
                         "Nothing was changed. Move %1-wal out of the folder (keep it) and start "
                         "again; if the database then lacks recent work, restore a backup.")
                         .arg(shownPath(path), what));
}

bool isProgramTable(const QString& name) {
  return findTable(name.toUtf8().constData()) != nullptr;
}

}  // namespace

QStringList unsafeSchema(sqlite3* db, const QString& path) {
  QStringList found;
  sqlite::Statement objects(
      db,
      QStringLiteral(
          "select type, name, tbl_name, ifnull(sql, '') from sqlite_master where "
          "type in ('trigger', 'view') or (type = 'table' and sql like 'create virtual%')"),
      path);
  while (objects.step()) {
    const QString type = objects.value(0, ColumnType::Text).text();
    const QString name = objects.value(1, ColumnType::Text).text();
    const QString table = objects.value(2, ColumnType::Text).text();
    if (type == QLatin1String("trigger"))
      found << QCoreApplication::translate(
                   "Engine", "a trigger %1 on the table %2, which runs statements of its own")
                   .arg(name, table);
    else if (type == QLatin1String("view"))
      found << QCoreApplication::translate("Engine", "a view %1").arg(name);
    else
      found << QCoreApplication::translate("Engine",
                                           "a virtual table %1, which runs code of its own")
                   .arg(name);
  }
  sqlite::Statement tables(
      db,
      QStringLiteral("select name, wr from pragma_table_list where schema = 'main' and "
                     "type = 'table'"),
      path);
  while (tables.step()) {
    const QString table = tables.value(0, ColumnType::Text).text();
    if (!isProgramTable(table)) continue;
    if (tables.value(1, ColumnType::Number).number() != 0)
      found << QCoreApplication::translate(
                   "Engine", "a table %1 made WITHOUT ROWID, whose rows have no row key")
                   .arg(table);
    sqlite::Statement columns(db, QStringLiteral("select name, hidden from pragma_table_xinfo(?)"),
                              path);
    columns.bind({table});
    while (columns.step()) {
      const QString column = columns.value(0, ColumnType::Text).text();
      const double hidden = columns.value(1, ColumnType::Number).number();
      for (const char* key : {"rowid", "oid", "_rowid_"})
        if (column.compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
          found << QCoreApplication::translate("Engine", "a column %1.%2, which hides the row key")
                       .arg(table, column);
      if (hidden == 2 || hidden == 3)
        found << QCoreApplication::translate("Engine",
                                             "a generated column %1.%2, which no save can write")
                     .arg(table, column);
    }
  }
  return found;
}

sqlite3* openReadOnly(const QString& path) {
  return sqlite::openFile(path, sqlite::OpenMode::ReadOnly, 0);
}

// Removes the shared-memory file a read-only look made beside a file it then refused, unless a
// connection took it up meanwhile: each holds a lock on it while it is open.
void removeShmMadeByTheLook(const QString& path) {
  const QByteArray name = QFile::encodeName(path + QStringLiteral("-shm"));
  const int fd = ::open(name.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  if (::fcntl(fd, F_SETLK, &whole) == 0) ::unlink(name.constData());
  ::close(fd);
}

void firstLook(const QString& path) {
  checkDatabaseFile(path);
  // Without a journal beside it, SQLite would make one (and its shared-memory file) even for a
  // read-only connection; the file alone is all there is to see then.
  const bool journal = QFileInfo(path + QStringLiteral("-wal")).size() > 0;
  const QFileInfo shm(path + QStringLiteral("-shm"));
  const bool shmThere = shm.exists() || shm.isSymLink();
  sqlite3* db =
      QFileInfo::exists(path + QStringLiteral("-wal")) ? openReadOnly(path) : openFileAlone(path);
  try {
    sqlite3_busy_timeout(db, 5000);
    checkDatabaseHeader(db, path);
    SchemaSeen withJournal;
    try {
      // The first read: a damaged file fails here, before anything can write to it.
      withJournal = schemaSeen(db, path);
    } catch (const EngineError& error) {
      if (!journal || error.number() != err::NotADatabase || !schemaWithoutJournal(path)) throw;
      throw strayJournal(path,
                         QCoreApplication::translate("Engine", "with it the file cannot be read"));
    }
    if (journal) {
      // Read twice: the file alone is read without locks, and the program may be folding its
      // own journal into it at this moment.
      const auto alone = schemaWithoutJournal(path);
      const auto again = alone && !withJournal.follows(*alone) ? schemaWithoutJournal(path) : alone;
      if (alone && again && !withJournal.follows(*alone) && !withJournal.follows(*again))
        throw strayJournal(
            path, QCoreApplication::translate("Engine", "it holds the tables of another database"));
    }
  } catch (...) {
    sqlite3_close_v2(db);
    if (!shmThere) removeShmMadeByTheLook(path);
    throw;
  }
  sqlite3_close_v2(db);
}

}  // namespace data
