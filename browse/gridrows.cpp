// Where the grid's rows stand and how they are painted, scrolled, walked with the keys and
// selected: what a table view does with the rows its row heading counts, done here over rows
// numbered in 64 bits, for the rows in sight only.

#include <QEvent>
#include <QHoverEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <limits>
#include <vector>

#include "browse/grid.h"
#include "browse/rowheader.h"
#include "browse/rowscrollbar.h"
#include "browse/rowsourcemodel.h"

namespace browse {

namespace {

// Rounds down where plain division rounds towards zero. With rows 17 high, a height of -1 gives 0
// in plain division but -1 here, so a point just above a row counts as the row before it.
qint64 floorDiv(qint64 a, qint64 b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

int toInt(qint64 value) {
  // Far outside the viewport is as good as at the edge of int.
  constexpr qint64 kFar = std::numeric_limits<int>::max() / 2;
  // Stopping at half of int's range leaves room to add a row height to the result without
  // overflow, as paintEvent does for its lines.
  return int(std::clamp(value, -kFar, kFar));
}

}  // namespace

// When all the rows fit there is nothing to scroll, and the test on lastRow() keeps such a table
// laid out from the top edge.
bool Grid::atEnd() const {
  return rows_->lastRow() > 0 && rows_->firstRow() == rows_->lastRow();
}

qint64 Grid::rowY(qint64 row) const {
  // Counted up from the bottom edge. With 50 rows of 17 in a viewport 100 high, row 49 stands at
  // 83, row 45 at 15 and row 44 at -2, cut off by the top edge.
  if (atEnd()) return viewport()->height() - (rowCount() - row) * rowHeight_;
  return (row - rows_->firstRow()) * rowHeight_;
}

// The inverse of rowY. In the same example at the end of the table, height 99 gives 50 - 1 = row
// 49 and height 0 gives 50 - 6 = row 44. The result can be negative or past the last row, so
// callers check it or use shownRow.
qint64 Grid::rowAtY(qint64 y) const {
  if (atEnd()) return rowCount() + floorDiv(y - viewport()->height(), rowHeight_);
  return rows_->firstRow() + floorDiv(y, rowHeight_);
}

// An empty grid gives 0 although it has no row 0, so callers have to test rowCount() as well.
qint64 Grid::shownRow(qint64 y) const {
  return std::clamp<qint64>(rowAtY(y), 0, std::max<qint64>(rowCount() - 1, 0));
}

int Grid::rowsInView() const {
  return std::max(1, viewport()->height() / rowHeight_);
}

void Grid::updateGeometries() {
  if (!rowHeader_) {  // while it is being made
    QTableView::updateGeometries();
    return;
  }
  // Setting the headings or showing a scroll bar can resize the viewport and lead back here; the
  // outer call goes on to finish the layout.
  if (laying_) return;
  laying_ = true;
  // Enough headings for the rows in sight, however the scroll bars come and go; as many as a
  // heading of every row would show.
  const int headings = maximumViewportSize().height() / rowHeight_ + 1;
  // A viewport 100 high with rows of 17 gets 5 + 1 = 6 headings, enough for five whole rows and a
  // part of one. A shorter table gets one heading for each row.
  rowHeader_->setSections(int(std::min<qint64>(rowCount(), headings)));
  {
    // The table view sets the scroll bar to the headings it knows; it is set to the rows next.
    const QSignalBlocker quiet(rows_);
    QTableView::updateGeometries();
  }
  // Set after the table view's own layout, when the viewport has its new height. With 50 rows and
  // 5 in view the last row that can stand at the top is 45.
  rows_->setRows(rowCount() - rowsInView(), rowsInView());
  // Called even when the top row is the same, because a new height alone moves the rows at the end
  // of the table and can bring more of them into sight.
  rowsMoved();
  laying_ = false;
}

void Grid::rowsMoved() {
  // Keeps the headings level with rowY. At the end, six headings of 17 are 102 long, so in a
  // viewport of 100 the offset is 2 and the first heading stands at -2, beside row 44. Spare
  // headings end up above the top edge.
  rowHeader_->setOffset(atEnd() ? rowHeader_->length() - viewport()->height() : 0);
  // The model may hold just a window of the rows, so the rows in sight are brought into it before
  // the repaint asks for their cells.
  if (model_ && rowCount() > 0) keepInWindow(shownRow(0), shownRow(viewport()->height() - 1));
  viewport()->update();
}

void Grid::scrollToRow(qint64 row) {
  const qint64 before = rows_->firstRow();
  rows_->setFirstRow(row);
  // The scroll bar may stop short of the row asked for, at the end of the table, so the row it
  // reports afterwards decides whether anything moved.
  if (rows_->firstRow() != before) rowsMoved();
}

void Grid::scrollContentsBy(int dx, int dy) {
  // The rows follow the scroll bar's rows (rowsMoved), not its slider.
  Q_UNUSED(dy);
  // The sideways part alone goes to the table view. Passing dy on would shift the painted pixels
  // by the slider's steps, which do not stand for rows or pixels here.
  if (dx != 0) QTableView::scrollContentsBy(dx, 0);
}

int Grid::verticalOffset() const {
  return 0;  // the viewport's heights are counted from the row at its top
}

// A table view asks its row heading whether a row is hidden, but this heading has sections for the
// rows in sight only, so its answer would be about some other row.
bool Grid::isIndexHidden(const QModelIndex&) const {
  return false;
}

// Makes the model hold rows first to last, sliding its window if it must. An index counts from the
// start of the window, so indexes taken before a slide must not be used after it; callers keep
// 64-bit row numbers instead.
void Grid::keepInWindow(qint64 first, qint64 last) {
  if (!model_ || model_->holds(first, last)) return;
  // The selection is taken along by rows: what stays in the window stays selected.
  struct Block {
    qint64 top, bottom;
    int left, right;
  };
  std::vector<Block> blocks;
  for (const QItemSelectionRange& range : selectionModel()->selection())
    blocks.push_back(
        {model_->rowOf(range.top()), model_->rowOf(range.bottom()), range.left(), range.right()});
  // Cleared before the slide, since the old ranges would otherwise come to cover other rows.
  selectionModel()->clearSelection();
  model_->slideTo(first, last);
  QItemSelection kept;
  for (const Block& block : blocks) {
    // Each block is cut to the new window. If rows 90 to 130 were selected and the window now runs
    // from 100 to well past 130, rows 100 to 130 are selected again and 90 to 99 are dropped.
    const qint64 top = std::max(block.top, model_->rowOf(0));
    const qint64 bottom = std::min(block.bottom, model_->rowOf(model_->rowCount() - 1));
    if (top <= bottom)
      kept.select(model_->cell(top, block.left), model_->cell(bottom, block.right));
  }
  if (!kept.isEmpty()) selectionModel()->select(kept, QItemSelectionModel::Select);
}

// Below the last row or beside the columns there is no index. A height above the viewport still
// finds the row scrolled out there, because rowAtY counts on in both directions.
QModelIndex Grid::indexAt(const QPoint& point) const {
  if (!model_) return {};
  const qint64 row = rowAtY(point.y());
  const int column = columnAt(point.x());
  if (row < 0 || row >= rowCount() || column < 0) return {};
  return model_->cell(row, column);
}

QRect Grid::visualRect(const QModelIndex& index) const {
  if (!model_ || !index.isValid() || index.model() != model_) return {};
  // The grid line takes the last pixel of a cell's width and height, so it is left out of the
  // rectangle.
  const int grid = showGrid() ? 1 : 0;
  return QRect(columnViewportPosition(index.column()), toInt(rowY(model_->rowOf(index.row()))),
               columnWidth(index.column()) - grid, rowHeight_ - grid);
}

// EnsureVisible becomes a move to the top or the bottom only when the row is cut off or out of
// sight; for a row wholly in view it stays as it is and the rows do not move. A row taller than
// the viewport goes to the top.
void Grid::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!model_ || !index.isValid() || index.model() != model_) return;
  const qint64 row = model_->rowOf(index.row());
  const int height = viewport()->height();
  const qint64 y = rowY(row);
  if (y < 0 || rowHeight_ > height) {
    if (hint == EnsureVisible) hint = PositionAtTop;
  } else if (y + rowHeight_ > height) {
    if (hint == EnsureVisible) hint = PositionAtBottom;
  }
  if (hint == PositionAtTop) {
    scrollToRow(row);
  } else if (hint == PositionAtBottom || hint == PositionAtCenter) {
    // As many rows above it as fit in the viewport, or in its upper half.
    const int room = hint == PositionAtCenter ? height / 2 : height;
    qint64 top = row;
    // The row itself is counted first. With row 20, rows of 17 and a room of 100, four more rows
    // bring the sum to 85 and a fifth would make it 102, so the top becomes row 16.
    for (int used = rowHeight_; top > 0;) {
      used += rowHeight_;
      if (used > room) break;
      --top;
    }
    scrollToRow(top);
  }
  scrollToColumn(index.column(), hint);
  update(index);
}

