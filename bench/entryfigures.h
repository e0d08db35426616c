#pragma once
// The figures of the entry screens and the reorder report, on the largest shop: one sale SAVE,
// one bill line SAVE, opening the sale screen (its group list) and the reorder report's "Show".

#include "bench/measure.h"
#include "bench/shopdata.h"

namespace bench {

void runEntryFigures(const ShopFolder& folder, int repetitions, const Chosen& chosen,
                     Report& report);

}  // namespace bench
