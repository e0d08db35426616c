#include "data/engine/sqlite/groupscan.h"

namespace data::sqlite {

namespace {

QString textAt(const Statement& statement, int column) {
  const Value value = statement.value(column, ColumnType::Text);
  return value.isText() ? value.text() : QString();
}

// An index whose first key column is the column in the collation, so that a seek to the next
// group follows it; best one of that column alone, whose first entry of a group is the row added
// first (the entries of equal values are in the order of their keys).
struct GroupIndex {
  QString name;
  bool alone = false;
};

std::optional<GroupIndex> groupIndex(sqlite3* db, const QString& path, const QString& table,
                                     const QString& column, const QString& collation) {
  Statement indexes(db, QStringLiteral("select name from pragma_index_list(?)"), path);
  indexes.bind({table});
  Statement keys(db,
                 QStringLiteral("select name, coll from pragma_index_xinfo(?) where key = 1 "
                                "order by seqno"),
                 path);
  std::optional<GroupIndex> found;
  while (indexes.step()) {
    const QString index = textAt(indexes, 0);
    keys.reset();
    keys.bind({index});
    if (!keys.step() || textAt(keys, 0).compare(column, Qt::CaseInsensitive) != 0 ||
        textAt(keys, 1).compare(collation, Qt::CaseInsensitive) != 0)
      continue;
    const bool alone = !keys.step();
    if (alone) return GroupIndex{index, true};
    if (!found) found = GroupIndex{index, false};
  }
  return found;
}

}  // namespace

std::optional<QString> groupSeekStatement(sqlite3* db, const QString& path, const QString& table,
                                          const QString& column, const QString& collation,
                                          const QString& key) {
  const std::optional<GroupIndex> index = groupIndex(db, path, table, column, collation);
  if (!index) return std::nullopt;

  // Each group is found by one seek past the one before, and spelled as its row added first
  // (of the smallest key) spells it: the first entry of the group in an index of the column
  // alone, or else the row of the smallest key among the group's entries.
  const QString c = quotedName(column) + QStringLiteral(" collate ") + collation;
  const QString t = quotedName(table);
  const QString through =
      index->alone ? t + QStringLiteral(" indexed by ") + quotedName(index->name) : t;
  const QString spelled =
      index->alone ? QStringLiteral("g")
                   : QStringLiteral(
                         "(select %1 from %2 where %3 = (select min(%3) from %2 where %4 = "
                         "seek.g))")
                         .arg(quotedName(column), t, key, c);
  return QStringLiteral(
             "with recursive seek(g) as (select min(%1) from %2 union all "
             "select (select min(%1) from %2 where %1 > seek.g) from seek where seek.g is not "
             "null) "
             "select null as %3 where exists (select 1 from %4 where %1 is null) "
             "union all select %5 as %3 from seek where g is not null")
      .arg(c, through, quotedName(column), t, spelled);
}

}  // namespace data::sqlite
