#pragma once
// The same work as the screens, done on the SQLite C API directly: what each figure is measured
// against. Same statements, same rows read, same settings (WAL, synchronous=FULL, busy timeout).

#include <sqlite3.h>

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
namespace frame {
class MemoBox;
}

namespace bench::raw {

// A connection as the screens open theirs.
class Db {
 public:
  explicit Db(const QString& path);
  ~Db();
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;
  sqlite3* get() const { return db_; }
  void exec(const char* sql);

 private:
  sqlite3* db_ = nullptr;
};

// A prepared statement; every failure throws data::EngineError.
class Stmt {
 public:
  Stmt(const Db& db, const char* sql);
  ~Stmt();
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;
  Stmt& bind(int index, const QString& text);
  Stmt& bind(int index, double number);
  Stmt& bindKey(int index, qint64 key);
  bool step();  // true while a row is there
  void reset();
  sqlite3_stmt* get() const { return stmt_; }
  // Reads every column of the current row by its type, as a program that uses them would.
  void readRow() const;
  QString text(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// The sale browser's opening: the ordered row keys, the first row and the grand total. The
// connection stays open in db (closed by the caller, outside the time).
void openSaleBrowser(std::unique_ptr<Db>& db, const QString& path);
// "select rowid from sale order by sdate": the keys in the browser's order.
std::vector<qint64> saleKeys(const Db& db);
// The boxes a sale row is written into: a line edit for each column but the address, which goes
// into a multi-line box as on the screen.
inline constexpr int kAddressColumn = 2;  // caddress, of select * from sale
struct Boxes {
  QLineEdit* lines[9] = {};
  frame::MemoBox* memo = nullptr;
};
// Rows fetched one at a time by key, from the last key backwards, each written into the boxes.
void fetchIntoBoxes(const Db& db, const std::vector<qint64>& keys, int count, const Boxes& boxes);
// The texts of the sale rows with these positions, as a grid page shows them.
std::vector<QStringList> rowTexts(const Db& db, const std::vector<qint64>& keys, qint64 from,
                                  int count);

// The boxes of a sale line and the status line, of the screen's kinds, font and places, in a
// window of their own: what a program of these screens reads before a save and empties after.
struct LineBoxes {
  LineBoxes();
  QWidget window;
  QLineEdit* date;
  QLineEdit* customer;
  frame::MemoBox* address;
  QComboBox* group;
  QComboBox* name;
  QComboBox* size;
  QLineEdit* price;
  QLineEdit* qty;
  QLineEdit* total;
  QLabel* status;
};

// Saves of a sale line on one connection, by hand: the statements are prepared once and kept.
class LineSaver {
 public:
  explicit LineSaver(const Db& db);
  // Reads the line from the boxes; in one transaction begun with BEGIN IMMEDIATE looks the item
  // up, lowers its stock and adds the sale row (and the bill row); then empties the boxes as the
  // screen does after a save (a bill keeps its customer for the next line) and shows the status.
  // The date is stored as dateText.
  void save(LineBoxes& boxes, const QString& dateText, bool alsoBill);

 private:
  const Db& db_;
  Stmt begin_, commit_, lookup_, update_, sale_, bill_;
};

// The sale screen's group list: the connection opened (kept in db) and the group statement run.
QStringList groups(std::unique_ptr<Db>& db, const QString& path);

// The reorder report's group list: the groupname of every row of "select * from itemMaster", in
// the order they come, read over a connection of its own.
QStringList itemGroups(const QString& path);

// The reorder report's statement with an empty group, every row and column read; the row count.
int reorder(const Db& db, double threshold);

// The floor of an export: the table's rows stepped through in one read, each field written as
// the program's CSV writes it (data/csv.h) into a file made under another name, flushed to the
// disk and renamed, as the program's is. Returns the bytes written.
qint64 exportCsv(const QString& databasePath, const char* table, const QString& file);

// The disk's own floor of a save: a page written over at the start of a file in the folder and
// flushed with fdatasync, as a save flushes its journal.
class DiskFloor {
 public:
  explicit DiskFloor(const QString& folder);
  ~DiskFloor();
  DiskFloor(const DiskFloor&) = delete;
  DiskFloor& operator=(const DiskFloor&) = delete;
  double flushMs();

 private:
  QString path_;
  int fd_ = -1;
};

}  // namespace bench::raw
