#pragma once
// A temporary program folder for a test: a fresh database.mdb made by the set-up tool's code,
// set as the program's folder while the object lives. When the run has a test server
// (TARVELLO_TEST_SERVER, tests/support/testserver.h) the shop is a fresh database on it instead,
// which the folder's tarvello.ini names. Passwords hashed while it lives use the
// quick test limits (data::setFastPasswordHashingForTesting).

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "data/database.h"

namespace testsupport {

class ServerDatabase;

class ProgramFolder {
 public:
  explicit ProgramFolder(bool withDatabase = true);
  ~ProgramFolder();
  QString path() const;
  QString databasePath() const;
  // True when the shop lives on the test server; serverUri() then names its database.
  bool onServer() const { return server_ != nullptr; }
  QString serverUri() const;

  // Direct access to the database, for filling tables and checking what a screen wrote; the
  // statements as on the file, whichever engine holds the shop (tests/support/spelling.h).
  void exec(const QString& sql, const data::Params& params = {});
  // Moves every stored change from the journal into database.mdb itself.
  void checkpoint();
  data::Value scalar(const QString& sql, const data::Params& params = {});
  qint64 count(const QString& table);

  // A fault of the shop's database for a test: every insert or update ("insert", "update" or
  // "update of COLUMN") of table's rows fails with message, where condition ("new.itemname =
  // 'X'") holds if one is given, until allowWrites(name). Made on either engine.
  void refuseWrites(const QString& name, const QString& table, const QString& change,
                    const QString& message, const QString& condition = {});
  void allowWrites(const QString& name, const QString& table);

 private:
  QTemporaryDir dir_;
  QString previousFolder_;
  std::unique_ptr<ServerDatabase> server_;
};

// Runs one statement that changes rows on the connection as a save of its own (spelled as on the
// file, tests/support/spelling.h).
void runAsSave(data::Connection& connection, const QString& sql, const data::Params& params = {});

}  // namespace testsupport
