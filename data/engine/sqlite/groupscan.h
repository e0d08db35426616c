#pragma once
// The groups of one indexed column (what "select groupname from itemmaster group by groupname"
// gives) read by seeking from one group to the next in the column's index, instead of reading
// every row: the sale, purchase and bill screens list the groups of a hundred thousand items at
// each opening.

#include <QString>
#include <optional>

#include "data/engine/sqlite/sqlite_util.h"

namespace data::sqlite {

// A statement that gives the groups of the column, in the order grouping by it gives them, by
// seeking through an index of the column; nullopt when no index of the column serves. Errors
// name the database file at path.
std::optional<QString> groupSeekStatement(sqlite3* db, const QString& path, const QString& table,
                                          const QString& column);

}  // namespace data::sqlite
