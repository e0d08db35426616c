/*
 * Carries requests and their answers over one libpq connection in nonblocking mode, so that
 * waiting happens in poll() under a time limit and not inside libpq. A request is queued, pushed
 * out by flush() and read back result by result through next(), with one Waiter timing both
 * halves. A failed statement still comes back as a result for the caller to judge; broken is set
 * only when the connection is lost or the wait runs out. After that the connection may still be
 * nonblocking, in pipeline mode or have answers unread.
 */
#include "data/engine/server/serverwire.h"

#include <libpq-fe.h>
#include <poll.h>

#include <QElapsedTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>

namespace data::server {

namespace {

// Waits until the socket is ready for events or the patience runs out; false when it ran out.
class Waiter {
 public:
  explicit Waiter(const Patience& patience) : patience_(patience) {
    idle_.start();
    all_.start();
  }

  bool wait(pg_conn* conn, short events) {
    for (;;) {
      // The tighter bound wins: with limitMs 5000 and idleMs 60000, 4600 ms into a silent request
      // leaves 400 ms. A negative bound is skipped.
      qint64 left = std::numeric_limits<int>::max();
      if (patience_.idleMs >= 0) left = std::min(left, patience_.idleMs - idle_.elapsed());
      if (patience_.limitMs >= 0) left = std::min(left, patience_.limitMs - all_.elapsed());
      if (left <= 0) return false;
      pollfd socket{PQsocket(conn), events, 0};
      // Polls for at most a second at a time; a timeout or an interrupting signal goes round again
      // and works out the time left afresh.
      const int ready = ::poll(&socket, 1, int(std::min<qint64>(left, 1000)));
      if (ready > 0) {
        idle_.restart();
        return true;
      }
      if (ready < 0 && errno != EINTR) return true;  // libpq tells what is wrong
    }
  }

