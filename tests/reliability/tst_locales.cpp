// Every regional setting a shop's machine may have: the date the entry screens hand to a date
// column (today, in the short date form) is read by the engine as today; a number shown as plain
// decimal text is read back, by the screens' number-from-text rule and by the engine, as the
// number shown; and a number typed in the setting's own form (its digits, decimal separator and
// minus sign) is read as that number. A setting where this fails would refuse every save, or
// store another number than the one on the screen. The C library's own setting is one with a
// decimal comma meanwhile, as on a German shop's machine: the conversions follow the program's
// setting alone.

#include <QLocale>
#include <QTest>
#include <cmath>
#include <limits>

#include "data/convert.h"
#include "tests/support/regional.h"

namespace {

// Whole numbers, fractions, negatives, large and tiny values, fifteen significant digits.
const double kNumbers[] = {
    0,
    7,
    -12,
    37.5,
    -0.125,
    12.75,
    0.1,
    2.675,
    99999.99,
    1234567.25,
    -98765.4321,
    1e-7,
    -1.5e-12,
    3e20,
    1e15,
    123456789012345.0,
    1.23456789012345,
    -98765.4321098765,
    0.000123456789012345,
    123456789.012345,
    9.99999999999999e22,
    -4.5e-300,
};

// Numbers with more digits than plain decimal text shows: they read back as the number shown.
const double kLongNumbers[] = {0.1 + 0.2,
                               1.0 / 3,
                               -2.0 / 3 * 1e9,
                               3.141592653589793e-5,
                               std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::min()};

}  // namespace

class LocalesTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { QLocale::setDefault(QLocale::c()); }

  void todayAndNumbersReadBack() {
    const testsupport::RegionalSetting germanMachine(QStringLiteral("de_DE"));
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    QVERIFY(locales.size() > 100);
    QStringList refused;
    for (const QLocale& locale : locales) {
      QLocale::setDefault(locale);
      for (const QDate day : {data::today(), QDate(2026, 12, 22), QDate(2031, 1, 2)}) {
        const QString shown = data::shortDate(day);
        if (data::engineDate(shown) != day)
          refused << QStringLiteral("%1: date %2").arg(locale.name(), shown);
      }
      for (const double number : kNumbers) {
        const QString shown = data::plainDecimal(number);
        // Exactly the number: a shown 0.1 is the 0.1 the shop keeper typed.
        if (data::numberFromText(shown) != number || data::engineNumber(shown) != number)
          refused << QStringLiteral("%1: shown number %2").arg(locale.name(), shown);
        // As the setting writes it itself, without thousands separators.
        const QString typed = locale.toString(number, 'f', QLocale::FloatingPointShortest)
                                  .remove(locale.groupSeparator());
        if (data::numberFromText(typed) != number || data::engineNumber(typed) != number)
          refused << QStringLiteral("%1: typed number %2").arg(locale.name(), typed);
      }
      for (const double number : kLongNumbers) {
        const QString shown = data::plainDecimal(number);
        QString pointed = shown;
        pointed.replace(locale.decimalPoint(), QLatin1String("."));
        const double spelled = QLocale::c().toDouble(pointed);
        if (spelled == 0 || data::numberFromText(shown) != spelled ||
            data::engineNumber(shown) != spelled)
          refused << QStringLiteral("%1: shown number %2").arg(locale.name(), shown);
      }
    }
    for (const QString& line : refused) qInfo("%s", qPrintable(line));
    QVERIFY2(refused.isEmpty(), qPrintable(QStringLiteral("%1 of %2 settings: %3")
                                               .arg(refused.size())
                                               .arg(locales.size())
                                               .arg(refused.mid(0, 10).join(QLatin1String("; ")))));
  }
};

QTEST_GUILESS_MAIN(LocalesTest)
#include "tst_locales.moc"
