// Every regional setting a shop's machine may have: the date the entry screens hand to a date
// column (today, in the short date form) is read by the engine as today, and a number shown as
// plain decimal text is read back as that number. A setting where this fails would refuse every
// save.

#include <QLocale>
#include <QTest>

#include "data/convert.h"

class LocalesTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { QLocale::setDefault(QLocale::c()); }

  void todayAndNumbersReadBack() {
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
      for (const double number : {37.5, -0.125, 1234567.25, 1e-7, 3e20}) {
        const QString shown = data::plainDecimal(number);
        if (data::engineNumber(shown) != number)
          refused << QStringLiteral("%1: number %2").arg(locale.name(), shown);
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
