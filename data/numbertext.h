#pragma once
// Numbers as text where the program hands them to an engine, a file or another program, and where
// it reads them from one: digits 0-9, "." as the decimal point, no thousands separators, the same
// in every regional setting whatever the C library's locale and Qt's. Both engines, the CSV files
// and the backups use these; what the screens show (data/convert.h) is built on them.

#include <QByteArray>
#include <optional>
#include <string_view>

namespace data::numbertext {

// The shortest text that reads back as the very same double: 17.5, 0.1, 0.30000000000000004,
// 1e+20, -0. NaN and the infinities as a PostgreSQL server spells them: NaN, Infinity, -Infinity.
QByteArray exact(double number);

// The number in general form with at most digits significant digits, as the C locale's %.*g
// writes it: no trailing zeros, an exponent (1e+20, 1e-07) only for very large or very small
// values, inf and nan; with upper E, INF and NAN. 37.5, 0.3 for 0.1 + 0.2 at 15 digits.
QByteArray general(double number, int digits, bool upper = false);

// The whole text one decimal number: an optional sign, digits with at most one ".", an optional
// exponent (e or E, an optional sign, digits); or NaN, Inf or Infinity in any case, as servers
// and C libraries write them. A number too large for a double reads as infinity, one too small
// as zero. nullopt for anything else: blanks, a decimal comma, hexadecimal, no digits.
std::optional<double> read(std::string_view text);

}  // namespace data::numbertext
