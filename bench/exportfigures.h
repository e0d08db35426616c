#pragma once
// The sale table out to a spreadsheet: `tarvello-admin export sale` and the sale browser's grid
// "Export to CSV...", each against a reference in C stepping through the same rows and writing
// the same file, and the memory each export holds while it writes; the sqlite3 shell's CSV output
// of the table is shown beside them.

#include "bench/measure.h"
#include "bench/shopdata.h"

namespace bench {

struct ExportRun {
  int pairs = 5;
  bool judged = true;
  Chosen chosen;
};

void runExportFigures(const ShopFolder& folder, const ExportRun& run, Report& report);

}  // namespace bench
