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
#include <QStandardPaths>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <limits>

#include "browse/gridexport.h"
#include "data/convert.h"
#include "data/database.h"
#include "frame/look.h"
#include "frame/screen.h"
#include "frame/twips.h"

namespace browse {

namespace {
// Rows kept for repainting: a few screens' worth.
constexpr int kCachedRows = 512;

int clampedCount(qint64 count) {
  return int(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}
}  // namespace

RowSourceModel::RowSourceModel(std::shared_ptr<data::RowSource> source, QObject* parent)
    : QAbstractTableModel(parent), source_(std::move(source)), rowCache_(kCachedRows) {
  rows_ = clampedCount(source_->rowCount());
  columns_ = source_->columnCount();
  for (int column = 0; column < columns_; ++column) headings_ << source_->columnName(column);
}

int RowSourceModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int RowSourceModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

const RowSourceModel::Row& RowSourceModel::row(int index) const {
  if (Row* cached = rowCache_.object(index)) return *cached;
  auto* fetched = new Row(size_t(columns_));
  const std::vector<data::Value> values = source_->row(index);
  for (int column = 0; column < columns_ && size_t(column) < values.size(); ++column) {
    Cell& cell = (*fetched)[size_t(column)];
    cell.text = data::textForm(values[size_t(column)]).value_or(QString());
    cell.number = values[size_t(column)].isNumber();
  }
  rowCache_.insert(index, fetched);
  return *fetched;
}

QVariant RowSourceModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_ || index.column() >= columns_) return {};
  if (role != Qt::DisplayRole && role != Qt::TextAlignmentRole) return {};
  const Cell& cell = row(index.row())[size_t(index.column())];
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
  const int rowHeight = fontMetrics().height() + 4;
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(rowHeight);
  verticalHeader()->setMinimumSectionSize(rowHeight);
  verticalHeader()->setFixedWidth(frame::px(240));
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setDefaultSectionSize(frame::px(1200));
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setHighlightSections(false);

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
  replaceModel(new RowSourceModel(records.rowSource(), this));
}

void Grid::unbind() {
  if (model_) replaceModel(nullptr);
}

void Grid::replaceModel(RowSourceModel* model) {
  // The view makes a new selection model with each model and leaves the old ones to us.
  QItemSelectionModel* oldSelection = selectionModel();
  RowSourceModel* oldModel = model_;
  model_ = model;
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
  QTableView::keyPressEvent(event);
}

Grid* placeGrid(QWidget* screen, int leftTwips, const QString& title) {
  auto* grid = new Grid(screen);
  frame::place(grid, {leftTwips, 2760, 10095, 3975});
  grid->setAccessibleName(title);
  grid->hide();
  return grid;
}

}  // namespace browse
