#pragma once
// A shop on a PostgreSQL server: its tables made on the server, the tarvello.ini that sends every
// till of the program's folder there, and a shop moved from its file to a server.

#include <QString>
#include <functional>

#include "data/upkeep/progress.h"

namespace data::upkeep {

// Makes the six tables on the server the URI names, in one transaction. Refuses (throws
// data::EngineError) when the server already holds any of them.
void createServerShop(const QString& uri);
// Throws unless the server holds the six tables of a shop.
void requireServerShop(const QString& uri);

// Writes tarvello.ini into the folder naming the server, without any password the URI holds
// (libpq's password file holds it). Refuses when the folder holds a tarvello.ini already (unless
// replace) or a database file (the shop would silently leave it). passwordLeftOut is told when
// the URI held a password that was not written.
void writeServerSettings(const QString& folder, const QString& uri, bool replace = false,
                         bool checkOnly = false, const std::function<void()>& passwordLeftOut = {});

// Copies every row of every table of the folder's database file onto the server, tables made
// there first, all in one transaction; the file is kept as it is. Then writes tarvello.ini.
Outcome migrateToServer(const QString& folder, const QString& uri, const Progress& progress,
                        const std::function<void()>& passwordLeftOut = {});

}  // namespace data::upkeep
