#pragma once
// Whether a shop's database file is a sound database of this program: SQLite's own check of the
// file, and every table and column the program needs, of the kind it needs. The report is the
// same for a shop on a server, whose check (of its tables through the server's engine) is
// checkServerShop in data/upkeep/serverbackup.h.

#include <QString>
#include <QStringList>

namespace data::upkeep {

struct CheckReport {
  QString path;
  QStringList integrity;  // integrityProblems, full
  QStringList schema;     // schemaProblems
  QStringList serials;    // duplicateSerials: reported, not a reason to refuse the file
  QStringList harmless;   // what schemaProblems tells as harmless: reported, and taken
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

}  // namespace data::upkeep
