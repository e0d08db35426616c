/*
 * Breaks a list of items into rows by the widths their size hints ask for. arrange() serves both
 * needs: heightForWidth() calls it to measure and setGeometry() to place, so the height promised
 * is the height used. Stretches are spacer items in the same list; they take no part in the
 * breaking and share the room left over in their row.
 */
#include "report/flowlayout.h"

#include <QGuiApplication>
#include <QSpacerItem>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace report {

namespace {
bool isStretch(QLayoutItem* item) {
  return item->spacerItem() != nullptr;
}
}  // namespace

FlowLayout::FlowLayout(QWidget* parent) : QLayout(parent) {
  setContentsMargins(0, 0, 0, 0);
  setSpacing(6);
}

// The layout owns its items; takeAt() gives nullptr once the list is empty, which ends the loop.
FlowLayout::~FlowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addStretch() {
  addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

void FlowLayout::addItem(QLayoutItem* item) {
  items_.append(item);
}

int FlowLayout::count() const {
  return int(items_.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const {
  return items_.value(index);
}

QLayoutItem* FlowLayout::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const {
  return {};
}

bool FlowLayout::hasHeightForWidth() const {
  return true;
}

int FlowLayout::heightForWidth(int width) const {
  return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const {
  QSize size;
  // The widest single item is enough, since every other one can go to a row of its own.
  for (QLayoutItem* item : items_) size = size.expandedTo(item->minimumSize());
  const QMargins margins = contentsMargins();
  return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const {
  int width = 0;
  int height = 0;
  const int gap = spacing();
  for (QLayoutItem* item : items_) {
    if (isStretch(item)) continue;
    width += item->sizeHint().width() + gap;
    height = std::max(height, item->sizeHint().height());
  }
  const QMargins margins = contentsMargins();
  // Every item added a gap, one too many; with no items the width would be -6 without the max.
  return QSize(std::max(0, width - gap) + margins.left() + margins.right(),
               height + margins.top() + margins.bottom());
}

void FlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool place) const {
  const QRect room = rect.marginsRemoved(contentsMargins());
  // Right to left, the rows begin at the right.
  const Qt::LayoutDirection direction =
      parentWidget() ? parentWidget()->layoutDirection() : QGuiApplication::layoutDirection();
  const int gap = spacing();
  // The rows: the items of each, from the first to the one before the next row's first.
  // A gap goes into the row of the item after it.
  QList<QList<QLayoutItem*>> rows(1);
  QList<QLayoutItem*> stretches;
  int x = 0;
  for (QLayoutItem* item : items_) {
    if (isStretch(item)) {
      stretches << item;
      continue;
    }
    const int width = item->sizeHint().width();
    // An item wider than the room stays in its row if it is the first there, so no empty row comes
    // before it. With room 200 and gap 6, two items of 90 fit (96 + 90 = 186) and a third starts a
    // new row (192 + 90 = 282).
    if (x > 0 && x + width > room.width()) {
      rows.append(QList<QLayoutItem*>());
      x = 0;
    }
    rows.back() << stretches << item;
    stretches.clear();
    x += width + gap;
  }
  rows.back() << stretches;
  int y = room.y();
  for (const QList<QLayoutItem*>& row : rows) {
    int used = 0;
    int height = 0;
    int stretches = 0;
    for (QLayoutItem* item : row) {
      if (isStretch(item)) {
        ++stretches;
        continue;
      }
      used += item->sizeHint().width() + gap;
      height = std::max(height, item->sizeHint().height());
    }
    if (place) {
      const int spare = std::max(0, room.width() - std::max(0, used - gap));
      int left = room.x();
      for (QLayoutItem* item : row) {
        if (isStretch(item)) {
          left += spare / stretches;
          continue;
        }
        const int width = std::min(item->sizeHint().width(), room.width());
        // Places are reckoned left to right and mirrored only here.
        item->setGeometry(QStyle::visualRect(direction, rect, QRect(left, y, width, height)));
        left += width + gap;
      }
    }
    y += height + gap;
  }
  // Takes off the gap after the last row. An empty layout has one empty row and comes to the
  // margins alone.
  return y - gap - room.y() + contentsMargins().top() + contentsMargins().bottom();
}

}  // namespace report
