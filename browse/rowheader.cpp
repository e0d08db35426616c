/*
 * Gives a vertical header a private model with a settable number of blank sections. setSections
 * passes the count to that model, and the two overrides keep the header on it when a view offers
 * another.
 */
#include "browse/rowheader.h"

#include <QItemSelectionModel>

namespace browse {

int RowHeader::Sections::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : count_;
}

int RowHeader::Sections::columnCount(const QModelIndex&) const {
  return 0;
}

QVariant RowHeader::Sections::data(const QModelIndex&, int) const {
  return {};
}

QVariant RowHeader::Sections::headerData(int, Qt::Orientation, int role) const {
  return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
}

void RowHeader::Sections::setCount(int count) {
  if (count == count_) return;
  // A count change goes out as a model reset, so the header rebuilds its sections.
  beginResetModel();
  count_ = count;
  endResetModel();
}

RowHeader::RowHeader(QWidget* parent)
    : QHeaderView(Qt::Vertical, parent), sections_(new Sections(this)) {
  QHeaderView::setModel(sections_);
}

void RowHeader::setSections(int count) {
  sections_->setCount(count);
}

void RowHeader::setModel(QAbstractItemModel*) {
  if (model() != sections_) QHeaderView::setModel(sections_);
}

void RowHeader::setSelectionModel(QItemSelectionModel* selectionModel) {
  // A selection model over other rows, or null, is dropped.
  if (selectionModel && selectionModel->model() == sections_)
    QHeaderView::setSelectionModel(selectionModel);
}

}  // namespace browse
