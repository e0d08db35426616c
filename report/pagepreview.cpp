/*
 * Draws one page on a grey desk, centred across, at a size worked out from the paper's twips and
 * the zoom. The widget resizes itself on each zoom, so a scroll area around it sees the new size.
 * The document is held by reference and must outlive the preview.
 */
#include "report/pagepreview.h"

#include <QPainter>

#include "frame/twips.h"

namespace report {

namespace {
constexpr int kGap = 12;  // grey border around the page, pixels
const QColor kDesk(128, 128, 128);
}  // namespace

PagePreview::PagePreview(const Document& document, QWidget* parent)
    : QWidget(parent), document_(document) {
  setObjectName("pagePreview");
  setAutoFillBackground(false);
  resize(sizeHint());
}

void PagePreview::setPage(int index) {
  page_ = index;
  update();
}

void PagePreview::setZoom(double factor) {
  zoom_ = factor;
  resize(sizeHint());
  update();
}

QSizeF PagePreview::pageSize() const {
  return QSizeF(document_.paper) * zoom_ / frame::kTwipsPerPixel;
}

double PagePreview::fittingZoom(const QSize& room) const {
  QSizeF paper = QSizeF(document_.paper) / frame::kTwipsPerPixel;
  double across = (room.width() - 2 * kGap) / paper.width();
  double down = (room.height() - 2 * kGap) / paper.height();
  // The floor keeps a page in a room smaller than its borders from getting a zero or negative
  // size.
  return std::max(0.05, std::min(across, down));
}

int PagePreview::heightAt(double factor) const {
  // Rounds as sizeHint() does, but for a zoom that need not be set yet.
  return int(document_.paper.height() * factor / frame::kTwipsPerPixel + 2 * kGap + 0.5);
}

QSize PagePreview::sizeHint() const {
  return (pageSize() + QSizeF(2 * kGap, 2 * kGap)).toSize();
}

void PagePreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kDesk);
  QSizeF size = pageSize();
  double left = std::max<double>(kGap, (width() - size.width()) / 2);
  QRectF pageRect(QPointF(left, kGap), size);
  painter.fillRect(pageRect.translated(4, 4), QColor(64, 64, 64));
  paintPage(painter, document_, page_, pageRect);
}

}  // namespace report
