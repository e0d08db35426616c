// The regional setting of a test is the shop's machine's: the C library reads and writes numbers
// in it, Qt's default locale is it, the programs a test starts are in it, and everything is as it
// was when it ends. A setting the machine does not have ends the run with a message, not a pass.

#include <sys/resource.h>

#include <QProcess>
#include <QTest>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "tests/support/regional.h"

using namespace Qt::StringLiterals;

namespace {

QString cPrinted(double number) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", number);
  return QString::fromLatin1(text);
}

}  // namespace

class RegionalTest : public QObject {
  Q_OBJECT

 private slots:
  void bothLibrariesAndChildrenAreInTheSetting_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("point");  // the C library's decimal point there
    QTest::addColumn<QString>("qtPoint");
    QTest::newRow("de_DE") << u"de_DE"_s << u","_s << u","_s;
    QTest::newRow("ru_RU") << u"ru_RU"_s << u","_s << u","_s;
    QTest::newRow("tr_TR") << u"tr_TR"_s << u","_s << u","_s;
    QTest::newRow("ar_EG") << u"ar_EG"_s << u"."_s << u"\u066B"_s;
    QTest::newRow("en_US") << u"en_US"_s << u"."_s << u"."_s;
  }
  void bothLibrariesAndChildrenAreInTheSetting() {
    QFETCH(QString, name);
    QFETCH(QString, point);
    QFETCH(QString, qtPoint);
    const QByteArray before = qgetenv("LC_ALL");
    {
      const testsupport::RegionalSetting setting(name);
      QCOMPARE(cPrinted(2.5), u"2"_s + point + u"5"_s);
      QCOMPARE(std::strtod(point == u","_s ? "17,5" : "17.5", nullptr), 17.5);
      QCOMPARE(QLocale().decimalPoint(), qtPoint);
      QProcess child;
      child.start(u"sh"_s, {u"-c"_s, u"printf '%s %s' \"$LC_ALL\" \"$(locale decimal_point)\""_s});
      QVERIFY(child.waitForFinished());
      QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), name + u".UTF-8 "_s + point);
    }
    QCOMPARE(cPrinted(2.5), u"2.5"_s);
    QCOMPARE(QLocale().decimalPoint(), u"."_s);
    QCOMPARE(qgetenv("LC_ALL"), before);
  }

  // kl_GL is a setting Qt knows and the build does not generate.
  void aMissingLocaleEndsTheRun() {
    if (qEnvironmentVariableIsSet("TARVELLO_REGIONAL_PROBE")) {
      const testsupport::RegionalSetting missing(u"kl_GL"_s);
      return;  // a pass here would be the fault
    }
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"TARVELLO_REGIONAL_PROBE"_s, u"1"_s);
    child.setProcessEnvironment(environment);
    child.setChildProcessModifier([] {
      const rlimit none{0, 0};
      setrlimit(RLIMIT_CORE, &none);  // the abort leaves no core file behind
    });
    child.start(QCoreApplication::applicationFilePath(), {u"aMissingLocaleEndsTheRun"_s});
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    QVERIFY2(child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0,
             qPrintable(output));
    QVERIFY2(output.contains(u"The C library has no locale kl_GL.UTF-8"_s), qPrintable(output));
    QVERIFY2(!output.contains(u"PASS   : RegionalTest::aMissingLocaleEndsTheRun"_s),
             qPrintable(output));
  }
};

QTEST_GUILESS_MAIN(RegionalTest)
#include "tst_regional.moc"
