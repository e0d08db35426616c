#pragma once
// A table of the shop's database as a CSV file for a spreadsheet.

#include <QString>

#include "data/csv.h"
#include "data/upkeep/progress.h"

namespace admin {

using data::upkeep::Outcome;
using data::upkeep::Progress;

// Writes every row of the table (its name matched to the program's tables without regard to
// case) with every column the program keeps in it, in the table's order, as a CSV file
// (data/csv.h), plain or, for a spreadsheet, in the regional form writing gives. An existing file
// is refused unless replace is true; a cancelled or failed export leaves no file under that name.
// The progress counts rows. Failures, an unknown table included, throw data::EngineError.
Outcome exportTable(const QString& folder, const QString& table, const QString& csvFile,
                    bool replace, const Progress& progress = {},
                    const data::csv::Writing& writing = {});

}  // namespace admin
