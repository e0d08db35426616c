#include "data/engine/sqlite/sqliteengine.h"

#include <QCoreApplication>
#include <algorithm>

#include "data/engine/errors.h"
#include "data/engine/sqlite/firstlook.h"
#include "data/engine/sqlite/foldedindexes.h"
#include "data/engine/sqlite/groupscan.h"
#include "data/engine/sqlite/sqlitetable.h"
#include "data/folder.h"

namespace data::sqlite {

namespace {

// The first value a statement answers, read as a column of the type would be; none where it
// answers no row.
Value firstValue(sqlite3* db, const char* sql, const QString& path, ColumnType type) {
  Statement statement(db, QString::fromUtf8(sql), path);
  return statement.step() ? statement.value(0, type) : Value();
}

QString firstText(sqlite3* db, const char* sql, const QString& path) {
  const Value value = firstValue(db, sql, path, ColumnType::Text);
  return value.isText() ? value.text() : QString();
}

// A setting SQLite answers with a whole number, such as a pragma's; 0 where it answers none.
int firstWhole(sqlite3* db, const char* sql, const QString& path) {
  const Value value = firstValue(db, sql, path, ColumnType::Number);
  return value.isNumber() ? int(value.number()) : 0;
}

// Every row of a prepared statement whose values are bound, with the columns of columns.
std::shared_ptr<RowList> allRows(Statement& statement, const engine::Columns& columns) {
  auto list = std::make_shared<RowList>();
  while (statement.step()) {
    std::vector<Value> row(columns.names.size());
    for (size_t i = 0; i < row.size(); ++i) row[i] = statement.value(int(i), columns.types[i]);
    list->push_back(std::move(row));
  }
  return list;
}

class SqliteStatement final : public engine::Statement {
 public:
  SqliteStatement(SqliteEngine& engine, const QString& sql)
      : engine_(engine), statement_(engine.statement(sql)) {
    if (statement_.hasTail()) throw engine::oneStatementOnly();
  }
  bool writes() const override { return statement_.changesRows(); }
  int run(const Params& params) override {
    statement_.bind(params);
    while (statement_.step()) {
    }
    statement_.finalize();
    return writes() ? sqlite3_changes(engine_.db()) : 0;
  }
  // The one statement run again for each set of values.
  int runEach(const std::vector<Params>& rows) override {
    int changed = 0;
    for (const Params& params : rows) {
      statement_.bind(params);
      while (statement_.step()) {
      }
      if (writes()) changed += sqlite3_changes(engine_.db());
      statement_.reset();
    }
    statement_.finalize();
    return changed;
  }
  engine::WholeResult readAll(const Params& params) override {
    statement_.bind(params);
    engine::WholeResult result{columnsOf(statement_), {}};
    result.rows = allRows(statement_, result.columns);
    return result;
  }

 private:
  SqliteEngine& engine_;
  data::sqlite::Statement statement_;
};

class SqliteRowStream final : public engine::RowStream {
 public:
  SqliteRowStream(SqliteEngine& engine, const QString& sql, const Params& params)
      : statement_(engine.db(), sql, engine.path()) {
    if (statement_.changesRows())
      throw EngineError(err::Failed,
                        QCoreApplication::translate("Engine", "A row reader only reads."));
    statement_.bind(params);
    columns_ = columnsOf(statement_);
  }
  const QStringList& names() const override { return columns_.names; }
  bool next(std::vector<Value>& row) override {
    if (!statement_.step()) return false;
    row.resize(columns_.types.size());
    for (size_t i = 0; i < columns_.types.size(); ++i)
      row[i] = statement_.value(int(i), columns_.types[i]);
    return true;
  }
  bool next(CellSink& sink) override {
    if (!statement_.step()) return false;
    for (size_t i = 0; i < columns_.types.size(); ++i)
      statement_.handCell(int(i), columns_.types[i], sink);
    sink.endRow();
    return true;
  }
  void end() noexcept override { statement_.finalize(); }

