#pragma once
// A shop on a PostgreSQL server: its tables made on the server, the tarvello.ini that sends every
// till of the program's folder there, and a shop moved from its file to a server.

#include <QString>
#include <QStringList>
#include <functional>

#include "data/casefold.h"
#include "data/upkeep/progress.h"

namespace data::server {
class Link;
}

namespace data::upkeep {

// Makes the six tables on the server the URI names, in one transaction, the item master's texts
// folded by the rule (data/casefold.h). Refuses (throws data::EngineError) when the server
// already holds any of them.
void createServerShop(const QString& uri, data::CaseRule rule = data::CaseRule::General);
// Throws unless the server holds a shop the program can work on (serverShopProblems).
void requireServerShop(const QString& uri);
// What keeps the shop the link reaches from serving the program, one sentence each: a missing
// table or column, a column made for another kind of value, a table without the key the program
// changes rows by, a Bill that is not the view of each till's own lines the tool makes, and
// triggers and rules on the shop's tables. Empty when none.
QStringList serverShopProblems(data::server::Link& link);

// Writes tarvello.ini into the folder naming the server, without any password the URI holds
// (libpq's password file holds it). Refuses when the folder holds a tarvello.ini already (unless
// replace) or a database file (the shop would silently leave it). passwordLeftOut is told when
// the URI held a password that was not written.
void writeServerSettings(const QString& folder, const QString& uri, bool replace = false,
                         bool checkOnly = false, const std::function<void()>& passwordLeftOut = {});

// Copies every row of every table of the folder's database file onto the server, tables made
// there first, all in one transaction; the file is kept as it is. Then writes tarvello.ini. A
// value the server cannot keep (a date column holding a text that is no date) is refused naming
// its table, row and column, with nothing copied. The settings are written under their work name
// (data::movingSettingsFileOf) before the server's commit and take tarvello.ini's name after it:
// a move stopped between the two is ended by the next call (*endedStoppedMove set, nothing
// copied again) when the server stored it, and made anew when it did not; until then the
// program opens nothing in the folder.
Outcome migrateToServer(const QString& folder, const QString& uri, const Progress& progress,
                        const std::function<void()>& passwordLeftOut = {},
                        bool* endedStoppedMove = nullptr);

}  // namespace data::upkeep
