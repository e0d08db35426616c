/*
 * Does the work of the program's screens straight on SQLite's C API, plain Qt widgets and file
 * calls, as a reference to time against. Db holds the connection and Stmt a prepared statement on
 * it, and both pass SQLite's result codes to check(). saleKeys() gives the rowids by date, which
 * fetchIntoBoxes() and rowTexts() then use to fetch sales one at a time. LineSaver saves what
 * stands in a LineBoxes, while exportCsv() and DiskFloor write to the disk themselves. A statement
 * that is used again must be reset before its next bind.
 */
#include "bench/rawsqlite.h"

#include <fcntl.h>
#include <unistd.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "bench/drive.h"
#include "bench/measure.h"
#include "data/convert.h"
#include "data/engine/sqlite/sqlite_util.h"
#include "frame/look.h"
#include "frame/memobox.h"
#include "frame/twips.h"

namespace bench::raw {

namespace {
using data::sqlite::check;
}

Db::Db(const QString& path) {
  // Without SQLITE_OPEN_CREATE a missing file is an error and not a new empty database. NOMUTEX
  // drops SQLite's own locking, so two threads must not use the connection at once.
  const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db_,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails, and the destructor doesn't run
    // after a throw from here. The error is therefore made from rc, the handle being gone.
    sqlite3_close_v2(db_);
    throw data::sqlite::errorFor(nullptr, rc, path);
  }
  // Waits up to five seconds for another connection's lock before a statement fails as busy.
  sqlite3_busy_timeout(db_, 5000);
  // The shop's item indexes fold its texts; SQLite alone would not know how.
  data::sqlite::registerFoldCollations(db_);
  // Makes a commit wait until the disk has the data, which is a large part of what a save costs.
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
  // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 is gone when this returns. Indexes
  // start at 1.
  check(db_, sqlite3_bind_text(stmt_, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT),
        QString());
  return *this;
}

Stmt& Stmt::bind(int index, double number) {
  check(db_, sqlite3_bind_double(stmt_, index, number), QString());
  return *this;
}

// Rowids are bound as 64-bit integers, because a double holds whole numbers exactly only up to
// 2^53.
Stmt& Stmt::bindKey(int index, qint64 key) {
  check(db_, sqlite3_bind_int64(stmt_, index, key), QString());
  return *this;
}

// True while there is a row to read and false once the statement has finished, so it can drive a
// while loop. Other codes go to check().
bool Stmt::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  check(db_, rc, QString());
  return false;
}

void Stmt::reset() {
  // The values bound stay in place. The result is ignored because it would only repeat an error
  // that step() has already met.
  sqlite3_reset(stmt_);
}

void Stmt::readRow() const {
  // Volatile, so the compiler can't drop the reads as unused. Texts are turned into QString to pay
  // for the decoding as well; NULLs and blobs add nothing.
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
  // The new connection is open before the one held in db is closed, and it stays with the caller.
  // The statements below end with this function.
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
  // Walks back from the newest sale: with 100 keys and a count of 10 it reads positions 99 to 90.
  // Fewer keys than count end it at 0, and no keys make last -1, so nothing runs.
  for (qint64 at = last; at >= 0 && at > last - count; --at) {
    fetch.bindKey(1, keys[size_t(at)]);
    // A sale that no longer exists leaves the boxes as they were.
    if (fetch.step())
      for (int column = 0; column < 9; ++column) {
        if (column == kAddressColumn)
          boxes.memo->setText(fetch.text(column));
        else
          boxes.lines[column]->setText(fetch.text(column));
      }
    // SQLite refuses to bind to a statement that has been stepped and not reset.
    fetch.reset();
  }
}

std::vector<QStringList> rowTexts(const Db& db, const std::vector<qint64>& keys, qint64 from,
                                  int count) {
  Stmt fetch(db, "select * from sale where rowid = ?");
  std::vector<QStringList> rows;
  // Positions outside the table are cut off, not moved: from -5 with a count of 10 gives rows 0 to
  // 4.
  for (qint64 at = std::max<qint64>(0, from); at < qint64(keys.size()) && at < from + count; ++at) {
    fetch.bindKey(1, keys[size_t(at)]);
    QStringList row;
    if (fetch.step())
      for (int column = 0; column < sqlite3_column_count(fetch.get()); ++column)
        row << fetch.text(column);
    fetch.reset();
    // Added even when the sale is gone, as an empty row, so that the rows keep in step with their
    // keys.
    rows.push_back(row);
  }
  return rows;
}

