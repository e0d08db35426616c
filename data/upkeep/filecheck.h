#pragma once
// The checks of a database file opened through SQLite, for the set-up tool's check, backup and
// restore.

#include <sqlite3.h>

#include <QString>
#include <QStringList>

namespace data::upkeep {

// What is wrong with the tables and columns: a missing table or column, a column that holds
// another kind of value (text, number, date) than the program expects, a table or column that is
// not the program's, an index the set-up tool does not make that keeps its values unique, and
// what data::unsafeSchema names. Empty when the file holds the program's schema and nothing else
// that matters. The one rule of check, backup and restore: what it names, none of them takes.
// What the program does not need but can keep (an index of someone else's, which only speeds up
// reading) goes into harmless, one sentence each.
QStringList schemaProblems(sqlite3* db, const QString& path, QStringList* harmless = nullptr);

// What SQLite's integrity_check (or the quicker quick_check) finds, at most the first 20
// findings. Empty when the file is sound. Errors that are not damage (a full disk, a file that
// cannot be read) throw data::EngineError.
enum class Thoroughness { Quick, Full };
QStringList integrityProblems(sqlite3* db, const QString& path, Thoroughness thoroughness);

// The serial numbers that more than one item holds (folded by the shop's rule, as the item
// browser finds them), each as "2 (3 items)", at most the first 20 and then how many more. The
// item browser changes and deletes such items together. Shops made before serial_no was unique
// may hold them; the program never gives one out twice.
QStringList duplicateSerials(sqlite3* db, const QString& path);

}  // namespace data::upkeep
