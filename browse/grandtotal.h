#pragma once
// The grand total of the sale and purchase browsers: the sum of a table's totalamount, worked
// out once when the screen opens, rounded to a whole number with a half going to the even
// neighbour. It is held in a wide whole number, so a shop whose sales pass 32767 sees its real
// total.

#include <QString>
#include <QtGlobal>

class QLineEdit;

namespace data {
class Value;
}  // namespace data

namespace browse {

class Browser;

// The whole number a sum rounds to; a sum without a value (no rows) gives 0. A sum beyond the
// range of a whole number is an overflow (data::EngineError).
qint64 roundedTotal(const data::Value& sum);

// Shows the rounded sum in the box as plain digits.
void showGrandTotal(QLineEdit* box, const data::Value& sum);

}  // namespace browse
