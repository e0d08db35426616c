#pragma once
// The tills of a shop on a server for the tests of a server that goes away: a PostgreSQL server of
// the test's own, which it stops and starts (a shared one cannot be stopped), a shop on it, and
// program folders of tills that name it, each keeping its own file while the server is away.

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "data/database.h"
#include "data/till/till.h"
#include "tests/support/testserver.h"

namespace reliability {

// True once the till of the program folder has read the shop from its server, so that it can
// sell while the server is away; waits for it at most waitMs, as the events come.
bool waitUntilTillRead(const QString& folder, int waitMs = 30000);
// How many saves the till of the program folder keeps on its own file.
int keptOnTill(const QString& folder);

// A server of the test's own in a temporary folder, made when first asked for and stopped at the
// end of the test run.
class OwnServer {
 public:
  // Why no server can be made here (PostgreSQL 15 is missing), or empty.
  static QString unavailableReason() { return testsupport::TestServer::unavailableReason(); }
  static OwnServer& get();

  // A new shop on it: the six tables as tarvello-admin init --server makes them.
  QString newShop();
  // Goes away at once, as a server switched off does, and comes back.
  void stop();
  void start();
  bool running() const { return server_.running(); }
  QString folder() const { return server_.folder(); }

 private:
  OwnServer();
  QTemporaryDir dir_;
  testsupport::TestServer server_;
  int shops_ = 0;
};

// The program folder of a till naming the shop at uri. While it lives, the program's folder is
// this one's (use() moves it here again after another's); when it goes, its till stops sending.
class TillFolder {
 public:
  explicit TillFolder(const QString& uri);
  ~TillFolder();
  QString path() const { return dir_.path(); }
  void use() const;
  data::till::Till& till() const;
  // The till's own file.
  QString tillFile() const;
  // True once the till has read the shop from its server, so it can sell while the server is
  // away; waits for it at most waitMs, as the events come.
  bool waitUntilRead(int waitMs = 30000) const;
  // How many saves its file keeps.
  int kept() const;

 private:
  QTemporaryDir dir_;
};

}  // namespace reliability
