#include "data/engine/server/serverlink.h"

#include <libpq-fe.h>
#include <poll.h>

#include <QCoreApplication>
#include <QDate>
#include <QUrl>
#include <algorithm>
#include <cstring>
#include <vector>

#include "data/engine/errors.h"
#include "data/numbertext.h"

namespace data::server {

namespace {

// Type numbers of the server's built-in kinds of value.
constexpr Oid kBool = 16, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26, kFloat4 = 700,
              kFloat8 = 701, kNumeric = 1700, kDate = 1082, kTimestamp = 1114, kTimestampTz = 1184;

QByteArray valueText(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::Null:
      return {};
    case Value::Kind::Text:
      return value.text().toUtf8();
    case Value::Kind::Number:
      return numbertext::exact(value.number());
    case Value::Kind::Date:
      return value.date().toString(Qt::ISODate).toLatin1();
  }
  return {};
}

QString described(const QString& uri) {
  PQconninfoOption* options = PQconninfoParse(uri.toUtf8().constData(), nullptr);
  if (!options) return QCoreApplication::translate("Engine", "the shop's server");
  QString host, port, database;
  for (PQconninfoOption* option = options; option->keyword; ++option) {
    const QString value = QString::fromUtf8(option->val ? option->val : "");
    if (qstrcmp(option->keyword, "host") == 0) host = value;
    if (qstrcmp(option->keyword, "port") == 0) port = value;
    if (qstrcmp(option->keyword, "dbname") == 0) database = value;
  }
  PQconninfoFree(options);
  if (host.isEmpty()) host = QStringLiteral("localhost");
  if (!port.isEmpty() && !host.startsWith(QLatin1Char('/'))) host += QLatin1Char(':') + port;
  return database.isEmpty()
             ? QCoreApplication::translate("Engine", "the server %1").arg(host)
             : QCoreApplication::translate("Engine", "the database %1 on the server %2")
                   .arg(database, host);
}

// A message of libpq or the server on one line, each of its lines a sentence of its own.
QString firstLine(const char* message) {
  QStringList lines;
  for (const QString& line : QString::fromUtf8(message ? message : "").split(QLatin1Char('\n')))
    if (!line.trimmed().isEmpty()) lines << line;
  if (lines.size() < 2) return lines.value(0).simplified();
  for (QString& line : lines) line = sentence(line);
  return lines.join(QLatin1Char(' '));
}

// The options the URI gives the session itself (libpq's "options"), or none.
QString uriOptions(const QString& uri) {
  PQconninfoOption* options = PQconninfoParse(uri.toUtf8().constData(), nullptr);
  if (!options) return {};
  QString found;
  for (PQconninfoOption* option = options; option->keyword; ++option)
    if (qstrcmp(option->keyword, "options") == 0 && option->val)
      found = QString::fromUtf8(option->val);
  PQconninfoFree(options);
  return found.trimmed();
}

}  // namespace

Result::~Result() {
  if (result_) PQclear(result_);
}

Result::Result(Result&& other) noexcept : result_(std::exchange(other.result_, nullptr)) {}

Result& Result::operator=(Result&& other) noexcept {
  if (this != &other) {
    if (result_) PQclear(result_);
    result_ = std::exchange(other.result_, nullptr);
  }
  return *this;
}

int Result::rowCount() const {
  return result_ ? PQntuples(result_) : 0;
}

int Result::columnCount() const {
  return result_ ? PQnfields(result_) : 0;
}

QString Result::columnName(int column) const {
  return QString::fromUtf8(PQfname(result_, column));
}

bool Result::isKeyColumn(int column) const {
  return qstrcmp(PQfname(result_, column), kKeyColumn) == 0;
}

ColumnType Result::columnType(int column) const {
  switch (PQftype(result_, column)) {
    case kBool:
    case kInt8:
    case kInt2:
    case kInt4:
    case kOid:
    case kFloat4:
    case kFloat8:
    case kNumeric:
      return ColumnType::Number;
    case kDate:
    case kTimestamp:
    case kTimestampTz:
      return ColumnType::Date;
    default:
      return ColumnType::Text;
  }
}

