#include "data/engine/server/serverlink.h"

#include <libpq-fe.h>
#include <poll.h>

#include <QCoreApplication>
#include <QDate>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
#include <vector>

#include "data/database.h"
#include "data/engine/errors.h"
#include "data/engine/server/serverwire.h"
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

// How many values a statement takes, as the server counts them: its highest mark ($1, $2 ...)
// outside quotes.
int valueMarks(const QByteArray& sql) {
  int highest = 0;
  char quote = 0;
  for (qsizetype i = 0; i < sql.size(); ++i) {
    const char c = sql[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '$' && i + 1 < sql.size() && sql[i + 1] >= '1' && sql[i + 1] <= '9') {
      int mark = 0;
      while (i + 1 < sql.size() && sql[i + 1] >= '0' && sql[i + 1] <= '9')
        mark = mark * 10 + (sql[++i] - '0');
      highest = std::max(highest, mark);
    }
  }
  return highest;
}

// A statement given another number of values than its marks is refused before anything is sent.
void requireValues(const QByteArray& sql, const Params& params) {
  if (const int takes = valueMarks(sql); takes != int(params.size()))
    throw engine::wrongValueCount(takes, int(params.size()));
}

// What the URI sets for one of libpq's keywords (the session's "options", the kind of server it
// asks for), or nothing.
QString uriSetting(const QString& uri, const char* keyword) {
  PQconninfoOption* options = PQconninfoParse(uri.toUtf8().constData(), nullptr);
  if (!options) return {};
  QString found;
  for (PQconninfoOption* option = options; option->keyword; ++option)
    if (qstrcmp(option->keyword, keyword) == 0 && option->val)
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
  return fieldValue(PQgetvalue(result_, row, column), PQgetlength(result_, row, column), type,
                    isTruth(column), columnName(column));
}

bool Result::isTruth(int column) const {
  return PQftype(result_, column) == kBool;
}

