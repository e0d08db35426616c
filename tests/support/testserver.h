#pragma once
// A PostgreSQL 15 server of the tests' own: initdb into a folder, listening only on a unix socket
// in that folder, run as an unprivileged user (initdb and postgres refuse root; when the tests
// run as root the server runs as nobody), stopped when the object goes. Where nobody cannot
// reach the folder, the server works in one of its own in the temporary folder, and the folder
// named is a link to it.
//
// A test run shares one such server: CTest starts it (tarvello-testserver start FOLDER) before the
// server run of the suite and stops it at the end, and hands its folder over in
// TARVELLO_TEST_SERVER. Each test's shop is then a database of its own on it. The pair run of a
// test (TARVELLO_TEST_PAIR) keeps its shops on a replicated pair of servers the test makes itself
// (ServerPair).

#include <QString>

namespace testsupport {

class TestServer {
 public:
  TestServer() = default;
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  // Why no server can be started here (the PostgreSQL 15 programs are missing), or empty.
  static QString unavailableReason();

  // Makes a new cluster in folder (which must be empty or missing) and starts it, with the
  // shop's templates. Throws std::runtime_error with the server's log when it cannot.
  // settings are postgresql.conf lines that go after the tests' own.
  void create(const QString& folder, const QString& settings = {});
  // Makes folder a streaming standby of the running primary (pg_basebackup) that connects to it
  // under the name standbyName, and starts it.
  void createStandby(const QString& folder, const TestServer& primary, const QString& standbyName);
  // A standby becomes a primary of its own; returns once it takes saves.
  void promote();
  // Starts the server of a folder made before (by create, here or in another process).
  void start(const QString& folder);
  // Stops it: "immediate" ends every connection at once, as a server that goes away does.
  void stop(bool immediate = false);
  bool running() const { return running_; }
  // Takes over the server of a folder that runs already (to stop it).
  void adopt(const QString& folder);
  // Removes a server's folder once it has stopped (and the folder a link of that name leads to).
  static void removeFolder(const QString& folder);
  // Leaves the server running when this object goes (the CTest fixture stops it later).
  void detach() { detached_ = true; }

  QString folder() const { return folder_; }
  // A libpq connection URI for one database of this server.
  QString uri(const QString& database = QStringLiteral("postgres")) const;
  static QString uriIn(const QString& folder, const QString& database);

 private:
  QString folder_;
  bool running_ = false;
  bool detached_ = false;
};

// The folder of the server the run shares, or empty when the suite runs on the file.
QString sharedServerFolder();

// A primary and its synchronous standby, each a cluster of its own in a folder below folder
// (primary/, standby/): every commit the primary reports has reached the standby. Made with
// pg_basebackup; stopped and removed when the object goes.
class ServerPair {
 public:
  explicit ServerPair(const QString& folder);
  ~ServerPair();
  ServerPair(const ServerPair&) = delete;
  ServerPair& operator=(const ServerPair&) = delete;

  TestServer& primary() { return primary_; }
  TestServer& standby() { return standby_; }
  // A URI that names both servers, as a till of a shop on a pair names them: the first that
  // takes saves is used.
  QString uri(const QString& database) const;
  // The primary fails at once (pg_ctl stop -m immediate) and the standby is promoted.
  void failOver();

 private:
  QString folder_;
  TestServer primary_;
  TestServer standby_;
};

// The replicated pair of the pair run (TARVELLO_TEST_PAIR names the folder it is made in), made
// at the first call and kept until the process ends; null when the run has none.
ServerPair* sharedPair();

// The server the shops of this run's tests live on: the pair's primary in the pair run, the
// shared server in the server run, else empty (the file).
QString shopServerFolder();
// A URI of one database of the shops' server, as a till names it (both servers of a pair).
QString shopServerUri(const QString& database);

// A database of its own on the shared server, dropped when the object goes: empty, or holding a
// new shop's tables as 'tarvello-admin init --server' makes them.
class ServerDatabase {
 public:
  enum class Holding { Nothing, Shop };
  explicit ServerDatabase(const QString& serverFolder, Holding holding = Holding::Nothing);
  ~ServerDatabase();
  ServerDatabase(const ServerDatabase&) = delete;
  ServerDatabase& operator=(const ServerDatabase&) = delete;
  QString uri() const;
  QString name() const { return name_; }

 private:
  QString serverFolder_;
  QString name_;
};

// Runs one statement on a server database through libpq and gives the first value of its first
// row as the server's own text (empty when there is none); throws std::runtime_error on failure.
QString serverCommand(const QString& uri, const QString& sql);

}  // namespace testsupport
