#pragma once
// A table's rows by their keys on a server: the columns, the first row and whether there is a
// second in one round trip (none at all where the connection knows the columns already), every
// key when a move, a count or a grid needs them, a row by its key, a grid's rows a batch of keys
// at a time.

#include <optional>

#include "data/engine/cursor.h"
#include "data/engine/server/serverengine.h"

namespace data::server {

class ServerTableRows final : public engine::TableRows {
 public:
  ServerTableRows(ServerEngine& engine, const TableRead& read, const Params& params);

  const engine::Columns& columns() const override { return columns_; }
  bool startsAtOpen() const override { return first_.has_value(); }
  Start start() override;
  void allKeys(KeySet& keys) override;
  std::optional<std::vector<Value>> row(qint64 key) override;
  qint64 insert(const QStringList& columns, const Params& values) override;
  qint64 update(const QStringList& columns, const Params& values, qint64 key) override;
  std::shared_ptr<RowSource> rowSource(engine::Session& session,
                                       std::shared_ptr<const KeySet> keys) override;

 private:
  Start readFirst();

  ServerEngine& engine_;
  QString table_;
  QString columnsSql_;
  QString fetchSql_;  // "select row_key, ... from t where row_key = $1"
  QString firstSql_;  // the first two rows, with the columns
  QString keySql_;
  Params keyParams_;
  engine::Columns columns_;
  std::vector<int> visible_;    // the result's columns the cursor shows (not the key column)
  std::optional<Start> first_;  // read at opening, to learn the columns
};

}  // namespace data::server
