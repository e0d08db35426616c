#pragma once
// The figures on a shop that lives on a PostgreSQL server (tarvello-bench --server URI): the
// sale browser's opening, its navigation, a sale save and the sale screen's group list, each
// beside raw libpq doing the same statements on the same server in the same run; and four tills
// saving sales at once against one till alone.

#include <QString>

#include "bench/measure.h"
#include "bench/shopdata.h"

namespace bench {

// Moves the shop of folder onto the server the URI names (an empty database) as
// 'tarvello-admin migrate --to-server' does; the folder then names the server.
void moveShopToServer(const ShopFolder& folder, const QString& uri, Report& report);

void runServerFigures(const ShopFolder& folder, const QString& uri, int repetitions,
                      Report& report);

// A till of the tills figure, run as a process of its own (--till-probe FOLDER SAVES ITEMS
// GROUPS): opens the sale screen on the folder, says "ready", waits for a line on standard
// input, then saves the sales of the shop's sold item.
inline constexpr char kTillProbe[] = "--till-probe";
int runTillProbe(const QString& folder, int saves, const ShopSize& size);

}  // namespace bench
