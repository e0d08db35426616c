#pragma once
// A database file opened straight through SQLite, for the set-up tool's copies and checks, which
// must read a file without changing it or write a file that is not the shop's yet.

#include <sqlite3.h>

#include <QString>
#include <QStringList>

namespace data::upkeep {

class SqliteFile {
 public:
  enum class Mode {
    ReadOnly,   // never writes the file
    ReadWrite,  // the file must exist
    Create,     // an empty or missing file becomes a new database
  };
  // Throws data::EngineError: FileNotFound for a missing file (ReadOnly, ReadWrite), or the
  // engine's error when it cannot be opened. Nothing is read yet: a file that is no database
  // fails at the first statement.
  SqliteFile(const QString& path, Mode mode);
  ~SqliteFile();
  SqliteFile(const SqliteFile&) = delete;
  SqliteFile& operator=(const SqliteFile&) = delete;

  sqlite3* get() const { return db_; }
  const QString& path() const { return path_; }

  void run(const char* sql);  // throws on failure
  // The first column of every row as text (a number in C form, null as empty text).
  QStringList column(const QString& sql);
  void close();

 private:
  sqlite3* db_ = nullptr;
  QString path_;
};

// True when another program holds a lock on the database file at path or on its shared-memory
// file: the shop's program holds them while it has the database open. In WAL mode every
// connection holds a shared lock on the database file; but a process loses its locks on a file
// whenever it closes any handle on it, so its lock on the shared-memory file is looked at too.
// Call it before this process opens the file: the handles opened here would drop its own locks.
bool openByAnotherProgram(const QString& path);
// Takes the database open on file for this connection alone until it is closed: no other
// program can open it meanwhile. Throws Busy (after about a second) while another has it open.
// Writes nothing.
void holdAlone(SqliteFile& file);

// Writes what the file at path holds to its disk (fsync); throws on failure.
void syncFile(const QString& path);
// The same for a folder's entries: a file renamed into it stays renamed after a power cut.
void syncFolder(const QString& folder);

}  // namespace data::upkeep
