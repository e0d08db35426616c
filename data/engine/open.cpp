/*
 * Builds the engine for a shop: the server engine when its settings say so, otherwise the SQLite
 * engine on the database path.
 */
#include "data/engine/open.h"

#include "data/engine/server/serverengine.h"
#include "data/engine/sqlite/sqliteengine.h"
#include "data/folder.h"

namespace data::engine {

std::unique_ptr<Engine> openEngine(const QString& connectionText, int busyTimeoutMs) {
  const QString path = databasePath(connectionText);
  const ShopSettings shop = ShopSettings::of(connectionFolder(connectionText));
  switch (shop.engine()) {
    case EngineKind::Server:
      return std::make_unique<server::ServerEngine>(shop, busyTimeoutMs);
    case EngineKind::File:
      break;
  }
  // The File case leaves the switch to end here, as would a kind that matches no case.
  return openFileEngine(path, busyTimeoutMs);
}

std::unique_ptr<Engine> openFileEngine(const QString& path, int busyTimeoutMs) {
  return std::make_unique<sqlite::SqliteEngine>(path, busyTimeoutMs);
}

}  // namespace data::engine
