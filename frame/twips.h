#pragma once
// Places and sizes come from the design in twips: 15 twips to a pixel at 96 dpi. Qt's own
// device-pixel scaling keeps the proportions on denser screens.
//
// Every control of every window is placed through place(), placeSized() or placeCentred(). On a
// window that runs from right to left (a language written so, such as Arabic) they mirror the
// design: within the design width of the surface the control lies on (a screen's 12000 twips, a
// box's own width), the control's right edge stands as far from the surface's right edge as its
// left edge stands from the left in the design. Its size stays.

#include <QRect>

class QWidget;

namespace frame {

inline constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) {
  return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}
inline QRect twips(int left, int top, int width, int height) {
  return QRect(px(left), px(top), px(width), px(height));
}
inline QPoint twipsPoint(int left, int top) {
  return QPoint(px(left), px(top));
}

// The control at its design place and size.
void place(QWidget* control, QRect twipsRect);
// A control that takes the size of its contents (a caption sized to its text), at its design
// left and top.
void placeSized(QWidget* control, QPoint twipsTopLeft);
// A control of its own size, centred on its design place (a centred heading whose text is not
// the one the design was measured for, whose letters may also stand taller).
void placeCentred(QWidget* control, QRect twipsRect);
// The width in twips within which the controls of surface are mirrored; without one, the
// surface's width when the control is placed.
void setDesignWidth(QWidget* surface, int widthTwips);

}  // namespace frame
