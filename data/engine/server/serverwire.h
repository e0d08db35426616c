#pragma once
// The conversation with the shop's server over one libpq connection: statements sent together
// in one request (libpq's pipeline), their answers read back in order, and every wait for the
// server bounded, so that a network that stalls ends in an error instead of a program that hangs.

#include <QByteArray>
#include <string>
#include <vector>

#include "data/value.h"

struct pg_conn;
struct pg_result;

namespace data::server {

// One statement of a request.
struct Step {
  enum class Kind {
    Plain,     // the text, with its values, not kept prepared
    Prepare,   // the text prepared under name, for the Prepared steps after it
    Prepared,  // the statement prepared under name, with its values
  };
  Kind kind = Kind::Plain;
  QByteArray sql;
  std::string name;
  std::vector<QByteArray> texts;  // the values in the server's text form
  std::vector<bool> nulls;
};

// How long an answer may keep the program waiting, from the moment the request goes out: at most
// limitMs in all, and at most idleMs without a sign of the server (bytes coming in); a negative
// figure sets no such bound.
struct Patience {
  qint64 limitMs = -1;
  qint64 idleMs = 60000;
};

// Why a request ended without its answers.
enum class Broken {
  No,
  Lost,     // the connection broke (the server went, or ended the session)
  Stalled,  // nothing came back in time: the program gave up the connection
};

// Sends the steps as one request and reads their results, one for each step, in order; a step
// after one that failed gets a result that says it was not run. The results belong to the
// caller (PQclear). On a broken connection the results read so far are freed, the rest are
// null, and broken says why.
std::vector<pg_result*> exchange(pg_conn* conn, const std::vector<Step>& steps,
                                 const Patience& patience, Broken& broken);

// Waits for the answer of a request sent already (a script, a COPY's end): the next result, or
// null with broken set.
pg_result* awaitResult(pg_conn* conn, const Patience& patience, Broken& broken);

// Sends one statement by itself (a COPY): its first result, or null with broken set.
pg_result* sendAlone(pg_conn* conn, const QByteArray& sql, const Patience& patience,
                     Broken& broken);

// The next row of a COPY ... TO STDOUT under way, in COPY's text form with its line end; false at
// the end of the rows (or with broken set). The COPY's own result is read after its end.
bool copyLine(pg_conn* conn, QByteArray& line, const Patience& patience, Broken& broken);

}  // namespace data::server
