#pragma once
// The groups of one indexed column ("select groupname from itemmaster group by groupname") read
// by seeking from one group to the next in the column's index, instead of reading every row:
// the sale, purchase and bill screens list the groups of a hundred thousand items at each opening.

#include <sqlite3.h>

#include <QString>
#include <optional>

namespace data {

// A statement that gives the same rows as sql, in the same order, by seeking through an index
// of the column; nullopt when sql is not of that shape or no index of the column serves.
std::optional<QString> groupSeekStatement(sqlite3* db, const QString& sql);

}  // namespace data