 private:
  Statement statement_;
  engine::Columns columns_;
};

}  // namespace

engine::Columns columnsOf(const Statement& statement) {
  engine::Columns columns;
  for (int i = 0; i < statement.columnCount(); ++i) {
    columns.names.push_back(statement.columnName(i));
    columns.types.push_back(statement.columnType(i));
  }
  return columns;
}

QString SqliteDialect::keyColumn(const QString& table) const {
  for (const auto& [name, key] : keys_)
    if (name == table) return key;
  Statement columns(engine_.db(), QStringLiteral("select name from pragma_table_info(?)"),
                    engine_.path());
  columns.bind({table});
  QStringList taken;
  while (columns.step()) taken << columns.value(0, ColumnType::Text).text();
  for (const char* candidate : {"rowid", "_rowid_", "oid"}) {
    const QString key = QLatin1String(candidate);
    if (taken.contains(key, Qt::CaseInsensitive)) continue;
    keys_.emplace_back(table, key);
    return key;
  }
  throw EngineError(
      err::UnsafeSchema,
      QCoreApplication::translate("Engine",
                                  "The table %1 has columns named rowid, _rowid_ and oid; its rows "
                                  "cannot be told apart. Restore a backup "
                                  "(tarvello-admin restore FILE).")
          .arg(table));
}

QString SqliteDialect::orderBy(const std::vector<engine::OrderTerm>& terms,
                               const QString& key) const {
  if (terms.empty()) return key.isEmpty() ? QString() : QStringLiteral(" order by ") + key;
  QStringList parts;
  for (const engine::OrderTerm& term : terms)
    parts << (term.descending ? term.column + QStringLiteral(" desc") : term.column);
  return QStringLiteral(" order by ") + parts.join(QLatin1String(", "));
}

int SqliteDialect::folding() const {
  return engine::foldingOf(engine_);
}

QString SqliteDialect::textEquals(const QString& column, int index) const {
  return column + QStringLiteral(" = ") + parameter(index) + QStringLiteral(" collate ") +
         foldCollation(engine_.caseRule());
}

SqliteEngine::SqliteEngine(const QString& path, int busyTimeoutMs) : path_(path) {
  // A file refused here is left as it was: nothing has had a chance to write to it.
  firstLook(path);
  db_ = openFile(path, OpenMode::ReadWrite, busyTimeoutMs);
  try {
    // The first read: a damaged file fails here, before any screen works with it.
    run(db_, "select count(*) from sqlite_master", path);
    run(db_, "PRAGMA synchronous=FULL", path);
    // A megabyte of pages held in memory: a list that walks a whole table of millions of rows
    // (its keys, its grand total) fills whatever the cache may hold, and reads again from the
    // system's own cache of the file what it needs once more; the default of two would double
    // a browser's memory from a small table to a large one for nothing measurable.
    run(db_, "PRAGMA cache_size=-1024", path);
    readOnly_ = sqlite3_db_readonly(db_, "main") == 1;
    if (!readOnly_ && firstText(db_, "PRAGMA journal_mode", path)
                              .compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
      sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    wal_ = firstText(db_, "PRAGMA journal_mode", path)
               .compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    pageSize_ = firstWhole(db_, "PRAGMA page_size", path);
    checkpointPages_ = firstWhole(db_, "PRAGMA wal_autocheckpoint", path);
    const FileFolding folding = foldingOf(db_, path);
    caseRule_ = folding.rule;
    textsFolded_ = folding.unfolded.isEmpty() && folding.missing.isEmpty();
  } catch (...) {
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw;
  }
}

SqliteEngine::~SqliteEngine() {
  close();
}

void SqliteEngine::requireWritable() const {
  if (readOnly_)
    throw EngineError(err::ReadOnly,
                      QCoreApplication::translate(
                          "Engine", "The database file %1 is read-only; nothing can be saved.")
                          .arg(shownPath(path_)));
}

void SqliteEngine::setBusyTimeout(int milliseconds) {
  sqlite3_busy_timeout(db_, milliseconds);
}

void SqliteEngine::beginSave() {
  statement(QStringLiteral("BEGIN IMMEDIATE")).step();
  giveJournalRoom();
}

// A save appends its pages to the journal, the -wal file, and flushes it to the disk. Where the
// journal grows for them, the flush also has to store the file's new length and places, which
// costs the disk as much again; so before the first save of a connection the journal is made as
// long as it grows between two of SQLite's checkpoints, with zeros that the saves write over.
// SQLite ignores what follows its last page, so this changes nothing it reads. Done under the
// save's write lock, past the journal's end only; any failure (a full disk) takes the zeros back
// and leaves the journal to grow as it would.
void SqliteEngine::giveJournalRoom() noexcept {
  if (journalRoomGiven_) return;
  journalRoomGiven_ = true;
  sqlite3_file* journal = nullptr;
  if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) != SQLITE_OK ||
      !journal || !journal->pMethods || !wal_)
    return;
  const sqlite3_int64 room = (sqlite3_int64(pageSize_) + 24) * checkpointPages_ + 32;
  sqlite3_int64 size = 0;
  if (journal->pMethods->xFileSize(journal, &size) != SQLITE_OK || size >= room) return;
  static const std::vector<char> zeros(64 * 1024, 0);
  for (sqlite3_int64 at = size; at < room; at += sqlite3_int64(zeros.size())) {
    const int count = int(std::min<sqlite3_int64>(room - at, sqlite3_int64(zeros.size())));
    if (journal->pMethods->xWrite(journal, zeros.data(), count, at) != SQLITE_OK) {
      journal->pMethods->xTruncate(journal, size);
      return;
    }
  }
  if (journal->pMethods->xSync(journal, SQLITE_SYNC_NORMAL) != SQLITE_OK)
    journal->pMethods->xTruncate(journal, size);
}

