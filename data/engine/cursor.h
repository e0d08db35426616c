#pragma once
// The cursor core beneath data::Recordset, the same on every engine: the current position, the
// pending change or new row, the keys of the rows as they were at open, the current row as last
// read, and the error texts. Beneath it each engine gives what is its own: how a table's keys
// and rows are read and stored (TableRows), and results read whole (Engine::prepare,
// Engine::readGroups).

#include <memory>
#include <optional>
#include <vector>

#include "data/engine/engine.h"
#include "data/engine/keyset.h"
#include "data/engine/session.h"

namespace data::engine {

// One engine's reading of a table's rows by their keys, for one opening of a result set.
class TableRows {
 public:
  virtual ~TableRows() = default;
  virtual const Columns& columns() const = 0;

  // The first keys of the result: every one when reading them now costs little more than the
  // first, else the first alone (complete false, allKeys() reads the rest later); and the first
  // row when it was read with them.
  struct Start {
    std::shared_ptr<KeySet> keys = std::make_shared<KeySet>();
    bool complete = true;
    std::optional<std::vector<Value>> firstRow;
  };
  // True when the first keys are to be read as the result set opens. An engine that opens a
  // result set without any read of its own (it knew the columns) reads them when they are first
  // needed, or before anything on the connection changes rows.
  virtual bool startsAtOpen() const = 0;
  virtual Start start() = 0;
  // Every key of the result, in its order, into keys (after start() said complete false).
  virtual void allKeys(KeySet& keys) = 0;

  // The row of key as it is now; nothing when it has gone. A failure throws.
  virtual std::optional<std::vector<Value>> row(qint64 key) = 0;
  // Stores a new row of the values of those columns (of columns()); returns its key.
  virtual qint64 insert(const QStringList& columns, const Params& values) = 0;
  // Stores the values into those columns of the row of key; returns how many rows changed.
  virtual qint64 update(const QStringList& columns, const Params& values, qint64 key) = 0;

  // The rows of the keys as a grid reads them, read as they are asked for.
  virtual std::shared_ptr<RowSource> rowSource(Session& session,
                                               std::shared_ptr<const KeySet> keys) = 0;
};

class Cursor final : public Client {
 public:
  Cursor() = default;
  ~Cursor();
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;

  void openTable(const TableRead& read, Session& session, const Params& params);
  void openWhole(const QString& sql, Session& session, const Params& params);
  void openGroups(const GroupRead& read, Session& session);
  void close();
  bool isOpen() const { return session_ != nullptr; }

  bool bof();
  bool eof();
  void moveFirst();
  void moveLast();
  void moveNext();
  void movePrevious();

  int fieldCount() const { return int(columns_.names.size()); }
  QString fieldName(int index) const { return columns_.names.value(index); }
  Value field(const QString& name);
  Value field(int index);

  void setField(const QString& name, const Value& value);
  void addNew();
  void update();
  void cancelUpdate();
  bool editPending() const { return editing_ || adding_; }

  std::shared_ptr<RowSource> rowSource();
  qint64 position();
  qint64 rowCount();

 private:
  void connectionClosing() override { reset(); }
  void connectionWriting(const void* writer) override {
    if (writer != this) completeKeys();
  }

  void opened(Session& session);
  void requireOpen() const;
  void requireUpdatable() const;
  int columnIndex(const QString& name) const;
  qint64 count();
  bool onRow();
  void startKeys();
  void completeKeys();
  const std::vector<Value>& currentRow();
  void moveTo(qint64 (*where)(qint64 position, qint64 count));
  void store(const QStringList& columns, const Params& values);
  void dropPending();
  void reset();

  Session* session_ = nullptr;
  Columns columns_;
  std::unique_ptr<TableRows> table_;  // a result read by its keys, or
  std::shared_ptr<RowList> rows_;     // one read whole
  qint64 position_ = -1;

  // The keys after the first row are read when they are first needed, or before anything else
  // on the connection changes rows, so they are the rows as they were at open: a result set
  // opened only to add a row (the sale screen's "select * from sale ") never reads a table's
  // keys. Until then keys_ holds the first key and the keys of the rows added here. Shared with
  // row sources, copied before it changes.
  std::shared_ptr<KeySet> keys_;
  bool started_ = true;  // the first keys are read (or rows were added)
  bool keysComplete_ = true;
  std::vector<qint64> addedKeys_;

  // The current row as last read, while nothing on the connection has written since.
  qint64 cachedKey_ = -1;
  quint64 cachedWrites_ = 0;
  std::vector<Value> cached_;

  bool editing_ = false;
  bool adding_ = false;
  std::vector<std::optional<Value>> pending_;
};

}  // namespace data::engine
