#include "bench/rawsqlite.h"

#include <QFile>
#include <QLineEdit>
#include <memory>

#include "data/engine/sqlite/sqlite_util.h"
#include "frame/memobox.h"

namespace bench::raw {

namespace {
using data::sqlite::check;
}

Db::Db(const QString& path) {
  const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db_,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_close_v2(db_);
    throw data::sqlite::errorFor(nullptr, rc, path);
  }
  sqlite3_busy_timeout(db_, 5000);
  exec("PRAGMA synchronous=FULL");
}

Db::~Db() {
  sqlite3_close_v2(db_);
}

void Db::exec(const char* sql) {
  check(db_, sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), QString());
}

Stmt::Stmt(const Db& db, const char* sql) : db_(db.get()) {
  check(db_, sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr), QString());
}

Stmt::~Stmt() {
  sqlite3_finalize(stmt_);
}

Stmt& Stmt::bind(int index, const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  check(db_, sqlite3_bind_text(stmt_, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT),
        QString());
  return *this;
}

Stmt& Stmt::bind(int index, double number) {
  check(db_, sqlite3_bind_double(stmt_, index, number), QString());
  return *this;
}

Stmt& Stmt::bindKey(int index, qint64 key) {
  check(db_, sqlite3_bind_int64(stmt_, index, key), QString());
  return *this;
}

bool Stmt::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  check(db_, rc, QString());
  return false;
}

void Stmt::reset() {
  sqlite3_reset(stmt_);
}

void Stmt::readRow() const {
  volatile double sink = 0;
  for (int column = 0; column < sqlite3_column_count(stmt_); ++column) {
    switch (sqlite3_column_type(stmt_, column)) {
      case SQLITE_INTEGER:
      case SQLITE_FLOAT:
        sink = sink + sqlite3_column_double(stmt_, column);
        break;
      case SQLITE_TEXT:
        sink = sink + double(QString::fromUtf8(
                                 reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column)),
                                 sqlite3_column_bytes(stmt_, column))
                                 .size());
        break;
      default:
        break;
    }
  }
}

QString Stmt::text(int column) const {
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column)),
                           sqlite3_column_bytes(stmt_, column));
}

void openSaleBrowser(std::unique_ptr<Db>& db, const QString& path) {
  db = std::make_unique<Db>(path);
  const std::vector<qint64> keys = saleKeys(*db);
  if (!keys.empty()) {
    Stmt first(*db, "select * from sale where rowid = ?");
    first.bindKey(1, keys.front());
    if (first.step()) first.readRow();
  }
  Stmt sum(*db, "select sum(totalamount) from sale ");
  if (sum.step()) sum.readRow();
}

std::vector<qint64> saleKeys(const Db& db) {
  Stmt statement(db, "select rowid from sale order by sdate");
  std::vector<qint64> keys;
  keys.reserve(1024);
  while (statement.step()) keys.push_back(sqlite3_column_int64(statement.get(), 0));
  return keys;
}

void fetchIntoBoxes(const Db& db, const std::vector<qint64>& keys, int count, const Boxes& boxes) {
  Stmt fetch(db, "select * from sale where rowid = ?");
  const qint64 last = qint64(keys.size()) - 1;
  for (qint64 at = last; at >= 0 && at > last - count; --at) {
    fetch.bindKey(1, keys[size_t(at)]);
    if (fetch.step())
      for (int column = 0; column < 9; ++column) {
        if (column == kAddressColumn)
          boxes.memo->setText(fetch.text(column));
        else
          boxes.lines[column]->setText(fetch.text(column));
      }
    fetch.reset();
  }
}

std::vector<QStringList> rowTexts(const Db& db, const std::vector<qint64>& keys, qint64 from,
                                  int count) {
  Stmt fetch(db, "select * from sale where rowid = ?");
  std::vector<QStringList> rows;
  for (qint64 at = std::max<qint64>(0, from); at < qint64(keys.size()) && at < from + count; ++at) {
    fetch.bindKey(1, keys[size_t(at)]);
    QStringList row;
    if (fetch.step())
      for (int column = 0; column < sqlite3_column_count(fetch.get()); ++column)
        row << fetch.text(column);
    fetch.reset();
    rows.push_back(row);
  }
  return rows;
}

void saveSale(const Db& db, const SaleValues& sale, bool alsoBill) {
  sqlite3* handle = db.get();
  check(handle, sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), QString());
  try {
    Stmt lookup(db,
                "select rowid, qty from itemmaster where groupname = ? and itemsize = ? and "
                "itemname = ?");
    lookup.bind(1, sale.group).bind(2, sale.size).bind(3, sale.name);
    if (lookup.step()) {
      const qint64 key = sqlite3_column_int64(lookup.get(), 0);
      const double left = sqlite3_column_double(lookup.get(), 1) - sale.qty;
      Stmt update(db, "update itemmaster set qty = ? where rowid = ?");
      update.bind(1, left).bindKey(2, key);
      update.step();
    }
    const char* const tables[] = {
        "insert into sale (sDate, cname, caddress, itemgroup, itemname, itemSize, price, qty, "
        "totalamount) values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        "insert into Bill (sDate, cname, caddress, itemgroup, itemname, itemSize, price, qty, "
        "totalamount) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"};
    for (int table = 0; table < (alsoBill ? 2 : 1); ++table) {
      Stmt insert(db, tables[table]);
      insert.bind(1, sale.date)
          .bind(2, sale.customer)
          .bind(3, sale.address)
          .bind(4, sale.group)
          .bind(5, sale.name)
          .bind(6, sale.itemSize)
          .bind(7, sale.price)
          .bind(8, sale.qty)
          .bind(9, sale.total);
      insert.step();
    }
    check(handle, sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr), QString());
  } catch (...) {
    sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

QStringList groups(std::unique_ptr<Db>& db, const QString& path) {
  db = std::make_unique<Db>(path);
  Stmt statement(*db, "select  groupname  from itemmaster group By groupname ");
  QStringList names;
  while (statement.step()) names << statement.text(0);
  return names;
}

QStringList itemGroups(const QString& path) {
  Db db(path);
  Stmt statement(db, "select * from itemMaster");
  int column = 0;
  while (column < sqlite3_column_count(statement.get()) &&
         qstricmp(sqlite3_column_name(statement.get(), column), "groupname") != 0)
    ++column;
  QStringList texts;
  while (statement.step())
    if (sqlite3_column_type(statement.get(), column) != SQLITE_NULL)
      texts << statement.text(column);
  return texts;
}

int reorder(const Db& db, double threshold) {
  Stmt statement(db, "select * from itemMaster where qty < ?");
  statement.bind(1, threshold);
  int rows = 0;
  for (; statement.step(); ++rows) statement.readRow();
  return rows;
}

}  // namespace bench::raw