Value fieldValue(const char* bytes, int length, ColumnType type, bool truth,
                 const QString& column) {
  switch (type) {
    case ColumnType::Number: {
      if (truth) return Value(bytes[0] == 't' ? 1.0 : 0.0);
      // The server writes a double's shortest exact text (extra_float_digits above 0).
      if (const auto number = numbertext::read(std::string_view(bytes, size_t(length))))
        return Value(*number);
      throw EngineError(
          err::TypeMismatch,
          QCoreApplication::translate("Engine",
                                      "The server gave the number \"%1\" in the column %2, "
                                      "which the program cannot read.")
              .arg(QString::fromUtf8(bytes, length), column));
    }
    case ColumnType::Date:
      if (length == 10 && bytes[4] == '-' && bytes[7] == '-') {  // YYYY-MM-DD
        const auto digits = [bytes](int from, int count) {
          int number = 0;
          for (int i = from; i < from + count; ++i) {
            if (bytes[i] < '0' || bytes[i] > '9') return -1;
            number = number * 10 + (bytes[i] - '0');
          }
          return number;
        };
        const QDate date(digits(0, 4), digits(5, 2), digits(8, 2));
        if (date.isValid()) return Value(date);
      }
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

Link::Link(const QString& uri)
    : uri_(uri), shown_(described(uri)), longWork_(data::work() == Work::LongWork) {}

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
  QByteArray options = uriSetting(uri_, "options").toUtf8();
  if (!options.isEmpty()) options += ' ';
  options +=
      "-c datestyle=ISO,YMD -c extra_float_digits=1 -c client_encoding=UTF8 "
      "-c application_name=" +
      QByteArray(kApplicationName) + " -c lock_timeout=" + QByteArray::number(lockBudgetMs_) +
      " -c tarvello.till=" + value(till_);
  if (readOnlyOutsideSaves_) options += " -c default_transaction_read_only=on";
  // The session's bounds on every wait: a till gone from the network is found out by the
  // server's keepalives and by its checks of the connection while a statement runs; a till's
  // save left sitting in the middle (its network stalled) is ended by the server, so that the
  // rows it holds go.
  options +=
      " -c tcp_keepalives_idle=5 -c tcp_keepalives_interval=2 -c tcp_keepalives_count=2"
      " -c tcp_user_timeout=9000 -c client_connection_check_interval=2000";
  if (!longWork_)
    options += " -c idle_in_transaction_session_timeout=" + QByteArray::number(kIdleInSaveMs);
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
  // A URI that names a replicated pair asks for the one that writes (read-write); libpq tells it
  // by the session's default_transaction_read_only, which the program sets on every server, so
  // it asks for the primary instead: the server that is not a standby.
  const QString wants = uriSetting(uri_, "target_session_attrs");
  const QByteArray target =
      wants == QLatin1String("read-write") ? QByteArray("primary") : wants.toUtf8();
  const char* keywords[] = {"connect_timeout",
                            "keepalives_idle",
                            "keepalives_interval",
                            "keepalives_count",
                            "tcp_user_timeout",
                            "dbname",
                            "application_name",
                            "client_encoding",
                            "options",
                            target.isEmpty() ? nullptr : "target_session_attrs",
                            nullptr};
  // The till finds out within seconds that the network to the server is gone.
  const char* values[] = {"5",
                          "5",
                          "2",
                          "2",
                          "9000",
                          uri.constData(),
                          kApplicationName,
                          "UTF8",
                          options.constData(),
                          target.isEmpty() ? nullptr : target.constData(),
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
  PQsetNoticeReceiver(
      conn_,
      [](void* link, const PGresult* notice) {
        // A commit the server stored without its standby's word says so with a warning.
        const char* severity = PQresultErrorField(notice, PG_DIAG_SEVERITY_NONLOCALIZED);
        if (severity && qstrcmp(severity, "WARNING") == 0) static_cast<Link*>(link)->warned_ = true;
      },
      this);
  lost_ = false;
  transaction_ = reading_ = false;
  pending_ = Pending::None;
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
  flush();  // what the transaction has not sent yet goes first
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
  flush();  // what the transaction has not sent yet goes first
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
  transaction_ = reading_ = copying_ = false;
  pending_ = Pending::None;
  deferred_.clear();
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
  if (lost_) throw lostInSave();
  // A save under way keeps its connection; one that has sent nothing yet begins on a new one.
  if ((transaction_ && pending_ == Pending::None) || alive()) return;
  const bool saving = transaction_;
  const Pending pending = pending_;
  connect();
  transaction_ = saving;
  pending_ = pending;
}

EngineError Link::lostInSave() const {
  return EngineError(err::ServerGone,
                     QCoreApplication::translate("Engine",
                                                 "The connection to %1 was lost during this save; "
                                                 "nothing of it was stored.")
                         .arg(shown_));
}

void Link::setLockTimeout(int milliseconds) {
  lockBudgetMs_ = milliseconds;
  if (conn_ && !transaction_ && alive()) {
    try {
      runOnce(QStringLiteral("set lock_timeout = %1").arg(std::max(1, milliseconds)));
    } catch (const EngineError&) {
      // The next connection takes it with its settings.
    }
  }
}

// A till's statement of a save waits what is left of the save's budget for rows, and the
// margin for the server's answer; outside a save, as long as the server keeps sending. Long
// work waits as long as the connection holds.
Patience Link::patience() const {
  Patience patience;
  if (longWork_) {
    patience.idleMs = -1;
  } else if (transaction_ && !reading_) {
    patience.limitMs = std::max<qint64>(0, lockBudgetMs_ - saveClock_.elapsed()) + kAnswerMarginMs;
  }
  return patience;
}

// The one place where the program finds the server gone: every path that loses the connection
// (it broke, the server ended the session, or the server stayed silent too long) ends here, the
// connection given up and the save under way lost, with err::ServerGone saying what became of
// the save.
EngineError Link::gone(Broken broken, bool duringCommit, const QString& reason) {
  const bool saving = transaction_;
  close();
  if (saving) {
    transaction_ = true;  // the save stays open until its caller ends it
    lost_ = true;
  }
  const bool stalled = broken == Broken::Stalled;
  QString what;
  if (duringCommit)
    what = stalled ? QCoreApplication::translate(
                         "Engine",
                         "No answer came from %1 in time, and the program gave up the connection "
                         "while the save was being stored: it was stored whole or not at all. "
                         "Look at the list before you save it again.")
                   : QCoreApplication::translate(
                         "Engine",
                         "The connection to %1 was lost while the save was being stored: it was "
                         "stored whole or not at all. Look at the list before you save it again.");
  else if (saving)
    what = stalled ? QCoreApplication::translate(
                         "Engine",
                         "No answer came from %1 in time, and the program gave up the connection; "
                         "nothing of this save was stored. Save again when the server is back.")
                   : QCoreApplication::translate(
                         "Engine",
                         "The connection to %1 was lost; nothing of this save was stored. Save "
                         "again when the server is back.");
  else
    what = stalled ? QCoreApplication::translate(
                         "Engine",
                         "No answer came from %1 in time, and the program gave up the connection; "
                         "nothing was read or saved. Try again when the server is back.")
                   : QCoreApplication::translate("Engine",
                                                 "The connection to %1 was lost; nothing was read "
                                                 "or saved. Try again when the server is back.");
  what = what.arg(shown_);
  // The server's own words on why, where it said any.
  if (!reason.isEmpty()) what += QStringLiteral(" (%1)").arg(reason);
  // A save lost at its commit may be stored: nobody may make it again as if it were not.
  return duringCommit ? EngineError::unconfirmed(err::ServerGone, what)
                      : EngineError(err::ServerGone, what);
}

EngineError Link::errorOf(pg_result* result, bool duringCommit) {
  if (!conn_ || PQstatus(conn_) != CONNECTION_OK) return gone(Broken::Lost, duringCommit);
  const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  const QString code = QString::fromLatin1(state ? state : "");
  const QString message = firstLine(result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY)
                                           : PQerrorMessage(conn_));
  // The session ends: the server shuts down, or the connection failed.
  if (code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("57P")))
    return gone(Broken::Lost, duringCommit, message);
  if (code == QLatin1String("23505")) return engine::valueTaken(message);
  // A lock not had within the save's budget, or a statement of a save the server ended.
  if (code == QLatin1String("55P03") || code == QLatin1String("40P01") ||
      code == QLatin1String("40001") || code == QLatin1String("57014"))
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
  return EngineError(err::Failed, sentence(message));
}

