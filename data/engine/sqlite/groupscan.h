#pragma once
// The groups of one indexed column (the item groups the pickers list) read by seeking from one
// group to the next in the column's index, instead of reading every row: the sale, purchase and
// bill screens list the groups of a hundred thousand items at each opening.

#include <QString>
#include <optional>

#include "data/engine/sqlite/sqlite_util.h"

namespace data::sqlite {

// A statement that gives the groups of the column told apart by the collation (each spelled as
// the row added first, of the smallest key, spells it), in its order, a group without a value
// first, by seeking through an index of the column in that collation; nullopt when no index
// serves. Errors name the database file at path.
std::optional<QString> groupSeekStatement(sqlite3* db, const QString& path, const QString& table,
                                          const QString& column, const QString& collation,
                                          const QString& key);

}  // namespace data::sqlite
