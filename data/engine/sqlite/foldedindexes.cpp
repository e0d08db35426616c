/*
 * Reads from SQLite's own catalogue which collation each index of the item master names, and
 * rebuilds those indexes with the collation of a given rule. foldingOf() only reports;
 * foldIndexes() drops and creates, and turns to repeatedSerials() when a unique index cannot be
 * built. Both walk the index list of the program's table definition, so an index the file has
 * beyond that list is neither reported nor touched.
 */
#include "data/engine/sqlite/foldedindexes.h"

#include <QCoreApplication>

#include "data/convert.h"
#include "data/engine/errors.h"
#include "data/engine/sqlite/sqlite_util.h"
#include "data/schema.h"

namespace data::sqlite {

namespace {

const TableDef& itemMaster() {
  return *findTable(table::itemmaster);
}

// The collations of an index's text columns; empty when the file has no such index.
QStringList collationsOf(sqlite3* db, const QString& path, const IndexDef& index) {
  Statement columns(db,
                    QStringLiteral("select coll, name from pragma_index_xinfo(?) where key = 1 "
                                   "order by seqno"),
                    path);
  columns.bind({QString::fromLatin1(index.name)});
  QStringList collations;
  while (columns.step()) {
    // The name is null where an index is on an expression, so such a column adds no collation.
    const Value name = columns.value(1, ColumnType::Text);
    for (const ColumnDef& def : itemMaster().columns)
      if (def.type == ColumnType::Text && name.isText() &&
          name.text().compare(QLatin1String(def.name), Qt::CaseInsensitive) == 0)
        collations << columns.value(0, ColumnType::Text).text();
  }
  return collations;
}

bool present(sqlite3* db, const QString& path, const IndexDef& index) {
  Statement found(
      db, QStringLiteral("select 1 from sqlite_master where type = 'index' and name = ?"), path);
  found.bind({QString::fromLatin1(index.name)});
  return found.step();
}

}  // namespace

QStringList repeatedSerials(sqlite3* db, const QString& path, CaseRule rule) {
  constexpr int kShown = 20;
  // Nulls are left out because GROUP BY would count all items without a serial as one repeated
  // value.
  Statement statement(db,
                      QStringLiteral("select serial_no, count(*) from itemmaster where serial_no "
                                     "is not null group by serial_no collate %1 having count(*) > "
                                     "1 order by min(rowid)")
                          .arg(foldCollation(rule)),
                      path);
  QStringList found;
  int more = 0;
  while (statement.step()) {
    // With 23 repeated serials, 20 are spelled out and the last line says "and 3 more."
    if (found.size() == kShown) {
      ++more;
      continue;
    }
    const auto serial = textForm(statement.value(0, ColumnType::Text));
    found << QCoreApplication::translate("Engine", "%1 (%2 items)")
                 .arg(serial.value_or(QString()))
                 .arg(qint64(statement.value(1, ColumnType::Number).number()));
  }
  if (more > 0) found << QCoreApplication::translate("Engine", "and %1 more.").arg(more);
  return found;
}

FileFolding foldingOf(sqlite3* db, const QString& path) {
  FileFolding folding;
  bool turkish = false;
  for (const IndexDef& index : itemMaster().indexes) {
    const QStringList collations = collationsOf(db, path, index);
    // One text column with a foreign collation is enough to make the whole index unfolded.
    bool folded = !collations.isEmpty();
    for (const QString& collation : collations) {
      if (collation.compare(foldCollation(CaseRule::Turkic), Qt::CaseInsensitive) == 0)
        turkish = true;
      else if (collation.compare(foldCollation(CaseRule::General), Qt::CaseInsensitive) != 0)
        folded = false;
    }
    if (!collations.isEmpty() && !folded) folding.unfolded << QString::fromLatin1(index.name);
    // An empty list also comes from an index without text columns, so present() decides whether it
    // is really missing.
    if (collations.isEmpty() && !index.unique && !present(db, path, index))
      folding.missing << QString::fromLatin1(index.name);
  }
  folding.rule = turkish ? CaseRule::Turkic : CaseRule::General;
  return folding;
}

void foldIndexes(sqlite3* db, const QString& path, CaseRule rule, const QStringList& only,
                 bool allowRepeats) {
  for (const IndexDef& index : itemMaster().indexes) {
    const QString name = QString::fromLatin1(index.name);
    // A named index is built even where the file lacks it; without names, absent ones stay absent.
    if (only.isEmpty() ? !present(db, path, index) : !only.contains(name)) continue;
    run(db, (QStringLiteral("DROP INDEX IF EXISTS ") + quotedName(name)).toUtf8().constData(),
        path);
    const QByteArray create = indexSql(itemMaster(), index, rule).toUtf8();
    if (sqlite3_exec(db, create.constData(), nullptr, nullptr, nullptr) == SQLITE_OK) continue;
    // The low byte is the primary code. Only a constraint failure of a unique index can mean
    // repeated values; the rest is thrown here.
    if ((sqlite3_errcode(db) & 0xff) != SQLITE_CONSTRAINT || !index.unique)
      check(db, sqlite3_errcode(db), path);
    // The old index is already dropped at this point, so the caller's rollback has to bring it
    // back.
    if (!allowRepeats)
      throw engine::serialsRepeatedBy(caseRuleName(rule), repeatedSerials(db, path, rule));
    // Works on a copy, since the shared definition must stay unique for later calls.
    IndexDef repeating = index;
    repeating.unique = false;
    run(db, indexSql(itemMaster(), repeating, rule).toUtf8().constData(), path);
  }
}

}  // namespace data::sqlite
