#pragma once
// The saves tills kept while the shop's server was away, as the server knows them once sent: each
// is stored in one transaction with its key in kept_saves, so that no save is ever stored twice,
// whatever became of the till or its network while it was being sent. A kept sale that no longer
// fits the server's stock is stored all the same, since its goods have left the shop; kept_saves
// says so, for the owner to count the shelf.

#include <QDateTime>
#include <QString>
#include <vector>

#include "data/database.h"
#include "data/till/tillfile.h"

namespace data::till {

// Makes kept_saves on the shop's server where it is not there yet, as one save.
void makeSentTable(Connection& server);
// Whether the shop's server holds kept_saves: some till has sent a kept save to it.
bool hasSentTable(Connection& server);

// What a kept save is, as kept_saves and the set-up tool tell it.
struct KeptSummary {
  QString kind;         // "sale", "bill line", "purchase", "expense" or "new bill"
  items::ItemKey item;  // of a sale, bill line or purchase
  double qty = 0;       // of a sale, bill line or purchase
  double amount = 0;    // the line's total, or the expense's amount
  QString detail;       // the customer's or dealer's name, or the expense's detail
};
KeptSummary summaryOf(const KeptSave& save);

// Stores the kept save on the server as one save, with its key. False (and nothing stored) when
// the key is there already: the save was sent before. Throws EngineError, with nothing stored.
bool sendKept(Connection& server, const KeptSave& save, const QString& till);

// A sale kept on a till and stored on the server beyond the stock the server had for it.
struct BeyondStock {
  QString till;
  QDateTime keptAt, sentAt;
  items::ItemKey item;
  double qty = 0;
  double stockBefore = 0, stockAfter = 0;
  bool beyond = false;  // this sale went beyond the stock (else another kept sale of its item did)
};

// The kept sales of every item that a kept sale took to zero or below and whose stock is still not
// above zero, in the order they were sent: every kept sale of such an item, each saying whether it
// went beyond the stock itself. Empty where no till has sent a kept save.
std::vector<BeyondStock> salesBeyondStock(Connection& server);

// How many kept saves each till has sent, and when it sent the last one.
struct TillSent {
  QString till;
  qint64 saves = 0;
  QDateTime last;
};
std::vector<TillSent> sentByTill(Connection& server);

}  // namespace data::till
