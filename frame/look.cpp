#include "frame/look.h"

namespace frame {

QFont designFont(const QString& family, double points, bool bold) {
  QFont font(family);
  // The design's points are meant at 96 dpi; fixing the pixel size keeps every screen alike on
  // displays that report another dpi.
  font.setPixelSize(qRound(points * 96.0 / 72.0));
  font.setBold(bold);
  return font;
}

QFont arial(double points, bool bold) {
  return designFont(QStringLiteral("Arial"), points, bold);
}

QFont msSansSerif(double points, bool bold) {
  return designFont(QStringLiteral("MS Sans Serif"), points, bold);
}

void installFontSubstitutes() {
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

}  // namespace frame