// The columns scroll as a table view scrolls them.
void Grid::scrollToColumn(int column, ScrollHint hint) {
  QHeaderView* header = horizontalHeader();
  const int width = viewport()->width();
  const int position = header->sectionPosition(column);
  const int offset = header->offset();
  const int cellWidth = header->sectionSize(column);
  // In this mode the horizontal scroll bar counts pixels; in the other one, handled below, it
  // counts columns.
  if (horizontalScrollMode() == ScrollPerPixel) {
    if (hint == PositionAtCenter)
      horizontalScrollBar()->setValue(position - (width - cellWidth) / 2);
    else if (position - offset < 0 || cellWidth > width)
      horizontalScrollBar()->setValue(position);
    else if (position - offset + cellWidth > width)
      horizontalScrollBar()->setValue(position - width + cellWidth);
    return;
  }
  const bool left = position - offset < 0;
  const bool right = position - offset + cellWidth > width;
  int visual = header->visualIndex(column);
  if (hint == PositionAtCenter || right) {
    const int room = hint == PositionAtCenter ? width / 2 : width;
    // Walks left from the column while the next one still fits. With a width of 300 and columns of
    // 100, visual column 5 gives 3, so that columns 3, 4 and 5 are in sight. A column off the left
    // edge skips this and becomes the first one shown.
    for (int used = cellWidth; visual > 0; --visual) {
      used += columnWidth(header->logicalIndex(visual - 1));
      if (used > room) break;
    }
  }
  if (right || left || hint == PositionAtCenter) horizontalScrollBar()->setValue(visual);
}

