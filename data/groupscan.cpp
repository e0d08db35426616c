#include "data/groupscan.h"

#include "data/sqlite_util.h"

namespace data {

namespace {

QString textAt(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? QString::fromUtf8(text) : QString();
}

// An index whose first column is the column, ordered by the column's own collation, so that a
// seek to the next group follows it.
bool indexLeadsWith(sqlite3* db, const QString& table, const QString& column) {
  const char* declaredType = nullptr;
  const char* collation = nullptr;
  if (sqlite3_table_column_metadata(db, "main", table.toUtf8().constData(),
                                    column.toUtf8().constData(), &declaredType, &collation, nullptr,
                                    nullptr, nullptr) != SQLITE_OK)
    return false;
  const QString columnCollation = QString::fromUtf8(collation ? collation : "BINARY");
  sqlite3_stmt* indexes = nullptr;
  const QByteArray list = QStringLiteral("select name from pragma_index_list(?)").toUtf8();
  if (sqlite3_prepare_v2(db, list.constData(), -1, &indexes, nullptr) != SQLITE_OK) return false;
  const QByteArray tableName = table.toUtf8();
  sqlite3_bind_text(indexes, 1, tableName.constData(), -1, SQLITE_TRANSIENT);
  bool found = false;
  while (!found && sqlite3_step(indexes) == SQLITE_ROW) {
    const QByteArray index = textAt(indexes, 0).toUtf8();
    sqlite3_stmt* first = nullptr;
    if (sqlite3_prepare_v2(db, "select name, coll from pragma_index_xinfo(?) where seqno = 0", -1,
                           &first, nullptr) != SQLITE_OK)
      break;
    sqlite3_bind_text(first, 1, index.constData(), -1, SQLITE_TRANSIENT);
    found = sqlite3_step(first) == SQLITE_ROW &&
            textAt(first, 0).compare(column, Qt::CaseInsensitive) == 0 &&
            textAt(first, 1).compare(columnCollation, Qt::CaseInsensitive) == 0;
    sqlite3_finalize(first);
  }
  sqlite3_finalize(indexes);
  return found;
}

}  // namespace

std::optional<QString> groupSeekStatement(sqlite3* db, const QString& table,
                                          const QString& column) {
  if (!indexLeadsWith(db, table, column)) return std::nullopt;

  // The groups come in the column's order, a group without a value first, as grouping gives
  // them; each is found by one seek past the one before.
  const QString c = sqlite::quotedName(column);
  const QString t = sqlite::quotedName(table);
  return QStringLiteral(
             "with recursive seek(g) as (select min(%1) from %2 union all "
             "select (select min(%1) from %2 where %1 > seek.g) from seek where seek.g is not "
             "null) "
             "select null as %1 where exists (select 1 from %2 where %1 is null) "
             "union all select g as %1 from seek where g is not null")
      .arg(c, t);
}

}  // namespace data
