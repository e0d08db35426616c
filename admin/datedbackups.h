#pragma once
// Backups on a schedule: each run puts a copy of the database into one folder under a name that
// says when it was taken, and keeps only the newest few of them.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "data/upkeep/progress.h"

namespace admin {

using data::upkeep::Outcome;
using data::upkeep::Progress;

// database-YYYYMMDD-HHMMSSZ.mdb, the moment in UTC, so that the names sort as the moments do
// whatever the clocks of the shop do in between; a second backup in the same second gets -2,
// -3 and so on before the extension.
QString datedBackupName(const QDateTime& moment, int repeat = 1);

struct DatedBackupResult {
  Outcome outcome = Outcome::Done;
  QString made;                 // the new backup's path
  QStringList removed;          // the older backups removed to keep only the newest
  QStringList wouldNotRestore;  // as backupDatabase tells them
  QStringList harmless;
};

// Backs up the database of the program's folder (as backupDatabase does) into a new file of
// into named by the present moment; then, when keep is above 0, removes the oldest of the dated
// backups in into until keep of them are left. Only plain files with a dated backup's name are
// counted or removed; nothing is removed when the backup fails or is stopped, or would not
// restore (the older ones may). Throws
// data::EngineError, as backupDatabase does, and when a removal fails.
DatedBackupResult backupInto(const QString& folder, const QString& into, int keep,
                             const Progress& progress = {});

}  // namespace admin