Value Result::value(int row, int column, ColumnType type) const {
  if (PQgetisnull(result_, row, column)) return Value();
  const char* bytes = PQgetvalue(result_, row, column);
  const int length = PQgetlength(result_, row, column);
  switch (type) {
    case ColumnType::Number: {
      if (PQftype(result_, column) == kBool) return Value(bytes[0] == 't' ? 1.0 : 0.0);
      // The server writes a double's shortest exact text (extra_float_digits above 0).
      if (const auto number = numbertext::read(std::string_view(bytes, size_t(length))))
        return Value(*number);
      throw EngineError(
          err::TypeMismatch,
          QCoreApplication::translate("Engine",
                                      "The server gave the number \"%1\" in the column %2, "
                                      "which the program cannot read.")
              .arg(QString::fromUtf8(bytes, length), columnName(column)));
    }
    case ColumnType::Date:
      if (length >= 10) {
        const QDate date = QDate::fromString(QString::fromLatin1(bytes, 10), Qt::ISODate);
        if (date.isValid()) return Value(date);
      }
      return Value(QString::fromUtf8(bytes, length));
    case ColumnType::Text:
      break;
  }
  return Value(QString::fromUtf8(bytes, length));
}

qint64 Result::key(int row, int column) const {
  return strtoll(PQgetvalue(result_, row, column), nullptr, 10);
}

qint64 Result::changed() const {
  if (!result_) return 0;
  // The server's tag of what the statement did ("UPDATE 3", "SELECT 1"): only these change rows.
  const QByteArray done = PQcmdStatus(result_);
  if (!done.startsWith("INSERT ") && !done.startsWith("UPDATE ") && !done.startsWith("DELETE ") &&
      !done.startsWith("MERGE "))
    return 0;
  const char* count = PQcmdTuples(result_);
  return *count ? strtoll(count, nullptr, 10) : 0;
}

Link::Link(const QString& uri) : uri_(uri), shown_(described(uri)) {}

Link::~Link() {
  close();
}

QByteArray Link::sessionOptions() const {
  // Blanks and backslashes in a value are escaped with a backslash.
  const auto value = [](const QString& text) {
    QByteArray out;
    for (const char c : text.toUtf8()) {
      if (c == ' ' || c == '\\') out += '\\';
      out += c;
    }
    return out;
  };
  // After the URI's own options: a setting given twice takes its last value.
  QByteArray options = uriOptions(uri_).toUtf8();
  if (!options.isEmpty()) options += ' ';
  options +=
      "-c datestyle=ISO,YMD -c extra_float_digits=1 -c client_encoding=UTF8 "
      "-c application_name=" +
      QByteArray(kApplicationName) + " -c lock_timeout=" + QByteArray::number(lockTimeoutMs_) +
      " -c tarvello.till=" + value(till_);
  if (readOnlyOutsideSaves_) options += " -c default_transaction_read_only=on";
  return options;
}

void Link::connect() {
  close();
  // The URI may set how the connection is made, and these defaults of its waits; the program's
  // own settings of the session come after it and always hold, whatever the URI says (a client
  // encoding or date style of its own would store other texts and dates than the program's; an
  // application name of its own would hide this till from a restore). They go with the
  // connection request, costing no round trip of their own.
  const QByteArray options = sessionOptions();
  const QByteArray uri = uri_.toUtf8();
  const char* keywords[] = {"connect_timeout",
                            "keepalives_idle",
                            "keepalives_interval",
                            "keepalives_count",
                            "tcp_user_timeout",
                            "dbname",
                            "application_name",
                            "client_encoding",
                            "options",
                            nullptr};
  const char* values[] = {"5",
                          "10",
                          "5",
                          "3",
                          "15000",
                          uri.constData(),
                          kApplicationName,
                          "UTF8",
                          options.constData(),
                          nullptr};
  conn_ = PQconnectdbParams(keywords, values, 1);
  if (PQstatus(conn_) != CONNECTION_OK) {
    const QString why = sentence(firstLine(PQerrorMessage(conn_)));
    PQfinish(conn_);
    conn_ = nullptr;
    throw EngineError(
        err::ServerGone,
        QCoreApplication::translate("Engine",
                                    "The shop's server cannot be reached (%1): %2 Nothing was "
                                    "read or saved.")
            .arg(shown_, why));
  }
  PQsetNoticeProcessor(
      conn_, [](void*, const char*) {}, nullptr);
  lost_ = false;
  transaction_ = save_ = false;
  prepared_.clear();
  columns_.clear();
  ++writes_;
  // The server tells what it took for these; where anything still differs, they are set again.
  const auto is = [this](const char* name, const char* wanted) {
    const char* value = PQparameterStatus(conn_, name);
    return value && qstricmp(value, wanted) == 0;
  };
  if (is("client_encoding", "UTF8") && is("application_name", kApplicationName) &&
      is("DateStyle", "ISO, YMD"))
    return;
  PGresult* set = PQexec(conn_,
                         "set client_encoding = 'UTF8'; set application_name = 'tarvello'; "
                         "set datestyle = 'ISO, YMD'");
  const bool ok = PQresultStatus(set) == PGRES_COMMAND_OK;
  if (!ok) {
    EngineError error = errorOf(set, false);
    PQclear(set);
    close();
    throw error;
  }
  PQclear(set);
}

