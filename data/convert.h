#pragma once
// The shop's conversions between typed text, numbers, dates and shown text.

#include <QDate>
#include <QString>
#include <optional>

#include "data/value.h"

namespace data {

// The number-from-text rule: blanks, tabs and line feeds removed, then the longest leading number
// (sign, digits with one ".", exponent E or D), or &H / &O whole numbers; no number gives 0.
// 12.5kg gives 12.5, 18X12 gives 18, 1 5 gives 15. May give infinity for a huge text.
double numberFromText(const QString& text);
// The same, but a number too large for a double throws EngineError(err::Overflow, ...), so the
// handler that reads it ends with a clear message and nothing written.
double checkedNumberFromText(const QString& text);

// Plain decimal text: general form, the system's decimal separator, no thousands separators,
// at most 15 significant digits, exponent form only for very large or small values. 50, 37.5.
QString plainDecimal(double number);

// Today's date, without time. Tests may fix it.
QDate today();
void setTodayForTesting(const QDate& date);  // an invalid date goes back to the clock
// Today's date as text in the system's short date form.
QString todayText();
// A date in the system's short date form.
QString shortDate(const QDate& date);

// The text form of a stored value: text as stored, a number as plain decimal text, a date in the
// short date form; null has no text form (nullopt).
std::optional<QString> textForm(const Value& value);

// The engine's own conversions of text handed to a number or a date column. A number: the whole
// text (blanks around it allowed) a decimal number with "." or the system's decimal separator.
// A date: the system's short date form (a two-digit year read within 80 years before and 20
// after today), the long form, or an ISO date YYYY-MM-DD. nullopt when it cannot convert.
std::optional<double> engineNumber(const QString& text);
std::optional<QDate> engineDate(const QString& text);

}  // namespace data
