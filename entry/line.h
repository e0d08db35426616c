#pragma once
// What the purchase, sale and bill screens share about one line: the check of its required
// fields and the total box, filled with price times quantity each time it is entered.

#include <QString>

class QLineEdit;

namespace frame {
class Screen;
}

namespace entry {

class Pickers;

// The boxes of a line the save checks, besides the pickers.
struct LineBoxes {
  Pickers* pickers = nullptr;
  QLineEdit* name = nullptr;  // the dealer's or the customer's name
  QLineEdit* price = nullptr;
  QLineEdit* qty = nullptr;
  QLineEdit* total = nullptr;
};

// The message of the first required field whose text is exactly empty, in the order item name,
// group, size, price, name, total, quantity; an empty text when every one is filled. A text of
// blanks is filled.
QString firstMissing(const LineBoxes& boxes);

// Price times quantity as the total box shows it (plain decimal text); a text without a number
// counts as 0. Throws data::EngineError (Overflow) for a number too large for a double.
QString totalText(const QString& price, const QString& quantity);

// Wires the total box: each time the user enters it, it is filled with totalText(), replacing
// what it held; the user may then type over it, at most six characters, while the computed text
// may be longer. The quantity box shows its hint when it gets the focus.
void attachTotal(frame::Screen& screen, const LineBoxes& boxes);

// The total box's limit on what the user types (the computed total is not cut).
inline constexpr int kTypedTotalLength = 6;

}  // namespace entry
