/*
 * Serves the rows of a data::RowSource to Qt's views through a window that starts at base_ and is
 * window_ rows long. A view asks in model rows; data turns them into source rows with rowOf and
 * reads them through a cache. slideTo changes base_ alone, so the row count the view sees stays
 * the same while the rows behind it change. Totals and headings are taken once, in the
 * constructor.
 */
#include "browse/rowsourcemodel.h"

#include <algorithm>
#include <limits>

#include "data/convert.h"
#include "data/database.h"

namespace browse {

namespace {

// Rows kept for repainting: a few screens' worth.
constexpr int kCachedRows = 512;

// The most rows a window holds: a view counts the cells of its table and of its headings
// ((rows + 1) x (columns + 1)) in an int.
int largestWindow(int columns) {
  // Dividing by columns + 2 leaves room for the extra heading row and column. With 8 columns the
  // limit is 2147483646 / 10 = 214748364 rows, and 214748365 x 9 cells still fit in an int.
  return (std::numeric_limits<int>::max() - 1) / (std::max(columns, 0) + 2);
}

}  // namespace

RowSourceModel::RowSourceModel(std::shared_ptr<data::RowSource> source, QObject* parent)
    : QAbstractTableModel(parent), source_(std::move(source)), rowCache_(kCachedRows) {
  total_ = std::max<qint64>(source_->rowCount(), 0);
  columns_ = source_->columnCount();
  window_ = int(std::min<qint64>(total_, largestWindow(columns_)));
  for (int column = 0; column < columns_; ++column) headings_ << source_->columnName(column);
}

int RowSourceModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : window_;
}

int RowSourceModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

int RowSourceModel::modelRowOf(qint64 row) const {
  return row >= base_ && row < base_ + window_ ? int(row - base_) : -1;
}

QModelIndex RowSourceModel::cell(qint64 row, int column) const {
  const int modelRow = modelRowOf(row);
  return modelRow < 0 ? QModelIndex() : index(modelRow, column);
}

bool RowSourceModel::holds(qint64 first, qint64 last) const {
  return first >= base_ && last < base_ + window_;
}

void RowSourceModel::slideTo(qint64 first, qint64 last) {
  if (holds(first, last)) return;
  const qint64 span = std::max<qint64>(last - first + 1, 0);
  // Splits the spare rows evenly on both sides. With a window of 100 and rows 500 to 519 asked
  // for, the margin is 40 and the base 460; for rows 5 to 24 the result of -35 is clamped to 0.
  const qint64 base = std::clamp<qint64>(first - (window_ - span) / 2, 0, total_ - window_);
  if (base == base_) return;
  // Must come before the persistent indexes are listed, because views may create some of their own
  // in answer to this signal.
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  const QModelIndexList before = persistentIndexList();
  QModelIndexList after;
  after.reserve(before.size());
  for (const QModelIndex& index : before) {
    // Goes through the source row: with base_ 0 and a new base of 460, model row 470 becomes 10,
    // while row 100 gives -360 and its index turns invalid.
    const qint64 moved = base_ + index.row() - base;
    after << (moved >= 0 && moved < window_ ? createIndex(int(moved), index.column())
                                            : QModelIndex());
  }
  base_ = base;
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

const RowSourceModel::Row& RowSourceModel::row(qint64 at) const {
  // Keyed by the source's row, so cached rows stay valid when the window slides.
  if (Row* cached = rowCache_.object(at)) return *cached;
  auto* fetched = new Row(size_t(columns_));
  const std::vector<data::Value> values = source_->row(at);
  for (int column = 0; column < columns_ && size_t(column) < values.size(); ++column) {
    Cell& cell = (*fetched)[size_t(column)];
    cell.text = data::textForm(values[size_t(column)]).value_or(QString());
    cell.number = values[size_t(column)].isNumber();
  }
  // The cache owns the row from here on and may delete it at a later insert, so a caller must not
  // hold the returned reference across another call.
  rowCache_.insert(at, fetched);
  return *fetched;
}

QVariant RowSourceModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= window_ || index.column() >= columns_) return {};
  if (role != Qt::DisplayRole && role != Qt::TextAlignmentRole) return {};
  const Cell& cell = row(rowOf(index.row()))[size_t(index.column())];
  if (role == Qt::TextAlignmentRole)
    return int((cell.number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  return cell.text;
}

QVariant RowSourceModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Like the flex grid: column names in the fixed row, nothing in the fixed column.
  if (orientation == Qt::Horizontal && section >= 0 && section < columns_)
    return headings_.at(section);
  return QString();
}

Qt::ItemFlags RowSourceModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace browse
