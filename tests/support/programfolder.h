#pragma once
// A temporary program folder for a test: a fresh database.mdb made by the set-up tool's code,
// set as the program's folder while the object lives. Passwords hashed while it lives use the
// quick test limits (data::setFastPasswordHashingForTesting).

#include <QString>
#include <QTemporaryDir>

#include "data/database.h"

namespace testsupport {

class ProgramFolder {
 public:
  explicit ProgramFolder(bool withDatabase = true);
  ~ProgramFolder();
  QString path() const;
  QString databasePath() const;

  // Direct access to the database, for filling tables and checking what a screen wrote.
  void exec(const QString& sql, const data::Params& params = {});
  // Moves every stored change from the journal into database.mdb itself.
  void checkpoint();
  data::Value scalar(const QString& sql, const data::Params& params = {});
  qint64 count(const QString& table);

 private:
  QTemporaryDir dir_;
  QString previousFolder_;
};

// Runs one statement that changes rows on the connection as a save of its own.
void runAsSave(data::Connection& connection, const QString& sql, const data::Params& params = {});

}  // namespace testsupport