// Works on 64-bit rows and on the visual order of the columns, so moved columns are walked as they
// appear; the logical column is looked up at the end. Without a current cell any move goes to the
// first cell.
QModelIndex Grid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  QHeaderView* header = horizontalHeader();
  const qint64 rows = rowCount();
  const int columns = header->count();
  if (!model_ || rows == 0 || columns == 0) return {};
  const QModelIndex current = currentIndex();
  qint64 row = 0;
  int visual = 0;
  if (current.isValid()) {
    row = model_->rowOf(current.row());
    visual = header->visualIndex(current.column());
    // From right to left the visual order grows towards the left, so the two arrows change places.
    if (isRightToLeft() && action == MoveLeft)
      action = MoveRight;
    else if (isRightToLeft() && action == MoveRight)
      action = MoveLeft;
    const int grid = showGrid() ? 1 : 0;
    switch (action) {
      case MoveUp:
        row = std::max<qint64>(row - 1, 0);
        break;
      case MoveDown:
        row = std::min(row + 1, rows - 1);
        break;
      case MovePageUp: {
        // Measured from the last pixel of the current cell, one viewport up. With row 16 at the
        // top, rows of 17, a height of 100 and grid lines shown, row 20 stands at 68; 68 + 17 - 1
        // - 1 - 100 is -17, which is row 15. A target outside the table becomes row 0.
        const qint64 to = rowAtY(rowY(row) + rowHeight_ - grid - 1 - viewport()->height());
        row = to >= 0 && to < rows ? to : 0;
        break;
      }
      case MovePageDown: {
        // In the same example 68 + 100 is 168, which lies in row 16 + 9 = 25; past the end the
        // last row is taken.
        const qint64 to = rowAtY(rowY(row) + viewport()->height());
        row = to >= 0 && to < rows ? to : rows - 1;
        break;
      }
      case MoveHome:
        visual = 0;
        if (modifiers & Qt::ControlModifier) row = 0;
        break;
      case MoveEnd:
        visual = columns - 1;
        if (modifiers & Qt::ControlModifier) row = rows - 1;
        break;
      case MoveLeft:
        visual = std::max(visual - 1, 0);
        break;
      case MoveRight:
        visual = std::min(visual + 1, columns - 1);
        break;
      // Steps over the start of a row to the end of the one above, and stops at the first cell of
      // the table; MoveNext mirrors it.
      case MovePrevious:
        if (visual > 0)
          --visual;
        else if (row > 0)
          --row, visual = columns - 1;
        break;
      case MoveNext:
        if (visual < columns - 1)
          ++visual;
        else if (row < rows - 1)
          ++row, visual = 0;
        break;
    }
  }
  // Ctrl+End or a page can lead to a row the model does not hold yet, so the window is moved
  // before the index is made. The index in current may be stale from here on.
  keepInWindow(row, row);
  return model_->cell(row, header->logicalIndex(visual));
}

