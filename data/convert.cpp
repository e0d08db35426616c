#include "data/convert.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

#include "data/error.h"
#include "data/numberscan.h"
#include "data/numbertext.h"

namespace data {

namespace {

QDate fixedToday;

bool isDigit(QChar c) {
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The century of a two-digit year: within 80 years before and 20 after today.
int windowedYear(int twoDigits) {
  const int base = today().year() - 80;
  return base + ((twoDigits - base) % 100 + 100) % 100;
}

// The text with every decimal digit of any script as its digit 0 to 9: the short date of many
// regional settings (Arabic, Persian, Bengali, Devanagari ...) is written in their own digits.
QString withLatinDigits(const QString& text) {
  QString latin;
  latin.reserve(text.size());
  for (const char32_t c : text.toUcs4()) {
    if (QChar::category(c) == QChar::Number_DecimalDigit && QChar::digitValue(c) >= 0)
      latin += QLatin1Char(char('0' + QChar::digitValue(c)));
    else
      latin += QString::fromUcs4(&c, 1);
  }
  return latin;
}

// Reads text in a date format made of d, dd, M, MM, yy, yyyy, separators and quoted text. nullopt
// when the format holds anything else (names of months or days), so that Qt's own reading is used.
std::optional<std::optional<QDate>> numericDate(const QString& text, const QString& format) {
  int day = -1, month = -1, year = -1;
  qsizetype t = 0;
  for (qsizetype f = 0; f < format.size();) {
    const QChar c = format[f];
    qsizetype run = 1;
    while (f + run < format.size() && format[f + run] == c) ++run;
    if (c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y')) {
      if ((c != QLatin1Char('y') && run > 2) || (c == QLatin1Char('y') && run != 2 && run != 4))
        return std::nullopt;
      qsizetype digits = 0;
      int value = 0;
      const qsizetype most = c == QLatin1Char('y') ? 4 : 2;
      while (t < text.size() && digits < most && isDigit(text[t])) {
        value = value * 10 + (text[t++].unicode() - '0');
        ++digits;
      }
      if (digits == 0) return std::optional<QDate>();
      if (c == QLatin1Char('d')) day = value;
      if (c == QLatin1Char('M')) month = value;
      if (c == QLatin1Char('y')) year = digits <= 2 ? windowedYear(value) : value;
    } else if (c == QLatin1Char('\'')) {
      // Quoted text stands for itself ("d.MM.yy 'г.'"); two quotes are one quote.
      QString literal;
      qsizetype end = f + 1;
      for (; end < format.size(); ++end) {
        if (format[end] != QLatin1Char('\'')) {
          literal += format[end];
        } else if (end + 1 < format.size() && format[end + 1] == QLatin1Char('\'')) {
          literal += QLatin1Char('\'');
          ++end;
        } else {
          break;
        }
      }
      if (end == f + 1) literal = QStringLiteral("'");
      if (!QStringView(text).mid(t).startsWith(literal)) return std::optional<QDate>();
      t += literal.size();
      f = end + 1;
      continue;
    } else if (c.isLetter()) {
      return std::nullopt;
    } else {
      for (qsizetype k = 0; k < run; ++k) {
        if (t >= text.size() || text[t] != c) return std::optional<QDate>();
        ++t;
      }
    }
    f += run;
  }
  if (t != text.size() || day < 0 || month < 0 || year < 0) return std::optional<QDate>();
  const QDate date(year, month, day);
  return date.isValid() ? std::optional<QDate>(date) : std::optional<QDate>();
}

}  // namespace

double numberFromText(const QString& text) {
  QString compact = text;
  // Blanks, tabs and line breaks go (a pattern here would be compiled at every call).
  compact.removeIf([](QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r');
  });
  return numberscan::leadingNumber(compact, numberscan::settingForm()).value;
}

double checkedNumberFromText(const QString& text) {
  const double number = numberFromText(text);
  if (!std::isfinite(number)) {
    const QString shown = text.size() > 40 ? text.left(37) + QStringLiteral("...") : text;
    throw EngineError(
        err::Overflow,
        QCoreApplication::translate("Engine", "The number %1 is too large.").arg(shown));
  }
  return number;
}

QString plainDecimal(double number) {
  if (number == 0) return QStringLiteral("0");  // -0 too
  // Whole numbers below 15 digits, most of a shop's amounts, as digits: what the general form
  // gives them, without its slow path.
  if (std::fabs(number) < 1e15 && number == std::trunc(number))
    return QString::number(qint64(number));
  // The largest doubles round up to fifteen digits beyond the largest double, which would read
  // back as infinity: they are shown rounded down instead.
  constexpr double kLargestShown = 1.79769313486231e308;
  if (std::fabs(number) > kLargestShown) number = std::copysign(kLargestShown, number);
  QString text = QString::fromLatin1(numbertext::general(number, 15, true));
  const QString point = QLocale().decimalPoint();
  if (point != QLatin1String(".")) text.replace(QLatin1Char('.'), point);
  return text;
}

QDate today() {
  return fixedToday.isValid() ? fixedToday : QDate::currentDate();
}

void setTodayForTesting(const QDate& date) {
  fixedToday = date;
}

QString todayText() {
  return shortDate(today());
}

QString shortDate(const QDate& date) {
  return QLocale().toString(date, QLocale::ShortFormat);
}

std::optional<QString> textForm(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::Null:
      return std::nullopt;
    case Value::Kind::Text:
      return value.text();
    case Value::Kind::Number:
      return plainDecimal(value.number());
    case Value::Kind::Date:
      return shortDate(value.date());
  }
  return std::nullopt;
}

namespace {

// The whole text, blanks around it allowed, one number of the form; nullopt when it is not or
// when the number is too large for a double.
std::optional<double> wholeNumber(const QString& text, const numberscan::Form& form) {
  const QString trimmed = text.trimmed();
  const numberscan::Scanned number = numberscan::leadingNumber(trimmed, form);
  if (number.end == 0 || number.end != trimmed.size() || !std::isfinite(number.value))
    return std::nullopt;
  return number.value;
}

}  // namespace

std::optional<double> engineNumber(const QString& text) {
  return wholeNumber(text, numberscan::settingForm());
}

std::optional<double> fileNumber(const QString& text, const QString& secondPoint) {
  numberscan::Form form;
  if (secondPoint != QLatin1String(".")) form.point = secondPoint;
  return wholeNumber(text, form);
}

std::optional<QDate> engineDate(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  const QString latin = withLatinDigits(trimmed);
  // A text without "-" is no ISO date; the format parser is the dear part of a save's date.
  if (latin.contains(QLatin1Char('-'))) {
    const QDate iso = QDate::fromString(latin, QStringLiteral("yyyy-MM-dd"));
    if (iso.isValid()) return iso;
  }
  const QLocale locale;
  for (const auto form : {QLocale::ShortFormat, QLocale::LongFormat}) {
    const QString format = locale.dateFormat(form);
    if (const auto numeric = numericDate(latin, format)) {
      if (*numeric) return *numeric;
      continue;
    }
    const QDate date = locale.toDate(trimmed, format);
    if (date.isValid()) return date;
  }
  return std::nullopt;
}

}  // namespace data
