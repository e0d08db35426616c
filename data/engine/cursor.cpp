/*
 * Keeps a current row over one of two kinds of result: a table's row keys, with each row fetched
 * when it is asked for, or rows already read whole. table_ tells them apart: when it is set rows
 * can be changed and added, and when it is empty the rows in rows_ are read-only. Keys arrive in
 * two steps, startKeys() for the place to begin and completeKeys() for the full list, which moves,
 * totals and row sources ask for first. A change gathers in pending_ until update() converts it
 * with forColumn() and store() writes it.
 */
#include "data/engine/cursor.h"

#include <algorithm>

#include "data/convert.h"
#include "data/engine/errors.h"
#include "data/engine/rowsources.h"

namespace data {

// The value as its column stores it: the engine converts the texts the screens hand over.
Value forColumn(const Value& value, ColumnType type, const QString& column) {
  using engine::mismatch;
  // No value suits every column type. It must leave here, because textForm() is dereferenced below
  // and needs a value to be there.
  if (value.isNull()) return value;
  switch (type) {
    case ColumnType::Number:
      if (value.isNumber()) return value;
      if (value.isText()) {
        if (const auto number = engineNumber(value.text())) return Value(*number);
        throw mismatch(value.text(), "number", column);
      }
      // Neither a number nor a text, such as a date, is refused rather than converted; the text
      // form only serves the message.
      throw mismatch(*textForm(value), "number", column);
    case ColumnType::Date:
      if (value.isDate()) return value;
      if (value.isText()) {
        if (const auto date = engineDate(value.text())) return Value(*date);
        throw mismatch(value.text(), "date", column);
      }
      throw mismatch(*textForm(value), "date", column);
    case ColumnType::Text:
      break;
  }
  return value.isText() ? value : Value(*textForm(value));
}

}  // namespace data

