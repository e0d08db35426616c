#include "browse/rowscrollbar.h"

#include <QApplication>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace browse {

RowScrollBar::RowScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
  connect(this, &QAbstractSlider::actionTriggered, this, &RowScrollBar::actionTriggered);
  connect(this, &QAbstractSlider::valueChanged, this, &RowScrollBar::valueChanged);
}

int RowScrollBar::toSlider(qint64 row) const {
  if (exact()) return int(row);
  return int(std::llround(static_cast<long double>(row) * kSliderSteps / last_));
}

qint64 RowScrollBar::fromSlider(int position) const {
  if (exact()) return position;
  return std::llround(static_cast<long double>(position) * last_ / kSliderSteps);
}

void RowScrollBar::setRows(qint64 last, int page) {
  last_ = std::max<qint64>(0, last);
  page_ = std::max(1, page);
  first_ = std::clamp<qint64>(first_, 0, last_);
  placing_ = true;
  setRange(0, exact() ? int(last_) : kSliderSteps);
  setPageStep(exact() ? page_
                      : std::max(1, int(static_cast<long double>(page_) * kSliderSteps / last_)));
  setSingleStep(1);
  setValue(toSlider(first_));
  placing_ = false;
}

void RowScrollBar::setFirstRow(qint64 row) {
  first_ = std::clamp<qint64>(row, 0, last_);
  placing_ = true;
  setValue(toSlider(first_));
  placing_ = false;
}

void RowScrollBar::moveTo(qint64 row) {
  row = std::clamp<qint64>(row, 0, last_);
  if (row == first_) return;
  first_ = row;
  emit firstRowChanged(row);
}

// Runs before the slider's value follows the action: the steps move by rows, whatever a step of
// the slider stands for, and the slider is put where that row lies.
void RowScrollBar::actionTriggered(int action) {
  qint64 row = first_;
  switch (action) {
    case SliderSingleStepAdd:
      row = first_ + 1;
      break;
    case SliderSingleStepSub:
      row = first_ - 1;
      break;
    case SliderPageStepAdd:
      row = first_ + page_;
      break;
    case SliderPageStepSub:
      row = first_ - page_;
      break;
    case SliderToMinimum:
      row = 0;
      break;
    case SliderToMaximum:
      row = last_;
      break;
    case SliderMove:  // dragged, or turned by the wheel: the row where the slider stands
      moveTo(fromSlider(sliderPosition()));
      return;
    default:
      return;
  }
  moveTo(row);
  placing_ = true;
  setSliderPosition(toSlider(first_));
  placing_ = false;
}

// A value set from outside (an item view's automatic scrolling): where the slider stands for
// first_, first_ stays; anywhere else the row there becomes the first.
void RowScrollBar::valueChanged(int value) {
  if (placing_ || value == toSlider(first_)) return;
  moveTo(fromSlider(value));
}

void RowScrollBar::wheelEvent(QWheelEvent* event) {
  if (exact()) {
    QScrollBar::wheelEvent(event);
    return;
  }
  // As a slider turns: a notch is as many rows as the desktop's wheel setting, with Ctrl or
  // Shift a page, and never more than a page at once.
  event->ignore();
  int delta = event->angleDelta().y();
  if (event->inverted()) delta = -delta;
  if (delta == 0) return;
  qint64 rows = 0;
  if (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) {
    rows = delta > 0 ? page_ : -page_;
    wheelRows_ = 0;
  } else {
    if (wheelRows_ != 0 && (wheelRows_ > 0) != (delta > 0)) wheelRows_ = 0;
    wheelRows_ += QApplication::wheelScrollLines() * delta / 120.0;
    rows = std::clamp<qint64>(qint64(wheelRows_), -page_, page_);
    wheelRows_ -= std::trunc(wheelRows_);
  }
  if (rows == 0) return;
  const qint64 before = first_;
  moveTo(first_ - rows);  // turned away from the user, the rows go up
  setFirstRow(first_);
  if (first_ != before) event->accept();
}

}  // namespace browse
