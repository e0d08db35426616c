#pragma once
// The program's start: from starting the process to the splash box painted, beside a bare Qt
// window started the same way; and the login, from the typed password to the main menu painted,
// beside the password check alone.

#include "bench/measure.h"
#include "bench/shopdata.h"

namespace bench {

// Run in a process of its own (tarvello-bench --startup-probe program|bare): starts as the
// program does, or shows a bare window, and prints when its first window was painted.
int runStartupProbe(const QString& kind);
inline constexpr char kStartupProbe[] = "--startup-probe";

void runStartFigures(const ShopFolder& emptyShop, int repetitions, Report& report);

}  // namespace bench
