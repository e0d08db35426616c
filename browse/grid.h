#pragma once
// MSHFlexGrid1: the read-only grid of the list screens and the reorder report. It shows the rows
// of a result set as they were when it was bound, reading only the rows it paints, so a table of
// a million sales opens and scrolls at once. Its rows go out to a spreadsheet: Ctrl+C copies the
// selected cells, and its context menu offers "Copy" and "Export to CSV...".

#include <QAbstractTableModel>
#include <QCache>
#include <QTableView>
#include <memory>
#include <vector>

class QAction;
class QContextMenuEvent;

namespace data {
class Recordset;
class RowSource;
}  // namespace data

namespace browse {

// The rows of a result set, as a table model; rows are fetched when a view asks for them and a
// few hundred are kept for repainting.
class RowSourceModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit RowSourceModel(std::shared_ptr<data::RowSource> source, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  const std::shared_ptr<data::RowSource>& source() const { return source_; }

 private:
  struct Cell {
    QString text;  // the value's text form; empty for a column without a value
    bool number = false;
  };
  using Row = std::vector<Cell>;
  const Row& row(int row) const;

  std::shared_ptr<data::RowSource> source_;
  int rows_ = 0;
  int columns_ = 0;
  QStringList headings_;
  mutable QCache<int, Row> rowCache_;
};

class Grid : public QTableView {
  Q_OBJECT
 public:
  explicit Grid(QWidget* parent = nullptr);
  ~Grid() override;

  // Shows the rows of the result set as they are now; its current row stays where it was.
  void bind(const data::Recordset& records);
  // Lets go of the rows it showed (an empty grid).
  void unbind();
  bool isBound() const { return model_ != nullptr; }

  // The selected cells, with their column headings, to the clipboard as tab-separated text.
  void copySelection();
  // Asks for a file and writes every row and column of the bound result set to it as CSV.
  void exportToCsv();
  // The two entries of the context menu.
  QAction* copyAction() const { return copyAction_; }
  QAction* exportAction() const { return exportAction_; }

 signals:
  void backspacePressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void replaceModel(RowSourceModel* model);
  QString suggestedExportPath() const;

  RowSourceModel* model_ = nullptr;
  QAction* copyAction_ = nullptr;
  QAction* exportAction_ = nullptr;
};

// Places a new, hidden grid on a list screen at left,2760 twips, 10095 x 3975, named for a screen
// reader by the screen's title (the grid has no caption of its own).
Grid* placeGrid(QWidget* screen, int leftTwips, const QString& title);

}  // namespace browse
