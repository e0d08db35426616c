#include "data/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace data::numbertext {

namespace {

// Whether a decimal number that does not fit a double is too large rather than too small: the
// power of ten of its first significant digit (0.d times ten to it), its exponent added, is above
// zero.
bool beyondLargest(std::string_view text) {
  const size_t e = std::min(text.find_first_of("eE"), text.size());
  const std::string_view mantissa = text.substr(0, e);
  const size_t point = std::min(mantissa.find('.'), mantissa.size());
  const size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return false;
  long long power = first < point ? (long long)(point - first) : -(long long)(first - point - 1);
  std::string_view exponent = text.substr(std::min(e + 1, text.size()));
  const bool negative = !exponent.empty() && exponent.front() == '-';
  if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+'))
    exponent.remove_prefix(1);
  long long value = 0;
  for (const char digit : exponent) value = std::min(value * 10 + (digit - '0'), 1000000LL);
  return power + (negative ? -value : value) > 0;
}

}  // namespace

QByteArray exact(double number) {
  if (std::isnan(number)) return QByteArrayLiteral("NaN");
  if (std::isinf(number))
    return number > 0 ? QByteArrayLiteral("Infinity") : QByteArrayLiteral("-Infinity");
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, number).ptr;
  return QByteArray(text, end - text);
}

QByteArray general(double number, int digits, bool upper) {
  // Qt writes the general form of the C locale in every setting, rounding as the program always
  // has shown numbers.
  return QByteArray::number(number, upper ? 'G' : 'g', digits);
}

std::optional<double> read(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // from_chars takes no sign of its own here, and no blanks.
  if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (end != text.data() + text.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range)
    value = beyondLargest(text) ? std::numeric_limits<double>::infinity() : 0.0;
  else if (error != std::errc())
    return std::nullopt;
  return negative ? -value : value;
}

}  // namespace data::numbertext
