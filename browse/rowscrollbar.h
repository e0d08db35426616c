#pragma once
// The grid's vertical scroll bar, over row numbers of 64 bits: it tells which row stands at the
// top, from 0 to the last row that can. A slider counts in int, so over more rows than it counts
// its positions stand for rows spread evenly along the table; its arrows, page steps and the
// wheel still move by whole rows, and its ends are the first and the last row.

#include <QScrollBar>

namespace browse {

class RowScrollBar : public QScrollBar {
  Q_OBJECT
 public:
  explicit RowScrollBar(QWidget* parent = nullptr);

  // The rows it scrolls over: a first row from 0 to last, page rows shown at once. The first
  // row shown stays where it was, or moves to last when it lay beyond.
  void setRows(qint64 last, int page);
  qint64 firstRow() const { return first_; }
  qint64 lastRow() const { return last_; }
  // Moves the slider to the row, kept within 0 .. last; it tells nobody.
  void setFirstRow(qint64 row);

 signals:
  // The user moved it: the arrows, a page step, the slider, the wheel.
  void firstRowChanged(qint64 row);

 protected:
  void wheelEvent(QWheelEvent* event) override;

 private:
  void actionTriggered(int action);
  void valueChanged(int value);
  void moveTo(qint64 row);
  bool exact() const { return last_ <= kSliderSteps; }
  int toSlider(qint64 row) const;
  qint64 fromSlider(int position) const;

  // Positions of a slider over more rows than this.
  static constexpr int kSliderSteps = 1 << 30;

  qint64 first_ = 0;
  qint64 last_ = 0;
  int page_ = 1;
  bool placing_ = false;  // the slider is being set to first_ here
  double wheelRows_ = 0;  // a part of a row the wheel has turned
};

}  // namespace browse