Step Link::statementStep(Step::Kind kind, const QByteArray& sql, const Params& params,
                         const std::string& name) {
  Step step;
  step.kind = kind;
  step.sql = sql;
  step.name = name;
  for (const Value& value : params) {
    step.texts.push_back(valueText(value));
    step.nulls.push_back(value.isNull());
  }
  return step;
}

// What a request of a save sends before its statements: the save's beginning, and the lock
// timeout shortened to what is left of the save's budget once part of it has gone; then the
// writes the save deferred, in their order.
Link::Request Link::startRequest() {
  Request request;
  const auto plain = [&request](const QByteArray& sql) {
    request.units.push_back({Request::npos, request.steps.size(), {}, {}, {}});
    request.steps.push_back(statementStep(Step::Kind::Plain, sql));
  };
  // The server keeps the statements a connection prepared: a few dozen at most.
  if (prepared_.size() >= 64) {
    plain("deallocate all");
    prepared_.clear();
  }
  if (pending_ == Pending::Save) {
    request.begins = true;
    plain(readOnlyOutsideSaves_ ? "begin read write" : "begin");
    plain("set local statement_timeout = " +
          QByteArray::number(lockBudgetMs_ + kAnswerMarginMs / 2));
    lockInSaveMs_ = lockBudgetMs_;
  } else if (pending_ == Pending::Read) {
    request.begins = true;
    plain("begin isolation level repeatable read read only");
  }
  if (transaction_ && !reading_ && !longWork_) {
    const qint64 left = std::max<qint64>(1, lockBudgetMs_ - saveClock_.elapsed());
    if (left < lockInSaveMs_ - kBudgetStepMs) {
      plain("set local lock_timeout = " + QByteArray::number(left));
      lockInSaveMs_ = int(left);
    }
  }
  for (Deferred& write : deferred_)
    add(request, write.sql, write.params, true, std::move(write.take));
  deferred_.clear();
  return request;
}

// A statement of the request, prepared first where it is kept prepared and not yet.
size_t Link::add(Request& request, const QByteArray& sql, const Params& params, bool keep,
                 std::function<void(const Result&)> take) {
  Request::Unit unit;
  unit.take = std::move(take);
  if (!keep) {
    unit.run = request.steps.size();
    request.steps.push_back(statementStep(Step::Kind::Plain, sql, params));
  } else {
    const std::string key = sql.toStdString();
    const std::string* name = nullptr;
    if (const auto found = prepared_.find(key); found != prepared_.end())
      name = &found->second;
    else if (const auto made = request.preparing.find(key); made != request.preparing.end())
      name = &made->second;
    if (name) {
      unit.run = request.steps.size();
      request.steps.push_back(statementStep(Step::Kind::Prepared, {}, params, *name));
    } else {
      unit.prepared = QByteArray("t" + QByteArray::number(++nextName_)).toStdString();
      unit.key = key;
      request.preparing.emplace(key, unit.prepared);
      unit.prepare = request.steps.size();
      request.steps.push_back(statementStep(Step::Kind::Prepare, sql, {}, unit.prepared));
      unit.run = request.steps.size();
      request.steps.push_back(statementStep(Step::Kind::Prepared, {}, params, unit.prepared));
    }
  }
  request.units.push_back(std::move(unit));
  return request.units.size() - 1;
}

