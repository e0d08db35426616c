#pragma once
// The sale browser's figures on one size of the sale table: opening it, "Show All" and the jump to
// the last row, stepping back through a thousand rows, and its memory with the grid shown.

#include "bench/measure.h"
#include "bench/shopdata.h"

namespace bench {

struct BrowseRun {
  int pairs = 7;
  bool judged = true;  // the targets hold at this size
  Chosen chosen;
  // The smallest sale table, where the growth of the figures that must not grow is measured in
  // the same turns; nullptr where it is not.
  const ShopFolder* smallest = nullptr;
  QString prefix;  // before every figure's name: "server: " for a shop on a server
};

void runBrowseFigures(const ShopFolder& folder, const BrowseRun& run, Report& report);

// Peak megabytes of an open sale browser with the grid shown, first page and last painted.
double browserWithGridMb(const ShopFolder& folder);
// The same of a bare QTableView of as many rows, in a window of the screen's size: Qt's own floor
// (its row header holds a few bytes for every row).
double bareTableMb(const ShopFolder& folder);

}  // namespace bench
