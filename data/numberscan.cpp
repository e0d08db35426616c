#include "data/numberscan.h"

#include <QLocale>
#include <algorithm>

#include "data/numbertext.h"

namespace data::numberscan {

namespace {

// The number spelled with digits 0-9 and "." as its decimal point.
double cNumber(const QByteArray& text) {
  return numbertext::read(std::string_view(text.constData(), size_t(text.size()))).value_or(0);
}

// The value of the decimal digit at text[i], or -1; length becomes its length in UTF-16 units
// (digits of some scripts, Chakma and Adlam, lie outside the basic plane).
int digitAt(QStringView text, qsizetype i, const Form& form, int& length) {
  const char16_t c = text[i].unicode();
  length = 1;
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (!form.anyScriptDigits || c < 0x80) return -1;
  char32_t code = c;
  if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
    code = QChar::surrogateToUcs4(c, text[i + 1].unicode());
    length = 2;
  }
  if (QChar::category(code) != QChar::Number_DecimalDigit) return -1;
  return QChar::digitValue(code);
}

// The length of the sign at text[i] (0 when there is none); negative tells which it is.
qsizetype signAt(QStringView text, qsizetype i, const Form& form, bool& negative) {
  const QStringView rest = text.mid(i);
  for (const QString& sign : form.minus) {
    if (rest.startsWith(sign)) {
      negative = true;
      return sign.size();
    }
  }
  for (const QString& sign : form.plus) {
    if (rest.startsWith(sign)) {
      negative = false;
      return sign.size();
    }
  }
  if (rest.startsWith(u'-') || rest.startsWith(u'+')) {
    negative = rest.front() == u'-';
    return 1;
  }
  return 0;
}

Scanned hexOrOctal(QStringView text, const Form& form) {
  const QChar kind = text[1].toUpper();
  const int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
  if (base == 0) return {};
  double value = 0;
  qsizetype i = 2;
  while (i < text.size()) {
    int length = 1;
    int digit = digitAt(text, i, form, length);
    const QChar letter = text[i].toUpper();
    if (digit < 0 && base == 16 && letter >= u'A' && letter <= u'F')
      digit = letter.unicode() - 'A' + 10;
    if (digit < 0 || digit >= base) break;
    value = value * base + digit;
    i += length;
  }
  if (i == 2) return {};
  return {value, i};
}

// The setting's own sign, and the same without the direction marks it carries in right-to-left
// scripts, when they are not the plain sign.
void addSign(QStringList& signs, const QString& sign, QChar plain) {
  QString bare = sign;
  bare.removeIf([](QChar c) { return c == u'\u200E' || c == u'\u200F' || c == u'\u061C'; });
  for (const QString& form : {sign, bare})
    if (!form.isEmpty() && form != QString(plain) && !signs.contains(form)) signs << form;
  std::sort(signs.begin(), signs.end(),
            [](const QString& a, const QString& b) { return a.size() > b.size(); });
}

Form formOf(const QLocale& setting) {
  Form form;
  if (const QString point = setting.decimalPoint(); point != QLatin1String(".")) form.point = point;
  addSign(form.minus, setting.negativeSign(), u'-');
  addSign(form.plus, setting.positiveSign(), u'+');
  form.anyScriptDigits = true;
  form.dExponent = true;
  form.hexAndOctal = true;
  return form;
}

}  // namespace

const Form& settingForm() {
  // Made again only when the setting changes: the item entry reads every item's serial number.
  thread_local QLocale cachedSetting = QLocale::c();
  thread_local Form cachedForm = formOf(cachedSetting);
  if (const QLocale setting; setting != cachedSetting) {
    cachedForm = formOf(setting);
    cachedSetting = setting;
  }
  return cachedForm;
}

Scanned leadingNumber(QStringView text, const Form& form) {
  const qsizetype n = text.size();
  if (form.hexAndOctal && n >= 2 && text[0] == u'&') return hexOrOctal(text, form);

  QByteArray number;
  qsizetype i = 0;
  bool negative = false;
  if (const qsizetype sign = signAt(text, i, form, negative)) {
    number += negative ? '-' : '+';
    i += sign;
  }
  bool digits = false;
  bool point = false;
  while (i < n) {
    int length = 1;
    if (const int digit = digitAt(text, i, form, length); digit >= 0) {
      digits = true;
      number += char('0' + digit);
      i += length;
    } else if (!point && text[i] == u'.') {
      point = true;
      number += '.';
      ++i;
    } else if (!point && !form.point.isEmpty() && text.mid(i).startsWith(form.point)) {
      point = true;
      number += '.';
      i += form.point.size();
    } else {
      break;
    }
  }
  if (!digits) return {};

  if (i < n) {
    const char16_t letter = QChar::toUpper(text[i].unicode());
    if (letter == u'E' || (form.dExponent && letter == u'D')) {
      QByteArray exponent("e");
      qsizetype j = i + 1;
      if (const qsizetype sign = signAt(text, j, form, negative)) {
        exponent += negative ? '-' : '+';
        j += sign;
      }
      bool exponentDigits = false;
      while (j < n) {
        int length = 1;
        const int digit = digitAt(text, j, form, length);
        if (digit < 0) break;
        exponent += char('0' + digit);
        exponentDigits = true;
        j += length;
      }
      if (exponentDigits) {
        number += exponent;
        i = j;
      }
    }
  }
  return {cNumber(number), i};
}

}  // namespace data::numberscan