void SqliteEngine::beginRead() {
  run(db_, "BEGIN", path_);
  // The moment is taken at the first read, not at BEGIN.
  run(db_, "select count(*) from sqlite_master", path_);
}

void SqliteEngine::commit() {
  try {
    statement(QStringLiteral("COMMIT")).step();
  } catch (const EngineError&) {
    rollback();
    throw;
  }
}

void SqliteEngine::rollback() noexcept {
  if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool SqliteEngine::inTransaction() const {
  return !sqlite3_get_autocommit(db_);
}

std::unique_ptr<engine::Statement> SqliteEngine::prepare(const QString& sql) {
  return std::make_unique<SqliteStatement>(*this, sql);
}

std::unique_ptr<engine::RowStream> SqliteEngine::readRows(const QString& sql, const Params& params,
                                                          bool) {
  return std::make_unique<SqliteRowStream>(*this, sql, params);
}

std::unique_ptr<engine::TableRows> SqliteEngine::openTable(const TableRead& read,
                                                           const Params& params) {
  return std::make_unique<SqliteTableRows>(*this, read, params);
}

namespace {

bool isTextColumn(const GroupRead& read) {
  if (const TableDef* table = findTable(read.table.toLatin1().constData()))
    for (const ColumnDef& column : table->columns)
      if (read.column.compare(QLatin1String(column.name), Qt::CaseInsensitive) == 0)
        return column.type == ColumnType::Text;
  return true;
}

}  // namespace

engine::WholeResult SqliteEngine::readGroups(const GroupRead& read) {
  // A text column is grouped by the shop's folding, any other by its own collation.
  QString collation = foldCollation(caseRule_);
  const char* own = nullptr;
  if (!isTextColumn(read))
    collation = sqlite3_table_column_metadata(db_, "main", read.table.toUtf8().constData(),
                                              read.column.toUtf8().constData(), nullptr, &own,
                                              nullptr, nullptr, nullptr) == SQLITE_OK &&
                        own
                    ? QString::fromUtf8(own)
                    : QStringLiteral("BINARY");
  const QString c = quotedName(read.column), t = quotedName(read.table);
  const QString by = c + QStringLiteral(" collate ") + collation;
  const QString key = dialect_.keyColumn(read.table);
  Statement statement =
      this->statement(QStringLiteral("select %1 from %2 where %3 in (select min(%3) from %2 group "
                                     "by %4) order by %4")
                          .arg(c, t, key, by));
  engine::WholeResult result{columnsOf(statement), {}};
  // The groups of an indexed column are sought one by one; the columns stay the statement's.
  if (const auto seek = groupSeekStatement(db_, path_, read.table, read.column, collation, key))
    statement = this->statement(*seek);
  result.rows = allRows(statement, result.columns);
  return result;
}

void SqliteEngine::foldTexts(CaseRule rule, bool olderShop) {
  // Statements kept name the collation of the rule before.
  statements_.clear();
  if (olderShop) {
    const FileFolding folding = foldingOf(db_, path_);
    if (!folding.unfolded.isEmpty() || !folding.missing.isEmpty())
      foldIndexes(db_, path_, folding.rule, folding.unfolded + folding.missing, true);
  } else {
    foldIndexes(db_, path_, rule);
    // Those it lacks are made too: the rule lives in them.
    if (const QStringList missing = foldingOf(db_, path_).missing; !missing.isEmpty())
      foldIndexes(db_, path_, rule, missing);
  }
  caseRule_ = foldingOf(db_, path_).rule;
  textsFolded_ = true;
}

quint64 SqliteEngine::writeCount() const {
  return quint64(sqlite3_total_changes64(db_));
}

void SqliteEngine::close() noexcept {
  if (!db_) return;
  statements_.clear();
  rollback();
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

}  // namespace data::sqlite
