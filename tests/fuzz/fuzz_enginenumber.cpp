// The engine's own reading of a text handed to a number column, in several regional settings:
// what it accepts is a finite number, and the number's plain decimal text reads back as the same
// number (to the fifteen digits that text shows).

#include <cmath>

#include "data/convert.h"
#include "tests/fuzz/fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Input input = fuzz::inputFrom(data, size);
  QLocale::setDefault(input.locale);
  const std::optional<double> number = data::engineNumber(input.text);
  if (!number) return 0;
  if (!std::isfinite(*number)) fuzz::fault("an infinite number was accepted");

  const QString shown = data::plainDecimal(*number);
  const std::optional<double> back = data::engineNumber(shown);
  if (!back) fuzz::fault("the engine refuses the plain decimal text of its own number");
  const double scale = std::max(std::fabs(*number), std::fabs(*back));
  if (std::fabs(*back - *number) > scale * 1e-14) fuzz::fault("the number did not read back");
  return 0;
}
