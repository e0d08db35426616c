#pragma once
// The figures of the entry screens and the reorder report: one sale SAVE and one bill line SAVE
// on every size of the sale table, each beside the same save by hand on the C API and beside the
// disk's own floor; on the largest shop, opening the sale screen (its group list), opening the
// reorder report (its group list of every item) and its "Show".

#include "bench/measure.h"
#include "bench/shopdata.h"

namespace bench {

struct SaveRun {
  int pairs = 21;
  bool judged = true;
  Chosen chosen;
  // The smallest sale table, where the growth of a save is measured in the same turns; nullptr
  // where it is not.
  const ShopFolder* smallest = nullptr;
};

void runSaveFigures(const ShopFolder& folder, const SaveRun& run, Report& report);
void runEntryFigures(const ShopFolder& folder, int pairs, const Chosen& chosen, Report& report);

}  // namespace bench