// Sends the request and reads its answers in order. Every statement but the last is the
// request's own: its result goes to its take(), and the first that failed is thrown (a statement
// that could not be prepared fails by its preparation). The last one's result is given back to
// the caller, whose statement it is; with keepLast false it is the request's own too.
pg_result* Link::send(Request& request, bool duringCommit, bool keepLast) {
  Broken broken = Broken::No;
  std::vector<pg_result*> results = exchange(conn_, request.steps, patience(), broken);
  if (broken != Broken::No) throw gone(broken, duringCommit);
  if (request.begins) {
    pending_ = Pending::None;
    if (PQresultStatus(results.front()) != PGRES_COMMAND_OK) transaction_ = reading_ = false;
  }
  std::optional<EngineError> failed;
  pg_result* last = nullptr;
  for (size_t u = 0; u < request.units.size(); ++u) {
    Request::Unit& unit = request.units[u];
    size_t tells = unit.run;
    if (unit.prepare != Request::npos) {
      const bool made = PQresultStatus(results[unit.prepare]) == PGRES_COMMAND_OK;
      if (made) prepared_.emplace(unit.key, unit.prepared);
      if (!made) tells = unit.prepare;
    }
    if (keepLast && u + 1 == request.units.size()) {
      last = std::exchange(results[tells], nullptr);
      break;
    }
    const ExecStatusType status = PQresultStatus(results[tells]);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
      if (!failed) failed = errorOf(results[tells], duringCommit);
      continue;
    }
    if (status == PGRES_COMMAND_OK) ++writes_;
    if (unit.take && !failed) {
      try {
        unit.take(Result(std::exchange(results[tells], nullptr)));
      } catch (const EngineError& error) {
        failed = error;
      }
    }
  }
  for (pg_result* result : results)
    if (result) PQclear(result);
  if (failed) {
    if (last) PQclear(last);
    throw *failed;
  }
  return last;
}

pg_result* Link::execute(const QByteArray& sql, const Params& params, bool keep) {
  requireValues(sql, params);
  Request request = startRequest();
  add(request, sql, params, keep);
  return send(request, false, true);
}

void Link::defer(const QString& sql, const Params& params,
                 std::function<void(const Result&)> take) {
  if (!inSave()) {
    Result result = run(sql, params);
    if (take) take(result);
    return;
  }
  ++writes_;
  requireValues(sql.toUtf8(), params);
  deferred_.push_back({sql.toUtf8(), params, std::move(take)});
}

void Link::flush() {
  if (deferred_.empty() && pending_ == Pending::None) return;
  ensureConnected();
  Request request = startRequest();
  send(request, false, false);
}

Result Link::run(const QString& sql, const Params& params) {
  ensureConnected();
  return checked(execute(sql.toUtf8(), params));
}

