#pragma once
// Copies of the shop's database: a backup taken while the program may be working on it, and a
// restore that puts a backup back in the program's folder.

#include <QString>
#include <QStringList>

#include "data/upkeep/progress.h"

namespace data::upkeep {

// Copies the database of the program's folder into the file dest through SQLite's online backup:
// a consistent copy of one moment, taken without stopping the program, which may go on reading
// and saving meanwhile. The copy is written under a temporary name beside dest, checked
// (quick_check), and only then named dest: a failed or cancelled backup leaves nothing under
// that name. An existing dest is refused unless replace is true; the database itself is always
// refused. The copy is then looked at as restore looks at a backup (schemaProblems): what restore
// would refuse is in wouldNotRestore, the copy being made all the same (it is the shop's data as
// it is), and what it takes but is not the program's is in harmless. The progress counts pages
// copied. Failures throw data::EngineError.
struct BackupResult {
  Outcome outcome = Outcome::Done;
  QStringList wouldNotRestore;
  QStringList harmless;
};
BackupResult backupDatabase(const QString& folder, const QString& dest, bool replace,
                            const Progress& progress = {}, int pagesPerStep = 256);

struct RestoreResult {
  Outcome outcome = Outcome::Done;
  QString keptFile;      // where the replaced database now lies; empty when there was none
  QStringList harmless;  // what the backup holds that is not the program's but was taken
};

// Puts the database file source in place of the database of the program's folder. source must
// be a database of this program (every table and column it needs) and pass integrity_check; it
// is only read. The restore is refused while another program (the shop's program) has the
// database open. The replaced file is kept beside it as database.mdb.YYYYMMDD-HHMMSS.bak, and
// the copy of source takes the database's name in one step (a rename), so the folder holds at
// every moment either the old database or the new one. The progress counts pages copied.
// Failures throw data::EngineError, with the folder as it was. Meant for a process of its own
// (the tool): looking at the locks of the database drops those this process holds on it.
RestoreResult restoreDatabase(const QString& folder, const QString& source,
                              const Progress& progress = {}, int pagesPerStep = 256);

// Removes from the folder of the program's folder's database what a backup or restore that was
// stopped before it could (killed, or a power cut) left there: its unfinished copy and the
// copy's journals. A copy that a running backup or restore holds is kept, and so is every other
// file, also one of a like name that is no copy of the tool's.
void removeLeftOverCopies(const QString& folder);

}  // namespace data::upkeep
