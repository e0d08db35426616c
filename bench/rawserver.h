#pragma once
// Raw libpq for the server figures: a connection as the program opens its own, and statements
// that must succeed.

#include <QByteArray>
#include <QString>
#include <vector>

struct pg_conn;

namespace bench {

class Pq {
 public:
  explicit Pq(const QString& uri);
  ~Pq();
  Pq(const Pq&) = delete;
  Pq& operator=(const Pq&) = delete;

  // Runs statements without values, as one request.
  void exec(const char* sql);
  // Runs a statement with text values ($1, $2 ...); the result's rows, every value read.
  std::vector<std::vector<QString>> run(const char* sql,
                                        const std::vector<QByteArray>& values = {});

 private:
  pg_conn* conn_;
};

}  // namespace bench