// The two corners may come in any order. Rows outside the model's window are cut off, as they have
// no index to select; if none is left, the selection stays as it was.
void Grid::selectCells(qint64 fromRow, int fromColumn, qint64 toRow, int toColumn,
                       QItemSelectionModel::SelectionFlags command) {
  const qint64 top = std::max(std::min(fromRow, toRow), model_->rowOf(0));
  const qint64 bottom = std::min(std::max(fromRow, toRow), model_->rowOf(model_->rowCount() - 1));
  if (top > bottom) return;
  const QModelIndex from = model_->cell(top, std::min(fromColumn, toColumn));
  const QModelIndex to = model_->cell(bottom, std::max(fromColumn, toColumn));
  selectionModel()->select(QItemSelection(from, to), command);
}

// From a press, a drag or a key: with Shift (Current) the cells from the anchor to the cell the
// press or the cursor is on, whatever rows lie between; otherwise the cells the rectangle covers.
void Grid::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
  if (!model_ || !selectionModel()) return;
  if ((command & QItemSelectionModel::Current) && anchorRow_ >= 0) {
    QModelIndex to = indexAt(rect.bottomRight());
    // Off the cells, such as below the last row, the selection runs to the current cell instead.
    if (!to.isValid()) to = currentIndex();
    if (!to.isValid()) return;
    selectCells(anchorRow_, anchorColumn_, model_->rowOf(to.row()), to.column(), command);
    return;
  }
  const QRect area = rect.normalized();
  // The first column is on the right in a grid that runs from right to left, so the corners are
  // taken from the opposite sides.
  const bool reverse = isRightToLeft();
  const QModelIndex first = indexAt(QPoint(reverse ? area.right() : area.left(), area.top()));
  const QModelIndex last = indexAt(QPoint(reverse ? area.left() : area.right(), area.bottom()));
  if (!first.isValid() || !last.isValid()) return;
  selectCells(model_->rowOf(first.row()), first.column(), model_->rowOf(last.row()), last.column(),
              command);
}

QRegion Grid::visualRegionForSelection(const QItemSelection& selection) const {
  QRegion region;
  if (!model_ || rowCount() == 0) return region;
  const qint64 firstShown = shownRow(0);
  const qint64 lastShown = shownRow(viewport()->height() - 1);
  for (const QItemSelectionRange& range : selection) {
    if (!range.isValid() || range.model() != model_) continue;
    // Cut to the rows in sight, so selecting millions of rows still gives one small rectangle
    // whose height fits an int.
    const qint64 top = std::max(model_->rowOf(range.top()), firstShown);
    const qint64 bottom = std::min(model_->rowOf(range.bottom()), lastShown);
    if (top > bottom) continue;
    const int a = columnViewportPosition(range.left());
    const int b = columnViewportPosition(range.right());
    // The first column of a range can lie to the right of its last one. Columns 100 wide at 0 and
    // 200, in either order, give 0 to 300.
    const int left = std::min(a, b);
    const int right = std::max(a + columnWidth(range.left()), b + columnWidth(range.right()));
    const int y = toInt(rowY(top));
    region += QRect(left, y, right - left, int(bottom - top + 1) * rowHeight_);
  }
  return region;
}

// A heading of the fixed column: its row, or with Shift the rows from the one pressed first, or
// with Ctrl the row toggled, as a table view selects rows.
void Grid::pressRowHeading(int section, bool anchor) {
  if (!model_ || selectionBehavior() == SelectColumns ||
      (selectionMode() == SingleSelection && selectionBehavior() == SelectItems))
    return;
  // A section is a place in the heading, not a row number, so the row is found from the height of
  // the section's middle.
  const qint64 row = rowAtY(rowHeader_->sectionViewportPosition(section) + rowHeight_ / 2);
  if (row < 0 || row >= rowCount()) return;
  const int column = horizontalHeader()->logicalIndexAt(isRightToLeft() ? viewport()->width() : 0);
  const QModelIndex index = model_->cell(row, column);
  QItemSelectionModel::SelectionFlags command = selectionCommand(index);
  // NoUpdate moves the cell cursor without touching the selection, which is made below;
  // currentChanged then takes the Shift anchor of the cells along.
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  // A plain or Ctrl press starts a new range here, while a Shift press or a drag keeps the row it
  // began from.
  if ((anchor && !(command & QItemSelectionModel::Current)) || selectionMode() == SingleSelection ||
      rowHeadingAnchor_ < 0)
    rowHeadingAnchor_ = row;
  if (selectionMode() != SingleSelection && command.testFlag(QItemSelectionModel::Toggle)) {
    // Whether Ctrl selects or deselects is settled at the press and kept for the drag. Pressed on
    // a selected row 3 and dragged to row 6, it deselects rows 3 to 6 rather than flipping each
    // one.
    if (anchor)
      headingToggle_ = selectionModel()->isRowSelected(index.row()) ? QItemSelectionModel::Deselect
                                                                    : QItemSelectionModel::Select;
    command &= ~QItemSelectionModel::Toggle;
    command |= headingToggle_;
    // With Current each step of the drag replaces the range of the step before, so dragging back
    // gives up the rows left behind.
    if (!anchor) command |= QItemSelectionModel::Current;
  }
  selectCells(rowHeadingAnchor_, column, row, column, command | QItemSelectionModel::Rows);
}

