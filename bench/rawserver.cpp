/*
 * Wraps one libpq connection whose failures come out as data::EngineError. Both ways of running a
 * statement free the PGresult before they return or throw, so whatever is needed from it is taken
 * first.
 */
#include "bench/rawserver.h"

#include <libpq-fe.h>

#include "data/error.h"

namespace bench {

Pq::Pq(const QString& uri) : conn_(PQconnectdb(uri.toUtf8().constData())) {
  if (PQstatus(conn_) != CONNECTION_OK)
    throw data::EngineError(data::err::ServerGone, QString::fromUtf8(PQerrorMessage(conn_)));
}

Pq::~Pq() {
  PQfinish(conn_);
}

void Pq::exec(const char* sql) {
  PGresult* result = PQexec(conn_, sql);
  const ExecStatusType status = PQresultStatus(result);
  PQclear(result);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
    throw data::EngineError(data::err::Failed, QString::fromUtf8(sql));
}

std::vector<std::vector<QString>> Pq::run(const char* sql, const std::vector<QByteArray>& values) {
  std::vector<const char*> pointers;
  // These point into the caller's byte arrays without copying, so values must stay unchanged until
  // PQexecParams returns.
  for (const QByteArray& value : values) pointers.push_back(value.constData());
  PGresult* result =
      PQexecParams(conn_, sql, int(values.size()), nullptr, pointers.data(), nullptr, nullptr, 0);
  const ExecStatusType status = PQresultStatus(result);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    // Copied before PQclear, which frees the message along with the result.
    const QString why = QString::fromUtf8(PQresultErrorMessage(result));
    PQclear(result);
    throw data::EngineError(data::err::Failed, why);
  }
  // A command without rows gives an empty list. NULL arrives as empty text, the same as an empty
  // string.
  std::vector<std::vector<QString>> rows(size_t(PQntuples(result)));
  for (int r = 0; r < PQntuples(result); ++r)
    for (int c = 0; c < PQnfields(result); ++c)
      rows[size_t(r)].push_back(QString::fromUtf8(PQgetvalue(result, r, c)));
  PQclear(result);
  return rows;
}

}  // namespace bench
