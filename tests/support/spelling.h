#pragma once
// The statements a test writes to fill a shop and to read back what a screen stored are written
// once, as on the shop's file: "?" marks each value, rowid is the key of a table's rows. spelled()
// gives such a text in the spelling of the engine a connection is open on, asking its dialect
// (data::engine::Dialect) for each mark and the key. The program's own statements are built in
// the engine's spelling where they are made (data/store/); this is for tests' fixtures only.

#include <QString>

#include "data/database.h"

namespace testsupport {

QString spelled(const data::Connection& connection, const QString& sql);

}  // namespace testsupport