qint64 Link::runEach(const QString& sql, const std::vector<Params>& rows) {
  if (rows.empty()) return 0;
  ensureConnected();
  const QByteArray text = sql.toUtf8();
  for (const Params& params : rows) requireValues(text, params);
  qint64 changed = 0;
  Request request = startRequest();
  for (const Params& params : rows)
    add(request, text, params, true,
        [&changed](const Result& result) { changed += result.changed(); });
  send(request, false, false);
  return changed;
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

// A save begins with its first statement, in the same request: a save costs no round trip of
// its own, and one whose connection has gone meanwhile begins on a new one.
void Link::begin() {
  ensureConnected();
  transaction_ = true;
  reading_ = false;
  pending_ = Pending::Save;
  deferred_.clear();
  ++saves_;
  saveClock_.start();
  ++writes_;
}

void Link::beginRead() {
  ensureConnected();
  transaction_ = true;
  reading_ = true;
  pending_ = Pending::Read;
}

void Link::commit() {
  if (lost_ || !transaction_) {
    transaction_ = lost_ = reading_ = false;
    deferred_.clear();
    throw lostInSave();
  }
  if (pending_ != Pending::None && deferred_.empty()) {  // nothing was sent: nothing to store
    pending_ = Pending::None;
    transaction_ = reading_ = false;
    return;
  }
  // The writes the save deferred go with its commit, in one request.
  warned_ = false;
  Request request = startRequest();
  request.units.push_back({Request::npos, request.steps.size(), {}, {}, {}});
  request.steps.push_back(statementStep(Step::Kind::Plain, "commit"));
  pg_result* result = nullptr;
  try {
    result = send(request, true, true);
  } catch (const EngineError&) {
    // A write that failed before the commit: the save is undone, and nothing was stored.
    if (transaction_ && !lost_) rollback();
    transaction_ = lost_ = reading_ = false;
    throw;
  }
  const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
  // A failed save reports "ROLLBACK" as the status of its commit.
  const bool rolledBack = ok && qstrcmp(PQcmdStatus(result), "ROLLBACK") == 0;
  transaction_ = reading_ = lost_ = false;
  if (!ok || rolledBack) {
    EngineError error =
        rolledBack ? EngineError(err::Failed,
                                 QCoreApplication::translate("Engine",
                                                             "A part of the save failed; nothing "
                                                             "was stored."))
                   : errorOf(result, true);
    PQclear(result);
    throw error;
  }
  PQclear(result);
  if (warned_)
    throw EngineError(err::ServerGone,
                      QCoreApplication::translate(
                          "Engine",
                          "%1 stored the save, but its standby server did not confirm it: it may "
                          "be lost if this server fails now. Look at the list before you save it "
                          "again.")
                          .arg(shown_));
}

void Link::rollback() noexcept {
  if (!transaction_) return;
  transaction_ = reading_ = false;
  deferred_.clear();
  if (lost_ || pending_ != Pending::None) {
    lost_ = false;
    pending_ = Pending::None;
    return;
  }
  ++writes_;
  if (!conn_ || PQstatus(conn_) != CONNECTION_OK) return;
  Patience patience;
  patience.idleMs = kAnswerMarginMs;
  Broken broken = Broken::No;
  for (pg_result* result :
       exchange(conn_, {statementStep(Step::Kind::Plain, "rollback")}, patience, broken))
    if (result) PQclear(result);
  // The server ends what it cannot finish when the connection goes.
  if (broken != Broken::No) close();
}

void Link::startCopyOut(const QString& sql) {
  ensureConnected();
  flush();  // what the transaction has not sent yet goes first
  Patience patience = this->patience();
  Broken broken = Broken::No;
  pg_result* result = sendAlone(conn_, sql.toUtf8(), patience, broken);
  if (broken != Broken::No) throw gone(broken, false);
  if (PQresultStatus(result) != PGRES_COPY_OUT) {
    EngineError error = errorOf(result, false);
    PQclear(result);
    // The rest of the answer, so that the link can go on.
    while ((result = awaitResult(conn_, patience, broken)) != nullptr) PQclear(result);
    PQsetnonblocking(conn_, 0);
    throw error;
  }
  PQclear(result);
  copying_ = true;
}

bool Link::copyLine(QByteArray& line) {
  // Rows keep coming while the server has them: the wait is for the next of them.
  const Patience patience = this->patience();
  Broken broken = Broken::No;
  if (data::server::copyLine(conn_, line, patience, broken)) return true;
  copying_ = false;
  if (broken != Broken::No) throw gone(broken, false);
  pg_result* result = awaitResult(conn_, patience, broken);
  if (broken != Broken::No) throw gone(broken, false);
  const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
  EngineError error = ok ? EngineError(0, QString()) : errorOf(result, false);
  PQclear(result);
  while ((result = awaitResult(conn_, patience, broken)) != nullptr) PQclear(result);
  PQsetnonblocking(conn_, 0);
  if (broken != Broken::No) throw gone(broken, false);
  if (!ok) throw error;
  return false;
}

void Link::endCopyOut() noexcept {
  // A stream left before its end is not read through: the connection goes with it.
  if (copying_) close();
  copying_ = false;
}

Rows::Rows(Link& link, const QString& sql, const Params& params, bool streamed) : link_(&link) {
  if (streamed && params.empty()) {
    // The columns first, from the statement run for no row; then every row in one stream.
    const Result columns =
        link.runOnce(QStringLiteral("select * from (%1) as streamed limit 0").arg(sql));
    takeColumns(columns);
    link.startCopyOut(QStringLiteral("copy (%1) to stdout").arg(sql));
    copying_ = true;
    return;
  }
  if (link.inTransaction()) {
    // Links of other threads (a till's sending) name their cursors from the same count.
    static std::atomic<int> made{0};
    cursor_ = QStringLiteral("rows_%1").arg(++made);
    link.runOnce(QStringLiteral("declare %1 no scroll cursor for ").arg(cursor_) + sql, params);
    fetch();
  } else {
    batch_ = link.run(sql, params);
    last_ = true;
  }
  takeColumns(batch_);
}

void Rows::takeColumns(const Result& result) {
  for (int i = 0; i < result.columnCount(); ++i) {
    names_ << fileSpelling(result.columnName(i));
    types_.push_back(result.columnType(i));
    truths_.push_back(result.isTruth(i));
  }
}

Rows::~Rows() {
  end();
}

void Rows::end() noexcept {
  if (link_ && copying_) link_->endCopyOut();
  copying_ = false;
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
  if (copying_) return nextCopied(row);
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

// The fields of a row of COPY's text form, one after another: fields between tabs, \\N for no
// value, special characters escaped with a backslash. field() gives each field's bytes as they
// stand, or, where it held an escape, its text in escaped; false after the last.
class CopyFields {
 public:
  explicit CopyFields(const QByteArray& line, QByteArray& unescaped)
      : at_(line.constData()),
        end_(at_ + line.size() - (line.endsWith('\n') ? 1 : 0)),
        unescaped_(unescaped) {}

  bool field(const char*& bytes, qsizetype& size, bool& null) {
    if (done_) return false;
    const char* const start = at_;
    while (at_ < end_ && *at_ != '\t' && *at_ != '\\') ++at_;
    null = false;
    if (at_ < end_ && *at_ == '\\') {
      if (at_ == start && at_ + 1 < end_ && at_[1] == 'N' && (at_ + 2 == end_ || at_[2] == '\t')) {
        null = true;
        at_ += 2;
      } else {
        unescape(start);
      }
      bytes = unescaped_.constData();
      size = unescaped_.size();
    } else {
      bytes = start;
      size = at_ - start;
    }
    if (at_ < end_)
      ++at_;  // the tab
    else
      done_ = true;
    return true;
  }

 private:
  void unescape(const char* start) {
    unescaped_.clear();
    unescaped_.append(start, at_ - start);
    for (; at_ < end_ && *at_ != '\t'; ++at_) {
      if (*at_ != '\\' || at_ + 1 >= end_) {
        unescaped_ += *at_;
        continue;
      }
      switch (*++at_) {
        case 'b':
          unescaped_ += '\b';
          break;
        case 'f':
          unescaped_ += '\f';
          break;
        case 'n':
          unescaped_ += '\n';
          break;
        case 'r':
          unescaped_ += '\r';
          break;
        case 't':
          unescaped_ += '\t';
          break;
        case 'v':
          unescaped_ += '\v';
          break;
        default:
          unescaped_ += *at_;
      }
    }
  }

  const char* at_;
  const char* const end_;
  QByteArray& unescaped_;
  bool done_ = false;
};

bool Rows::nextCopied(std::vector<Value>& row) {
  if (!link_->copyLine(line_)) {
    copying_ = false;
    return false;
  }
  row.resize(types_.size());
  CopyFields fields(line_, field_);
  const char* bytes = nullptr;
  qsizetype size = 0;
  bool null = false;
  for (size_t column = 0; column < types_.size() && fields.field(bytes, size, null); ++column)
    row[column] =
        null ? Value()
             : fieldValue(bytes, int(size), types_[column], truths_[column], names_[int(column)]);
  return true;
}

// Each cell of a streamed row goes to the sink as the file's engine hands the same value: a text
// of plain ASCII as its bytes, no value as null, every other cell as its value.
bool Rows::next(CellSink& sink) {
  if (!copying_) {
    std::vector<Value> row;
    if (!next(row)) return false;
    for (const Value& value : row) sink.cell(value);
    sink.endRow();
    return true;
  }
  if (!link_->copyLine(line_)) {
    copying_ = false;
    return false;
  }
  CopyFields fields(line_, field_);
  const char* bytes = nullptr;
  qsizetype size = 0;
  bool null = false;
  for (size_t column = 0; column < types_.size() && fields.field(bytes, size, null); ++column) {
    if (null) {
      sink.null();
    } else if (types_[column] == ColumnType::Text &&
               std::all_of(bytes, bytes + size, [](char c) { return uchar(c) < 0x80; })) {
      sink.text(bytes, size);
    } else {
      sink.cell(fieldValue(bytes, int(size), types_[column], truths_[column], names_[int(column)]));
    }
  }
  sink.endRow();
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
