#pragma once
// The rows a grid shows, as a table model. Rows are numbered in 64 bits; Qt's item views number
// them in int and multiply the count by the columns, so the model holds a window of the rows: all
// of them on any shop's table, and on a row source of more than some hundred million rows a
// window that slides along with the grid. A row is read from its source only when it is shown,
// and a few hundred are kept for repainting.

#include <QAbstractTableModel>
#include <QCache>
#include <QStringList>
#include <memory>
#include <vector>

namespace data {
class RowSource;
}

namespace browse {

class RowSourceModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit RowSourceModel(std::shared_ptr<data::RowSource> source, QObject* parent = nullptr);

  // The rows of the window.
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  const std::shared_ptr<data::RowSource>& source() const { return source_; }

  // Every row of the source, as it was when the model was made.
  qint64 totalRows() const { return total_; }
  // The source's row a model row stands for, and the model row of a source's row (-1 outside
  // the window).
  qint64 rowOf(int modelRow) const { return base_ + modelRow; }
  int modelRowOf(qint64 row) const;
  // The cell of a source's row; invalid outside the window.
  QModelIndex cell(qint64 row, int column) const;
  // Whether the window holds the rows first .. last.
  bool holds(qint64 first, qint64 last) const;
  // Moves the window so that it holds the rows first .. last, with as many rows on either side
  // as it can. Persistent indexes keep their rows; those whose rows leave it become invalid.
  void slideTo(qint64 first, qint64 last);

 private:
  struct Cell {
    QString text;  // the value's text form; empty for a column without a value
    bool number = false;
  };
  using Row = std::vector<Cell>;
  const Row& row(qint64 row) const;

  std::shared_ptr<data::RowSource> source_;
  qint64 total_ = 0;
  qint64 base_ = 0;  // the source's row at the window's first
  int window_ = 0;
  int columns_ = 0;
  QStringList headings_;
  mutable QCache<qint64, Row> rowCache_;
};

}  // namespace browse
