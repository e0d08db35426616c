#pragma once
// The total box of the purchase, sale and bill screens, filled with price times quantity each
// time it is entered.

#include <QString>

class QLineEdit;

namespace frame {
class Screen;
}

namespace entry {

// Price times quantity as the total box shows it (plain decimal text); a text without a number
// counts as 0. Throws data::EngineError (Overflow) for a number too large for a double.
QString totalText(const QString& price, const QString& quantity);

// Wires the total box: each time the user enters it, it is filled with totalText(), replacing
// what it held; the user may then type over it, at most six characters, while the computed text
// may be longer. The quantity box shows its hint when it gets the focus.
void attachTotal(frame::Screen& screen, QLineEdit* price, QLineEdit* qty, QLineEdit* total);

// The total box's limit on what the user types (the computed total is not cut).
inline constexpr int kTypedTotalLength = 6;

}  // namespace entry
