#pragma once
// Colours and fonts of the screens.

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace frame {

// A colour as the design stores it, &H00BBGGRR& (blue in the high byte).
constexpr QRgb bgr(unsigned value) {
  return qRgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

namespace colour {
inline constexpr unsigned screenBack = 0x00C0E0FF;  // RGB 255,224,192
inline constexpr unsigned buttonBack = 0x0080C0FF;  // RGB 255,192,128
inline constexpr unsigned titleGreen = 0x00008000;  // RGB 0,128,0
inline constexpr unsigned headingRed = 0x000000C0;  // RGB 192,0,0
inline constexpr unsigned listTitle = 0x00404040;   // RGB 64,64,64
inline constexpr unsigned white = 0x00FFFFFF;
inline constexpr unsigned menuBack = 0x00C0C0FF;      // RGB 255,192,192
inline constexpr unsigned menuRest = 0x00004080;      // RGB 128,64,0
inline constexpr unsigned menuHover = 0x000000FF;     // RGB 255,0,0
inline constexpr unsigned loginOutline = 0x008080FF;  // RGB 255,128,128
inline constexpr unsigned windowText = 0x00000000;    // the design's default text colour: black
}  // namespace colour

// Where the design gives a back colour or a text colour, the program sets both, so that a text
// reads the same under any desktop theme (light, dark, high contrast): the window's back colour
// and the colour of texts drawn on it. Text boxes and lists keep the desktop's own pair.
void setColours(QWidget* widget, QRgb back, QRgb text);
void setTextColour(QWidget* widget, QRgb text);
// A control whose colours the design leaves to the system takes the desktop's palette whole,
// none of the colours of the screen it lies on, and takes it again when the desktop's changes.
void followSystemPalette(QWidget* widget);

// A font of the design by its name and point size. Sizes are turned into pixels at 96 dpi so a
// screen looks the same whatever dpi the display reports. "Arial" and "MS Sans Serif" are
// substituted by free faces of the same metrics (installFontSubstitutes()).
QFont designFont(const QString& family, double points, bool bold = false);
// The fonts every screen uses.
QFont arial(double points, bool bold = false);
QFont msSansSerif(double points, bool bold = false);
// Installs the substitutes: Liberation Sans for Arial and for MS Sans Serif, with Noto's faces for
// the letters of Hindi and Arabic. Call once at start.
void installFontSubstitutes();

}  // namespace frame
