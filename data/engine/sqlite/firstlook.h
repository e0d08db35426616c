#pragma once
// The first look at a database file before anything may write to it: through a connection that
// cannot write, so that a file refused here is left exactly as it was, its journal with it.

#include <sqlite3.h>

#include <QString>
#include <QStringList>

namespace data {

// What in the file runs code or changes which rows a statement touches: triggers, views,
// virtual tables, and in the program's six tables a WITHOUT ROWID table, a column that hides
// the row key (rowid, oid, _rowid_) or a generated column. One phrase each, naming what it
// found ("a trigger wipe on the table sale, ..."); empty when none.
QStringList unsafeSchema(sqlite3* db, const QString& path);

// Looks at the file at path without writing to it or making any file beside it: it must be
// there, be an SQLite file and be readable with its journal, and its journal (path-wal) must be
// its own (a journal whose schema is older than the file's, or that keeps none of the file's
// tables, came from another database). Throws EngineError (FileNotFound, NotADatabase,
// StrayJournal, ...) with what the user can do; the file and its journal are left as they were.
void firstLook(const QString& path);

// Opens path read-only with the safe settings (sqlite::harden); the caller closes it. Throws
// EngineError when it cannot.
sqlite3* openReadOnly(const QString& path);

}  // namespace data
