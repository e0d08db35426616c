#pragma once
// Tills that sell at once on a shop on a server: N programs (processes of their own, each with
// the sale screen open) saving sales together, beside one program alone, each on an item of its
// own or all on the same item; on the one item the stock and the rows are counted afterwards.

#include <QString>

#include "bench/measure.h"
#include "bench/shopdata.h"

namespace bench {

void runTillsFigures(const ShopFolder& folder, const QString& uri, int repetitions, Report& report);

// A till of the tills figures, run as a process of its own (--till-probe FOLDER SAVES GROUP NAME
// SIZE): opens the sale screen on the folder, says "ready", waits for a line on standard input,
// then saves that many sales of the item.
inline constexpr char kTillProbe[] = "--till-probe";
int runTillProbe(const QStringList& arguments);

}  // namespace bench
