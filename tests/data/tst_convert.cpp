// Numbers and dates the way the shop types them, and the way the program shows them.

#include <QLocale>
#include <QTest>
#include <cmath>
#include <limits>

#include "data/convert.h"
#include "data/error.h"

using data::Value;
using namespace Qt::StringLiterals;

// Checks four readers and two writers against tables of examples. numberFromText() is lenient: it
// takes the number at the start of a text and gives 0 where there is none. engineNumber() and
// engineDate() want the entire text to fit and otherwise return no value, and fileNumber() does
// the same without regard to the regional setting. plainDecimal() and textForm() go the other way.
// The default QLocale and the fixed day are shared by the whole process, so init() and cleanup()
// reset them around every row.
class ConvertTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each row, not just once per test, so every row starts from the C setting.
  void init() { QLocale::setDefault(QLocale::c()); }
  // Runs after a failed comparison too, so a test may change the setting or the day and return
  // early without affecting the next one.
  void cleanup() {
    QLocale::setDefault(QLocale::c());
    // An invalid date takes the fixed day away and lets the clock count again.
    data::setTodayForTesting(QDate());
  }

  void numberFromText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::newRow("whole") << "50" << 50.0;
    QTest::newRow("unit after the number") << "12.5kg" << 12.5;
    QTest::newRow("size text") << "18X12" << 18.0;
    QTest::newRow("size with quotes") << "18''X12''" << 18.0;
    // Blanks are dropped before the number is read, so they join digits instead of ending the
    // number.
    QTest::newRow("blank inside") << "1 5" << 15.0;
    // Without the tab, returns, line feeds and blank, the text is 12.5.
    QTest::newRow("tabs, line feeds, returns") << "\t1\r\n2 .\n5" << 12.5;
    // &H starts a hexadecimal number: 15 * 16 + 15 = 255.
    QTest::newRow("hex") << "&HFF" << 255.0;
    QTest::newRow("hex lower case") << "&hff" << 255.0;
    QTest::newRow("hex stops at a non-digit") << "&H1G" << 1.0;
    // &O starts an octal number: 1 * 8 + 7 = 15. In the next row 8 is no octal digit, so reading
    // stops at the same 15.
    QTest::newRow("octal") << "&O17" << 15.0;
    QTest::newRow("octal stops at 8") << "&o178" << 15.0;
    QTest::newRow("ampersand alone") << "&" << 0.0;
    // D means the same as E: 1 * 10^3 = 1000.
    QTest::newRow("D exponent") << "1D3" << 1000.0;
    QTest::newRow("E exponent with sign") << "2.5e-1" << 0.25;
    // An exponent letter counts only with digits after it. Here and in the next row the letter is
    // left as trailing text and the 3 stands.
    QTest::newRow("exponent without digits") << "3E" << 3.0;
    QTest::newRow("exponent sign without digits") << "3e+x" << 3.0;
    QTest::newRow("negative point first") << "-.5" << -0.5;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("second point ends it") << "1.2.3" << 1.2;
    // In the C setting the comma is no decimal point, so it ends the number like a letter would.
    QTest::newRow("comma ends it") << "1,5" << 1.0;
    // A text without a number gives 0 and no error, so callers cannot tell it from a typed 0.
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("blanks only") << "   " << 0.0;
  }
  void numberFromText() {
    QFETCH(QString, text);
    QFETCH(double, number);
    // QCOMPARE lets doubles differ by a tiny relative amount, so fractions such as 1.2 need not
    // match to the last bit.
    QCOMPARE(data::numberFromText(text), number);
  }

  // The same rule in other regional settings: "." and the setting's own decimal separator are
  // decimal points, the first one met; any script's digits and the setting's signs count;
  // thousands separators end the number.
  void numberFromTextInASetting_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::newRow("de point") << u"de_DE"_s << u"12.5"_s << 12.5;
    QTest::newRow("de comma") << u"de_DE"_s << u"12,5"_s << 12.5;
    // A German reader would see one thousand two hundred and thirty-four, but the point is a
    // decimal point in every setting.
    QTest::newRow("de point read as a decimal point") << u"de_DE"_s << u"1.234"_s << 1.234;
    // The point comes first and becomes the decimal point; the comma then ends the number, so
    // 1.234 is left and the 5 is lost.
    QTest::newRow("de grouped number") << u"de_DE"_s << u"1.234,5"_s << 1.234;
    QTest::newRow("de comma first") << u"de_DE"_s << u"1,2.3"_s << 1.2;
    QTest::newRow("de two commas") << u"de_DE"_s << u"1,2,3"_s << 1.2;
    QTest::newRow("de unit after") << u"de_DE"_s << u"12,5kg"_s << 12.5;
    QTest::newRow("de negative comma first") << u"de_DE"_s << u"-,5"_s << -0.5;
    QTest::newRow("de exponent") << u"de_DE"_s << u"2,5E3"_s << 2500.0;
    // An ordinary blank is dropped, which joins the groups. The narrow no-break blank U+202F in
    // the French row below is a thousands separator and ends the number at 1.
    QTest::newRow("de blank inside") << u"de_DE"_s << u"1 234,5"_s << 1234.5;
    QTest::newRow("de comma alone") << u"de_DE"_s << u","_s << 0.0;
    QTest::newRow("fr comma") << u"fr_FR"_s << u"0,75"_s << 0.75;
    QTest::newRow("fr narrow blank groups") << u"fr_FR"_s << u"1\u202F234,5"_s << 1.0;
    QTest::newRow("de_CH apostrophe groups") << u"de_CH"_s << u"1\u2019234.5"_s << 1.0;
    QTest::newRow("en_US comma groups") << u"en_US"_s << u"12,5"_s << 12.0;
    // The first comma ends the number, so an amount of more than a lakh is read as 1.
    QTest::newRow("en_IN lakh groups") << u"en_IN"_s << u"1,23,456.5"_s << 1.0;
    // U+0661, U+0662 and U+0665 are the digits 1, 2 and 5, and U+066B is the Arabic decimal
    // separator.
    QTest::newRow("ar Arabic-Indic digits and separator")
        << u"ar_EG"_s << u"\u0661\u0662\u066B\u0665"_s << 12.5;
    QTest::newRow("ar Arabic-Indic digits and point")
        << u"ar_EG"_s << u"\u0661\u0662.\u0665"_s << 12.5;
    QTest::newRow("ar separator after 0-9") << u"ar_EG"_s << u"37\u066B5"_s << 37.5;
    // This setting's minus sign is two characters, an invisible direction mark and a hyphen, so a
    // sign cannot be matched as a single character.
    QTest::newRow("ar own minus sign") << u"ar_EG"_s << u"\u061C-\u0663"_s << -3.0;
    QTest::newRow("ar thousands separator") << u"ar_EG"_s << u"\u0661\u066C\u0662"_s << 1.0;
    QTest::newRow("fa Persian digits") << u"fa_IR"_s << u"\u06F1\u06F2\u066B\u06F5"_s << 12.5;
    QTest::newRow("fa own minus sign") << u"fa_IR"_s << u"\u200E\u2212\u06F2"_s << -2.0;
    // The sign counts without its direction mark too, as when it is typed by hand.
    QTest::newRow("fa minus without its mark") << u"fa_IR"_s << u"\u2212\u06F2"_s << -2.0;
    QTest::newRow("hi Devanagari digits") << u"hi_IN"_s << u"\u0967\u0968.\u096B"_s << 12.5;
    QTest::newRow("bn Bengali digits") << u"bn_BD"_s << u"\u09E7\u09E8.\u09EB"_s << 12.5;
    // These digits lie above U+FFFF and take two QChars each, so the reader has to go by code
    // points and not by single QChars.
    QTest::newRow("ccp digits outside the basic plane")
        << u"ccp_BD"_s << QString::fromUcs4(U"\U00011137\U00011138") << 12.0;
    QTest::newRow("sv minus sign and comma") << u"sv_SE"_s << u"\u22121,5"_s << -1.5;
    // The setting's minus sign also counts inside an exponent: 10^-2 = 0.01.
    QTest::newRow("sv minus sign in the exponent") << u"sv_SE"_s << u"1E\u22122"_s << 0.01;
    // Digits are accepted from any script in any setting, but a decimal separator only from the
    // current one. That is why the next row stops at 1.
    QTest::newRow("en_US other script's digits") << u"en_US"_s << u"\u0661\u0662"_s << 12.0;
    QTest::newRow("en_US other setting's separator") << u"en_US"_s << u"1\u066B5"_s << 1.0;
  }
  void numberFromTextInASetting() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, number);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(data::numberFromText(text), number);
  }

  void hugeNumberIsRefused_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("exponent") << "1e400";
    QTest::newRow("many digits") << QString(400, QLatin1Char('9'));
    QTest::newRow("negative") << "-1D999";
  }
  void hugeNumberIsRefused() {
    QFETCH(QString, text);
    // The plain reader reports a number beyond the range of double, about 1.8e308, as infinity of
    // either sign. The checked one turns that infinity into an Overflow error.
    QVERIFY(std::isinf(data::numberFromText(text)));
    try {
      data::checkedNumberFromText(text);
      QFAIL("no error for a huge number");
    } catch (const data::EngineError& error) {
      QCOMPARE(error.number(), data::err::Overflow);
      // Only the start and end of the message are fixed here; how the number is shown between them
      // is left open.
      QVERIFY(error.text().startsWith("The number "));
      QVERIFY(error.text().endsWith(" is too large."));
    }
    // Large but still within range, so it passes through unchanged.
    QCOMPARE(data::checkedNumberFromText("1e300"), 1e300);
  }

  void plainDecimal_data() {
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 50.0 << "50";
    QTest::newRow("fraction") << 37.5 << "37.5";
    // In binary the sum is 0.30000000000000004; rounding to 15 significant digits hides the tail.
    QTest::newRow("sum shown rounded to 15 digits") << 0.1 + 0.2 << "0.3";
    QTest::newRow("negative") << -4.25 << "-4.25";
    // The sign of a negative zero is dropped, so a result of -0.0 does not show as -0.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("fifteen digits") << 123456789012345.0 << "123456789012345";
    QTest::newRow("largest fifteen digits") << 999999999999999.0 << "999999999999999";
    // Up to 15 digits before the point are written out. 1e15 would need 16, so it switches to an
    // exponent.
    QTest::newRow("sixteen digits") << 1e15 << "1E+15";
    QTest::newRow("negative whole") << -12.0 << "-12";
    QTest::newRow("very large") << 1e20 << "1E+20";
    // Exponents have a sign and at least two digits. The switch for small numbers lies between
    // 0.0001, written plainly, and 0.00001.
    QTest::newRow("very small") << 0.00001 << "1E-05";
    QTest::newRow("small but plain") << 0.0001 << "0.0001";
    // The value is 1.7976931348623157E+308. Rounding to 15 digits would give ...232E+308, which is
    // beyond the range of double and would read back as infinity, so the last digit is rounded
    // down to 1.
    QTest::newRow("largest, shown rounded down to read back")
        << -std::numeric_limits<double>::max() << u"-1.79769313486231E+308"_s;
  }
  void plainDecimal() {
    QFETCH(double, number);
    QFETCH(QString, text);
    QCOMPARE(data::plainDecimal(number), text);
  }

  void plainDecimalUsesTheSystemSeparator() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(data::plainDecimal(37.5), QStringLiteral("37,5"));
    QCOMPARE(data::plainDecimal(1234567.0), QStringLiteral("1234567"));  // no group separators
    // textForm() writes numbers with the same separator as plainDecimal().
    QCOMPARE(data::textForm(Value(2.5)).value(), QStringLiteral("2,5"));
  }

  void textForm() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // A null value has no text form at all, which is different from the empty text in the next
    // line.
    QCOMPARE(data::textForm(Value()), std::nullopt);
    QCOMPARE(data::textForm(Value("")).value(), QString());
    // Text passes through as it is, with its outer blanks.
    QCOMPARE(data::textForm(Value(" a b ")).value(), QStringLiteral(" a b "));
    QCOMPARE(data::textForm(Value(12.0)).value(), QStringLiteral("12"));
    // Dates take the setting's short format, in en_US with a two-digit year.
    QCOMPARE(data::textForm(Value(QDate(2026, 12, 22))).value(), QStringLiteral("12/22/26"));
  }

  void engineNumber_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<double>("number");
    QTest::newRow("whole") << "en_US"
                           << "5" << true << 5.0;
    QTest::newRow("blanks around") << "en_US"
                                   << "  12.5 " << true << 12.5;
    QTest::newRow("negative") << "en_US"
                              << "-3" << true << -3.0;
    QTest::newRow("system separator") << "de_DE"
                                      << "2,5" << true << 2.5;
    // As in numberFromText(), a point is a decimal point even where the setting uses a comma.
    QTest::newRow("point in a comma locale") << "de_DE"
                                             << "2.5" << true << 2.5;
    QTest::newRow("letters") << "en_US"
                             << "abc" << false << 0.0;
    // numberFromText() reads 12 from such a text; here anything left over after the number refuses
    // the whole.
    QTest::newRow("number then letters") << "en_US"
                                         << "12kg" << false << 0.0;
    // Blanks are trimmed at the ends only. Inside a number they refuse it, where numberFromText()
    // would give 15.
    QTest::newRow("blank inside") << "en_US"
                                  << "1 5" << false << 0.0;
    QTest::newRow("empty") << "en_US"
                           << "" << false << 0.0;
    QTest::newRow("blanks") << "en_US"
                            << "   " << false << 0.0;
    // A number out of range gives no value here, not infinity.
    QTest::newRow("too large") << "en_US"
                               << "1e999" << false << 0.0;
    // In German both characters are decimal points, and a second one is refused instead of ending
    // the number.
    QTest::newRow("two decimal points") << u"de_DE"_s << u"1.2,5"_s << false << 0.0;
    QTest::newRow("grouped") << u"en_US"_s << u"1,250"_s << false << 0.0;
    QTest::newRow("exponent letter alone") << u"en_US"_s << u"3E"_s << false << 0.0;
    // Strict about leftovers, yet D exponents and &H numbers are still read.
    QTest::newRow("D exponent") << u"en_US"_s << u"1D3"_s << true << 1000.0;
    QTest::newRow("hex") << u"en_US"_s << u"&HFF"_s << true << 255.0;
    QTest::newRow("fr negative comma") << u"fr_FR"_s << u"-0,25"_s << true << -0.25;
    QTest::newRow("ar own digits, sign and separator")
        << u"ar_EG"_s << u"\u061C-\u0661\u0662\u066B\u0665"_s << true << -12.5;
    QTest::newRow("hi Devanagari digits") << u"hi_IN"_s << u"\u0967\u0968"_s << true << 12.0;
  }
  void engineNumber() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, converts);
    QFETCH(double, number);
    QLocale::setDefault(QLocale(locale));
    const auto result = data::engineNumber(text);
    // The presence of a value is compared first, because reading an empty optional is undefined
    // behaviour.
    QCOMPARE(result.has_value(), converts);
    if (converts) QCOMPARE(*result, number);
  }

  // A file's numbers are read the same in every setting.
  void fileNumber_data() {
    QTest::addColumn<QString>("text");
    // A character accepted as a decimal point in addition to the point; an empty text means there
    // is no second one.
    QTest::addColumn<QString>("secondPoint");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<double>("number");
    QTest::newRow("point") << u" 12.5 "_s << QString() << true << 12.5;
    QTest::newRow("exponent") << u"-1e2"_s << QString() << true << -100.0;
    QTest::newRow("comma where it is no decimal point") << u"12,5"_s << QString() << false << 0.0;
    QTest::newRow("decimal comma") << u"12,5"_s << u","_s << true << 12.5;
    QTest::newRow("point in a decimal comma file") << u"12.5"_s << u","_s << true << 12.5;
    QTest::newRow("Arabic decimal separator") << u"12\u066B5"_s << u"\u066B"_s << true << 12.5;
    // Naming the point again changes nothing.
    QTest::newRow("a point given as the second") << u"12.5"_s << u"."_s << true << 12.5;
    // Both characters count as decimal points in this file, so a text with one of each is refused.
    QTest::newRow("grouped") << u"1.234,5"_s << u","_s << false << 0.0;
    // Narrower than engineNumber(): the D exponent, &H numbers and the digits of other scripts,
    // shown in the rows below, are all refused.
    QTest::newRow("no D exponent") << u"1D2"_s << QString() << false << 0.0;
    QTest::newRow("no hex") << u"&HFF"_s << QString() << false << 0.0;
    QTest::newRow("digits 0-9 only") << u"\u0661\u0662"_s << u","_s << false << 0.0;
    QTest::newRow("a unit") << u"12kg"_s << QString() << false << 0.0;
    QTest::newRow("empty") << u""_s << u","_s << false << 0.0;
    QTest::newRow("too large") << u"1e999"_s << QString() << false << 0.0;
  }
  void fileNumber() {
    QFETCH(QString, text);
    QFETCH(QString, secondPoint);
    QFETCH(bool, converts);
    QFETCH(double, number);
    // The same row runs under a point setting, a comma setting and an Arabic one, and must give
    // the same result in each. A reader that looked at the default QLocale would fail in one of
    // them.
    for (const char* locale : {"C", "de_DE", "ar_EG"}) {
      QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
      const auto result = data::fileNumber(text, secondPoint);
      QCOMPARE(result.has_value(), converts);
      if (converts) QCOMPARE(*result, number);
    }
  }

  void engineDate_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");  // invalid: refused
    const QDate day(2026, 12, 22);
    QTest::newRow("ISO") << "en_US"
                         << "2026-12-22" << day;
    QTest::newRow("en_US short, two-digit year") << "en_US"
                                                 << "12/22/26" << day;
    // Month first, so January 2. The year 60 becomes 1960 and not 2060, seen from the day fixed in
    // engineDate().
    QTest::newRow("en_US year far back") << "en_US"
                                         << "1/2/60" << QDate(1960, 1, 2);
    QTest::newRow("en_US four-digit year") << "en_US"
                                           << "12/22/2026" << day;
    // The day exists in 2000 but not in 1900, which was no leap year, so a wrong century would
    // refuse the text.
    QTest::newRow("leap day of 2000") << "en_US"
                                      << "2/29/00" << QDate(2000, 2, 29);
    QTest::newRow("de_DE short") << "de_DE"
                                 << "22.12.26" << day;
    QTest::newRow("en_GB short") << "en_GB"
                                 << "22/12/2026" << day;
    QTest::newRow("ja_JP short") << "ja_JP"
                                 << "2026/12/22" << day;
    QTest::newRow("en_US long") << "en_US"
                                << "Tuesday, December 22, 2026" << day;
    QTest::newRow("blanks around") << "en_US"
                                   << " 12/22/26 " << day;
    // A day that is not in the calendar is refused, not carried over into March.
    QTest::newRow("no such day") << "en_US"
                                 << "2/30/26" << QDate();
    QTest::newRow("letters") << "en_US"
                             << "abc" << QDate();
    QTest::newRow("empty") << "en_US"
                           << "" << QDate();
    // The German order with points is not tried under en_US; apart from the ISO form, a date has
    // to fit the current setting.
    QTest::newRow("another locale's order") << "en_US"
                                            << "22.12.26" << QDate();
    QTest::newRow("trailing text") << "en_US"
                                   << "12/22/26x" << QDate();
  }
  void engineDate() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QLocale::setDefault(QLocale(locale));
    // What a two-digit year means depends on today, so the day is fixed to keep 26 as 2026 and 60
    // as 1960 whenever the test runs.
    data::setTodayForTesting(QDate(2025, 6, 1));
    const auto result = data::engineDate(text);
    QCOMPARE(result.has_value(), date.isValid());
    if (date.isValid()) QCOMPARE(*result, date);
  }

  // The entry screens store todayText() into a date column: it must come back as today, and
  // never a century early.
  void todayRoundTrip_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("today");
    // Seven settings with three days each give 21 rows, covering different orders, separators and
    // lengths of the year.
    for (const char* locale : {"en_US", "de_DE", "en_IN", "en_GB", "ja_JP", "fr_FR", "C"}) {
      QTest::addRow("%s 2026-12-22", locale) << locale << QDate(2026, 12, 22);
      // The short year 00 and a leap day together: a reading as 1900 could not hold this date.
      QTest::addRow("%s 2000-02-29", locale) << locale << QDate(2000, 2, 29);
      // With a short year of 99 the text must come back as 2099, so the century has to follow the
      // fixed day and not a constant limit.
      QTest::addRow("%s 2099-01-05", locale) << locale << QDate(2099, 1, 5);
    }
  }
  void todayRoundTrip() {
    QFETCH(QString, locale);
    QFETCH(QDate, today);
    QLocale::setDefault(QLocale(locale));
    // Fixed before todayText() is called, since both the text and the reading of its year depend
    // on this day.
    data::setTodayForTesting(today);
    QCOMPARE(data::today(), today);
    const QString text = data::todayText();
    // Ties the text to the setting's short format, so the round trip below covers what the user
    // sees.
    QCOMPARE(text, QLocale().toString(today, QLocale::ShortFormat));
    QCOMPARE(data::engineDate(text), std::optional<QDate>(today));
  }

  void todayFollowsTheClockUnlessFixed() {
    // Relies on cleanup() having removed any day fixed by an earlier test.
    QCOMPARE(data::today(), QDate::currentDate());
    data::setTodayForTesting(QDate(2001, 1, 1));
    QCOMPARE(data::today(), QDate(2001, 1, 1));
    data::setTodayForTesting(QDate());
    QCOMPARE(data::today(), QDate::currentDate());
  }
};

// Runs with a QCoreApplication and no display, as the conversions need no window.
QTEST_GUILESS_MAIN(ConvertTest)
#include "tst_convert.moc"
