// The number-from-text rule on any text, in several regional settings: never NaN; the checked
// form gives the same number or, exactly when the number is too large for a double, the overflow
// error; blanks anywhere change nothing, as the rule removes them first; and the number's plain
// decimal text reads back as the same number (to the fifteen digits that text shows).

#include <cmath>

#include "data/convert.h"
#include "data/error.h"
#include "tests/fuzz/fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Input input = fuzz::inputFrom(data, size);
  QLocale::setDefault(input.locale);
  const double number = data::numberFromText(input.text);
  if (std::isnan(number)) fuzz::fault("the rule gave NaN");

  try {
    const double checked = data::checkedNumberFromText(input.text);
    if (!std::isfinite(number)) fuzz::fault("an infinite number passed the check");
    if (checked != number) fuzz::fault("the checked rule gave another number");
  } catch (const data::EngineError& error) {
    if (std::isfinite(number)) fuzz::fault("a finite number was refused");
    if (error.number() != data::err::Overflow) fuzz::fault("a refusal that is no overflow");
  }

  if (std::isfinite(number)) {
    const double back = data::numberFromText(data::plainDecimal(number));
    const double scale = std::max(std::fabs(number), std::fabs(back));
    if (std::fabs(back - number) > scale * 1e-14) fuzz::fault("the shown number did not read back");
  }

  QString spaced = input.text;
  const qsizetype at = qsizetype(size) % (spaced.size() + 1);
  spaced.insert(at, size % 2 ? QLatin1Char(' ') : QLatin1Char('\t'));
  const double again = data::numberFromText(spaced);
  if (again != number && !(std::isinf(again) && again == number))
    fuzz::fault("a blank changed the number");
  return 0;
}
