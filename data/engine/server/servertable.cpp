#include "data/engine/server/servertable.h"

#include <algorithm>
#include <unordered_map>

#include "data/engine/errors.h"
#include "data/engine/rowsources.h"

namespace data::server {

namespace {

const QString kKey = QLatin1String(kKeyColumn);

QString keyArray(const std::vector<qint64>& keys) {
  QString text = QStringLiteral("{");
  for (size_t i = 0; i < keys.size(); ++i) {
    if (i) text += QLatin1Char(',');
    text += QString::number(keys[i]);
  }
  return text + QLatin1Char('}');
}

// Rows fetched by their keys when the grid asks for them, a batch of rows in one round trip.
class ServerKeysetSource final : public engine::ConnectedSource {
 public:
  ServerKeysetSource(engine::Session& session, ServerEngine& engine, const QString& columnsSql,
                     const QString& table, const engine::Columns& columns,
                     std::shared_ptr<const KeySet> keys)
      : ConnectedSource(session, columns.names),
        link_(engine.link()),
        sql_(QStringLiteral("select %1, %2 from %3 where %1 = any(%4::bigint[])")
                 .arg(kKey, columnsSql, engine.dialect().name(table),
                      engine.dialect().parameter(1))),
        types_(columns.types),
        keys_(std::move(keys)) {}

  qint64 rowCount() const override { return live() ? qint64(keys_->size()) : 0; }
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

  void ended() override { cache_.clear(); }

  void fetchFrom(qint64 first) const {
    if (cache_.size() > kCachedRows) cache_.clear();
    const qint64 last = std::min<qint64>(first + kBatch, rowCount());
    std::vector<qint64> wanted;
    std::unordered_map<qint64, qint64> rowOfKey;
    for (qint64 row = first; row < last; ++row) {
      if (cache_.count(row)) continue;
      const qint64 key = keys_->at(row);
      wanted.push_back(key);
      rowOfKey.emplace(key, row);
    }
    try {
      const Result result = link_.run(sql_, {keyArray(wanted)});
      for (int r = 0; r < result.rowCount(); ++r) {
        std::vector<Value> values;
        values.reserve(types_.size());
        for (int c = 1, shown = 0; c < result.columnCount(); ++c) {
          if (result.isKeyColumn(c)) continue;
          values.push_back(result.value(r, c, types_[size_t(shown++)]));
        }
        cache_[rowOfKey[result.key(r, 0)]] = std::move(values);
      }
    } catch (const EngineError&) {
      // A row that cannot be read shows empty, like a row that has gone.
    }
    for (qint64 row = first; row < last; ++row)
      if (!cache_.count(row)) cache_.emplace(row, nullRow());
  }

