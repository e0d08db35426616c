/*
 * Turns an order clause into terms and spells the insert and update statements of a stored row.
 * Names and marks come from the engine's own name() and parameter(), so the texts built here hold
 * no engine's spelling. Values never enter the text, only their marks, whose order the caller's
 * values must follow.
 */
#include "data/engine/engine.h"

namespace data::engine {

// An empty part is skipped, so an empty orderBy gives no terms.
std::vector<OrderTerm> orderTerms(const QString& orderBy) {
  std::vector<OrderTerm> terms;
  for (const QString& part : orderBy.split(QLatin1Char(','))) {
    QString column = part.trimmed();
    if (column.isEmpty()) continue;
    bool descending = false;
    // The space belongs to the suffix, so a column named just "desc" stays a column. "qty desc"
    // loses 5 characters and becomes qty, descending.
    if (column.endsWith(QLatin1String(" desc"), Qt::CaseInsensitive)) {
      descending = true;
      column.chop(5);
    } else if (column.endsWith(QLatin1String(" asc"), Qt::CaseInsensitive)) {
      column.chop(4);
    }
    // Trimmed again, since several spaces before the suffix leave some behind.
    terms.push_back({column.trimmed(), descending});
  }
  return terms;
}

// The lowest bit holds textsFolded, so no two pairs share a number: rule 1 gives 2 unfolded and 3
// folded. Dialect::spelled compares it to tell whether a kept text still holds.
int foldingOf(const Engine& engine) {
  return int(engine.caseRule()) * 2 + (engine.textsFolded() ? 1 : 0);
}

QString Dialect::parameters(int count, int first) const {
  QStringList marks;
  for (int i = 0; i < count; ++i) marks << parameter(first + i);
  return marks.join(QLatin1String(", "));
}

QString Dialect::insertInto(const QString& table, const QStringList& columns) const {
  if (columns.isEmpty()) return QStringLiteral("insert into %1 default values").arg(name(table));
  QStringList names;
  for (const QString& column : columns) names << name(column);
  // One arg call fills all the marks in a single pass, so a "%2" inside a name is not taken for a
  // mark.
  return QStringLiteral("insert into %1 (%2) values (%3)")
      .arg(name(table), names.join(QLatin1String(", ")), parameters(int(columns.size())));
}

// Needs at least one column. The key is put in as given, while the table and columns are quoted
// here.
QString Dialect::updateByKey(const QString& table, const QStringList& columns,
                             const QString& key) const {
  QStringList sets;
  // The list's size before each addition numbers the mark: two columns take 1 and 2, the key 3.
  for (const QString& column : columns)
    sets << name(column) + QStringLiteral(" = ") + parameter(int(sets.size()) + 1);
  return QStringLiteral("update %1 set %2 where %3 = %4")
      .arg(name(table), sets.join(QLatin1String(", ")), key, parameter(int(columns.size()) + 1));
}

}  // namespace data::engine