namespace data::engine {

Cursor::~Cursor() {
  close();
}

// Attaches before any key is read, so when the read throws openTable() has to close again. For a
// table that does not start at open, position_ is -1 because the place is not yet known; count()
// settles it at first need.
void Cursor::opened(Session& session) {
  session_ = &session;
  session_->attach(this);
  if (!table_ || table_->startsAtOpen()) {
    startKeys();
  } else {
    started_ = false;
    keysComplete_ = false;
    keys_ = std::make_shared<KeySet>();
    position_ = -1;
  }
}

void Cursor::openTable(const TableRead& read, Session& session, const Params& params) {
  close();
  session.requireOpen();
  table_ = session.engine->openTable(read, params);
  columns_ = table_->columns();
  try {
    opened(session);
  } catch (...) {
    close();
    throw;
  }
}

void Cursor::openWhole(const QString& sql, Session& session, const Params& params) {
  close();
  session.requireOpen();
  const std::unique_ptr<Statement> statement = session.engine->prepare(sql);
  // Checked before the statement runs: one that returns rows may also change them, and then needs
  // a save like any other write. No cursor is named to aboutToWrite(), since this one holds
  // nothing yet.
  if (statement->writes()) {
    session.requireWritable();
    session.requireSave();
    session.aboutToWrite(nullptr);
  }
  WholeResult result = statement->readAll(params);
  columns_ = std::move(result.columns);
  rows_ = std::move(result.rows);
  opened(session);
}

void Cursor::openGroups(const GroupRead& read, Session& session) {
  close();
  session.requireOpen();
  WholeResult result = session.engine->readGroups(read);
  columns_ = std::move(result.columns);
  rows_ = std::move(result.rows);
  opened(session);
}

void Cursor::close() {
  if (!session_) return;
  dropPending();
  session_->detach(this);
  reset();
}

// Clears the session pointer without detaching from the session, so close() must detach before it
// calls this.
void Cursor::reset() {
  dropPending();
  table_.reset();
  rows_.reset();
  keys_.reset();
  session_ = nullptr;
  columns_ = {};
  position_ = -1;
  started_ = true;
  keysComplete_ = true;
  addedKeys_.clear();
  cachedKey_ = -1;
  cached_.clear();
}

void Cursor::requireOpen() const {
  if (!isOpen()) throw resultNotOpen();
}

void Cursor::requireUpdatable() const {
  requireOpen();
  if (!table_) throw notUpdatable();
}

int Cursor::columnIndex(const QString& name) const {
  for (int i = 0; i < fieldCount(); ++i)
    if (columns_.names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  throw noSuchColumn(name);
}

// For a table this counts the keys held so far, which may be fewer than its rows. That is enough
// to test the current place; a true total needs completeKeys() first.
qint64 Cursor::count() {
  if (!table_) return qint64(rows_->size());
  if (!started_) startKeys();
  return keys_->size();
}

bool Cursor::onRow() {
  if (!isOpen()) return false;
  // Counting may start the keys and set position_, so it comes before position_ is looked at.
  const qint64 rows = count();
  return position_ >= 0 && position_ < rows;
}

void Cursor::startKeys() {
  started_ = true;
  if (!table_) {
    position_ = rows_->empty() ? -1 : 0;
    return;
  }
  TableRows::Start start = table_->start();
  keys_ = std::move(start.keys);
  keysComplete_ = start.complete;
  // When the start brought the first row along with its key, keeping it spares currentRow() a
  // second fetch.
  if (start.firstRow && !keys_->empty()) {
    cached_ = std::move(*start.firstRow);
    cachedKey_ = keys_->front();
    cachedWrites_ = session_->engine->writeCount();
  }
  position_ = keys_->empty() ? -1 : 0;
}

// Reads every key. Rows added here before stay at the end, where an added row stands.
void Cursor::completeKeys() {
  if (!table_) return;
  if (!started_) startKeys();
  if (keysComplete_) return;
  auto all = std::make_shared<KeySet>();
  table_->allKeys(*all);
  keysComplete_ = true;
  std::shared_ptr<KeySet> list = all;
  // The full list may hold the added rows too, anywhere in its order. They are taken out and put
  // last, so none appears twice and one that does not match the condition still stays.
  if (!addedKeys_.empty()) {
    list = std::make_shared<KeySet>();
    for (qint64 at = 0; at < all->size(); ++at) {
      const qint64 key = all->at(at);
      if (std::find(addedKeys_.begin(), addedKeys_.end(), key) == addedKeys_.end())
        list->push_back(key);
    }
    for (const qint64 key : addedKeys_) list->push_back(key);
  }
  // On an added row it keeps its place from the end; on the first row it stays on that row,
  // even where another program has since written rows before it or deleted it.
  const qint64 firstRows = keys_->size() - qint64(addedKeys_.size());
  if (position_ >= firstRows) {
    // With keys 7 and 20 held, 20 added and current at position 1, a full list of 3, 7, 9, 20
    // gives 4 - (2 - 1) = 3, again the row 20.
    position_ = list->size() - (keys_->size() - position_);
  } else if (position_ == 0 && firstRows == 1) {
    // If the first key was 7 and the full list is 3, 7, 9, the position becomes 1. If it is 3, 9,
    // the list becomes 7, 3, 9 and position 0 still means row 7.
    const qint64 firstKey = keys_->front();
    const qint64 firstAt = list->indexOf(firstKey);
    if (firstAt < 0) {
      auto withFirst = std::make_shared<KeySet>();
      withFirst->push_back(firstKey);
      for (qint64 at = 0; at < list->size(); ++at) withFirst->push_back(list->at(at));
      list = std::move(withFirst);
    } else {
      position_ = firstAt;
    }
  }
  keys_ = std::move(list);
  addedKeys_.clear();
}

const std::vector<Value>& Cursor::currentRow() {
  if (!onRow()) throw noCurrentRecord();
  if (!table_) return (*rows_)[size_t(position_)];
  const qint64 key = keys_->at(position_);
  // The cached row serves only while the engine's write count stands where it did at the fetch;
  // after a write the row is read again.
  if (key == cachedKey_ && session_->engine->writeCount() == cachedWrites_) return cached_;
  std::optional<std::vector<Value>> row = table_->row(key);
  if (!row) throw noCurrentRecord();  // the row was deleted since it was keyed
  cached_ = std::move(*row);
  cachedKey_ = key;
  cachedWrites_ = session_->engine->writeCount();
  return cached_;
}

bool Cursor::bof() {
  // count() must be tested first: on a table whose keys were put off it moves position_ from -1 to
  // 0 when there is a row, which would otherwise pass for BOF.
  return !isOpen() || count() == 0 || position_ < 0;
}

bool Cursor::eof() {
  return !isOpen() || count() == 0 || position_ >= count();
}

// Every move: the keys read whole first, then the new place (-1 for none), or NoCurrentRecord.
void Cursor::moveTo(qint64 (*where)(qint64 position, qint64 count)) {
  requireOpen();
  completeKeys();
  const qint64 to = where(position_, count());
  // -2 marks a refused move, as -1 is a real place (BOF). Throwing before dropPending() leaves a
  // pending change intact.
  if (to < -1) throw noCurrentRecord();
  dropPending();
  position_ = to;
}

void Cursor::moveFirst() {
  moveTo([](qint64, qint64 count) -> qint64 { return count == 0 ? -2 : 0; });
}

void Cursor::moveLast() {
  moveTo([](qint64, qint64 count) -> qint64 { return count == 0 ? -2 : count - 1; });
}

// With three rows, position 2 moves to 3, which is EOF; the next call is refused.
void Cursor::moveNext() {
  moveTo([](qint64 position, qint64 count) -> qint64 {
    return count == 0 || position >= count ? -2 : position + 1;
  });
}

void Cursor::movePrevious() {
  moveTo([](qint64 position, qint64 count) -> qint64 {
    return count == 0 || position < 0 ? -2 : position - 1;
  });
}

Value Cursor::field(const QString& name) {
  requireOpen();
  return field(columnIndex(name));
}

Value Cursor::field(int index) {
  requireOpen();
  if (index < 0 || index >= fieldCount()) throw noSuchColumn(QString::number(index));
  // A column not yet set in a new row reads as no value.
  if (adding_) return pending_[size_t(index)].value_or(Value());
  if (!onRow()) throw noCurrentRecord();
  if (editing_ && pending_[size_t(index)]) return *pending_[size_t(index)];
  return currentRow()[size_t(index)];
}

void Cursor::setField(const QString& name, const Value& value) {
  requireUpdatable();
  const int index = columnIndex(name);
  if (!adding_ && !editing_) {
    if (!onRow()) throw noCurrentRecord();
    currentRow();  // a row deleted since it was keyed cannot be changed
    session_->requireWritable();
    session_->requireSave();
    editing_ = true;
    // An empty entry means the column was not set and is left out of the statement, unlike a null
    // Value, which is stored.
    pending_.assign(size_t(fieldCount()), std::nullopt);
  }
  pending_[size_t(index)] = value;
}

void Cursor::addNew() {
  requireUpdatable();
  dropPending();
  session_->requireWritable();
  session_->requireSave();
  adding_ = true;
  pending_.assign(size_t(fieldCount()), std::nullopt);
}

void Cursor::update() {
  requireOpen();
  if (!editing_ && !adding_) return;
  // Every value is converted before anything is written, so one text that does not fit stops the
  // whole change.
  try {
    QStringList columns;
    Params values;
    for (int i = 0; i < fieldCount(); ++i) {
      if (!pending_[size_t(i)]) continue;
      values.push_back(
          forColumn(*pending_[size_t(i)], columns_.types[size_t(i)], columns_.names[i]));
      columns << columns_.names[i];
    }
    session_->requireSave();  // the save the change was begun in has ended
    store(columns, values);
  } catch (...) {
    dropPending();
    throw;
  }
}

void Cursor::store(const QStringList& columns, const Params& values) {
  const bool wasAdding = adding_;
  // A new row goes on even with no column set.
  if (!wasAdding && columns.isEmpty()) return dropPending();
  // A changed row keeps its place: the keys are read before it changes. An added one is kept
  // apart until they are.
  if (!wasAdding) completeKeys();
  session_->aboutToWrite(this);
  qint64 newKey = -1;
  if (wasAdding)
    newKey = table_->insert(columns, values);
  else if (table_->update(columns, values, keys_->at(position_)) == 0)
    throw noCurrentRecord();

  editing_ = adding_ = false;
  pending_.clear();
  // Forgets the cached row, so the next read fetches what the engine stored.
  cachedKey_ = -1;
  if (wasAdding) {
    // Row sources share this list; copying it first keeps an added row out of a grid already
    // showing it.
    if (keys_.use_count() > 1) keys_ = std::make_shared<KeySet>(*keys_);
    keys_->push_back(newKey);
    if (!keysComplete_) addedKeys_.push_back(newKey);
    // Without this, count() would call startKeys() and replace the list that holds the new key.
    started_ = true;  // the rows before it are read with the other keys
    position_ = keys_->size() - 1;
  }
}

void Cursor::cancelUpdate() {
  if (isOpen()) dropPending();
}

void Cursor::dropPending() {
  editing_ = adding_ = false;
  pending_.clear();
}

std::shared_ptr<RowSource> Cursor::rowSource() {
  requireOpen();
  completeKeys();
  if (table_) return table_->rowSource(*session_, keys_);
  return wholeRowSource(*session_, columns_.names, rows_);
}

qint64 Cursor::position() {
  if (!isOpen()) return -1;
  completeKeys();
  // completeKeys() runs first because it can shift position_ as well as the count.
  return std::clamp<qint64>(position_, -1, count());
}

qint64 Cursor::rowCount() {
  if (!isOpen()) return 0;
  completeKeys();
  return count();
}

}  // namespace data::engine
