#pragma once
// The one place an engine is chosen: when a shop is opened, its settings (data/shopsettings.h)
// say whether its data lives in its file or on a server.

#include <QString>
#include <memory>

#include "data/engine/engine.h"

namespace data::engine {

// Opens the engine of the shop whose database the connection text names: its file, or the server
// the program folder's settings name. Throws EngineError when it cannot be opened.
std::unique_ptr<Engine> openEngine(const QString& connectionText, int busyTimeoutMs);
// Opens the file's engine on the database file at path, whatever settings lie beside it (a
// till's own file, data/till/).
std::unique_ptr<Engine> openFileEngine(const QString& path, int busyTimeoutMs);

}  // namespace data::engine
