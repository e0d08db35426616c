#pragma once
// The floor of the grid figures: a plain QTableView in a window of the screen's size, at the
// grid's place and with the grid's font and row height, showing rows held in memory. No grid can
// paint a page with less work than this.

#include <QAbstractTableModel>
#include <QStringList>
#include <QWidget>
#include <map>
#include <memory>

class QComboBox;
class QTableView;

namespace bench {

// As many rows as the table, of which only the pages to be painted are held, as texts.
class PageModel : public QAbstractTableModel {
 public:
  PageModel(int rows, const QStringList& headings, std::map<int, QStringList> pages);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  int rows_;
  QStringList headings_;
  std::map<int, QStringList> pages_;
};

class BareTable {
 public:
  // The window is shown at once with the view hidden, as the grid is before "Show All".
  BareTable(const QRect& screenGeometry, const QRect& gridGeometry,
            std::unique_ptr<PageModel> model);
  ~BareTable();
  QTableView* view() const { return view_; }

 private:
  std::unique_ptr<PageModel> model_;
  QWidget window_;
  QTableView* view_;
};

// The floor of opening the reorder report: a window of the screen's size with a bare combo box
// at the group box's place, given the texts in one go, shown and painted.
class BareCombo {
 public:
  BareCombo(const QRect& screenGeometry, const QRect& comboGeometry, const QStringList& texts);
  QComboBox* combo() const { return combo_; }

 private:
  QWidget window_;
  QComboBox* combo_;
};

}  // namespace bench
