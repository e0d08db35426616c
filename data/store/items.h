#pragma once
// The store's operations on the item master, itemmaster: the pickers' lists, the stock of an
// item and its changes, the items the item screen adds, the item browser updates and deletes,
// and the reorder report's lists. Callers hand values and get values; the statements are here.

#include <QString>
#include <QStringList>
#include <optional>

#include "data/database.h"

namespace data::items {

// An item as a line names it: the three texts as they stand on the screen, picked or typed.
struct ItemKey {
  QString group;
  QString itemName;
  QString size;
};

// --- the pickers' lists, each in the order the database gives it; a row without a value offers
// nothing ---
// Every distinct group ("select  groupname  from itemmaster group By groupname ").
QStringList groups(Connection& connection);
// The item names of a group, one per master row, so a name held in three sizes comes three times.
QStringList namesOfGroup(Connection& connection, const QString& group);
// The sizes of an item name in a group.
QStringList sizesOf(Connection& connection, const QString& group, const QString& itemName);

// The stock of an item: the first master row whose group, size (compared as text, as the master
// holds it) and name equal the key's texts. Only that one row is ever changed. Reading needs no
// save; set() runs inside the caller's Transaction.
class StockRow {
 public:
  StockRow(Connection& connection, const ItemKey& item);
  bool found() const { return !rows_.eof(); }
  // The stock as a number; a row with no value counts as 0. Requires found().
  double qty() const;
  // Stores a new stock for the row. Requires found() and an open Transaction.
  void set(double qty);

 private:
  Connection& connection_;
  ItemKey item_;
  Recordset rows_;
};

// The same row's stock read once, by one statement, with the row it stands in: what a sale
// decides on inside its save.
struct Stock {
  bool found = false;
  qint64 row = -1;
  Value stored;  // as the master holds it
  // As a number; no value counts as 0.
  double qty() const;
};
Stock stockOf(Connection& connection, const ItemKey& item);
// Inside the caller's Transaction: stores qty as the stock of the row read, where it still holds
// the item and the stock as read. False, with nothing written, where another program changed or
// removed them meanwhile.
bool setStockAsRead(Connection& connection, const ItemKey& item, const Stock& read, double qty);

// --- the item screen ---
// The ten texts of a new item, as typed; the engine converts the number columns and refuses a
// text that is no number (TypeMismatch), with nothing stored.
struct NewItem {
  QString serialNo;
  QString itemName;
  QString groupName;
  QString codeNo;
  QString size;
  QString whiteStd;
  QString redStd;
  QString spStd;
  QString deluxStd;
  QString qty;
};
// The serial numbers the master holds, read once: each row's serial_no read by the
// number-from-text rule (10 is higher than 9); rows without a number are passed over. A save that
// gives a number out reads them inside its Transaction, after the write lock, so that no two items
// are ever given the same number, whatever other programs add meanwhile.
class SerialNumbers {
 public:
  explicit SerialNumbers(Connection& connection);
  // The number a new item is given: the wanted one (the number the screen proposed) when it is a
  // whole number from 1 up that no item holds, else the next free one: one more than the highest
  // held, "1" for an empty master.
  QString toGive(const QString& wanted = QString()) const;
  // The proposal once the number given (by toGive) is stored too.
  QString after(const QString& given) const;

 private:
  bool holds(double number) const;
  std::vector<double> held_;
  double highest_ = 0;
};
// SerialNumbers(connection).toGive(): the proposal for the next item.
QString serialToGive(Connection& connection);
// Adds the item as one save.
void add(Connection& connection, const NewItem& item);

// The set-up tool's import: items, each the values of serial_no, itemname, groupname, codeno,
// itemSize, whitestd, Redstd, spstd, Deluxstd and qty in that order (null for a column the file
// does not have), in one request where the engine can. Inside the caller's Transaction.
void addImported(Connection& connection, const std::vector<Params>& items);

// --- the item browser ---
// The browsing result set: every item in the order of serial_no.
void openList(Recordset& rows, Connection& connection);
// The columns the browser's Update writes: the texts of the row's
// boxes as typed and the numbers read from them, or null where a box was left as it showed a
// column without a value.
struct ItemValues {
  Value itemName, groupName, size, whiteStd, redStd, spStd, deluxStd, qty;
  bool operator==(const ItemValues& other) const = default;
};
// Each column with its name as the browser's boxes name it.
struct ItemColumn {
  const char* name;
  Value ItemValues::*value;
};
inline constexpr ItemColumn kItemColumns[] = {
    {"itemname", &ItemValues::itemName}, {"groupname", &ItemValues::groupName},
    {"itemSize", &ItemValues::size},     {"whitestd", &ItemValues::whiteStd},
    {"Redstd", &ItemValues::redStd},     {"spstd", &ItemValues::spStd},
    {"Deluxstd", &ItemValues::deluxStd}, {"qty", &ItemValues::qty}};

// What the browser's Update does, as one save: on the row of the serial number that still holds
// asShown (what the browser showed of it), the size; then the update statement on every row of
// the serial number. Where the serial number's rows are there but none holds asShown any more
// (another till sold from the item meanwhile, say), nothing is written and the first row's values
// as they are now come back: writing the boxes would undo that change. No row of the serial
// number: nothing is there to change.
std::optional<ItemValues> update(Connection& connection, const QString& serialNo,
                                 const ItemValues& values, const ItemValues& asShown);
// Deletes every row of the serial number, as one save; returns how many there were.
int remove(Connection& connection, const QString& serialNo);

// --- the reorder report ---
// The group of every item, in the table's order, one entry per item (repeats too).
QStringList groupOfEveryItem(Connection& connection);
// The items whose stock lies below the threshold, in the table's order: of every group, or of
// one group.
void openShort(Recordset& rows, Connection& connection, double threshold);
void openShortInGroup(Recordset& rows, Connection& connection, const QString& group,
                      double threshold);

}  // namespace data::items
