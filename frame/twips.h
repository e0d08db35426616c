#pragma once
// Places and sizes come from the design in twips: 15 twips to a pixel at 96 dpi. Qt's own
// device-pixel scaling keeps the proportions on denser screens.

#include <QRect>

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

}  // namespace frame
