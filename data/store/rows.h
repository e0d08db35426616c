#pragma once
// How the store's operations add a row: through a result set on the table, each column set in
// the order given, so the engine converts each value as its column stores it.

#include <QString>
#include <utility>
#include <vector>

#include "data/database.h"

namespace data {

using ColumnValues = std::vector<std::pair<QString, Value>>;

// Adds one row, inside the caller's Transaction. A value its column cannot hold is TypeMismatch,
// with nothing stored. On a till's connection the till hears of it first, and may keep it instead
// (data/till/side.h).
void addRow(Connection& connection, const QString& table, const ColumnValues& columns);
// The same, the till not told: for a caller that told it already.
void writeRow(Connection& connection, const QString& table, const ColumnValues& columns);

}  // namespace data
