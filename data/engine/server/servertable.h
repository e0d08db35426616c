#pragma once
// A table's rows by their keys on a server: the columns, the first row and whether there is a
// second in one round trip (none at all where the connection knows the columns already), every
// key when a move, a count or a grid needs them, a row by its key, a grid's rows a batch of keys
// at a time.
//
// How a save locks on a server: the rows it reads under a condition (the stock row of one item)
// it reads "for update", so they stay locked to it until it ends and no other till changes them
// between its read and its write; a whole table opened to add a row locks nothing. The change of
// a row it holds and the rows it adds go with the save's next request or its commit
// (Link::defer): an added row stands under a placeholder key below zero until its insert has
// gone.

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
  // " for update" while a save reads the rows it may change.
  QString lockClause();
  // The key a placeholder of an added row stands for, once its insert has gone.
  qint64 keyOf(qint64 key);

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
  bool locksRows_ = false;      // rows read under a condition, which a save may change
  quint64 lockedIn_ = 0;        // the save that read them locked
  // The rows added in the save whose inserts wait to go: each one's placeholder, and its key
  // once it is known.
  std::vector<std::pair<qint64, std::shared_ptr<qint64>>> keysToCome_;
};

}  // namespace data::server