LineBoxes::LineBoxes() {
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  window.setGeometry(0, 0, 800, 600);
  auto box = [this](const QRect& twips) {
    auto* line = new QLineEdit(&window);
    line->setGeometry(twips);
    line->setFont(frame::msSansSerif(8.25));
    return line;
  };
  auto combo = [this](const QRect& twips) {
    auto* picker = new QComboBox(&window);
    // Editable, so that save() can take typed text through currentText() and empty it through
    // setEditText().
    picker->setEditable(true);
    picker->setGeometry(twips);
    return picker;
  };
  date = box(frame::twips(3600, 3360, 2172, 372));
  date->setReadOnly(true);
  customer = box(frame::twips(8040, 3360, 2172, 372));
  address = new frame::MemoBox(&window);
  address->setGeometry(frame::twips(3600, 3960, 6615, 975));
  group = combo(frame::twips(3600, 5160, 2175, 315));
  name = combo(frame::twips(8040, 5160, 2175, 315));
  size = combo(frame::twips(3600, 5640, 2175, 315));
  price = box(frame::twips(8040, 5640, 2172, 372));
  qty = box(frame::twips(3600, 6120, 2172, 372));
  total = box(frame::twips(8040, 6120, 2172, 372));
  status = new QLabel(&window);
  status->setGeometry(frame::twips(1440, 7440, 9135, 375));
  date->setText(data::todayText());
  // Shown last, because child widgets added to a window already visible stay hidden until shown
  // themselves.
  window.show();
}

namespace {
// The order of the columns is the order of the nine binds in LineSaver::save(), for sale and Bill
// alike; change both together.
const char* const kLineColumns =
    " (sDate, cname, caddress, itemgroup, itemname, itemSize, price, qty, totalamount) values "
    "(?, ?, ?, ?, ?, ?, ?, ?, ?)";
}  // namespace

// Prepares its statements once for all saves, so a save pays for running them and not for parsing.
// They belong to db, which must stay open as long as this object is used.
LineSaver::LineSaver(const Db& db)
    : db_(db),
      begin_(db, "BEGIN IMMEDIATE"),
      commit_(db, "COMMIT"),
      // The texts compared folded, as the shop's index holds them.
      lookup_(db,
              "select rowid, qty from itemmaster where groupname = ? collate casefold and "
              "itemsize = ? collate casefold and itemname = ? collate casefold"),
      update_(db, "update itemmaster set qty = ? where rowid = ?"),
      sale_(db, (QByteArray("insert into sale") + kLineColumns).constData()),
      bill_(db, (QByteArray("insert into Bill") + kLineColumns).constData()) {}

