#pragma once
// The figures of the entry screens and the reorder report: one sale SAVE and one bill line SAVE
// on every size of the sale table; on the largest shop, opening the sale screen (its group
// list), opening the reorder report (its group list of every item) and its "Show".

#include "bench/measure.h"
#include "bench/shopdata.h"

namespace bench {

void runSaveFigures(const ShopFolder& folder, int repetitions, bool judged, const Chosen& chosen,
                    Report& report);
void runEntryFigures(const ShopFolder& folder, int repetitions, const Chosen& chosen,
                     Report& report);

}  // namespace bench
