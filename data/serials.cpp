/*
 * Chooses a new item's serial number in one pass over the serials held, which finds both the
 * highest number and whether the wanted one is taken.
 */
#include "data/serials.h"

#include <cmath>

#include "data/connection_impl.h"
#include "data/convert.h"

namespace data {

QString serialToGive(Connection& connection, const QString& wanted) {
  const double wantedNumber = wanted.isEmpty() ? 0 : numberFromText(wanted);
  const bool wantable = wantedNumber >= 1 && std::isfinite(wantedNumber) &&
                        wantedNumber == std::floor(wantedNumber) &&
                        plainDecimal(wantedNumber) == wanted;
  sqlite::Statement serials(connection.handle(), QStringLiteral("select serial_no from itemmaster"),
                            connection.path(), &connection.impl()->statements);
  double highest = 0;
  bool held = false;
  while (serials.step()) {
    const auto text = textForm(serials.value(0, ColumnType::Text));
    if (!text) continue;
    const double number = numberFromText(*text);
    if (!std::isfinite(number)) continue;
    if (number > highest) highest = number;
    if (number == wantedNumber) held = true;
  }
  if (wantable && !held) return wanted;
  // Serials 3 and 7.5 leave highest at 7.5, so the next is floor(7.5) + 1 = 8. With no number
  // held, highest stays 0 and the result is 1.
  return plainDecimal(std::floor(highest) + 1);
}

}  // namespace data