// A column's heading: the column over all the rows, as a table view selects columns.
void Grid::pressColumnHeading(int column, bool anchor) {
  if (!model_ || selectionBehavior() == SelectRows ||
      (selectionMode() == SingleSelection && selectionBehavior() == SelectItems))
    return;
  if (column < 0 || column >= model_->columnCount()) return;
  // The cell cursor goes to the top row in sight, so the view need not jump to the start of the
  // table; without rows there is no cell to go to.
  const QModelIndex index = rowCount() > 0 ? model_->cell(shownRow(0), column) : QModelIndex();
  QItemSelectionModel::SelectionFlags command = selectionCommand(index);
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  if ((anchor && !(command & QItemSelectionModel::Current)) || selectionMode() == SingleSelection ||
      columnHeadingAnchor_ < 0)
    columnHeadingAnchor_ = column;
  if (selectionMode() != SingleSelection && command.testFlag(QItemSelectionModel::Toggle)) {
    if (anchor)
      headingToggle_ = index.isValid() && selectionModel()->isColumnSelected(column)
                           ? QItemSelectionModel::Deselect
                           : QItemSelectionModel::Select;
    command &= ~QItemSelectionModel::Toggle;
    command |= headingToggle_;
    if (!anchor) command |= QItemSelectionModel::Current;
  }
  // Left until after the anchor is set, so a press on an empty grid is still remembered as the
  // start of a range.
  if (model_->rowCount() == 0) return;
  const QModelIndex left = model_->index(0, std::min(columnHeadingAnchor_, column));
  const QModelIndex right =
      model_->index(model_->rowCount() - 1, std::max(columnHeadingAnchor_, column));
  selectionModel()->select(QItemSelection(left, right), command | QItemSelectionModel::Columns);
}

int Grid::sizeHintForColumn(int column) const {
  if (!model_) return -1;
  ensurePolished();
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  // The rows in sight, as a table view measures a column, or the first ones while hidden.
  const qint64 first = isVisible() ? shownRow(0) : 0;
  // Measures no more rows than the heading's precision: with 1000 and a first row of 0, row 999 is
  // the last. An empty grid measures none, as the loop also tests rowCount().
  const qint64 last =
      std::min<qint64>(isVisible() ? shownRow(viewport()->height()) : rowCount() - 1,
                       first + horizontalHeader()->resizeContentsPrecision() - 1);
  int hint = 0;
  for (qint64 row = first; row <= last && row < rowCount(); ++row) {
    const QModelIndex index = model_->cell(row, column);
    if (index.isValid())
      hint = std::max(hint, itemDelegateForIndex(index)->sizeHint(option, index).width());
  }
  return showGrid() ? hint + 1 : hint;
}

bool Grid::viewportEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
      // A persistent index follows the model's changes; drawCell compares it with each cell to
      // mark the one under the mouse.
      hover_ = indexAt(static_cast<QHoverEvent*>(event)->position().toPoint());
      break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
      hover_ = QPersistentModelIndex();
      break;
    default:
      break;
  }
  return QTableView::viewportEvent(event);
}

