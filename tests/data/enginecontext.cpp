/*
 * Asks the engine under test what it has stored and how it is set up, and makes it run out of
 * room. Each method takes the SQLite or the PostgreSQL way by folder_.onServer(). Settings are
 * read over the connection passed in, because they belong to that connection.
 */
#include "tests/data/enginecontext.h"

#include <QFile>

#include "data/convert.h"
#include "data/engine/engine.h"
#include "data/schema.h"

namespace {

// A query without rows gives a default Value instead of failing.
data::Value firstValue(data::Connection& connection, const QString& sql) {
  data::Recordset rows;
  rows.openWhole(sql, connection);
  return rows.eof() ? data::Value() : rows.field(0);
}

QString shown(const data::Value& value) {
  return data::textForm(value).value_or(QStringLiteral("(null)"));
}

}  // namespace

QByteArray EngineContext::stored() const {
  data::Connection reader;
  reader.open(data::screenConnectionText());
  if (!folder_.onServer()) {
    // Recent saves may still be only in the write-ahead log, so they are moved into the main file
    // before its bytes are read.
    data::Recordset().openWhole("PRAGMA wal_checkpoint(TRUNCATE)", reader);
    reader.close();
    QFile file(folder_.databasePath());
    file.open(QIODevice::ReadOnly);
    return file.readAll();
  }
  QByteArray rows;
  for (const data::TableDef& table : data::schema()) {
    rows += QByteArray(table.name) + ":\n";
    const QString name = QLatin1String(table.name);
    // The fixed order by key lets two results be compared byte for byte.
    data::RowReader read(
        reader,
        QStringLiteral("select * from %1 order by %2").arg(name, reader.dialect().keyColumn(name)));
    for (std::vector<data::Value> row; read.next(row);) {
      QStringList values;
      for (const data::Value& value : row) values << shown(value);
      rows += values.join('|').toUtf8() + '\n';
    }
  }
  return rows;
}

QString EngineContext::storedKind(const QString& table, const QString& column) const {
  const QString kind =
      folder_.onServer() ? QStringLiteral("pg_typeof(%1)::text") : QStringLiteral("typeof(%1)");
  return folder_.scalar(QStringLiteral("select %1 from %2 limit 1").arg(kind.arg(column), table))
      .text();
}

QString EngineContext::kindOf(data::ColumnType type) const {
  switch (type) {
    case data::ColumnType::Text:
      return folder_.onServer() ? QStringLiteral("citext") : QStringLiteral("text");
    case data::ColumnType::Number:
      return folder_.onServer() ? QStringLiteral("double precision") : QStringLiteral("real");
    case data::ColumnType::Date:
      return folder_.onServer() ? QStringLiteral("date") : QStringLiteral("text");
  }
  return {};
}

int EngineContext::lockWaitMs(data::Connection& connection) const {
  if (!folder_.onServer()) return int(firstValue(connection, "PRAGMA busy_timeout").number());
  // The server shows it in its own units: "300ms", "5s", "1min".
  const QString wait = firstValue(connection, "show lock_timeout").text();
  // "ms" must be tried before "s", because "300ms" ends in both. "5s" gives 5 x 1000 = 5000 and
  // "1min" gives 60000; a plain "0" has no unit and falls through to the last line.
  for (const auto& [unit, ms] : {std::pair{"ms", 1}, {"min", 60000}, {"s", 1000}})
    if (wait.endsWith(QLatin1String(unit))) return wait.chopped(qstrlen(unit)).toInt() * ms;
  return wait.toInt();
}

std::vector<std::pair<QString, QString>> EngineContext::settingsOfEveryConnection() const {
  if (!folder_.onServer()) return {{"PRAGMA journal_mode", "wal"}, {"PRAGMA synchronous", "2"}};
  return {{"show datestyle", "ISO, YMD"},
          {"show extra_float_digits", "1"},
          {"show default_transaction_read_only", "on"}};
}

void EngineContext::fillTheDisk(data::Connection& connection, const QString& table) {
  if (!folder_.onServer()) {
    // The limit leaves two more pages and holds for this connection only, so the rows must be
    // added over the same one. With 40 pages it becomes 42.
    const int pages = int(firstValue(connection, "PRAGMA page_count").number());
    data::Recordset().openWhole(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 2),
                                connection);
    return;
  }
  // The trigger raises the error on the first row inserted, over whichever connection it comes.
  folder_.exec(
      "create function no_room() returns trigger language plpgsql as $body$ begin raise "
      "exception 'could not extend file' using errcode = 'disk_full'; end $body$");
  folder_.exec(QStringLiteral("create trigger no_room before insert on %1 for each row execute "
                              "function no_room()")
                   .arg(table));
}

QString EngineContext::integrity() const {
  if (!folder_.onServer()) return folder_.scalar("PRAGMA integrity_check").text();
  for (const data::TableDef& table : data::schema())
    folder_.count(QString::fromLatin1(table.name));  // every table reads, or the test fails here
  return QStringLiteral("ok");
}
