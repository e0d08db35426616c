#include "tests/support/spelling.h"

#include "data/engine/engine.h"

namespace testsupport {

QString spelled(const data::Connection& connection, const QString& sql) {
  if (!connection.onServer()) return sql;
  const data::engine::Dialect& dialect = connection.dialect();
  QString out;
  out.reserve(sql.size() + 8);
  int mark = 0;
  QChar quote;
  QString word;
  // Outside quotes: rowid becomes the key column, each "?" the next value's mark. A name in
  // double quotes is found on a server as unquoted names fold, in lower case.
  const auto endWord = [&]() {
    out += word.compare(QLatin1String("rowid"), Qt::CaseInsensitive) == 0
               ? dialect.keyColumn(QString())
               : word;
    word.clear();
  };
  for (const QChar c : sql) {
    if (quote.isNull() && (c.isLetterOrNumber() || c == QLatin1Char('_'))) {
      word += c;
      continue;
    }
    endWord();
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
      out += quote == QLatin1Char('"') ? c.toLower() : c;
    } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
      quote = c;
      out += c;
    } else if (c == QLatin1Char('?')) {
      out += dialect.parameter(++mark);
    } else {
      out += c;
    }
  }
  endWord();
  return out;
}

}  // namespace testsupport
