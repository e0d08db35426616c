#pragma once
// What a till of a shop on a server does beside the saves of its own connections (data/till/).
// The connection tells it when a save begins and how it ends; the store's operations tell it what
// they change. On the server, the till's own file follows what the till stored; while the server
// is away, the connection works on that file, and the till keeps each save there to send it later.

#include <QString>

#include "data/store/rows.h"

namespace data {

class Connection;

namespace items {
struct ItemKey;
}

namespace till {

// The changes only the shop's server makes.
enum class ServerWork {
  NewItem,     // the item screen's new item
  ChangeItem,  // the item browser's Update and Delete
};

class Side {
 public:
  virtual ~Side() = default;

  // The outermost Transaction of the connection began, was stored, or ended with nothing stored.
  virtual void saveBegun() = 0;
  virtual void saveStored() = 0;
  virtual void saveDropped() = 0;

  // A row is about to be added to table inside the save. True when the till keeps it to send
  // instead of adding it (a sale, a purchase or an expense while the server is away).
  virtual bool addingRow(Connection& connection, const QString& table,
                         const ColumnValues& columns) = 0;
  // The stock of an item is set from one value to another inside the save.
  virtual void stockSet(Connection& connection, const items::ItemKey& item, double from,
                        double to) = 0;
  // The till's bill is emptied inside the save: a new bill begins.
  virtual void billEmptied(Connection& connection) = 0;

  // The login accepted name by the row of userlog that holds this password hash.
  virtual void loggedIn(const QString& name, const QString& hash) = 0;
  // No row accepted name and password. Throws when the till cannot tell whether the name and
  // password are right: the server is away and name has not logged in on this till before.
  virtual void loginRefused(Connection& connection, const QString& name) = 0;

  // Before a change only the shop's server makes: throws while it is away, saying why.
  virtual void requireServer(ServerWork work) = 0;
};

}  // namespace till
}  // namespace data
