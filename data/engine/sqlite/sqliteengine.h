#pragma once
// The engine of a shop whose data lives in its database file: SQLite through its C API, one
// connection per data::Connection, with the statements of its result sets kept prepared.

#include <memory>
#include <utility>
#include <vector>

#include "data/engine/engine.h"
#include "data/engine/sqlite/sqlite_util.h"

namespace data::sqlite {

class SqliteEngine;

// The file's spelling: names in double quotes as they are written, "?" for values, rowid (or
// another of SQLite's names for the row key) for the key.
class SqliteDialect final : public engine::Dialect {
 public:
  explicit SqliteDialect(SqliteEngine& engine) : engine_(engine) {}
  QString name(const QString& name) const override { return quotedName(name); }
  // The first of SQLite's names for the row key (rowid, _rowid_, oid) that no column of the
  // table takes for itself. Throws UnsafeSchema when every one is taken.
  QString keyColumn(const QString& table) const override;
  QString parameter(int) const override { return QStringLiteral("?"); }
  // The terms as they are: SQLite orders a row without a value first, and an index of the
  // column (or, without terms, the table itself) gives rows of equal values in the order of
  // their keys.
  QString orderBy(const std::vector<engine::OrderTerm>& terms, const QString& key) const override;
  // "column = ? collate CASEFOLD" (or CASEFOLD_TURKISH): the collation of the shop's item indexes.
  QString textEquals(const QString& column, int index) const override;

 protected:
  int folding() const override;

 private:
  SqliteEngine& engine_;
  mutable std::vector<std::pair<QString, QString>> keys_;  // table, its key name
};

class SqliteEngine final : public engine::Engine {
 public:
  // Opens the shop's database file. Never creates a file: a missing file is FileNotFound naming
  // the path; a file that is not a database of this engine is NotADatabase, and the file is left
  // untouched (data/engine/sqlite/firstlook.h).
  SqliteEngine(const QString& path, int busyTimeoutMs);
  ~SqliteEngine() override;

  EngineKind kind() const override { return EngineKind::File; }
  QString shown() const override { return path_; }
  const engine::Dialect& dialect() const override { return dialect_; }
  void requireWritable() const override;
  void setBusyTimeout(int milliseconds) override;

  void beginSave() override;
  void beginRead() override;
  void commit() override;
  void rollback() noexcept override;
  bool inTransaction() const override;
  bool failedStatementEndsSave() const override { return false; }

  std::unique_ptr<engine::Statement> prepare(const QString& sql) override;
  std::unique_ptr<engine::RowStream> readRows(const QString& sql, const Params& params,
                                              bool streamed) override;
  std::unique_ptr<engine::TableRows> openTable(const TableRead& read,
                                               const Params& params) override;
  engine::WholeResult readGroups(const GroupRead& read) override;
  CaseRule caseRule() const override { return caseRule_; }
  bool textsFolded() const override { return textsFolded_; }
  void foldTexts(CaseRule rule, bool olderShop) override;
  quint64 writeCount() const override;
  void close() noexcept override;

  // For the engine's own parts.
  sqlite3* db() const { return db_; }
  const QString& path() const { return path_; }
  // The statements of result sets, kept for the next save or the next opening.
  StatementCache& statements() { return statements_; }
  Statement statement(const QString& sql) { return Statement(db_, sql, path_, &statements_); }

 private:
  void giveJournalRoom() noexcept;

  sqlite3* db_ = nullptr;
  QString path_;
  bool readOnly_ = false;
  bool journalRoomGiven_ = false;  // tried once for this connection
  bool wal_ = false;               // the journal is a write-ahead log
  int pageSize_ = 0;
  int checkpointPages_ = 0;  // how many pages the log takes before SQLite folds it back
  CaseRule caseRule_ = CaseRule::General;
  bool textsFolded_ = true;
  StatementCache statements_;
  SqliteDialect dialect_{*this};
};

// The columns of a prepared statement's result.
engine::Columns columnsOf(const Statement& statement);

}  // namespace data::sqlite
