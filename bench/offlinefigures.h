#pragma once
// The figures of a till that sells while its server is away (tarvello-bench --server URI): a sale
// kept on the till's own file beside the same sale saved on a shop's file, and the sending of
// 10,000 kept sales when the server is back beside the same sales saved on the server one by one.

#include <QString>

#include "bench/measure.h"
#include "bench/shopdata.h"

namespace bench {

// server: the shop of folder, on the server at uri (its folder names the server).
void runOfflineFigures(const ShopFolder& server, const QString& uri, int repetitions,
                       Report& report);

}  // namespace bench
