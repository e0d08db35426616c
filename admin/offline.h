#pragma once
// What the tills of a shop on a server kept while the server was away: the saves that wait on the
// till of a program folder, what each till has sent, and the sales sent beyond the stock.

#include <QString>
#include <QStringList>

#include "data/database.h"

namespace admin {

// The lines that tell the saves waiting on the till of the folder (from its own file, also while
// the server is away): empty for a till that keeps none.
QStringList waitingOnTill(const QString& folder);
// The lines that tell the sales kept on tills and sent beyond the stock, of the items whose stock
// is still not above zero, on the shop's server open on connection; every kept sale of such an
// item is told, those beyond the stock marked. Empty when there are none.
QStringList soldBeyondStock(data::Connection& connection);
// How many kept saves each till has sent, a line each.
QStringList sentByTills(data::Connection& connection);

}  // namespace admin
