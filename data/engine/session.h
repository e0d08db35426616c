#pragma once
// The inside of a data::Connection, the same on every engine: the engine it holds while open,
// the result sets, row readers and grids that live on it, and the depth of its saves. Shared with
// the saves and reads begun on it, which may outlive it.

#include <memory>
#include <vector>

#include "data/engine/engine.h"

namespace data::till {
class Side;
}

namespace data::engine {

// A result set, row reader or row source that lives on a connection and must end when it
// closes.
class Client {
 public:
  virtual void connectionClosing() = 0;
  // Something on the connection is about to change rows: writer is the result set that stores
  // its row, or nullptr for a statement or a rollback.
  virtual void connectionWriting(const void* writer) { (void)writer; }

 protected:
  ~Client() = default;
};

class Session {
 public:
  // Null while the connection is closed.
  std::unique_ptr<Engine> engine;
  int busyTimeoutMs = 5000;
  quint64 generation = 0;  // rises at every close, so an old Transaction knows it is gone

  // Saves: the depth of Transaction objects, and whether an inner one ended without commit.
  int transactionDepth = 0;
  bool innerFailed = false;

  // On a till's connection, what the till does beside its saves (data/till/side.h).
  std::shared_ptr<till::Side> till;

  bool isOpen() const { return engine != nullptr; }
  bool inSave() const { return transactionDepth > 0; }

  void attach(Client* client);
  void detach(Client* client);
  // Tells every client before rows change (see Client::connectionWriting).
  void aboutToWrite(const void* writer);
  // Tells every client the connection closes, ends the engine and forgets every save.
  void close();

  // NotOpen while closed.
  void requireOpen() const;
  // Before rows change: the database can be written (ReadOnly) and a Transaction is open on the
  // connection (NotInSave).
  void requireWritable() const;
  void requireSave() const;

 private:
  std::vector<Client*> clients_;
};

}  // namespace data::engine
