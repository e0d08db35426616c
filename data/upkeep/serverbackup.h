#pragma once
// Backups of a shop that lives on a server: a file in the form of a file shop's backup, so that
// every backup restores to either kind of shop; a restore that puts a backup's rows on the
// server; and the check of the server's tables.

#include <QString>

#include "data/upkeep/check.h"
#include "data/upkeep/progress.h"

namespace data::upkeep {

class SqliteFile;

// Writes every row of the server shop of the program's folder into the new database file path
// (made here, with the tables of a file shop), as the rows stood at one moment while the tills
// go on saving. The bill is that of the folder's till. The progress counts rows.
Outcome copyServerShopInto(const QString& folder, const QString& path, const Progress& progress);

// Puts the rows of the backup source (a sound database of this program) in place of every row of
// the server shop, in one save: all or nothing. The bill lines replaced are the folder's till's.
// Refused while another till works on the shop. The progress counts rows.
Outcome restoreServerShop(const QString& folder, SqliteFile& source, const Progress& progress);

// The server shop's tables and columns as the program needs them; the server keeps its own files
// sound, so integrity lists only tables it cannot read.
CheckReport checkServerShop(const QString& folder);

}  // namespace data::upkeep