void Link::script(const QString& sql) {
  ensureConnected();
  PGresult* result = PQexec(conn_, sql.toUtf8().constData());
  const ExecStatusType status = PQresultStatus(result);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    EngineError error = errorOf(result, false);
    PQclear(result);
    throw error;
  }
  PQclear(result);
  ++writes_;
}

void Link::copyRows(const QString& copySql, const QByteArray& rows) {
  ensureConnected();
  PGresult* result = PQexec(conn_, copySql.toUtf8().constData());
  if (PQresultStatus(result) != PGRES_COPY_IN) {
    EngineError error = errorOf(result, false);
    PQclear(result);
    throw error;
  }
  PQclear(result);
  const bool sent = PQputCopyData(conn_, rows.constData(), int(rows.size())) == 1;
  PQputCopyEnd(conn_, sent ? nullptr : "the rows could not be sent");
  ++writes_;
  while ((result = PQgetResult(conn_)) != nullptr) {
    if (PQresultStatus(result) != PGRES_COMMAND_OK) {
      EngineError error = errorOf(result, false);
      PQclear(result);
      while ((result = PQgetResult(conn_)) != nullptr) PQclear(result);
      throw error;
    }
    PQclear(result);
  }
}

QByteArray copyText(const Value& value) {
  if (value.isNull()) return QByteArrayLiteral("\\N");
  QByteArray text = valueText(value);
  QByteArray out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

void Link::close() {
  if (conn_) PQfinish(conn_);
  conn_ = nullptr;
  transaction_ = false;
  prepared_.clear();
}

// Without a round trip to the server: a connection the server has ended (stopped, restarted)
// has its end waiting on the socket.
bool Link::alive() {
  if (!conn_ || PQstatus(conn_) != CONNECTION_OK) return false;
  pollfd socket{PQsocket(conn_), POLLIN, 0};
  if (poll(&socket, 1, 0) > 0) {
    if (!PQconsumeInput(conn_)) return false;
    while (PGnotify* notice = PQnotifies(conn_)) PQfreemem(notice);
  }
  return PQstatus(conn_) == CONNECTION_OK;
}

void Link::ensureConnected() {
  if (lost_)
    throw EngineError(
        err::ServerGone,
        QCoreApplication::translate("Engine",
                                    "The connection to %1 was lost during this save; nothing of "
                                    "it was stored.")
            .arg(shown_));
  if (transaction_ || alive()) return;
  connect();
}

void Link::setLockTimeout(int milliseconds) {
  // The server's lock_timeout of 0 would wait for ever: none at all is the shortest it knows.
  milliseconds = std::max(1, milliseconds);
  lockTimeoutMs_ = milliseconds;
  if (conn_ && alive()) {
    PGresult* set = PQexec(
        conn_, QStringLiteral("set lock_timeout = %1").arg(milliseconds).toUtf8().constData());
    PQclear(set);
  }
}

EngineError Link::errorOf(pg_result* result, bool duringCommit) {
  if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
    if (transaction_) lost_ = true;
    prepared_.clear();
    if (duringCommit)
      return EngineError(
          err::ServerGone,
          QCoreApplication::translate("Engine",
                                      "The connection to %1 was lost while the save was being "
                                      "stored: it was stored whole or not at all. Look at the "
                                      "list before you save it again.")
              .arg(shown_));
    return EngineError(
        err::ServerGone,
        QCoreApplication::translate("Engine",
                                    "The connection to %1 was lost; nothing of this save was "
                                    "stored. Save again when the server is back.")
            .arg(shown_));
  }
  const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  const QString code = QString::fromLatin1(state ? state : "");
  const QString message = firstLine(result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY)
                                           : PQerrorMessage(conn_));
  if (code == QLatin1String("55P03") || code == QLatin1String("40P01") ||
      code == QLatin1String("40001"))
    return EngineError(
        err::Busy,
        QCoreApplication::translate(
            "Engine", "The database is in use by another program; try again when it is free."));
  if (code == QLatin1String("42P01"))
    return EngineError(
        err::NoSuchTable,
        QCoreApplication::translate("Engine", "The database has no table (%1).").arg(message));
  if (code == QLatin1String("42703"))
    return EngineError(
        err::NoSuchColumn,
        QCoreApplication::translate("Engine", "The database has no column (%1).").arg(message));
  if (code.startsWith(QLatin1String("22")) || code.startsWith(QLatin1String("23")))
    return EngineError(err::TypeMismatch, QCoreApplication::translate(
                                              "Engine", "A value does not fit its column (%1).")
                                              .arg(message));
  if (code == QLatin1String("53100"))
    return EngineError(
        err::DiskFull,
        QCoreApplication::translate("Engine", "The server's disk is full (%1). Nothing was saved.")
            .arg(shown_));
  if (code == QLatin1String("25006") && readOnlyOutsideSaves_ && !inSave())
    return EngineError(err::NotInSave,
                       QCoreApplication::translate("Engine",
                                                   "Rows of the database change only inside a "
                                                   "save; nothing was written."));
  if (code == QLatin1String("25006") || code == QLatin1String("42501"))
    return EngineError(err::ReadOnly, QCoreApplication::translate(
                                          "Engine", "%1 cannot be written (%2). Nothing was saved.")
                                          .arg(shown_, message));
  if (code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("57P")))
    return EngineError(
        err::ServerGone,
        QCoreApplication::translate("Engine",
                                    "The connection to %1 was lost (%2); nothing of this save "
                                    "was stored.")
            .arg(shown_, message));
  return EngineError(err::Failed, sentence(message));
}

