#pragma once
// One page of a laid-out report on the screen, at a zoom factor of its real size.

#include <QWidget>

#include "report/bandedreport.h"

namespace report {

class PagePreview : public QWidget {
  Q_OBJECT
 public:
  explicit PagePreview(const Document& document, QWidget* parent = nullptr);
  void setPage(int index);
  void setZoom(double factor);
  double zoom() const { return zoom_; }
  // The zoom at which a whole page fits into the given size.
  double fittingZoom(const QSize& room) const;
  // The height the preview takes at a zoom.
  int heightAt(double factor) const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSizeF pageSize() const;  // pixels at the current zoom

  const Document& document_;
  int page_ = 0;
  double zoom_ = 1.0;
};

}  // namespace report
