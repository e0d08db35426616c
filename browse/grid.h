#pragma once
// MSHFlexGrid1: the read-only grid of the list screens and the reorder report. It shows the rows
// of a result set as they were when it was bound, reading only the rows it paints, so a table of
// ten million sales opens and scrolls at once and holds no more than a table of ten. Its rows go
// out to a spreadsheet: Ctrl+C copies the selected cells, and its context menu offers "Copy" and
// "Export to CSV...".
//
// It is a table view that keeps nothing for each row: its own scroll bar counts rows in 64 bits,
// it places and paints the rows in sight itself, and its fixed column holds only the headings of
// those rows. Its model (browse/rowsourcemodel.h) is every row of any shop's table, and a
// sliding window of a row source past some hundred million rows.

#include <QTableView>
#include <memory>

class QAction;
class QContextMenuEvent;

namespace data {
class Recordset;
class RowSource;
}  // namespace data

namespace browse {

class RowHeader;
class RowScrollBar;
class RowSourceModel;

class Grid : public QTableView {
  Q_OBJECT
 public:
  explicit Grid(QWidget* parent = nullptr);
  ~Grid() override;

  // Shows the rows of the result set as they are now; its current row stays where it was.
  void bind(const data::Recordset& records);
  // Shows these rows.
  void bind(std::shared_ptr<data::RowSource> rows);
  // Lets go of the rows it showed (an empty grid).
  void unbind();
  bool isBound() const { return model_ != nullptr; }

  // Every row it shows, the row at its top, and the row of its cell cursor (-1: none), counted
  // from 0 over all the rows.
  qint64 rowCount() const;
  qint64 topRow() const;
  qint64 currentRow() const;

  // The selected cells, with their column headings, to the clipboard as tab-separated text.
  void copySelection();
  // Asks for a file and writes every row and column of the bound result set to it as CSV.
  void exportToCsv();
  // The two entries of the context menu.
  QAction* copyAction() const { return copyAction_; }
  QAction* exportAction() const { return exportAction_; }

  QRect visualRect(const QModelIndex& index) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  QModelIndex indexAt(const QPoint& point) const override;
  int sizeHintForColumn(int column) const override;

 signals:
  void backspacePressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void updateGeometries() override;
  void scrollContentsBy(int dx, int dy) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  int verticalOffset() const override;
  bool isIndexHidden(const QModelIndex& index) const override;
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  void replaceModel(RowSourceModel* model);
  QString suggestedExportPath() const;

  // Where the rows stand (gridrows.cpp). At the end of the table its last row lies on the
  // bottom edge, as a table view scrolled to its end shows it; elsewhere the top row on the top.
  bool atEnd() const;
  qint64 rowY(qint64 row) const;    // the top of a row in the viewport, outside it too
  qint64 rowAtY(qint64 y) const;    // the row at a height, which may be no row
  qint64 shownRow(qint64 y) const;  // the same, kept to the rows there are
  int rowsInView() const;           // rows wholly in sight, at least 1
  void scrollToRow(qint64 row);     // puts the row at the top, or the end as far as it goes
  void rowsMoved();                 // the rows in sight changed
  void keepInWindow(qint64 first, qint64 last);
  void scrollToColumn(int column, ScrollHint hint);
  void selectCells(qint64 fromRow, int fromColumn, qint64 toRow, int toColumn,
                   QItemSelectionModel::SelectionFlags command);
  void pressRowHeading(int section, bool anchor);
  void pressColumnHeading(int column, bool anchor);
  void drawCell(QPainter& painter, const QStyleOptionViewItem& option,
                const QModelIndex& index) const;
  void rememberAnchor(const QModelIndex& index);

  RowSourceModel* model_ = nullptr;
  RowScrollBar* rows_ = nullptr;
  RowHeader* rowHeader_ = nullptr;
  int rowHeight_ = 1;
  bool laying_ = false;     // inside updateGeometries
  bool extending_ = false;  // a press, drag or key is extending the selection from the anchor
  // Where a selection extended with Shift begins, and where a heading drag began.
  qint64 anchorRow_ = -1;
  int anchorColumn_ = -1;
  qint64 rowHeadingAnchor_ = -1;
  int columnHeadingAnchor_ = -1;
  QItemSelectionModel::SelectionFlag headingToggle_ = QItemSelectionModel::Select;
  QPersistentModelIndex hover_;
  QAction* copyAction_ = nullptr;
  QAction* exportAction_ = nullptr;
};

// Places a new, hidden grid on a list screen at left,2760 twips, 10095 x 3975, named for a screen
// reader by the screen's title (the grid has no caption of its own).
Grid* placeGrid(QWidget* screen, int leftTwips, const QString& title);

}  // namespace browse
