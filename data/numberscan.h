#pragma once
// Reading a number from the start of a text, in the forms the shop may type it or a file may
// hold it. convert.h builds the program's readings on it; use those.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace data::numberscan {

// What counts as a number's parts, besides the digits 0 to 9, "." as the decimal point, "+",
// "-" and the exponent letter E.
struct Form {
  QString point;                 // a second decimal point ("," or "٫"); empty for none
  QStringList minus, plus;       // signs besides "-" and "+" ("−", "؜-"), longest first
  bool anyScriptDigits = false;  // the decimal digits of every script (Arabic-Indic, Devanagari)
  bool dExponent = false;        // D as an exponent letter as well
  bool hexAndOctal = false;      // &H and &O whole numbers
};

// The form of the regional setting the program runs in (Qt's default locale): its decimal
// separator, its own plus and minus signs (with and without their direction marks), the digits of
// every script, D exponents, &H and &O.
const Form& settingForm();

// The longest number at the start of text: sign, digits with at most one decimal point (the first
// met), then an exponent when digits follow its letter; or &H / &O and hex or octal digits.
struct Scanned {
  double value = 0;   // may be infinite for a huge text
  qsizetype end = 0;  // where the number ends in text; 0 when text starts with no number
};
Scanned leadingNumber(QStringView text, const Form& form);

}  // namespace data::numberscan
