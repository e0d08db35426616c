/*
 * Keeps the clients living on a connection and tells them before rows change or the engine ends.
 */
#include "data/engine/session.h"

#include <algorithm>

#include "data/engine/errors.h"
#include "data/till/side.h"

namespace data::engine {

void Session::attach(Client* client) {
  clients_.push_back(client);
}

void Session::detach(Client* client) {
  clients_.erase(std::remove(clients_.begin(), clients_.end(), client), clients_.end());
}

void Session::aboutToWrite(const void* writer) {
  // Walks a copy, so a client that detaches while being told does not upset the loop.
  const std::vector<Client*> waiting = clients_;
  for (Client* client : waiting) client->connectionWriting(writer);
}

void Session::close() {
  till.reset();
  if (!engine) return;
  const std::vector<Client*> clients = clients_;
  // Clients are told while the engine still exists, so they can let go of it.
  for (Client* client : clients) client->connectionClosing();
  clients_.clear();
  engine->close();
  engine.reset();
  transactionDepth = 0;
  innerFailed = false;
  ++generation;
}

void Session::requireOpen() const {
  if (!engine) throw connectionClosed();
}

void Session::requireWritable() const {
  // Uses engine unchecked: requireOpen() comes first.
  engine->requireWritable();
}

void Session::requireSave() const {
  if (!inSave()) throw notInSave();
}

}  // namespace data::engine
