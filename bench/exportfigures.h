#pragma once
// The sale table out to a spreadsheet: `tarvello-admin export sale` and the sale browser's grid
// "Export to CSV...", each against the sqlite3 shell writing the same table as CSV in the same
// run, and the memory each export holds while it writes.

#include "bench/measure.h"
#include "bench/shopdata.h"

namespace bench {

struct ExportRun {
  int repetitions = 3;
  bool judged = true;
  Chosen chosen;
};

void runExportFigures(const ShopFolder& folder, const ExportRun& run, Report& report);

}  // namespace bench