pg_result* Link::execute(const QByteArray& sql, const Params& params, bool keep) {
  std::vector<QByteArray> texts;
  std::vector<const char*> values;
  texts.reserve(params.size());
  for (const Value& value : params) {
    texts.push_back(valueText(value));
    values.push_back(value.isNull() ? nullptr : texts.back().constData());
  }
  if (!keep)
    return PQexecParams(conn_, sql.constData(), int(values.size()), nullptr, values.data(), nullptr,
                        nullptr, 0);
  const std::string key = sql.toStdString();
  auto found = prepared_.find(key);
  if (found == prepared_.end()) {
    if (prepared_.size() >= 64) {
      PQclear(PQexec(conn_, "deallocate all"));
      prepared_.clear();
    }
    const std::string name = QByteArray("t" + QByteArray::number(++nextName_)).toStdString();
    PGresult* made = PQprepare(conn_, name.c_str(), sql.constData(), 0, nullptr);
    if (PQresultStatus(made) != PGRES_COMMAND_OK) return made;
    PQclear(made);
    // How many values it takes, as the server counts them.
    PGresult* described = PQdescribePrepared(conn_, name.c_str());
    if (PQresultStatus(described) != PGRES_COMMAND_OK) return described;
    const int takes = PQnparams(described);
    PQclear(described);
    found = prepared_.emplace(key, Prepared{name, takes}).first;
  }
  if (found->second.values != int(values.size()))
    throw engine::wrongValueCount(found->second.values, int(values.size()));
  return PQexecPrepared(conn_, found->second.name.c_str(), int(values.size()), values.data(),
                        nullptr, nullptr, 0);
}

Result Link::run(const QString& sql, const Params& params) {
  ensureConnected();
  return checked(execute(sql.toUtf8(), params));
}

Result Link::runOnce(const QString& sql, const Params& params) {
  ensureConnected();
  return checked(execute(sql.toUtf8(), params, false));
}

Result Link::checked(pg_result* result) {
  const ExecStatusType status = PQresultStatus(result);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    EngineError error = errorOf(result, false);
    PQclear(result);
    throw error;
  }
  if (status == PGRES_COMMAND_OK) ++writes_;
  return Result(result);
}

void Link::begin() {
  ensureConnected();
  // The save and its lock in one round trip.
  const QByteArray sql =
      "begin read write; select pg_advisory_xact_lock(" + QByteArray::number(kShopLockKey) + ")";
  PGresult* result = PQexec(conn_, sql.constData());
  transaction_ = save_ = true;
  ++writes_;
  if (PQresultStatus(result) != PGRES_TUPLES_OK) {
    EngineError error = errorOf(result, false);
    PQclear(result);
    rollback();
    throw error;
  }
  PQclear(result);
}

void Link::beginRead() {
  ensureConnected();
  PGresult* result = PQexec(conn_, "begin isolation level repeatable read read only");
  if (PQresultStatus(result) != PGRES_COMMAND_OK) {
    EngineError error = errorOf(result, false);
    PQclear(result);
    throw error;
  }
  PQclear(result);
  transaction_ = true;
  save_ = false;
}

