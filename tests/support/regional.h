#pragma once
// A regional setting for a test, as a shop's machine has it: while the object lives, the C
// library's locale (the one the program's start takes from the environment, which strtod and
// printf follow) and Qt's default locale are both the setting, and LC_ALL and LANG name it for
// the programs the test starts. The C library's locales are those the build generated into its
// folder (tests/support/makelocale), found through LOCPATH.
//
//   const testsupport::RegionalSetting german(u"de_DE"_s);
//   typeInto(price, u"2,5"_s);
//
// A setting whose locale is missing ends the test run at once with a message that says so: a
// regional test never passes in the C locale by mistake.

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <optional>

namespace testsupport {

class RegionalSetting {
 public:
  // name as Qt and the C library both spell it: de_DE, ar_EG, hi_IN ...
  explicit RegionalSetting(const QString& name);
  ~RegionalSetting();
  RegionalSetting(const RegionalSetting&) = delete;
  RegionalSetting& operator=(const RegionalSetting&) = delete;

  // The C library's name of the setting: de_DE.UTF-8.
  QByteArray localeName() const { return localeName_; }

 private:
  QByteArray localeName_;
  QByteArray previousC_;
  QLocale previousQt_;
  std::optional<QByteArray> previousLcAll_, previousLang_;
};

// A number as a person types it in the setting Qt runs in: its own digits, decimal separator and
// minus sign, without thousands separators (2,5 in German, ٢٫٥ in Arabic).
QString ownForm(double number);

}  // namespace testsupport
