#pragma once
// The till's own file: a database of the file's kind beside the till's settings, which a till of a
// shop on a server keeps so that it can sell while the server is away. It holds the shop's items
// with their last known stock (itemmaster), the users who have logged in on this till (userlog,
// their password hashes), the till's own customer bill (Bill), and the saves kept while the server
// was away (kept), each to be sent once. Its sale, purchase and expense tables stay empty: what
// this till sells while away waits in kept.

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "data/database.h"
#include "data/store/items.h"
#include "data/store/rows.h"

namespace data::till {

// Where the till of the shop's settings keeps its file: beside the settings file.
QString tillFileOf(const ShopSettings& shop);

// Opens the till's file at path on connection. With make, a file not there yet is made first
// (readable by the folder's group, changeable by its owner, or by the group too where the group
// may write in the folder). A file there that is not a till's file is refused and left as it is.
// Throws EngineError.
void openTillFile(Connection& connection, const QString& path, bool make);

// One change a kept save makes, in the order it made them.
struct Step {
  enum class Kind { Row, Stock, NewBill };
  Kind kind = Kind::Row;
  QString table;        // Row: the table the row is added to
  ColumnValues values;  // Row: its columns, as the engines store them (texts converted)
  items::ItemKey item;  // Stock: the item
  double change = 0;    // Stock: what the save added to its stock (a sale: less than 0)
};

// A save kept on the till: its key (the same on the server once it is sent), when it was made,
// and its changes.
struct KeptSave {
  QString key;
  QDateTime madeAt;  // UTC
  std::vector<Step> steps;
};

// Adds one change of the save key to kept, inside the caller's Transaction on the till's file.
void keepStep(Connection& file, const QString& key, const QDateTime& madeAt, const Step& step);
// The first count saves kept, in the order they were made.
std::vector<KeptSave> keptSaves(Connection& file, int count);
// How many saves are kept.
int keptCount(Connection& file);
// Whether any save is kept (as keptCount() > 0, without counting them).
bool anyKept(Connection& file);
// Forgets the kept saves of these keys (sent, or found on the server), as one save.
void forgetKept(Connection& file, const QStringList& keys);

// What the till knows of its server: when it last read the shop from it (never: empty).
std::optional<QDateTime> lastRead(Connection& file);
// Why the first kept save could not be sent the last time it was tried, or empty.
QString sendTrouble(Connection& file);
void setSendTrouble(Connection& file, const QString& trouble);

// A change the till stored on the server, for its file to follow.
struct Followed {
  enum class Kind { Stock, BillLine, NewBill };
  Kind kind = Kind::Stock;
  items::ItemKey item;  // Stock
  double qty = 0;       // Stock: the stock stored
  ColumnValues line;    // BillLine: the bill's row as the engines store it
};
// Makes the file follow changes stored on the server, as one save.
void follow(Connection& file, const std::vector<Followed>& changes);
// A user accepted by the server's login: the file keeps the user's rows as the server holds them.
void keepUser(Connection& file, const QString& name, const QString& hash);

// Reads the shop from the server anew: the items (in the server's order, written again only where
// they changed) and the rows of the users who logged in here; with whole, the items whatever they
// were and the till's bill too (after saves kept on the till were sent). Does nothing and returns
// false while saves are kept: the file's stock is then the server's less what they sold.
bool readFromServer(Connection& file, Connection& server, bool whole);

}  // namespace data::till
