#pragma once
// The inside of a connection, shared by the connection, its transactions and its result sets.

#include <QString>
#include <memory>
#include <vector>

#include "data/database.h"
#include "data/serverlink.h"
#include "data/sqlite_util.h"

namespace data {

// A result set or row source that lives on a connection and must end when it closes.
class ConnectionClient {
 public:
  virtual void connectionClosing() = 0;
  // Something on the connection is about to change rows: writer is the result set that stores
  // its row, or nullptr for a statement or a rollback.
  virtual void connectionWriting(const void* writer) { (void)writer; }

 protected:
  ~ConnectionClient() = default;
};

struct Connection::Impl {
  sqlite3* db = nullptr;
  // The shop's server, when tarvello.ini names one; then db stays null.
  std::unique_ptr<server::Link> server;
  QString path;
  bool readOnly = false;
  int busyTimeoutMs = 5000;
  quint64 generation = 0;  // rises at every close, so an old Transaction knows it is gone

  std::vector<ConnectionClient*> clients;
  // The statements of result sets, kept for the next save or the next opening.
  sqlite::StatementCache statements;

  // Saves: the depth of Transaction objects, and whether an inner one ended without commit.
  int transactionDepth = 0;
  bool innerFailed = false;

  void attach(ConnectionClient* client);
  void detach(ConnectionClient* client);
  // Tells every client before rows change (see ConnectionClient::connectionWriting).
  void aboutToWrite(const void* writer);

  // The name by which statements address the rows of table: the first of SQLite's names for
  // the row key (rowid, _rowid_, oid) that no column of the table takes for itself. Throws
  // EngineError when every one is taken.
  QString rowKey(const QString& table);
  std::vector<std::pair<QString, QString>> rowKeys;  // table, its key name

  void requireWritable() const;
  // Before rows change: a Transaction must be open on the connection (NotInSave).
  void requireSave() const;
  bool inSave() const { return transactionDepth > 0; }
  bool isOpen() const { return db || server; }
};

}  // namespace data