void Grid::drawCell(QPainter& painter, const QStyleOptionViewItem& option,
                    const QModelIndex& index) const {
  // A copy, because paintEvent uses one option for all the cells and the states set here must not
  // pass on to the next one.
  QStyleOptionViewItem cell = option;
  if (selectionModel() && selectionModel()->isSelected(index)) cell.state |= QStyle::State_Selected;
  if (hover_ == index) cell.state |= QStyle::State_MouseOver;
  if (option.state & QStyle::State_Enabled) {
    if (!(model_->flags(index) & Qt::ItemIsEnabled)) {
      cell.state &= ~QStyle::State_Enabled;
      cell.palette.setCurrentColorGroup(QPalette::Disabled);
    } else {
      cell.palette.setCurrentColorGroup(QPalette::Normal);
    }
  }
  if (index == currentIndex() && (hasFocus() || viewport()->hasFocus()))
    cell.state |= QStyle::State_HasFocus;
  style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &cell, &painter, this);
  itemDelegateForIndex(index)->paint(&painter, cell, index);
}

// As a table view paints: each cell once, by its delegate, then the grid's lines over them.
void Grid::paintEvent(QPaintEvent* event) {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  QPainter painter(viewport());
  QHeaderView* header = horizontalHeader();
  const qint64 rows = rowCount();
  if (!model_ || header->count() == 0 || rows == 0 || !itemDelegate()) return;

  const bool showLines = showGrid();
  const int lineSize = showLines ? 1 : 0;
  const QColor lineColour = QColor::fromRgba(
      static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
  const QPen linePen(lineColour, 1, gridStyle());
  const bool reverse = isRightToLeft();
  const int x = header->length() - header->offset() - (reverse ? 0 : 1);
  // The last pixel of the last row: three rows of 17 from the top give 50. Together with x it
  // keeps the cells and lines off the empty space beyond the table.
  const int y = toInt(rowY(rows) - 1);

  const qint64 firstShown = shownRow(0);
  const qint64 lastShown = shownRow(viewport()->height());
  const int columns = header->count();
  // One flag for each cell from the first to the last shown row, however long the table is. The
  // rectangles of a region can touch the same cell, and painting its text twice would thicken the
  // smoothed edges.
  std::vector<char> drawn(size_t((lastShown - firstShown + 1) * columns), 0);

  for (QRect dirty : event->region()) {
    dirty.setBottom(std::min(dirty.bottom(), y));
    if (reverse)
      dirty.setLeft(std::max(dirty.left(), viewport()->width() - x));
    else
      dirty.setRight(std::min(dirty.right(), x));
    if (!dirty.isValid()) continue;

    int left = header->visualIndexAt(dirty.left());
    int right = header->visualIndexAt(dirty.right());
    if (reverse) std::swap(left, right);
    // A side of the rectangle that meets no column is widened to the first or last one.
    if (left == -1) left = 0;
    if (right == -1) right = columns - 1;
    const qint64 top = rowAtY(dirty.top());
    qint64 bottom = rowAtY(dirty.bottom());
    if (bottom < 0 || bottom >= rows) bottom = rows - 1;
    if (top < 0 || top >= rows || top > bottom) continue;

    for (qint64 row = top; row <= bottom; ++row) {
      const int rowTop = toInt(rowY(row));
      for (int visual = left; visual <= right; ++visual) {
        const qint64 bit = (row - firstShown) * columns + visual;
        if (bit < 0 || bit >= qint64(drawn.size()) || drawn[size_t(bit)]) continue;
        drawn[size_t(bit)] = 1;
        const int column = header->logicalIndex(visual);
        const QModelIndex index = model_->cell(row, column);
        if (!index.isValid()) continue;
        // From right to left the line stands on the left of a column, so the cell starts one pixel
        // further in.
        option.rect = QRect(columnViewportPosition(column) + (showLines && reverse ? 1 : 0), rowTop,
                            columnWidth(column) - lineSize, rowHeight_ - lineSize);
        drawCell(painter, option, index);
      }
    }
    if (!showLines) continue;
    const QPen before = painter.pen();
    painter.setPen(linePen);
    for (qint64 row = top; row <= bottom; ++row) {
      const int lineY = toInt(rowY(row)) + rowHeight_ - lineSize;
      // Half a pixel puts the line on the middle of its pixels rather than on the edge between
      // two.
      painter.drawLine(QLineF(dirty.left(), lineY, dirty.right(), lineY).translated(0.5, 0.5));
    }
    for (int visual = left; visual <= right; ++visual) {
      const int column = header->logicalIndex(visual);
      int lineX = columnViewportPosition(column);
      if (!reverse) lineX += columnWidth(column) - lineSize;
      painter.drawLine(QLineF(lineX, dirty.top(), lineX, dirty.bottom()).translated(0.5, 0.5));
    }
    // The delegates paint the next rectangle's cells with this painter, so they get back the pen
    // they had before the lines.
    painter.setPen(before);
  }
}

}  // namespace browse
