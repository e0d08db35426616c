#pragma once
// What the row sources a result set hands to a grid share on every engine: ending when their
// connection closes, and the rows of a result read whole.

#include <QStringList>
#include <memory>

#include "data/engine/session.h"

namespace data::engine {

// A row source that ends when its connection closes: from then on it shows no rows.
class ConnectedSource : public RowSource, protected Client {
 public:
  ConnectedSource(Session& session, const QStringList& names);
  ~ConnectedSource() override;
  int columnCount() const override { return int(names_.size()); }
  QString columnName(int column) const override { return names_.value(column); }
  Value value(qint64 row, int column) const override;

 protected:
  // The connection closes: what the source holds of it goes (statements, rows kept).
  virtual void ended() = 0;
  bool live() const { return session_ != nullptr; }
  std::vector<Value> nullRow() const { return std::vector<Value>(size_t(columnCount())); }

 private:
  void connectionClosing() override;

  Session* session_;
  QStringList names_;
};

// Rows read whole at the result set's opening.
std::shared_ptr<RowSource> wholeRowSource(Session& session, const QStringList& names,
                                          std::shared_ptr<const RowList> rows);

}  // namespace data::engine
