/*
 * Builds bare Qt widgets to measure the program's screens against: a table whose model answers
 * from a map in memory, and an editable combo box. Both constructors show their window, let its
 * events through and paint it before they return. The table's view is still hidden then, and
 * showing it is left to the caller.
 */
#include "bench/bareview.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTableView>

#include "bench/drive.h"
#include "frame/look.h"
#include "frame/twips.h"

namespace bench {

PageModel::PageModel(int rows, const QStringList& headings, std::map<int, QStringList> pages)
    : rows_(rows), headings_(headings), pages_(std::move(pages)) {}

int PageModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int PageModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(headings_.size());
}

// A row outside the held pages gives an empty text, and so does a column beyond a short row: the
// model claims its full size without holding it.
QVariant PageModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole) return {};
  const auto page = pages_.find(index.row());
  if (page == pages_.end()) return QString();
  return page->second.value(index.column());
}

QVariant PageModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Empty texts keep the row header blank, where Qt's default would be row numbers.
  return orientation == Qt::Horizontal ? headings_.value(section) : QString();
}

BareTable::BareTable(const QRect& screenGeometry, const QRect& gridGeometry,
                     std::unique_ptr<PageModel> model)
    : model_(std::move(model)) {
  window_.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  window_.setGeometry(screenGeometry);
  view_ = new QTableView(&window_);
  view_->setGeometry(gridGeometry);
  view_->setFont(frame::msSansSerif(8.25));
  view_->setWordWrap(false);
  // The grid's row height and header widths, so both paint the same page.
  const int rowHeight = view_->fontMetrics().height() + 4;
  view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view_->verticalHeader()->setDefaultSectionSize(rowHeight);
  view_->verticalHeader()->setMinimumSectionSize(rowHeight);
  view_->verticalHeader()->setFixedWidth(frame::px(240));
  view_->horizontalHeader()->setDefaultSectionSize(frame::px(1200));
  view_->setModel(model_.get());
  // A child hidden explicitly stays hidden when its window is shown, so the view first appears
  // when the caller shows it.
  view_->hide();
  window_.show();
  settle();
  paintNow(&window_);
}

BareTable::~BareTable() {
  // The view does not own its model. Detached here, it holds no pointer to it while the members
  // are destroyed.
  view_->setModel(nullptr);
}

BareCombo::BareCombo(const QRect& screenGeometry, const QRect& comboGeometry,
                     const QStringList& texts) {
  window_.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  window_.setGeometry(screenGeometry);
  combo_ = new QComboBox(&window_);
  combo_->setGeometry(comboGeometry);
  combo_->setEditable(true);
  combo_->addItems(texts);
  window_.show();
  settle();
  paintNow(&window_);
}

}  // namespace bench
