#pragma once
// How the set-up tool's long runs tell how far they are, and how they are stopped.

#include <QtGlobal>
#include <functional>

namespace data::upkeep {

// Told the work done so far of total (-1 when not known); returning false stops the work,
// which then leaves nothing half-done behind.
using Progress = std::function<bool(qint64 done, qint64 total)>;

enum class Outcome { Done, Cancelled };

}  // namespace data::upkeep
