/*
 * Serves result rows that stop showing once their connection closes. A ConnectedSource attaches to
 * its session when built and detaches when destroyed, unless the session closed first; WholeSource
 * adds a shared list of rows already read. The fallbacks of RowSource, CellSink and RowStream
 * build block and cell reads out of smaller ones.
 */
#include "data/engine/rowsources.h"

namespace data::engine {

namespace {

class WholeSource final : public ConnectedSource {
 public:
  WholeSource(Session& session, const QStringList& names, std::shared_ptr<const RowList> rows)
      : ConnectedSource(session, names), rows_(std::move(rows)) {}

  qint64 rowCount() const override { return live() ? qint64(rows_->size()) : 0; }
  std::vector<Value> row(qint64 row) const override {
    if (row < 0 || row >= rowCount()) return nullRow();
    return (*rows_)[size_t(row)];
  }

 private:
  // An empty list rather than a null pointer keeps rows_ dereferenceable while this source lets go
  // of the shared rows.
  void ended() override { rows_ = std::make_shared<const RowList>(); }
  std::shared_ptr<const RowList> rows_;
};

}  // namespace

ConnectedSource::ConnectedSource(Session& session, const QStringList& names)
    : session_(&session), names_(names) {
  session_->attach(this);
}

ConnectedSource::~ConnectedSource() {
  if (session_) session_->detach(this);
}

Value ConnectedSource::value(qint64 row, int column) const {
  if (column < 0 || column >= columnCount()) return Value();
  return this->row(row)[size_t(column)];
}

void ConnectedSource::connectionClosing() {
  // ended() runs while session_ is still set; clearing it afterwards makes live() false and keeps
  // the destructor from detaching from a closed session.
  ended();
  session_ = nullptr;
}

std::shared_ptr<RowSource> wholeRowSource(Session& session, const QStringList& names,
                                          std::shared_ptr<const RowList> rows) {
  return std::make_shared<WholeSource>(session, names, std::move(rows));
}

}  // namespace data::engine

namespace data {

std::vector<Value> RowSource::columnValues(qint64 first, qint64 count, int column) const {
  std::vector<Value> list;
  // A negative start shortens the range: first -2 with count 5 ends before 3, so rows 0 to 2 are
  // read.
  for (qint64 at = std::max<qint64>(first, 0); at < first + count && at < rowCount(); ++at)
    list.push_back(value(at, column));
  return list;
}

void CellSink::cell(const Value& value) {
  if (value.isNull()) return null();
  if (value.isNumber()) return number(value.number());
  this->value(value);
}

qint64 RowSource::cells(qint64 first, qint64 count, CellSink& sink) const {
  const RowList list = rows(first, count);
  for (const std::vector<Value>& row : list) {
    // A row shorter than the columns is filled up with null cells.
    for (int column = 0; column < columnCount(); ++column)
      sink.cell(size_t(column) < row.size() ? row[size_t(column)] : Value());
    sink.endRow();
  }
  return qint64(list.size());
}

bool engine::RowStream::next(CellSink& sink) {
  std::vector<Value> row;
  if (!next(row)) return false;
  for (const Value& value : row) sink.cell(value);
  sink.endRow();
  return true;
}

RowList RowSource::rows(qint64 first, qint64 count) const {
  RowList list;
  for (qint64 at = std::max<qint64>(first, 0); at < first + count && at < rowCount(); ++at)
    list.push_back(row(at));
  return list;
}

}  // namespace data
