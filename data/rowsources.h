#pragma once
// The row sources a result set hands to a grid.

#include <QStringList>
#include <memory>
#include <vector>

#include "data/connection_impl.h"
#include "data/keyset.h"

namespace data {

using KeyList = KeySet;
using RowList = std::vector<std::vector<Value>>;

// Rows fetched by their keys when asked for, through fetchSql ("select ... where rowid = ?").
std::shared_ptr<RowSource> keysetRowSource(Connection::Impl* connection, const QString& fetchSql,
                                           const QStringList& names,
                                           const std::vector<ColumnType>& types,
                                           std::shared_ptr<const KeyList> keys);
// Rows read whole at the result set's opening.
std::shared_ptr<RowSource> wholeRowSource(Connection::Impl* connection, const QStringList& names,
                                          std::shared_ptr<const RowList> rows);

}  // namespace data