  Link& link_;
  QString sql_;
  std::vector<ColumnType> types_;
  std::shared_ptr<const KeySet> keys_;
  mutable std::unordered_map<qint64, std::vector<Value>> cache_;
};

}  // namespace

ServerTableRows::ServerTableRows(ServerEngine& engine, const TableRead& read, const Params& params)
    : engine_(engine), table_(read.table), keyParams_(params), locksRows_(!read.where.isEmpty()) {
  const engine::Dialect& dialect = engine.dialect();
  const QString from = QStringLiteral(" from ") + dialect.name(read.table);
  const QString where = read.where.isEmpty() ? QString() : QStringLiteral(" where ") + read.where;
  // The rows' order as the file gives it, rows of equal values in the order they were added.
  const QString rest = where + dialect.orderBy(engine::orderTerms(read.orderBy), kKey);
  columnsSql_ = read.columns;
  // Every read of rows begins with the key, so that the columns stand at the same places.
  const QString keyAndColumns =
      QStringLiteral("select ") + kKey + QStringLiteral(", ") + columnsSql_;
  fetchSql_ = keyAndColumns + from + QStringLiteral(" where ") + kKey + QStringLiteral(" = ") +
              dialect.parameter(1);
  keySql_ = QStringLiteral("select ") + kKey + from + rest;
  firstSql_ = keyAndColumns + from + rest + QStringLiteral(" limit 2");
  // Columns known from an earlier result set of the connection: the first row is read when it is
  // needed, so that a result set opened only to add a row costs no round trip of its own.
  Link& link = engine.link();
  if (const Columns* known = link.knownColumns(fetchSql_)) {
    columns_ = {known->names, known->types};
    visible_ = known->visible;
    return;
  }
  first_ = readFirst();
  link.rememberColumns(fetchSql_, {columns_.names, columns_.types, visible_});
}

// The columns, the first row and whether there is a second, in one round trip.
engine::TableRows::Start ServerTableRows::readFirst() {
  const Result first = engine_.link().run(firstSql_ + lockClause(), keyParams_);
  columns_ = columnsOf(first, visible_, table_);
  Start start;
  if (first.rowCount() > 0) {
    start.keys->push_back(first.key(0, 0));
    start.firstRow = rowOf(first, 0, visible_, columns_);
  }
  start.complete = first.rowCount() < 2;
  return start;
}

engine::TableRows::Start ServerTableRows::start() {
  if (!first_) return readFirst();
  Start start = std::move(*first_);
  first_.reset();
  return start;
}

QString ServerTableRows::lockClause() {
  Link& link = engine_.link();
  if (!locksRows_ || !link.inSave()) return {};
  lockedIn_ = link.saveNumber();
  return QStringLiteral(" for update");
}

qint64 ServerTableRows::keyOf(qint64 key) {
  if (key >= 0) return key;
  for (const auto& [placeholder, added] : keysToCome_) {
    if (placeholder != key) continue;
    if (*added < 0) engine_.link().flush();
    return *added;
  }
  return key;
}

void ServerTableRows::allKeys(KeySet& keys) {
  // The rows added here are in the keys the cursor keeps apart already, under their
  // placeholders.
  if (!keysToCome_.empty()) engine_.link().flush();
  const Result all = engine_.link().run(keySql_, keyParams_);
  for (int r = 0; r < all.rowCount(); ++r) {
    const qint64 key = all.key(r, 0);
    if (std::none_of(keysToCome_.begin(), keysToCome_.end(),
                     [key](const auto& added) { return *added.second == key; }))
      keys.push_back(key);
  }
}

std::optional<std::vector<Value>> ServerTableRows::row(qint64 key) {
  const Result result = engine_.link().run(fetchSql_ + lockClause(), {Value(keyOf(key))});
  if (result.rowCount() == 0) return std::nullopt;  // deleted since it was keyed
  return rowOf(result, 0, visible_, columns_);
}

qint64 ServerTableRows::insert(const QStringList& columns, const Params& values) {
  const QString sql =
      engine_.dialect().insertInto(table_, columns) + QStringLiteral(" returning ") + kKey;
  Link& link = engine_.link();
  if (!link.inSave()) {
    const Result result = link.run(sql, values);
    return result.rowCount() > 0 ? result.key(0, 0) : -1;
  }
  // It goes with the save's next request; its key is known then.
  const auto added = std::make_shared<qint64>(-1);
  link.defer(sql, values, [added](const Result& result) {
    if (result.rowCount() > 0) *added = result.key(0, 0);
  });
  const qint64 placeholder = -qint64(keysToCome_.size()) - 2;
  keysToCome_.emplace_back(placeholder, added);
  return placeholder;
}

qint64 ServerTableRows::update(const QStringList& columns, const Params& values, qint64 key) {
  Params all = values;
  all.push_back(Value(keyOf(key)));
  const QString sql = engine_.dialect().updateByKey(table_, columns, kKey);
  Link& link = engine_.link();
  // A row this save holds cannot have gone: its change goes with the save's next request.
  if (link.inSave() && locksRows_ && lockedIn_ == link.saveNumber()) {
    link.defer(sql, all, [](const Result& result) {
      if (result.changed() == 0) throw engine::noCurrentRecord();
    });
    return 1;
  }
  return link.run(sql, all).changed();
}

std::shared_ptr<RowSource> ServerTableRows::rowSource(engine::Session& session,
                                                      std::shared_ptr<const KeySet> keys) {
  if (!keysToCome_.empty()) {
    // A grid reads the rows added here by their keys.
    auto known = std::make_shared<KeySet>();
    for (qint64 at = 0; at < keys->size(); ++at) known->push_back(keyOf(keys->at(at)));
    keys = std::move(known);
  }
  return std::make_shared<ServerKeysetSource>(session, engine_, columnsSql_, table_, columns_,
                                              std::move(keys));
}

}  // namespace data::server
