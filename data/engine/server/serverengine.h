#pragma once
// The engine of a shop whose data lives on a PostgreSQL server, shared by every till of the
// shop: one libpq connection per data::Connection (data/engine/server/serverlink.h). Each table
// on the server carries a key column of its own (kKeyColumn), which no result shows; each till's
// bill lines are its own (the view Bill).

#include <memory>

#include "data/engine/engine.h"
#include "data/engine/server/serverlink.h"

namespace data::server {

// The server's spelling: names in lower case and double quotes (as unquoted names fold), "$1"
// for values, row_key for the key, the order of rows without a value said outright.
class ServerEngine;

class ServerDialect final : public engine::Dialect {
 public:
  explicit ServerDialect(const ServerEngine& engine) : engine_(engine) {}
  QString name(const QString& name) const override { return serverName(name); }
  QString keyColumn(const QString&) const override { return QLatin1String(kKeyColumn); }
  QString parameter(int index) const override { return QLatin1Char('$') + QString::number(index); }
  QString orderBy(const std::vector<engine::OrderTerm>& terms, const QString& key) const override;
  // Through the shop's folding function (data/engine/server/serverfold.h); a shop made before,
  // which has none yet, compares as it always did.
  QString textEquals(const QString& column, int index) const override;

 protected:
  int folding() const override;

 private:
  const ServerEngine& engine_;
};

class ServerEngine final : public engine::Engine {
 public:
  // Connects to the shop's server as the shop's till; ServerGone when it cannot be reached.
  ServerEngine(const ShopSettings& shop, int busyTimeoutMs);

  EngineKind kind() const override { return EngineKind::Server; }
  QString shown() const override { return link_.shown(); }
  const engine::Dialect& dialect() const override { return dialect_; }
  // The server itself refuses what cannot be written, with ReadOnly.
  void requireWritable() const override {}
  void setBusyTimeout(int milliseconds) override { link_.setLockTimeout(milliseconds); }

  void beginSave() override { link_.begin(); }
  void beginRead() override { link_.beginRead(); }
  void commit() override { link_.commit(); }
  void rollback() noexcept override { link_.rollback(); }
  bool inTransaction() const override { return link_.inTransaction(); }
  bool failedStatementEndsSave() const override { return true; }

  std::unique_ptr<engine::Statement> prepare(const QString& sql) override;
  std::unique_ptr<engine::RowStream> readRows(const QString& sql, const Params& params,
                                              bool streamed) override;
  std::unique_ptr<engine::TableRows> openTable(const TableRead& read,
                                               const Params& params) override;
  engine::WholeResult readGroups(const GroupRead& read) override;
  CaseRule caseRule() const override { return caseRule_; }
  bool textsFolded() const override { return textsFolded_; }
  void foldTexts(CaseRule rule, bool olderShop) override;
  quint64 writeCount() const override { return link_.writes(); }
  void close() noexcept override;

  Link& link() { return link_; }

 private:
  Link link_;
  CaseRule caseRule_ = CaseRule::General;
  bool textsFolded_ = false;
  ServerDialect dialect_{*this};
};

// The visible columns of a result (not the key column), named as the file spells them (those of
// table first, where one is given), and their rows.
engine::Columns columnsOf(const Result& result, std::vector<int>& visible,
                          const QString& table = {});
std::vector<Value> rowOf(const Result& result, int row, const std::vector<int>& visible,
                         const engine::Columns& columns);

}  // namespace data::server
