/*
 * Turns design twips into pixel geometry; each placing function ends in setPlace(), which mirrors
 * on a right-to-left surface. The surface's direction and design width are read at that moment, so
 * both must be set before its controls are placed.
 */
#include "frame/twips.h"

#include <QVariant>
#include <QWidget>

namespace frame {

namespace {

constexpr char kDesignWidth[] = "designWidthTwips";

// The control's place in pixels, mirrored where its surface runs from right to left.
void setPlace(QWidget* control, QRect pixels) {
  const QWidget* surface = control->parentWidget();
  if (surface && surface->isRightToLeft()) {
    const QVariant design = surface->property(kDesignWidth);
    const int width = design.isValid() ? px(design.toInt()) : surface->width();
    // With a 12000 twip design, width is 800: a control 100 wide at left 10 moves to left 690,
    // again 10 from the edge.
    pixels.moveLeft(width - pixels.left() - pixels.width());
  }
  control->setGeometry(pixels);
}

}  // namespace

void place(QWidget* control, QRect twipsRect) {
  setPlace(control, twips(twipsRect.x(), twipsRect.y(), twipsRect.width(), twipsRect.height()));
}

void placeSized(QWidget* control, QPoint twipsTopLeft) {
  setPlace(control, QRect(twipsPoint(twipsTopLeft.x(), twipsTopLeft.y()), control->sizeHint()));
}

void placeCentred(QWidget* control, QRect twipsRect) {
  const QRect design = twips(twipsRect.x(), twipsRect.y(), twipsRect.width(), twipsRect.height());
  // Uses the size the control has now, so it must be sized beforehand.
  QRect pixels(QPoint(), control->size());
  pixels.moveCenter(design.center());
  setPlace(control, pixels);
}

void setDesignWidth(QWidget* surface, int widthTwips) {
  surface->setProperty(kDesignWidth, widthTwips);
}

}  // namespace frame
