#pragma once
// The shop's conversions between typed text, numbers, dates and shown text.

#include <QDate>
#include <QString>
#include <optional>

#include "data/schema.h"
#include "data/value.h"

namespace data {

// The number-from-text rule, in the regional setting the program runs in: blanks, tabs and line
// feeds removed, then the longest leading number (sign, digits with at most one decimal point, the
// first met, exponent E or D), or &H / &O whole numbers; no number gives 0. 12.5kg gives 12.5,
// 18X12 gives 18, 1 5 gives 15. "." is a decimal point in every setting, and so is the setting's
// own decimal separator (12,5 in German, ١٢٫٥ in Arabic); the digits of every script count, and
// so do the setting's own plus and minus signs. Thousands separators are not read: 1.234,5 in
// German gives 1.234. May give infinity for a huge text.
double numberFromText(const QString& text);
// The same, but a number too large for a double throws EngineError(err::Overflow, ...), so the
// handler that reads it ends with a clear message and nothing written.
double checkedNumberFromText(const QString& text);

// Plain decimal text: general form, digits 0-9, the system's decimal separator, no thousands
// separators, at most 15 significant digits, exponent form only for very large or small values.
// 50, 37.5. numberFromText() and engineNumber() read it back as the number shown, in every setting.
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
// text (blanks around it allowed) one number of the number-from-text rule's form, read as that
// rule reads it (so 12,5 is 12.5 in a German setting); anything else in the text refuses it.
// A date: the system's short date form (a two-digit year read within 80 years before and 20
// after today), the long form, or an ISO date YYYY-MM-DD. nullopt when it cannot convert.
std::optional<double> engineNumber(const QString& text);
std::optional<QDate> engineDate(const QString& text);
// A value handed to a column of the kind type, as the engines store it: a text converted by
// engineNumber or engineDate (a text neither converts is TypeMismatch naming the column), any
// value in a text column as its text form. Null stays null.
Value forColumn(const Value& value, ColumnType type, const QString& column);

// A number as a data file holds it, the same in every setting: the whole text (blanks around it
// allowed) a decimal number of digits 0-9 with "." as the decimal point, or secondPoint as well
// ("," in a file of semicolons), at most one of them, and an optional exponent E. nullopt when it
// is not one, or is too large for a double.
std::optional<double> fileNumber(const QString& text, const QString& secondPoint = {});

}  // namespace data
