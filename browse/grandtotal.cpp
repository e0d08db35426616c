/*
 * Turns a database sum into a whole number and shows it in a text box, whose old text stays when
 * the sum is refused with an error.
 */
#include "browse/grandtotal.h"

#include <QLineEdit>
#include <cmath>

#include "data/database.h"
#include "frame/translate.h"

namespace browse {

qint64 roundedTotal(const data::Value& sum) {
  if (sum.isNull()) return 0;
  if (!sum.isNumber())
    throw data::EngineError(data::err::TypeMismatch,
                            frame::translate("Browser", "The grand total is not a number"));
  // nearbyint rounds in the default mode, to nearest with halves to even: 2.5 gives 2.
  const double rounded = std::nearbyint(sum.number());
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  // Written as a negated range so that NaN, which fails both comparisons, is refused too; 2^63
  // itself is one past the largest qint64.
  if (!(rounded >= -kLimit && rounded < kLimit))
    throw data::EngineError(data::err::Overflow, frame::translate("Browser", "Overflow"));
  return qint64(rounded);
}

void showGrandTotal(QLineEdit* box, const data::Value& sum) {
  box->setText(QString::number(roundedTotal(sum)));
}

}  // namespace browse
