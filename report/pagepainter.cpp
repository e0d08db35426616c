// Draws laid-out pages. The painter works in twips of the paper, so the preview, the printer and
// the PDF file differ only in the scale they hand it.

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "report/bandedreport.h"

namespace report {

namespace {
// A line of one pixel at 96 dpi.
constexpr int kLineWidth = kTwipsPerInch / 96;
// The item's font, smaller where the letters of its text reach below its place (the descenders of
// Arabic and Hindi letters in a heading sized for English ones).
QFont fittingFont(const PageItem& item) {
  QFont font = twipFont(item.font);
  const QFontMetrics metrics(font);
  const int bottom = metrics.ascent() + metrics.boundingRect(item.text).bottom();
  if (bottom > item.place.height() && bottom > 0)
    font.setPixelSize(std::max(1, font.pixelSize() * item.place.height() / bottom));
  return font;
}

}  // namespace

QFont twipFont(const FontSettings& settings) {
  QFont font(settings.family);
  font.setPixelSize(qRound(settings.points * kTwipsPerPoint));
  font.setBold(settings.bold);
  // The same glyph widths at every scale, so a text fits its box on screen as on paper.
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  return font;
}

void paintPage(QPainter& painter, const Document& document, int pageIndex, const QRectF& target) {
  if (pageIndex < 0 || pageIndex >= int(document.pages.size())) return;
  const QSizeF paper = document.paper;
  const double scale = std::min(target.width() / paper.width(), target.height() / paper.height());

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.translate(target.topLeft());
  painter.scale(scale, scale);
  painter.fillRect(QRectF(QPointF(0, 0), paper), Qt::white);
  painter.translate(document.margins.left(), document.margins.top());
  painter.setPen(QPen(Qt::black, kLineWidth, Qt::SolidLine, Qt::FlatCap));
  painter.setLayoutDirection(document.direction);

  for (const PageItem& item : document.pages[pageIndex].items) {
    if (item.kind == PageItem::Kind::Line) {
      painter.drawLine(item.place.left(), item.place.top(), item.place.left() + item.place.width(),
                       item.place.top());
      continue;
    }
    if (item.text.isEmpty()) continue;
    painter.save();
    painter.setClipRect(item.place, Qt::IntersectClip);
    painter.setFont(fittingFont(item));
    // A text runs in its own direction (a Latin name or a date in an Arabic bill); its place and
    // alignment are the layout's.
    painter.setLayoutDirection(item.text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    painter.drawText(item.place, int(item.align | Qt::AlignTop | Qt::TextSingleLine), item.text);
    painter.restore();
  }
  painter.restore();
}

}  // namespace report
