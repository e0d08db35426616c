#include "browse/grid.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QStyle>
#include <QStyledItemDelegate>

#include "browse/gridexport.h"
#include "browse/rowheader.h"
#include "browse/rowscrollbar.h"
#include "browse/rowsourcemodel.h"
#include "data/database.h"
#include "frame/look.h"
#include "frame/screen.h"
#include "frame/twips.h"

namespace browse {

namespace {

// On a grid that runs from right to left, each cell's text still runs in its own direction (a date
// or a Latin name reads as written) at the cell's mirrored alignment.
class CellsInTheirDirection : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->displayAlignment =
        QStyle::visualAlignment(option->direction, option->displayAlignment) | Qt::AlignAbsolute;
    option->direction = option->text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  }
};

}  // namespace

Grid::Grid(QWidget* parent) : QTableView(parent) {
  setObjectName(QStringLiteral("MSHFlexGrid1"));
  setFont(frame::msSansSerif(8.25));
  frame::followSystemPalette(this);  // the grid's colours are the desktop's
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);  // Tab leaves the grid for the next control
  setFocusPolicy(Qt::StrongFocus);
  setWordWrap(false);
  setAlternatingRowColors(false);
  if (isRightToLeft()) setItemDelegate(new CellsInTheirDirection(this));

  // Every row has the same height, so the view never measures rows it does not paint.
  rowHeight_ = fontMetrics().height() + 4;
  rows_ = new RowScrollBar(this);
  setVerticalScrollBar(rows_);
  connect(rows_, &RowScrollBar::firstRowChanged, this, &Grid::rowsMoved);
  rowHeader_ = new RowHeader(this);
  setVerticalHeader(rowHeader_);
  rowHeader_->setSectionsClickable(true);
  rowHeader_->setSectionResizeMode(QHeaderView::Fixed);
  rowHeader_->setDefaultSectionSize(rowHeight_);
  rowHeader_->setMinimumSectionSize(rowHeight_);
  rowHeader_->setFixedWidth(frame::px(240));
  rowHeader_->setHighlightSections(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setDefaultSectionSize(frame::px(1200));
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setHighlightSections(false);
  // A heading selects its row or column of all the rows, not of the headings' own sections.
  for (QHeaderView* header : {static_cast<QHeaderView*>(rowHeader_), horizontalHeader()}) {
    disconnect(header, &QHeaderView::sectionPressed, this, nullptr);
    disconnect(header, &QHeaderView::sectionEntered, this, nullptr);
  }
  connect(rowHeader_, &QHeaderView::sectionPressed, this,
          [this](int section) { pressRowHeading(section, true); });
  connect(rowHeader_, &QHeaderView::sectionEntered, this,
          [this](int section) { pressRowHeading(section, false); });
  connect(horizontalHeader(), &QHeaderView::sectionPressed, this,
          [this](int column) { pressColumnHeading(column, true); });
  connect(horizontalHeader(), &QHeaderView::sectionEntered, this,
          [this](int column) { pressColumnHeading(column, false); });

  copyAction_ = new QAction(frame::translate("Grid", "Copy"), this);
  copyAction_->setObjectName(QStringLiteral("actionCopy"));
  copyAction_->setShortcut(QKeySequence::Copy);  // shown in the menu; the grid's keys do it
  copyAction_->setShortcutVisibleInContextMenu(true);
  exportAction_ = new QAction(frame::translate("Grid", "Export to CSV..."), this);
  exportAction_->setObjectName(QStringLiteral("actionExportCsv"));
  connect(copyAction_, &QAction::triggered, this, &Grid::copySelection);
  connect(exportAction_, &QAction::triggered, this, &Grid::exportToCsv);
}

Grid::~Grid() {
  unbind();
}

void Grid::bind(const data::Recordset& records) {
  bind(records.rowSource());
}

void Grid::bind(std::shared_ptr<data::RowSource> rows) {
  replaceModel(new RowSourceModel(std::move(rows), this));
}

void Grid::unbind() {
  if (model_) replaceModel(nullptr);
}

