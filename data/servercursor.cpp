/*
 * Walks and changes the rows of a server query. A table read is keyed: it holds the rows' keys in
 * order, fetches a row by its key when needed, and can be changed; a statement opened whole is
 * read at once and cannot. Keyed reading is put off in steps, first row before remaining keys, and
 * completeKeys joins the steps into one list. Changes gather in pending_ and reach the server only
 * through update; a move or a close drops them. Grid sources share the key list, so it is replaced
 * or copied, not altered under them.
 */
#include "data/servercursor.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <unordered_map>

#include "data/rowsources.h"

namespace data {

namespace {

EngineError noCurrentRecord() {
  return EngineError(err::NoCurrentRecord, QStringLiteral("No current record"));
}

const QString kKey = QLatin1String(server::kKeyColumn);

// The rows' condition and the order the file gives: a column without a value first (last when
// descending), rows of equal values in the order they were added.
QString orderedRest(const TableRead& read) {
  // With orderBy "sDate, qty desc" the terms become "sDate nulls first", "qty desc nulls last" and
  // the key, which settles ties. The text is split at commas, so a term must not hold a comma of
  // its own. A term that already says where nulls go is kept as written.
  const QString where = read.where.isEmpty() ? QString() : QStringLiteral(" where ") + read.where;
  QStringList terms;
  for (QString term : read.orderBy.split(QLatin1Char(','))) {
    term = term.trimmed();
    if (term.isEmpty()) continue;
    if (term.contains(QLatin1String("nulls"), Qt::CaseInsensitive))
      terms << term;
    else if (term.endsWith(QLatin1String(" desc"), Qt::CaseInsensitive))
      terms << term + QStringLiteral(" nulls last");
    else
      terms << term + QStringLiteral(" nulls first");
  }
  terms << kKey;
  return where + QStringLiteral(" order by ") + terms.join(QLatin1String(", "));
}

// Grouping gives its groups in order on the file; the server must be told.
QString orderedGroups(const QString& sql) {
  // Matches only plain column names at the very end of the statement. "... group by groupname,
  // qty" gains " order by groupname nulls first, qty nulls first"; a statement with a having
  // clause, a grouped expression or its own order by is returned unchanged.
  static const QRegularExpression groupBy(
      QStringLiteral(
          R"(\bgroup\s+by\s+([A-Za-z_][A-Za-z0-9_]*(?:\s*,\s*[A-Za-z_][A-Za-z0-9_]*)*)\s*$)"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression orderBy(QStringLiteral(R"(\border\s+by\b)"),
                                          QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = groupBy.match(sql);
  if (!match.hasMatch() || orderBy.match(sql).hasMatch()) return sql;
  QStringList terms;
  for (const QString& column : match.captured(1).split(QLatin1Char(',')))
    terms << column.trimmed() + QStringLiteral(" nulls first");
  return sql.trimmed() + QStringLiteral(" order by ") + terms.join(QLatin1String(", "));
}

// Keys 3 and 7 give "{3,7}", sent as a single parameter, so the statement's text stays the same
// however many keys are asked for. No keys give "{}", which matches no row.
QString keyArray(const std::vector<qint64>& keys) {
  QString text = QStringLiteral("{");
  for (size_t i = 0; i < keys.size(); ++i) {
    if (i) text += QLatin1Char(',');
    text += QString::number(keys[i]);
  }
  return text + QLatin1Char('}');
}

// Rows fetched by their keys when the grid asks for them, a batch of rows in one round trip.
class ServerKeysetSource final : public RowSource, ConnectionClient {
 public:
  ServerKeysetSource(Connection::Impl* connection, const QString& columnsSql, const QString& table,
                     const QStringList& names, const std::vector<ColumnType>& types,
                     std::shared_ptr<const std::vector<qint64>> keys)
      : connection_(connection),
        sql_(QStringLiteral("select %1, %2 from %3 where %1 = any(?::bigint[])")
                 .arg(kKey, columnsSql, server::serverName(table))),
        names_(names),
        types_(types),
        keys_(std::move(keys)) {
    connection_->attach(this);
  }
  // Once the connection has closed, connection_ is null and there is nothing left to detach from.
  ~ServerKeysetSource() override {
    if (connection_) connection_->detach(this);
  }

  qint64 rowCount() const override { return connection_ ? qint64(keys_->size()) : 0; }
  int columnCount() const override { return int(names_.size()); }
  QString columnName(int column) const override { return names_.value(column); }
  Value value(qint64 row, int column) const override {
    if (column < 0 || column >= columnCount()) return Value();
    return this->row(row)[size_t(column)];
  }
  // A miss reads the asked row and those after it in one batch, then looks again: asking for row
  // 10 of 500 loads rows 10 to 73. The row is returned as a copy, so emptying the cache later
  // cannot harm a caller.
  std::vector<Value> row(qint64 row) const override {
    if (row < 0 || row >= rowCount()) return nullRow();
    if (auto found = cache_.find(row); found != cache_.end()) return found->second;
    fetchFrom(row);
    if (auto found = cache_.find(row); found != cache_.end()) return found->second;
    return nullRow();
  }

 private:
  static constexpr qint64 kBatch = 64;
  static constexpr size_t kCachedRows = 1024;

  void connectionClosing() override {
    connection_ = nullptr;
    cache_.clear();
  }
  std::vector<Value> nullRow() const { return std::vector<Value>(names_.size()); }

  void fetchFrom(qint64 first) const {
    // The cache is emptied whole, not row by row. The check comes before a batch is added, so it
    // can hold up to 1024 + 64 = 1088 rows.
    if (cache_.size() > kCachedRows) cache_.clear();
    const qint64 last = std::min<qint64>(first + kBatch, rowCount());
    std::vector<qint64> wanted;
    // The server may return the rows of an "= any" condition in any order, so each is put back in
    // its place by its key.
    std::unordered_map<qint64, qint64> rowOfKey;
    for (qint64 row = first; row < last; ++row) {
      if (cache_.count(row)) continue;
      const qint64 key = (*keys_)[size_t(row)];
      wanted.push_back(key);
      rowOfKey.emplace(key, row);
    }
    try {
      const server::Result result = connection_->server->run(sql_, {keyArray(wanted)});
      for (int r = 0; r < result.rowCount(); ++r) {
        std::vector<Value> values;
        values.reserve(names_.size());
        // Column 0 is the key put in front by the statement. The key may come again among the
        // chosen columns, as with "*", so it is skipped there too, and shown counts only the
        // visible columns to keep in step with types_.
        for (int c = 1, shown = 0; c < result.columnCount(); ++c) {
          if (result.isKeyColumn(c)) continue;
          values.push_back(result.value(r, c, types_[size_t(shown++)]));
        }
        cache_[rowOfKey[result.key(r, 0)]] = std::move(values);
      }
    } catch (const EngineError&) {
      // A row that cannot be read shows empty, like a row that has gone.
    }
    // Rows that did not come back are remembered as empty; otherwise the grid would send a new
    // query each time it painted them.
    for (qint64 row = first; row < last; ++row)
      if (!cache_.count(row)) cache_.emplace(row, nullRow());
  }

  Connection::Impl* connection_;
  QString sql_;
  QStringList names_;
  std::vector<ColumnType> types_;
  std::shared_ptr<const std::vector<qint64>> keys_;
  mutable std::unordered_map<qint64, std::vector<Value>> cache_;
};

}  // namespace

ServerCursor::~ServerCursor() {
  close();
}

// Counts only the keys known so far: with the list incomplete, that is the first row, if read, and
// the rows added here. Call completeKeys first where the full number matters.
qint64 ServerCursor::count() const {
  if (keyed_ && !firstRead_) const_cast<ServerCursor*>(this)->readFirst();
  return keyed_ ? qint64(keys_->size()) : qint64(rows_->size());
}

void ServerCursor::openTable(const TableRead& read, Connection::Impl* connection,
                             const Params& params) {
  opened(connection, [&] { openKeyed(read, params); });
}

void ServerCursor::openWhole(const QString& sql, Connection::Impl* connection,
                             const Params& params) {
  opened(connection, [&] { readWhole(sql, params); });
}

// The connection is set before the read, which needs it, but attached only after success. A failed
// read therefore leaves the cursor closed with nothing to detach.
void ServerCursor::opened(Connection::Impl* connection, const std::function<void()>& read) {
  connection_ = connection;
  try {
    read();
  } catch (...) {
    reset();
    throw;
  }
  connection_->attach(this);
  // A result set whose first row is not read yet stands on it once it is read.
  if (!keyed_ || firstRead_) position_ = count() > 0 ? 0 : -1;
}

// Fills three lists that run in step: entry i of names_, types_ and visible_ describes shown
// column i. A result of key, sDate and qty gives visible_ = {1, 2}, the places to read the values
// from. Spelling the names uses table_, so openKeyed sets it first.
void ServerCursor::readColumns(const server::Result& result) {
  names_.clear();
  types_.clear();
  visible_.clear();
  for (int i = 0; i < result.columnCount(); ++i) {
    if (result.isKeyColumn(i)) continue;
    visible_.push_back(i);
    names_.push_back(server::fileSpelling(result.columnName(i), table_));
    types_.push_back(result.columnType(i));
  }
}

void ServerCursor::openKeyed(const TableRead& read, const Params& params) {
  table_ = read.table;
  const QString from = QStringLiteral(" from ") + server::serverName(read.table);
  columnsSql_ = read.columns;
  // Every read of rows begins with the key, so that the columns stand at the same places.
  const QString keyAndColumns =
      QStringLiteral("select ") + kKey + QStringLiteral(", ") + read.columns;
  // This text also serves as the name under which the connection remembers the columns, so it must
  // depend only on the table and columns, not on the condition or order.
  fetchSql_ = keyAndColumns + from + QStringLiteral(" where ") + kKey + QStringLiteral(" = ?");
  keySql_ = QStringLiteral("select ") + kKey + from + orderedRest(read);
  keyParams_ = params;
  // The second row is never shown; its presence only tells that more keys remain. Condition and
  // order are the same as in keySql_, so both statements agree on which row is first.
  firstSql_ = keyAndColumns + from + orderedRest(read) + QStringLiteral(" limit 2");
  keyed_ = true;
  table_ = read.table;
  // Columns known from an earlier result set of the connection: the first row is read when it is
  // needed, so that a result set opened only to add a row costs no round trip of its own.
  if (const server::Columns* known = link().knownColumns(fetchSql_)) {
    names_ = known->names;
    types_ = known->types;
    visible_ = known->visible;
    keys_ = std::make_shared<std::vector<qint64>>();
    keysComplete_ = false;
    firstRead_ = false;
    return;
  }
  readFirst();
  link().rememberColumns(fetchSql_, {names_, types_, visible_});
}

// The columns, the first row and whether there is a second, in one round trip; the other keys
// when a move, a count or a grid needs them.
void ServerCursor::readFirst() {
  firstRead_ = true;
  const server::Result first = link().run(firstSql_, keyParams_);
  readColumns(first);
  auto keys = std::make_shared<std::vector<qint64>>();
  if (first.rowCount() > 0) {
    keys->push_back(first.key(0, 0));
    cached_.clear();
    for (size_t i = 0; i < visible_.size(); ++i)
      cached_.push_back(first.value(0, visible_[i], types_[i]));
    cachedKey_ = keys->front();
    // The cached row counts as current only while the link's write count stays the same;
    // currentRow compares the two.
    cachedWrites_ = link().writes();
  }
  keysComplete_ = first.rowCount() < 2;
  if (keysComplete_ && first.rowCount() == 0) keys->clear();
  keys_ = std::move(keys);
  position_ = keys_->empty() ? -1 : 0;
}

// Replaces the partial list (first row, then rows added here) with the full one and keeps the
// cursor on its row. Rows added here are taken out of the server's order and put at the end, where
// they stood before.
void ServerCursor::completeKeys() {
  if (keyed_ && !firstRead_) readFirst();
  if (keysComplete_ || !keyed_) return;
  const server::Result all = link().run(keySql_, keyParams_);
  auto list = std::make_shared<std::vector<qint64>>();
  list->reserve(size_t(all.rowCount()) + addedKeys_.size());
  for (int r = 0; r < all.rowCount(); ++r) list->push_back(all.key(r, 0));
  keysComplete_ = true;
  if (!addedKeys_.empty()) {
    list->erase(std::remove_if(list->begin(), list->end(),
                               [this](qint64 key) {
                                 return std::find(addedKeys_.begin(), addedKeys_.end(), key) !=
                                        addedKeys_.end();
                               }),
                list->end());
    list->insert(list->end(), addedKeys_.begin(), addedKeys_.end());
  }
  const qint64 firstRows = qint64(keys_->size() - addedKeys_.size());
  // On an added row the distance from the end is kept. With keys {5, 90}, 90 added and position 1,
  // a full list {3, 5, 8, 90} gives 4 - (2 - 1) = 3, which is 90 again. On the first row its key
  // is looked up instead: 5 moves from position 0 to 1. If that key has gone it is put back in
  // front, so the position does not slip to another row.
  if (position_ >= firstRows) {
    position_ = qint64(list->size()) - (qint64(keys_->size()) - position_);
  } else if (position_ == 0 && firstRows == 1) {
    const auto first = std::find(list->begin(), list->end(), keys_->front());
    if (first == list->end())
      list->insert(list->begin(), keys_->front());
    else
      position_ = first - list->begin();
  }
  keys_ = std::move(list);
  addedKeys_.clear();
}

void ServerCursor::readWhole(const QString& sql, const Params& params) {
  // Whatever does not begin with "select" is treated as a write and must pass the connection's
  // checks before it runs. That includes a query beginning with "with".
  if (!sql.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive)) {
    connection_->requireWritable();
    connection_->requireSave();
    connection_->aboutToWrite(nullptr);
  }
  server::Result result = link().run(orderedGroups(sql), params);
  readColumns(result);
  auto list = std::make_shared<std::vector<std::vector<Value>>>();
  list->reserve(size_t(result.rowCount()));
  for (int r = 0; r < result.rowCount(); ++r) {
    std::vector<Value> row;
    row.reserve(visible_.size());
    for (size_t i = 0; i < visible_.size(); ++i)
      row.push_back(result.value(r, visible_[i], types_[i]));
    list->push_back(std::move(row));
  }
  keyed_ = false;
  rows_ = std::move(list);
}

// May be called again on a closed cursor. Detaching must come before reset, which forgets the
// connection.
void ServerCursor::close() {
  if (!connection_) return;
  dropPending();
  connection_->detach(this);
  reset();
}

void ServerCursor::reset() {
  editing_ = adding_ = false;
  pending_.clear();
  connection_ = nullptr;
  keyed_ = false;
  keys_.reset();
  rows_.reset();
  names_.clear();
  types_.clear();
  visible_.clear();
  position_ = -1;
  // With both flags true a closed cursor has nothing left to read, so completeKeys and count start
  // no query on it.
  keysComplete_ = true;
  firstRead_ = true;
  addedKeys_.clear();
  keyParams_.clear();
  cachedKey_ = -1;
  cached_.clear();
}

void ServerCursor::dropPending() {
  if (!editing_ && !adding_) return;
  editing_ = adding_ = false;
  pending_.clear();
}

// Does not check the position; the caller gives one that fits the list. An unsaved change is
// dropped, not stored.
void ServerCursor::moveTo(qint64 position) {
  dropPending();
  position_ = position;
}

int ServerCursor::columnIndex(const QString& name) const {
  for (int i = 0; i < int(names_.size()); ++i)
    if (names_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  throw EngineError(err::NoSuchColumn,
                    QStringLiteral("There is no column %1 in this result.").arg(name));
}

// The reference points into the cursor's own storage, so use it or copy it before the next read,
// move or close.
const std::vector<Value>& ServerCursor::currentRow() {
  if (!onRow()) throw noCurrentRecord();
  if (!keyed_) return (*rows_)[size_t(position_)];
  const qint64 key = (*keys_)[size_t(position_)];
  if (key == cachedKey_ && link().writes() == cachedWrites_) return cached_;
  const server::Result result = link().run(fetchSql_, {Value(key)});
  if (result.rowCount() == 0) throw noCurrentRecord();  // deleted since it was keyed
  std::vector<Value> values;
  values.reserve(visible_.size());
  for (size_t i = 0; i < visible_.size(); ++i)
    values.push_back(result.value(0, visible_[i], types_[i]));
  cached_ = std::move(values);
  cachedKey_ = key;
  cachedWrites_ = link().writes();
  return cached_;
}

Value ServerCursor::field(int index) {
  if (index < 0 || index >= int(names_.size()))
    throw EngineError(err::NoSuchColumn,
                      QStringLiteral("There is no column %1 in this result.").arg(index));
  // A new row has no stored values to fall back on, so columns not yet set read as null. While
  // editing, columns not set show the stored row.
  if (adding_) return pending_[size_t(index)].value_or(Value());
  if (!onRow()) throw noCurrentRecord();
  if (editing_ && pending_[size_t(index)]) return *pending_[size_t(index)];
  return currentRow()[size_t(index)];
}

void ServerCursor::requireUpdatable() const {
  if (!keyed_)
    throw EngineError(err::NotUpdatable,
                      QStringLiteral("The rows of this result cannot be changed."));
}

void ServerCursor::setField(const QString& name, const Value& value) {
  requireUpdatable();
  const int index = columnIndex(name);
  if (!adding_ && !editing_) {
    if (!onRow()) throw noCurrentRecord();
    currentRow();  // a row deleted since it was keyed cannot be changed
    connection_->requireWritable();
    connection_->requireSave();
    editing_ = true;
    // An empty entry means the column was not touched, which differs from one set to a null value:
    // only the latter is written by store.
    pending_.assign(names_.size(), std::nullopt);
  }
  pending_[size_t(index)] = value;
}

void ServerCursor::addNew() {
  requireUpdatable();
  dropPending();
  connection_->requireWritable();
  connection_->requireSave();
  adding_ = true;
  pending_.assign(names_.size(), std::nullopt);
}

// A failure drops the change as well as throwing, so a caller that tries again must set the fields
// anew.
void ServerCursor::update() {
  if (!editing_ && !adding_) return;
  try {
    connection_->requireSave();  // the save the change was begun in has ended
    store();
  } catch (...) {
    dropPending();
    throw;
  }
}

void ServerCursor::store() {
  QStringList columns;
  Params values;
  for (int i = 0; i < int(names_.size()); ++i) {
    if (!pending_[size_t(i)]) continue;
    // Values are converted to their column's type before anything is sent, so one that does not
    // fit stops the update with nothing written.
    values.push_back(forColumn(*pending_[size_t(i)], types_[size_t(i)], names_[i]));
    columns.push_back(server::serverName(names_[i]));
  }
  const bool wasAdding = adding_;
  const QString table = server::serverName(table_);
  QString sql;
  if (wasAdding) {
    sql = columns.isEmpty()
              ? QStringLiteral("insert into %1 default values returning %2").arg(table, kKey)
              : QStringLiteral("insert into %1 (%2) values (%3) returning %4")
                    .arg(table, columns.join(QLatin1String(", ")),
                         QStringList(columns.size(), QStringLiteral("?")).join(QLatin1String(", ")),
                         kKey);
  } else {
    if (columns.isEmpty()) return dropPending();
    // The separator supplies " = ?" for each column but the last: columns a and b give "set a = ?,
    // b = ? where ...".
    sql = QStringLiteral("update %1 set %2 = ? where %3 = ?")
              .arg(table, columns.join(QLatin1String(" = ?, ")), kKey);
    // The keys are read before the write, since the change may alter the row's place in the order
    // or take it out of the condition. It may also shift position_, so it must come before the key
    // is taken from there.
    completeKeys();
  }
  connection_->aboutToWrite(this);
  // The key goes last because the condition's mark follows those of the columns.
  if (!wasAdding) values.push_back(Value((*keys_)[size_t(position_)]));
  const server::Result result = link().run(sql, values);
  if (!wasAdding && result.changed() == 0) throw noCurrentRecord();
  const qint64 newKey = wasAdding && result.rowCount() > 0 ? result.key(0, 0) : -1;

  editing_ = adding_ = false;
  pending_.clear();

  cachedKey_ = -1;
  if (wasAdding) {
    // A grid source may share this list and expects its rows to stay put, so the new key goes into
    // a copy. That source does not show the added row; one made later does.
    if (keys_.use_count() > 1) keys_ = std::make_shared<std::vector<qint64>>(*keys_);
    keys_->push_back(newKey);
    if (!keysComplete_) addedKeys_.push_back(newKey);
    firstRead_ = true;  // the rows before it are read with the other keys
    position_ = qint64(keys_->size()) - 1;
  }
}

// A grid needs the full row count, so the remaining keys are read first. The source then shares
// the list and works on its own, even after this cursor closes, until the connection does.
std::shared_ptr<RowSource> ServerCursor::rowSource() {
  completeKeys();
  if (keyed_)
    return std::make_shared<ServerKeysetSource>(connection_, columnsSql_, table_, names_, types_,
                                                keys_);
  return wholeRowSource(connection_, names_, rows_);
}

}  // namespace data
