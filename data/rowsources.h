#pragma once
// The row sources a result set hands to a grid.

#include <QStringList>
#include <memory>
#include <vector>

#include "data/connection_impl.h"
#include "data/keyset.h"

namespace data {

using KeyList = KeySet;

// How a keyed result set reads its rows: one by its key ("select ... where rowid = ?"), and the
// rows of a range of keys with their keys first ("select rowid, ... where rowid between ? and ?
// order by rowid").
struct KeyedStatements {
  QString fetch;
  QString range;
};

// Rows fetched by their keys when asked for.
std::shared_ptr<RowSource> keysetRowSource(Connection::Impl* connection,
                                           const KeyedStatements& statements,
                                           const QStringList& names,
                                           const std::vector<ColumnType>& types,
                                           std::shared_ptr<const KeyList> keys);
// Rows read whole at the result set's opening.
std::shared_ptr<RowSource> wholeRowSource(Connection::Impl* connection, const QStringList& names,
                                          std::shared_ptr<const RowList> rows);

}  // namespace data