void Grid::replaceModel(RowSourceModel* model) {
  // The view makes a new selection model with each model and leaves the old ones to us.
  QItemSelectionModel* oldSelection = selectionModel();
  RowSourceModel* oldModel = model_;
  model_ = model;
  anchorRow_ = rowHeadingAnchor_ = -1;
  anchorColumn_ = columnHeadingAnchor_ = -1;
  hover_ = QPersistentModelIndex();
  setModel(model);
  delete oldSelection;
  delete oldModel;
}

void Grid::copySelection() {
  if (!model_) return;
  QItemSelection selection = selectionModel()->selection();
  if (selection.isEmpty() && currentIndex().isValid())
    selection.select(currentIndex(), currentIndex());
  const QString text = selectedCellsText(*model_, selection);
  if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

QString Grid::suggestedExportPath() const {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return QDir(folder).filePath(window()->objectName() + QStringLiteral(".csv"));
}

void Grid::exportToCsv() {
  if (!model_) return;
  const std::shared_ptr<data::RowSource> rows = model_->source();
  QWidget* screen = window();
  frame::runHandler(screen, [&] {
    const QString path = askExportPath(screen, suggestedExportPath());
    if (!path.isEmpty()) exportRows(screen, rows, path);
  });
}

void Grid::contextMenuEvent(QContextMenuEvent* event) {
  copyAction_->setEnabled(isBound() &&
                          (selectionModel()->hasSelection() || currentIndex().isValid()));
  exportAction_->setEnabled(isBound());
  QPoint at = event->globalPos();
  if (event->reason() == QContextMenuEvent::Keyboard) {
    // From the keyboard: at the current cell, or at the top of the grid.
    const QRect cell = visualRect(currentIndex());
    at = viewport()->mapToGlobal(cell.isValid() ? cell.center() : QPoint(0, 0));
  }
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("gridMenu"));
  menu.addAction(copyAction_);
  menu.addAction(exportAction_);
  menu.exec(at);
  event->accept();
}

void Grid::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Backspace) {
    emit backspacePressed();
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::Copy)) {
    copySelection();
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
    // The other key of a context menu; the menu key itself comes as a context menu event.
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    contextMenuEvent(&menuEvent);
    event->accept();
    return;
  }
  // A move with Shift extends the selection from where it began; any other move takes the
  // anchor along with the cell cursor.
  extending_ = selectionCommand(currentIndex(), event) & QItemSelectionModel::Current;
  if (extending_ && anchorRow_ < 0) rememberAnchor(currentIndex());
  QTableView::keyPressEvent(event);
  extending_ = false;
}

void Grid::mousePressEvent(QMouseEvent* event) {
  extending_ =
      selectionCommand(indexAt(event->position().toPoint()), event) & QItemSelectionModel::Current;
  if (extending_ && anchorRow_ < 0) rememberAnchor(currentIndex());
  QTableView::mousePressEvent(event);
  extending_ = false;
}

void Grid::mouseMoveEvent(QMouseEvent* event) {
  extending_ = event->buttons() & Qt::LeftButton;  // a drag selects from the pressed cell
  QTableView::mouseMoveEvent(event);
  extending_ = false;
}

void Grid::rememberAnchor(const QModelIndex& index) {
  anchorRow_ = index.isValid() && model_ ? model_->rowOf(index.row()) : -1;
  anchorColumn_ = index.isValid() ? index.column() : -1;
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  if (!extending_ && current.isValid()) rememberAnchor(current);
  QTableView::currentChanged(current, previous);
}

qint64 Grid::rowCount() const {
  return model_ ? model_->totalRows() : 0;
}

qint64 Grid::topRow() const {
  return rows_->firstRow();
}

qint64 Grid::currentRow() const {
  const QModelIndex current = currentIndex();
  return model_ && current.isValid() ? model_->rowOf(current.row()) : -1;
}

Grid* placeGrid(QWidget* screen, int leftTwips, const QString& title) {
  auto* grid = new Grid(screen);
  frame::place(grid, {leftTwips, 2760, 10095, 3975});
  grid->setAccessibleName(title);
  grid->hide();
  return grid;
}

}  // namespace browse