void LineSaver::save(LineBoxes& boxes, const QString& dateText, bool alsoBill) {
  const QString customer = boxes.customer->text();
  const QString address = boxes.address->text();
  const QString group = boxes.group->currentText();
  const QString name = boxes.name->currentText();
  const QString size = boxes.size->currentText();
  const double itemSize = data::numberFromText(size);
  const double price = data::numberFromText(boxes.price->text());
  const double qty = data::numberFromText(boxes.qty->text());
  const double total = data::numberFromText(boxes.total->text());
  // BEGIN IMMEDIATE takes the write lock at once, so no other connection can change the quantity
  // between the lookup and the update.
  begin_.step();
  begin_.reset();
  try {
    lookup_.bind(1, group).bind(2, size).bind(3, name);
    // Takes the first match only: 12 in stock less 5 sold leaves 7. With no match the stock is
    // left alone and the sale is still saved.
    if (lookup_.step()) {
      const qint64 key = sqlite3_column_int64(lookup_.get(), 0);
      const double left = sqlite3_column_double(lookup_.get(), 1) - qty;
      update_.bind(1, left).bindKey(2, key);
      update_.step();
      update_.reset();
    }
    // The lookup may have stopped on a row, and an unfinished select would hold its read lock
    // beyond the commit.
    lookup_.reset();
    for (Stmt* insert : {&sale_, &bill_}) {
      // The sale comes first in the list, so leaving here skips the bill alone. Both rows are
      // written in the one transaction with the stock.
      if (insert == &bill_ && !alsoBill) break;
      insert->bind(1, dateText)
          .bind(2, customer)
          .bind(3, address)
          .bind(4, group)
          .bind(5, name)
          .bind(6, itemSize)
          .bind(7, price)
          .bind(8, qty)
          .bind(9, total);
      insert->step();
      insert->reset();
    }
    commit_.step();
    commit_.reset();
  } catch (...) {
    // Called directly and its result ignored, so that a failing rollback doesn't replace the error
    // being passed on. The boxes are emptied further down, so after a failure they still hold what
    // was entered.
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  const QString today = data::todayText();
  if (boxes.date->text() != today) boxes.date->setText(today);
  // With a bill, the customer and the address stay in the boxes.
  if (!alsoBill) {
    boxes.customer->clear();
    boxes.address->clear();
  }
  for (QComboBox* picker : {boxes.group, boxes.name, boxes.size}) picker->setEditText(QString());
  for (QLineEdit* box : {boxes.price, boxes.qty, boxes.total}) box->clear();
  boxes.customer->setFocus();
  boxes.status->setText(QStringLiteral("The Item Detail has submitted. Press Escape to exit."));
}

QStringList groups(std::unique_ptr<Db>& db, const QString& path) {
  db = std::make_unique<Db>(path);
  // Grouped under the folding collation, so spellings that fold alike give one name.
  Stmt statement(*db, "select  groupname  from itemmaster group By groupname collate casefold");
  QStringList names;
  while (statement.step()) names << statement.text(0);
  return names;
}

QStringList itemGroups(const QString& path) {
  Db db(path);
  Stmt statement(db, "select * from itemMaster");
  // Looks the column up by name, ignoring case, as "select *" gives the columns in the table's
  // order. The names are known from the prepare, before the first step.
  int column = 0;
  while (column < sqlite3_column_count(statement.get()) &&
         qstricmp(sqlite3_column_name(statement.get(), column), "groupname") != 0)
    ++column;
  QStringList texts;
  // Group names come once for each item, repeats included, unlike in groups(); items without a
  // group are skipped.
  while (statement.step())
    if (sqlite3_column_type(statement.get(), column) != SQLITE_NULL)
      texts << statement.text(column);
  return texts;
}

// Strictly below the threshold: at 5, an item with 4 left counts and one with 5 doesn't. Each row
// found is read in full, so the time includes fetching it.
int reorder(const Db& db, double threshold) {
  Stmt statement(db, "select * from itemMaster where qty < ?");
  statement.bind(1, threshold);
  int rows = 0;
  for (; statement.step(); ++rows) statement.readRow();
  return rows;
}

namespace {

void appendField(std::string& out, const char* text, int size) {
  bool quoted = false;
  // Quotes are needed only around a comma, a quote or a line break. A quote inside is doubled, so
  // 5" nail becomes "5"" nail".
  for (int i = 0; i < size && !quoted; ++i)
    quoted = text[i] == ',' || text[i] == '"' || text[i] == '\r' || text[i] == '\n';
  if (!quoted) {
    out.append(text, size_t(size));
    return;
  }
  out += '"';
  for (int i = 0; i < size; ++i) {
    if (text[i] == '"') out += '"';
    out += text[i];
  }
  out += '"';
}

void appendNumber(std::string& out, double number) {
  char digits[40];
  char* end = digits;
  // Whole numbers below 1e15 print without point or exponent, 250.0 as 250. Others get 15
  // significant digits, which hides binary rounding: 0.1 + 0.2 prints as 0.3.
  if (number == std::trunc(number) && std::fabs(number) < 1e15)
    end = std::to_chars(digits, digits + sizeof digits,
                        number == 0 ? 0LL : static_cast<long long>(number))
              .ptr;
  else
    end = std::to_chars(digits, digits + sizeof digits, number, std::chars_format::general, 15).ptr;
  // to_chars writes no closing zero, so the length comes from the end pointer.
  out.append(digits, size_t(end - digits));
}

void writeAll(int fd, const std::string& bytes, const QString& file) {
  size_t done = 0;
  while (done < bytes.size()) {
    // write() may take fewer bytes than asked for, so the loop goes on from where it stopped.
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    require(written > 0, QStringLiteral("the export reference could not write %1").arg(file));
    done += size_t(written);
  }
}

}  // namespace

// Writes to a ".part" file and renames it once complete, so the final name doesn't show a
// half-written export. Returns the bytes written, heading included.
qint64 exportCsv(const QString& databasePath, const char* table, const QString& file) {
  Db db(databasePath);
  db.exec("BEGIN");  // the rows of one moment
  // A table name can't be bound as a value, so it is joined into the SQL text.
  Stmt rows(db, (QByteArray("select * from ") + table + " order by rowid").constData());
  const QString temporary = file + QStringLiteral(".part");
  const int fd = ::open(QFile::encodeName(temporary).constData(),
                        O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  require(fd >= 0, QStringLiteral("the export reference could not make %1").arg(temporary));
  constexpr size_t kBlockBytes = 256 * 1024;
  std::string block;
  // The extra 4096 bytes leave room for the row that carries the block past its limit, since the
  // size is checked after whole rows; clear() keeps the space for the next block.
  block.reserve(kBlockBytes + 4096);
  qint64 bytes = 0;
  sqlite3_stmt* statement = rows.get();
  const int columns = sqlite3_column_count(statement);
  // The column names go out before any row, so an empty table still gives a heading line.
  for (int column = 0; column < columns; ++column) {
    if (column > 0) block += ',';
    const char* name = sqlite3_column_name(statement, column);
    appendField(block, name, int(std::strlen(name)));
  }
  block += "\r\n";
  while (rows.step()) {
    for (int column = 0; column < columns; ++column) {
      if (column > 0) block += ',';
      switch (sqlite3_column_type(statement, column)) {
        // NULL leaves the field empty between its commas.
        case SQLITE_NULL:
          break;
        case SQLITE_INTEGER:
          appendNumber(block, double(sqlite3_column_int64(statement, column)));
          break;
        case SQLITE_FLOAT:
          appendNumber(block, sqlite3_column_double(statement, column));
          break;
        default:
          appendField(block, reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                      sqlite3_column_bytes(statement, column));
          break;
      }
    }
    block += "\r\n";
    if (block.size() >= kBlockBytes) {
      writeAll(fd, block, temporary);
      bytes += qint64(block.size());
      block.clear();
    }
  }
  // What is left since the last full block; writeAll() does nothing when that is empty.
  writeAll(fd, block, temporary);
  bytes += qint64(block.size());
  // The data is flushed before the rename, so that after a crash the final name can't stand for
  // bytes that never reached the disk.
  require(::fdatasync(fd) == 0 && ::close(fd) == 0 &&
              ::rename(QFile::encodeName(temporary).constData(),
                       QFile::encodeName(file).constData()) == 0,
          QStringLiteral("the export reference could not finish %1").arg(file));
  db.exec("COMMIT");
  return bytes;
}

DiskFloor::DiskFloor(const QString& folder) : path_(folder + QStringLiteral("/disk-floor.page")) {
  fd_ = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  require(fd_ >= 0, QStringLiteral("cannot make %1").arg(path_));
  // Fills 16 pages, 65,536 bytes, and flushes them ahead of time, so that flushMs() overwrites
  // existing space. A file still growing would make fdatasync write its new size too.
  const std::string pages(16 * 4096, '\x5a');
  writeAll(fd_, pages, path_);
  require(::fdatasync(fd_) == 0, QStringLiteral("cannot flush %1").arg(path_));
}

DiskFloor::~DiskFloor() {
  if (fd_ >= 0) ::close(fd_);
  QFile::remove(path_);
}

double DiskFloor::flushMs() {
  // Built on the first call, outside the timed work. The write at offset 0 replaces the same page
  // each time, so the time is that of one page written and flushed.
  static const std::string page(4096, '\x33');
  return timeMs([&] {
    require(
        ::pwrite(fd_, page.data(), page.size(), 0) == ssize_t(page.size()) && ::fdatasync(fd_) == 0,
        QStringLiteral("cannot flush %1").arg(path_));
  });
}

}  // namespace bench::raw
