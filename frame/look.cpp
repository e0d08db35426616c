#include "frame/look.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QWidget>

namespace frame {

namespace {

// Gives a control the application's palette again each time the desktop's palette changes.
class SystemPaletteFollower : public QObject {
 public:
  explicit SystemPaletteFollower(QWidget* widget) : QObject(widget) {
    widget->installEventFilter(this);
    take(widget);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ApplicationPaletteChange) take(static_cast<QWidget*>(watched));
    return false;
  }

 private:
  static void take(QWidget* widget) {
    QPalette palette = QApplication::palette(widget);
    // Every role marked as the control's own, so that none comes from the screen beneath.
    palette.setResolveMask(~QPalette::ResolveMask(0));
    widget->setPalette(palette);
  }
};

}  // namespace

void setColours(QWidget* widget, QRgb back, QRgb text) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, QColor(back));
  palette.setColor(QPalette::WindowText, QColor(text));
  widget->setPalette(palette);
}

void setTextColour(QWidget* widget, QRgb text) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, QColor(text));
  widget->setPalette(palette);
}

void followSystemPalette(QWidget* widget) {
  new SystemPaletteFollower(widget);
}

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
  // Liberation Sans has no Devanagari or Arabic letters: Noto's faces for the screen give them,
  // in the same sizes.
  const QStringList faces = {QStringLiteral("Liberation Sans"),
                             QStringLiteral("Noto Sans Devanagari UI"),
                             QStringLiteral("Noto Sans Arabic UI")};
  QFont::insertSubstitutions(QStringLiteral("Arial"), faces);
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), faces);
}

}  // namespace frame
