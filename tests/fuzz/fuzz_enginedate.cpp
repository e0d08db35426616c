// The engine's own reading of a text handed to a date column, in several regional settings: what
// it accepts is a valid date, whose ISO text reads back as the same day, and so does its short
// date text wherever a two-digit year cannot be taken for another century.

#include "data/convert.h"
#include "tests/fuzz/fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Input input = fuzz::inputFrom(data, size);
  QLocale::setDefault(input.locale);
  const std::optional<QDate> date = data::engineDate(input.text);
  if (!date) return 0;
  if (!date->isValid()) fuzz::fault("an invalid date was accepted");

  if (date->year() >= 1000 && date->year() <= 9999 &&
      data::engineDate(date->toString(QStringLiteral("yyyy-MM-dd"))) != date)
    fuzz::fault("the ISO text of the date reads back as another day");

  // Two-digit years are read within 80 years before and 20 after today.
  const int first = data::today().year() - 80;
  if (date->year() >= first && date->year() < first + 100 &&
      data::engineDate(data::shortDate(*date)) != date)
    fuzz::fault("the short date text reads back as another day");
  return 0;
}
