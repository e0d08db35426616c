/*
 * Puts the process under a named regional setting while an object lives: in the C library, in Qt's
 * default locale and in LC_ALL and LANG, which child processes inherit. The old C locale and
 * variables are saved in the initializer list, before anything changes, and the destructor
 * restores them.
 */
#include "tests/support/regional.h"

#include <clocale>

namespace testsupport {

namespace {

// An unset variable is kept apart from an empty one, so that restore can unset it again.
std::optional<QByteArray> variable(const char* name) {
  if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
  return qgetenv(name);
}

void restore(const char* name, const std::optional<QByteArray>& value) {
  if (value)
    qputenv(name, *value);
  else
    qunsetenv(name);
}

}  // namespace

RegionalSetting::RegionalSetting(const QString& name)
    : localeName_(name.toLatin1() + ".UTF-8"),
      previousC_(std::setlocale(LC_ALL, nullptr)),
      previousLcAll_(variable("LC_ALL")),
      previousLang_(variable("LANG")) {
  // Run by hand rather than by CTest, a test finds the build's locales all the same.
  if (qEnvironmentVariableIsEmpty("LOCPATH")) qputenv("LOCPATH", TARVELLO_LOCALE_DIR);
  if (!std::setlocale(LC_ALL, localeName_.constData()))
    qFatal(
        "The C library has no locale %s (LOCPATH=%s). The build generates the tests' locales "
        "into %s with tests/support/makelocale; add it to TARVELLO_TEST_LOCALES in "
        "tests/support/CMakeLists.txt, and "
        "install Debian's locales package (scripts/install-deps).",
        localeName_.constData(), qgetenv("LOCPATH").constData(), TARVELLO_LOCALE_DIR);
  const QLocale setting(name);
  // QLocale gives some other locale for a name it does not know, so the names are compared.
  if (setting.name() != name)
    qFatal("Qt has no locale %s (it gives %s).", qPrintable(name), qPrintable(setting.name()));
  QLocale::setDefault(setting);
  qputenv("LC_ALL", localeName_);
  qputenv("LANG", localeName_);
}

// Follows the default locale in force: 1234.5 becomes "1234,5" under a German setting, without the
// thousands separator.
QString ownForm(double number) {
  const QLocale setting;
  return setting.toString(number, 'f', QLocale::FloatingPointShortest)
      .remove(setting.groupSeparator());
}

RegionalSetting::~RegionalSetting() {
  std::setlocale(LC_ALL, previousC_.constData());
  QLocale::setDefault(previousQt_);
  restore("LC_ALL", previousLcAll_);
  restore("LANG", previousLang_);
}

}  // namespace testsupport