void Link::commit() {
  if (lost_ || !transaction_) {
    transaction_ = lost_ = false;
    throw EngineError(
        err::ServerGone,
        QCoreApplication::translate("Engine",
                                    "The connection to %1 was lost during this save; nothing of "
                                    "it was stored.")
            .arg(shown_));
  }
  PGresult* result = PQexec(conn_, "commit");
  const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
  // A failed save reports "ROLLBACK" as the status of its commit.
  const bool rolledBack = ok && qstrcmp(PQcmdStatus(result), "ROLLBACK") == 0;
  if (!ok || rolledBack) {
    EngineError error =
        rolledBack ? EngineError(err::Failed,
                                 QCoreApplication::translate("Engine",
                                                             "A part of the save failed; nothing "
                                                             "was stored."))
                   : errorOf(result, true);
    PQclear(result);
    transaction_ = false;
    lost_ = false;
    throw error;
  }
  PQclear(result);
  transaction_ = false;
}

void Link::rollback() noexcept {
  if (!transaction_) return;
  transaction_ = false;
  if (lost_) {
    lost_ = false;
    return;
  }
  if (conn_ && PQstatus(conn_) == CONNECTION_OK) PQclear(PQexec(conn_, "rollback"));
  ++writes_;
}

Rows::Rows(Link& link, const QString& sql, const Params& params) : link_(&link) {
  if (link.inTransaction()) {
    static int made = 0;
    cursor_ = QStringLiteral("rows_%1").arg(++made);
    link.runOnce(QStringLiteral("declare %1 no scroll cursor for ").arg(cursor_) + sql, params);
    fetch();
  } else {
    batch_ = link.run(sql, params);
    last_ = true;
  }
  for (int i = 0; i < batch_.columnCount(); ++i) {
    names_ << fileSpelling(batch_.columnName(i));
    types_.push_back(batch_.columnType(i));
  }
}

Rows::~Rows() {
  end();
}

void Rows::end() noexcept {
  if (link_ && !cursor_.isEmpty() && !last_ && link_->inTransaction()) {
    try {
      link_->runOnce(QStringLiteral("close ") + cursor_);
    } catch (const EngineError&) {
    }
  }
  link_ = nullptr;
  last_ = true;
}

void Rows::fetch() {
  constexpr int kBatch = 2000;
  batch_ = link_->runOnce(QStringLiteral("fetch %1 from %2").arg(kBatch).arg(cursor_));
  row_ = 0;
  if (batch_.rowCount() < kBatch) {
    last_ = true;
    link_->runOnce(QStringLiteral("close ") + cursor_);
  }
}

bool Rows::next(std::vector<Value>& row) {
  if (row_ >= batch_.rowCount()) {
    if (last_ || !link_) return false;
    fetch();
    if (row_ >= batch_.rowCount()) return false;
  }
  row.resize(types_.size());
  for (size_t i = 0; i < types_.size(); ++i) row[i] = batch_.value(row_, int(i), types_[i]);
  ++row_;
  return true;
}

QString fileSpelling(const QString& name, const QString& table) {
  const auto spelling = [&name](const TableDef& def) -> QString {
    for (const ColumnDef& column : def.columns)
      if (name.compare(QLatin1String(column.name), Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(column.name);
    return {};
  };
  if (!table.isEmpty())
    if (const TableDef* def = findTable(table.toLatin1().constData()))
      if (const QString found = spelling(*def); !found.isEmpty()) return found;
  for (const TableDef& def : schema())
    if (const QString found = spelling(def); !found.isEmpty()) return found;
  return name;
}

QString serverName(const QString& name) {
  QString inner = name.toLower();
  inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString sentence(const QString& text) {
  const QString trimmed = text.simplified();
  if (trimmed.isEmpty() || trimmed.endsWith(QLatin1Char('.')) ||
      trimmed.endsWith(QLatin1Char('?')) || trimmed.endsWith(QLatin1Char('!')))
    return trimmed;
  return trimmed + QLatin1Char('.');
}

bool readable(const QString& text, QString* why) {
  char* message = nullptr;
  PQconninfoOption* options = PQconninfoParse(text.toUtf8().constData(), &message);
  if (message) {
    if (why) *why = QString::fromUtf8(message).trimmed();
    PQfreemem(message);
  }
  if (!options) return false;
  PQconninfoFree(options);
  return true;
}

}  // namespace data::server
