#pragma once
// The grid's fixed column: one empty heading beside each row, as the flex grid draws it. A
// heading view keeps a few bytes for each of its sections, so this one has only the sections of
// the rows in sight (all alike, the text empty); the grid tells it how many, and where they
// stand, as its rows scroll. It takes no rows of the grid's model.

#include <QAbstractTableModel>
#include <QHeaderView>

namespace browse {

class RowHeader : public QHeaderView {
 public:
  explicit RowHeader(QWidget* parent = nullptr);

  void setSections(int count);

  // Keeps its own sections, whatever model or selection the table hands it.
  void setModel(QAbstractItemModel* model) override;
  void setSelectionModel(QItemSelectionModel* selectionModel) override;

 private:
  class Sections : public QAbstractTableModel {
   public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void setCount(int count);

   private:
    int count_ = 0;
  };
  Sections* sections_;
};

}  // namespace browse
