#include "data/engine/server/serverfold.h"

#include <QCoreApplication>

#include "data/engine/errors.h"
#include "data/engine/server/serverlink.h"

namespace data::server {

namespace {

// The collation of the server's ICU whose lowercase mapping the rule takes.
QLatin1String lowerCollation(CaseRule rule) {
  return rule == CaseRule::Turkic ? QLatin1String("tr-x-icu") : QLatin1String("und-x-icu");
}

const TableDef& itemMaster() {
  return *findTable(table::itemmaster);
}

}  // namespace

QString folded(const QString& expression) {
  return QStringLiteral("tarvello_fold(%1) collate ucs_basic").arg(expression);
}

QString foldFunctionSql(CaseRule rule) {
  // What the server's lowercase mapping leaves is folded further only where it holds one of the
  // characters that fold otherwise (nearly never): one character into another by translate, into
  // several by replace.
  const QString lowered = QStringLiteral("lower($1 collate \"%1\")").arg(lowerCollation(rule));
  QString any, from, to;
  std::vector<std::pair<QString, QString>> many;
  for (const auto& [character, folding] : foldsOfLowerCase()) {
    any += character;
    if (folding.size() == character.size()) {
      from += character;
      to += folding;
    } else {
      many.emplace_back(character, folding);
    }
  }
  QString folded = QStringLiteral("translate(%1, '%2', '%3')").arg(lowered, from, to);
  for (const auto& [character, folding] : many)
    folded = QStringLiteral("replace(%1, '%2', '%3')").arg(folded, character, folding);
  // One expression without a query of its own, so that the server writes it into each statement
  // and index in place of the call instead of calling a function for every row.
  return QStringLiteral(
             "create or replace function tarvello_fold(text) returns text language sql immutable "
             "parallel safe as $fold$ select case when %1 ~ '[%2]' then %3 else %1 end $fold$")
      .arg(lowered, any, folded);
}

QString foldedIndexSql(const TableDef& table, const IndexDef& index, const QString& tableName) {
  QStringList parts;
  for (const QString& name : QString::fromLatin1(index.columns).split(QLatin1Char(','))) {
    const QString column = serverName(name.trimmed());
    bool text = false;
    for (const ColumnDef& def : table.columns)
      text = text || (name.trimmed().compare(QLatin1String(def.name), Qt::CaseInsensitive) == 0 &&
                      def.type == ColumnType::Text);
    parts << (text ? QLatin1Char('(') + folded(column) + QLatin1Char(')') : column);
  }
  // As every index of the file does, each ends in the rows' key: rows of equal values in the
  // order they were added (a unique one needs none).
  if (!index.unique) parts << QLatin1String(kKeyColumn);
  return QStringLiteral("create %1index %2 on %3 (%4)")
      .arg(index.unique ? QStringLiteral("unique ") : QString(),
           serverName(QLatin1String(index.name)), tableName, parts.join(QLatin1String(", ")));
}

QString groupsSql(const QString& table, const QString& column) {
  const QString c = serverName(column), t = serverName(table);
  const QString f = folded(c);
  const QLatin1String key(kKeyColumn);
  // The first value of each group is sought past the one before (a statement that begins with
  // select, as reads do).
  const QString seek = QStringLiteral(
                           "with recursive seek(g, n) as ((select %1, 1 from %2 where %1 is not "
                           "null order by %1 limit 1) union all select (select %1 from %2 where %1 "
                           "> seek.g order by %1 limit 1), n + 1 from seek where seek.g is not "
                           "null) select g, n from seek")
                           .arg(f, t);
  return QStringLiteral(
             "select %1 from (select null as %1, 0 as n where exists (select 1 from %2 where %3 is "
             "null) union all select (select %1 from %2 where %3 = sought.g order by %4 limit 1), "
             "n from (%5) sought where sought.g is not null) found order by n")
      .arg(c, t, f, key, seek);
}

std::optional<CaseRule> caseRuleOf(Link& link) {
  // The function's own text names the lowercase mapping it takes.
  const Result found =
      link.run(QStringLiteral("select pg_get_functiondef(to_regprocedure('tarvello_fold(text)'))"));
  const Value definition = found.value(0, 0, ColumnType::Text);
  if (!definition.isText()) return std::nullopt;
  return definition.text().contains(lowerCollation(CaseRule::Turkic)) ? CaseRule::Turkic
                                                                      : CaseRule::General;
}

namespace {

// The serial numbers more than one item holds, as the shop's function folds them: the first 20
// in the order they were added, and how many more.
QStringList repeatedSerials(Link& link) {
  constexpr int kShown = 20;
  const Result found = link.run(
      QStringLiteral("select min(serial_no), count(*) from itemmaster where serial_no is not "
                     "null group by %1 having count(*) > 1 order by min(row_key)")
          .arg(folded(QStringLiteral("serial_no"))));
  QStringList serials;
  for (int row = 0; row < std::min(found.rowCount(), kShown); ++row)
    serials << QCoreApplication::translate("Engine", "%1 (%2 items)")
                   .arg(found.value(row, 0, ColumnType::Text).text())
                   .arg(qint64(found.value(row, 1, ColumnType::Number).number()));
  if (found.rowCount() > kShown)
    serials << QCoreApplication::translate("Engine", "and %1 more.").arg(found.rowCount() - kShown);
  return serials;
}

}  // namespace

void foldTexts(Link& link, CaseRule rule, bool allowRepeats) {
  link.script(foldFunctionSql(rule));
  const QString itemmaster = serverName(QLatin1String(table::itemmaster));
  for (IndexDef index : itemMaster().indexes) {
    link.script(QStringLiteral("drop index if exists ") + serverName(QLatin1String(index.name)));
    if (index.unique)
      if (const QStringList repeated = repeatedSerials(link); !repeated.isEmpty()) {
        if (!allowRepeats) throw engine::serialsRepeatedBy(caseRuleName(rule), repeated);
        index.unique = false;
      }
    link.script(foldedIndexSql(itemMaster(), index, itemmaster));
  }
}

}  // namespace data::server
