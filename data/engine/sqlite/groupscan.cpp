#include "data/engine/sqlite/groupscan.h"

namespace data::sqlite {

namespace {

QString textAt(const Statement& statement, int column) {
  const Value value = statement.value(column, ColumnType::Text);
  return value.isText() ? value.text() : QString();
}

// An index whose first column is the column, ordered by the collation, so that a seek to the next
// group follows it.
bool indexLeadsWith(sqlite3* db, const QString& path, const QString& table, const QString& column,
                    const QString& collation) {
  Statement indexes(db, QStringLiteral("select name from pragma_index_list(?)"), path);
  indexes.bind({table});
  Statement first(
      db, QStringLiteral("select name, coll from pragma_index_xinfo(?) where seqno = 0"), path);
  while (indexes.step()) {
    first.reset();
    first.bind({textAt(indexes, 0)});
    if (first.step() && textAt(first, 0).compare(column, Qt::CaseInsensitive) == 0 &&
        textAt(first, 1).compare(collation, Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

}  // namespace

std::optional<QString> groupSeekStatement(sqlite3* db, const QString& path, const QString& table,
                                          const QString& column, const QString& collation,
                                          const QString& key) {
  if (!indexLeadsWith(db, path, table, column, collation)) return std::nullopt;

  // Each group is found by one seek past the one before, and spelled as its row added first
  // (of the smallest key) spells it.
  const QString c = quotedName(column) + QStringLiteral(" collate ") + collation;
  const QString t = quotedName(table);
  return QStringLiteral(
             "with recursive seek(g) as (select min(%1) from %2 union all "
             "select (select min(%1) from %2 where %1 > seek.g) from seek where seek.g is not "
             "null) "
             "select null as %3 where exists (select 1 from %2 where %1 is null) "
             "union all select (select %3 from %2 where %4 = (select min(%4) from %2 where %1 = "
             "seek.g)) as %3 from seek where g is not null")
      .arg(c, t, quotedName(column), key);
}

}  // namespace data::sqlite
