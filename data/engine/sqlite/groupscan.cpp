#include "data/engine/sqlite/groupscan.h"

namespace data::sqlite {

namespace {

QString textAt(const Statement& statement, int column) {
  const Value value = statement.value(column, ColumnType::Text);
  return value.isText() ? value.text() : QString();
}

// An index whose first column is the column, ordered by the column's own collation, so that a
// seek to the next group follows it.
bool indexLeadsWith(sqlite3* db, const QString& path, const QString& table, const QString& column) {
  const char* declaredType = nullptr;
  const char* collation = nullptr;
  if (sqlite3_table_column_metadata(db, "main", table.toUtf8().constData(),
                                    column.toUtf8().constData(), &declaredType, &collation, nullptr,
                                    nullptr, nullptr) != SQLITE_OK)
    return false;
  const QString columnCollation = QString::fromUtf8(collation ? collation : "BINARY");
  Statement indexes(db, QStringLiteral("select name from pragma_index_list(?)"), path);
  indexes.bind({table});
  Statement first(
      db, QStringLiteral("select name, coll from pragma_index_xinfo(?) where seqno = 0"), path);
  while (indexes.step()) {
    first.reset();
    first.bind({textAt(indexes, 0)});
    if (first.step() && textAt(first, 0).compare(column, Qt::CaseInsensitive) == 0 &&
        textAt(first, 1).compare(columnCollation, Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

}  // namespace

std::optional<QString> groupSeekStatement(sqlite3* db, const QString& path, const QString& table,
                                          const QString& column) {
  if (!indexLeadsWith(db, path, table, column)) return std::nullopt;

  // The groups come in the column's order, a group without a value first, as grouping gives
  // them; each is found by one seek past the one before.
  const QString c = quotedName(column);
  const QString t = quotedName(table);
  return QStringLiteral(
             "with recursive seek(g) as (select min(%1) from %2 union all "
             "select (select min(%1) from %2 where %1 > seek.g) from seek where seek.g is not "
             "null) "
             "select null as %1 where exists (select 1 from %2 where %1 is null) "
             "union all select g as %1 from seek where g is not null")
      .arg(c, t);
}

}  // namespace data::sqlite