 private:
  const Patience& patience_;
  QElapsedTimer idle_;  // since the last sign of the server
  QElapsedTimer all_;   // since the request went out
};

bool send(pg_conn* conn, const Step& step) {
  // These pointers borrow from step.texts, so the step must stay unchanged until libpq has queued
  // it. A null pointer is how libpq takes an SQL NULL, while an empty text stays an empty string.
  std::vector<const char*> values;
  values.reserve(step.texts.size());
  for (size_t i = 0; i < step.texts.size(); ++i)
    values.push_back(step.nulls[i] ? nullptr : step.texts[i].constData());
  switch (step.kind) {
    case Step::Kind::Plain:
      return PQsendQueryParams(conn, step.sql.constData(), int(values.size()), nullptr,
                               values.data(), nullptr, nullptr, 0) == 1;
    case Step::Kind::Prepare:
      return PQsendPrepare(conn, step.name.c_str(), step.sql.constData(), 0, nullptr) == 1;
    case Step::Kind::Prepared:
      return PQsendQueryPrepared(conn, step.name.c_str(), int(values.size()), values.data(),
                                 nullptr, nullptr, 0) == 1;
  }
  return false;
}

// Hands the request to the network, waiting while the socket takes no more.
bool flush(pg_conn* conn, Waiter& waiter, Broken& broken) {
  for (;;) {
    const int left = PQflush(conn);
    if (left == 0) return true;
    if (left < 0) {
      broken = Broken::Lost;
      return false;
    }
    // Watching for input as well matters: if both sides only wrote, each could fill the other's
    // buffers and neither would move on.
    if (!waiter.wait(conn, POLLIN | POLLOUT)) {
      broken = Broken::Stalled;
      return false;
    }
    // The server may answer while the request is still going out.
    if (!PQconsumeInput(conn)) {
      broken = Broken::Lost;
      return false;
    }
  }
}

// The next result (null between the steps' results), once it has come in whole.
bool next(pg_conn* conn, Waiter& waiter, Broken& broken, pg_result*& result) {
  // Once PQisBusy says no, PQgetResult returns without blocking, which keeps the wait within the
  // Waiter's bounds.
  while (PQisBusy(conn)) {
    if (!waiter.wait(conn, POLLIN)) {
      broken = Broken::Stalled;
      return false;
    }
    if (!PQconsumeInput(conn)) {
      broken = Broken::Lost;
      return false;
    }
  }
  result = PQgetResult(conn);
  // A broken connection can also yield an error result, so the connection's status, not the
  // result, tells it from a statement the server refused.
  if (PQstatus(conn) != CONNECTION_OK) {
    if (result) PQclear(result);
    result = nullptr;
    broken = Broken::Lost;
    return false;
  }
  return true;
}

}  // namespace

std::vector<pg_result*> exchange(pg_conn* conn, const std::vector<Step>& steps,
                                 const Patience& patience, Broken& broken) {
  broken = Broken::No;
  std::vector<pg_result*> results(steps.size(), nullptr);
  const auto fail = [&](Broken why) {
    for (pg_result*& result : results) {
      if (result) PQclear(result);
      result = nullptr;
    }
    broken = why;
    return results;
  };
  if (PQsetnonblocking(conn, 1) != 0 || PQenterPipelineMode(conn) != 1) return fail(Broken::Lost);
  for (const Step& step : steps)
    if (!send(conn, step)) return fail(Broken::Lost);
  // The sync ends the request: after a failed step the server skips the others up to here, then
  // takes statements again.
  if (PQpipelineSync(conn) != 1) return fail(Broken::Lost);
  Waiter waiter(patience);
  if (!flush(conn, waiter, broken)) return fail(broken);
  // Two steps arrive as result, null, result, null, then the sync's own result, which is read
  // below.
  for (pg_result*& result : results) {
    // A step's result, then null; a statement that sends several results keeps its last.
    for (pg_result* got = nullptr;;) {
      if (!next(conn, waiter, broken, got)) return fail(broken);
      if (!got) break;
      if (result) PQclear(result);
      result = got;
    }
  }
  pg_result* sync = nullptr;
  if (!next(conn, waiter, broken, sync)) return fail(broken);
  const bool synced = sync && PQresultStatus(sync) == PGRES_PIPELINE_SYNC;
  if (sync) PQclear(sync);
  // Leaving pipeline mode succeeds only when every result has been read.
  if (!synced || PQexitPipelineMode(conn) != 1) return fail(Broken::Lost);
  PQsetnonblocking(conn, 0);
  return results;
}

pg_result* sendAlone(pg_conn* conn, const QByteArray& sql, const Patience& patience,
                     Broken& broken) {
  broken = Broken::No;
  if (PQsetnonblocking(conn, 1) != 0 || PQsendQuery(conn, sql.constData()) != 1) {
    broken = Broken::Lost;
    return nullptr;
  }
  Waiter waiter(patience);
  pg_result* result = nullptr;
  if (!flush(conn, waiter, broken) || !next(conn, waiter, broken, result)) return nullptr;
  return result;
}

bool copyLine(pg_conn* conn, QByteArray& line, const Patience& patience, Broken& broken) {
  broken = Broken::No;
  // The clock starts at the first wait of this call, so the bounds hold for one row, not for the
  // whole COPY.
  std::optional<Waiter> waiter;  // most rows are in already: no clock for them
  for (;;) {
    char* bytes = nullptr;
    // The 1 asks libpq not to block: 0 then means that no whole row is in yet, -1 that the rows
    // have ended.
    const int length = PQgetCopyData(conn, &bytes, 1);
    if (length > 0) {
      line.resize(length);
      std::memcpy(line.data(), bytes, size_t(length));
      PQfreemem(bytes);
      return true;
    }
    if (length == -1) return false;
    if (length < -1) {
      broken = Broken::Lost;
      return false;
    }
    if (!waiter) waiter.emplace(patience);
    if (!waiter->wait(conn, POLLIN)) {
      broken = Broken::Stalled;
      return false;
    }
    if (!PQconsumeInput(conn)) {
      broken = Broken::Lost;
      return false;
    }
  }
}

// Null with broken at No means that the request has no more results.
pg_result* awaitResult(pg_conn* conn, const Patience& patience, Broken& broken) {
  broken = Broken::No;
  Waiter waiter(patience);
  pg_result* result = nullptr;
  if (!next(conn, waiter, broken, result)) return nullptr;
  return result;
}

}  // namespace data::server
