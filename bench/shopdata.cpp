/*
 * Builds a shop of a given size in a temporary folder: the database is created first, then one
 * SQLite connection writes the items and the sales in a single transaction. Both fills draw on one
 * generator with a fixed seed, so a given size yields the same rows again. An item's name, group
 * and size follow from its index alone, which lets shopItem and soldItem name a stored item
 * without asking the database.
 */
#include "bench/shopdata.h"

#include <sqlite3.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <random>

#include "bench/measure.h"
#include "data/convert.h"
#include "data/database.h"
#include "data/engine/sqlite/sqlite_util.h"
#include "data/upkeep/setup.h"

namespace bench {

namespace {

using data::sqlite::check;
using data::sqlite::run;

constexpr int kDays = 5 * 365;
const QDate kFirstDay(2019, 1, 1);
const char* const kSizes[] = {"10", "12", "18''X12''", "24", "36X48"};
// Must match the number of entries in kSizes, because indexes into it are taken modulo this.
constexpr int kSizeCount = 5;
constexpr int kCustomers = 500;

// Padded to three digits so that text order is number order up to 999: group 7 is "Group 007".
QString groupName(int group) {
  return QStringLiteral("Group %1").arg(group, 3, 10, QLatin1Char('0'));
}

QString itemName(int item) {
  return QStringLiteral("Item %1").arg(item, 6, 10, QLatin1Char('0'));
}

// A prepared insert that takes its values column by column.
class Insert {
 public:
  // A failed prepare leaves stmt_ null, so nothing is left behind when check throws here and the
  // destructor does not run.
  Insert(sqlite3* db, const char* sql, const QString& path) : db_(db), path_(path) {
    check(db_, sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr), path_);
  }
  ~Insert() { sqlite3_finalize(stmt_); }
  Insert& text(const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, which is needed because utf8 is gone by the
    // time step() runs. Parameters count from 1, hence the increment before use.
    check(db_,
          sqlite3_bind_text(stmt_, ++column_, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT),
          path_);
    return *this;
  }
  Insert& number(double value) {
    check(db_, sqlite3_bind_double(stmt_, ++column_, value), path_);
    return *this;
  }
  void step() {
    check(db_, sqlite3_step(stmt_), path_);
    // Reset readies the statement for the next row but keeps its bindings, so a column left out
    // would silently repeat the value of the row before. Give every column, in the order of the
    // question marks, before each step().
    sqlite3_reset(stmt_);
    column_ = 0;
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  QString path_;
  int column_ = 0;
};

void fillItems(sqlite3* db, const ShopSize& size, const QString& path, std::mt19937& random) {
  Insert insert(db,
                "insert into itemmaster (serial_no, itemname, groupname, codeno, itemSize, "
                "whitestd, Redstd, spstd, Deluxstd, qty) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                path);
  const SoldItem sold = soldItem(size);
  for (int item = 0; item < size.items; ++item) {
    const QString name = itemName(item);
    const QString group = groupName(item % size.groups);
    const QString itemSize = QString::fromLatin1(kSizes[item % kSizeCount]);
    // Only the item that soldItem names gets the huge stock; the others hold 0 to 999. With 1000
    // items it is index 500.
    const bool isSold = name == sold.name && group == sold.group && itemSize == sold.size;
    insert.text(QString::number(item + 1))
        .text(name)
        .text(group)
        .text(QStringLiteral("C%1").arg(item + 1))
        .text(itemSize)
        .number(random() % 50)
        .number(random() % 50)
        .number(random() % 50)
        .number(random() % 50)
        .number(isSold ? 1e9 : double(random() % 1000))
        .step();
  }
}

// The sales in bulk: every text the rows hold is made once as UTF-8 and bound without a copy,
// so ten million rows take seconds.
void fillSales(sqlite3* db, const ShopSize& size, const QString& path, std::mt19937& random) {
  sqlite3_stmt* insert = nullptr;
  check(db,
        sqlite3_prepare_v2(db,
                           "insert into sale (sDate, cname, caddress, itemgroup, itemname, "
                           "itemSize, price, qty, totalamount) values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           -1, &insert, nullptr),
        path);
  // These lists are filled before the first bind and must not change until the last step: the rows
  // are bound as SQLITE_STATIC, so SQLite reads the bytes where they lie.
  std::vector<QByteArray> days, customers, addresses, groups, names;
  for (int day = 0; day < kDays; ++day)
    days.push_back(kFirstDay.addDays(day).toString(Qt::ISODate).toUtf8());
  for (int customer = 0; customer < kCustomers; ++customer) {
    customers.push_back(QStringLiteral("Customer %1").arg(customer).toUtf8());
    addresses.push_back(QStringLiteral("%1 Market Road\r\nTown").arg(customer).toUtf8());
  }
  for (int group = 0; group < size.groups; ++group) groups.push_back(groupName(group).toUtf8());
  for (int item = 0; item < size.items; ++item) names.push_back(itemName(item).toUtf8());
  double sizes[kSizeCount];
  for (int i = 0; i < kSizeCount; ++i)
    sizes[i] = data::numberFromText(QString::fromLatin1(kSizes[i]));
  auto text = [&](int column, const QByteArray& value) {
    sqlite3_bind_text(insert, column, value.constData(), int(value.size()), SQLITE_STATIC);
  };
  try {
    for (qint64 sale = 0; sale < size.sales; ++sale) {
      // The item count is a divisor here, so a shop with sales needs at least one item.
      const int item = int(random() % unsigned(size.items));
      const int customer = int(random() % unsigned(kCustomers));
      const double price = 1 + random() % 500;
      const double qty = 1 + random() % 10;
      // Spreads the sales evenly and in date order over the days: of 1000 sales, number 0 falls on
      // day 0 and number 999 on day 999 * 1825 / 1000 = 1823. The index stays below kDays because
      // sale is below size.sales. The product needs 64 bits: ten million sales take it past 18
      // billion.
      text(1, days[size_t(sale * kDays / size.sales)]);
      text(2, customers[size_t(customer)]);
      text(3, addresses[size_t(customer)]);
      // Group and size use the same remainders as fillItems, so each sale matches an item that
      // exists.
      text(4, groups[size_t(item % size.groups)]);
      text(5, names[size_t(item)]);
      sqlite3_bind_double(insert, 6, sizes[item % kSizeCount]);
      sqlite3_bind_double(insert, 7, price);
      sqlite3_bind_double(insert, 8, qty);
      sqlite3_bind_double(insert, 9, price * qty);
      const int rc = sqlite3_step(insert);
      if (rc != SQLITE_DONE) check(db, rc, path);
      sqlite3_reset(insert);
    }
  } catch (...) {
    // The statement is finalized before the error travels on, because the constructor's handler
    // closes the connection next and SQLite keeps one alive while it has open statements.
    sqlite3_finalize(insert);
    throw;
  }
  sqlite3_finalize(insert);
}

}  // namespace

// Repeats the arithmetic of fillItems, so change both together. With 20 groups, index 7 is "Group
// 007", "Item 000007" and size 7 % 5 = 2, "18''X12''". The index must lie from 0 to items - 1 to
// name a stored item.
SoldItem shopItem(const ShopSize& size, int index) {
  return {groupName(index % size.groups), itemName(index),
          QString::fromLatin1(kSizes[index % kSizeCount])};
}

SoldItem soldItem(const ShopSize& size) {
  return shopItem(size, size.items / 2);
}

ShopFolder::ShopFolder(const ShopSize& size, const QString& parent)
    : size_(size),
      dir_(parent.isEmpty() ? QDir::tempPath() + QStringLiteral("/tarvello-bench-XXXXXX")
                            : parent + QStringLiteral("/tarvello-bench-XXXXXX")) {
  if (!dir_.isValid())
    throw data::EngineError(
        data::err::Failed,
        QStringLiteral("Cannot make a temporary folder: %1").arg(dir_.errorString()));
  // Outside the timed part, so fillSeconds_ covers the filling only.
  data::upkeep::createDatabase(dir_.path());
  const QString file = databasePath();
  fillSeconds_ = timeMs([&] {
                   sqlite3* db = nullptr;
                   // Without SQLITE_OPEN_CREATE a missing file is an error, not a new empty
                   // database. The result is checked inside the try because a failed open usually
                   // still returns a handle to close.
                   const int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &db,
                                                  SQLITE_OPEN_READWRITE, nullptr);
                   try {
                     check(db, rc, file);
                     // SQLite knows collations per connection, so they are registered before rows
                     // go into anything that uses them.
                     data::sqlite::registerFoldCollations(db);
                     // Filling is not a shop's work: no journal and no waiting for the disk, then
                     // back to the journal the program ships with.
                     run(db, "PRAGMA journal_mode=DELETE", file);
                     // Without a journal a failed fill cannot be rolled back; the exception then
                     // ends the constructor, and no ShopFolder comes of it.
                     run(db, "PRAGMA journal_mode=OFF", file);
                     run(db, "PRAGMA synchronous=OFF", file);
                     // A negative size is in KiB: 262144 KiB is 256 MiB.
                     run(db, "PRAGMA cache_size=-262144", file);
                     run(db, "BEGIN", file);
                     std::mt19937 random(20240601);
                     fillItems(db, size_, file, random);
                     fillSales(db, size_, file, random);
                     run(db, "COMMIT", file);
                     // Comes after COMMIT because SQLite cannot switch to WAL inside a
                     // transaction. The file remembers this mode, while the synchronous and cache
                     // settings end with the connection.
                     run(db, "PRAGMA journal_mode=WAL", file);
                   } catch (...) {
                     sqlite3_close_v2(db);
                     throw;
                   }
                   sqlite3_close_v2(db);
                 }) /
                 1000.0;
}

QString ShopFolder::databasePath() const {
  return dir_.filePath(QString::fromLatin1(data::kDatabaseFileName));
}

void ShopFolder::use() const {
  data::setProgramFolder(dir_.path());
}

}  // namespace bench
