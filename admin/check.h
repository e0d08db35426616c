#pragma once
// Whether a file is a sound database of this program: SQLite's own check of the file, and every
// table and column the program needs, of the kind it needs.

#include <sqlite3.h>

#include <QString>
#include <QStringList>

namespace admin {

// What is wrong with the tables and columns: a missing table or column, a column that holds
// another kind of value (text, number, date) than the program expects, a table, column or index
// that is not the program's or the set-up tool's, and what data::unsafeSchema names. Empty when
// the file holds the program's schema and nothing else.
QStringList schemaProblems(sqlite3* db, const QString& path);

// What SQLite's integrity_check (or the quicker quick_check) finds, at most the first 20
// findings. Empty when the file is sound. Errors that are not damage (a full disk, a file that
// cannot be read) throw data::EngineError.
enum class Thoroughness { Quick, Full };
QStringList integrityProblems(sqlite3* db, const QString& path, Thoroughness thoroughness);

// The serial numbers that more than one item holds, each as "2 (3 items)", at most the first 20
// and then how many more. The item browser changes and deletes such items together. Shops made
// before serial_no was unique may hold them; the program never gives one out twice.
QStringList duplicateSerials(sqlite3* db, const QString& path);

struct CheckReport {
  QString path;
  QStringList integrity;  // integrityProblems, full
  QStringList schema;     // schemaProblems
  QStringList serials;    // duplicateSerials: reported, not a reason to refuse the file
  // Why the file could not be checked when that is not the file's fault (a full disk, a folder
  // or file this user may not write or read, a journal beside it that is not its own), with
  // what to do; integrity and schema are then empty.
  QString notChecked;
  bool sound() const { return notChecked.isEmpty() && integrity.isEmpty() && schema.isEmpty(); }
};

// Checks the database of the program's folder without writing to it. A missing file throws
// data::EngineError; a file that is no database at all is reported as such.
CheckReport checkDatabase(const QString& folder);

// The database file of a folder as the program finds it (its name matched without regard to
// case), or folder/database.mdb when there is none. Throws when the folder is missing.
QString databaseFileOf(const QString& folder);

}  // namespace admin
