#pragma once
// A table's rows by their keys on the file: the keys read by one statement (the rest of them
// later where the first cost little), a row fetched by its key, a grid's rows read a run of
// consecutive keys at a time.

#include "data/engine/cursor.h"
#include "data/engine/sqlite/sqliteengine.h"

namespace data::sqlite {

class SqliteTableRows final : public engine::TableRows {
 public:
  SqliteTableRows(SqliteEngine& engine, const TableRead& read, const Params& params);

  const engine::Columns& columns() const override { return columns_; }
  bool startsAtOpen() const override { return true; }
  Start start() override;
  void allKeys(KeySet& keys) override;
  std::optional<std::vector<Value>> row(qint64 key) override;
  qint64 insert(const QStringList& columns, const Params& values) override;
  qint64 update(const QStringList& columns, const Params& values, qint64 key) override;
  std::shared_ptr<RowSource> rowSource(engine::Session& session,
                                       std::shared_ptr<const KeySet> keys) override;

 private:
  SqliteEngine& engine_;
  QString table_;
  QString key_;
  engine::Columns columns_;
  QString fetchSql_;  // "select <columns> from t where rowid = ?"
  QString rangeSql_;  // "select rowid, <columns> from t where rowid between ? and ? order by rowid"
  Statement fetch_;
  Statement keys_;  // its values bound; run again to read every key
};

}  // namespace data::sqlite
