#include <QPainter>

#include "frame/screen.h"

namespace frame {

Outline::Outline(QWidget* parent, const QString& name, QRect twipsRect, int penPixels, QRgb colour)
    : QWidget(parent), pen_(penPixels), colour_(colour) {
  setObjectName(name);
  place(this, twipsRect);
  // An outline is drawn on the screen's surface: the mouse and the focus pass through it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void Outline::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor colour(colour_);
  const int w = width();
  const int h = height();
  // The line lies inside the shape's rectangle, as wide as its pen.
  painter.fillRect(0, 0, w, pen_, colour);
  painter.fillRect(0, h - pen_, w, pen_, colour);
  painter.fillRect(0, 0, pen_, h, colour);
  painter.fillRect(w - pen_, 0, pen_, h, colour);
}

}  // namespace frame
