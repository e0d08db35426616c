// The folding of texts compared without regard to case: every alphabet's capitals with its small
// letters by Unicode's case folding, the dotted and dotless i by the shop's rule, and the file's
// comparison of two texts ordering them as their foldings are ordered.

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <QRandomGenerator>
#include <QTest>

#include "data/casefold.h"

using data::CaseRule;

Q_DECLARE_METATYPE(data::CaseRule)

namespace {

int sign(int value) {
  return (value > 0) - (value < 0);
}

int compare(const QString& a, const QString& b, CaseRule rule) {
  const QByteArray x = a.toUtf8(), y = b.toUtf8();
  return sign(
      data::compareFolded(x.constData(), int(x.size()), y.constData(), int(y.size()), rule));
}

// The order of two texts' characters by their code points.
int codePointOrder(const QString& a, const QString& b) {
  const QList<uint> x = a.toUcs4(), y = b.toUcs4();
  if (std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end())) return -1;
  if (std::lexicographical_compare(y.begin(), y.end(), x.begin(), x.end())) return 1;
  return 0;
}

// Unicode's full case folding of one character, as ICU gives it.
QString unicodeFolding(char32_t c, bool turkic) {
  const QString text = QString::fromUcs4(&c, 1);
  UChar out[16];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length =
      u_strFoldCase(out, 16, reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()),
                    turkic ? U_FOLD_CASE_EXCLUDE_SPECIAL_I : U_FOLD_CASE_DEFAULT, &status);
  return QString(reinterpret_cast<const QChar*>(out), length);
}

}  // namespace

class CaseFoldTest : public QObject {
  Q_OBJECT

 private slots:
  // A name as the shop stored it and as a shop keeper types it: the same text or another.
  void capitalsAndSmallLetters_data() {
    QTest::addColumn<CaseRule>("rule");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("same");
    const CaseRule general = CaseRule::General, turkish = CaseRule::Turkic;
    const struct {
      const char* name;
      CaseRule rule;
      const char* stored;
      const char* typed;
      bool same;
    } names[] = {
        {"Turkish in capitals, Turkish rule", turkish, "diyarbakır çiçek", "DİYARBAKIR ÇİÇEK",
         true},
        {"Turkish in small letters, Turkish rule", turkish, "İĞNE ŞIŞ", "iğne şış", true},
        {"Turkish dotless capital is not i, Turkish rule", turkish, "ip", "IP", false},
        {"Turkish dotted capital is not ı, Turkish rule", turkish, "ılık", "İLIK", false},
        {"Turkish in capitals, general rule", general, "diyarbakır", "DİYARBAKIR", false},
        {"English I, general rule", general, "india ink", "INDIA INK", true},
        {"English I, Turkish rule", turkish, "india ink", "INDIA INK", false},
        {"Turkish letters with marks, general rule", general, "çöğüş", "ÇÖĞÜŞ", true},
        {"German sharp s in capitals SS", general, "Straße", "STRASSE", true},
        {"German capital sharp s", general, "Straße", "STRAẞE", true},
        {"German sharp s in small letters ss", general, "STRAẞE", "strasse", true},
        {"German umlaut is not its vowel", general, "Öl", "OL", false},
        {"Greek word-final sigma", general, "οδος", "ΟΔΟΣ", true},
        {"Greek sigma either way", general, "ΟΔΟΣ", "οδοσ", true},
        {"Greek with tonos", general, "Άνθος", "ΆΝΘΟΣ", true},
        {"Greek tonos counts", general, "Άνθος", "ΑΝΘΟΣ", false},
        {"Russian", general, "ёлка и йогурт", "ЁЛКА И ЙОГУРТ", true},
        {"Russian yo is not ye", general, "ёлка", "ЕЛКА", false},
        {"Russian short i is not i", general, "йод", "ИОД", false},
        {"a ligature", general, "ﬁlm", "FILM", true},
        {"French accents count", general, "café", "CAFE", false},
        {"French accents in capitals", general, "café crème", "CAFÉ CRÈME", true},
        {"blanks count", general, "Paint", "PAINT ", false},
    };
    for (const auto& name : names)
      QTest::newRow(name.name) << name.rule << QString::fromUtf8(name.stored)
                               << QString::fromUtf8(name.typed) << name.same;
  }
  void capitalsAndSmallLetters() {
    QFETCH(CaseRule, rule);
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, same);
    QCOMPARE(data::foldCase(stored, rule) == data::foldCase(typed, rule), same);
    QCOMPARE(compare(stored, typed, rule) == 0, same);
    QCOMPARE(compare(typed, stored, rule) == 0, same);
  }

  // Each character folds as Unicode's full case folding has it (the Turkish rule only for I and
  // İ otherwise): the lowercase mapping first, then the folds of lower case, is that folding.
  void everyCharacterFoldsAsUnicodeSays() {
    int differing = 0;
    for (char32_t c = 0; c <= 0x10ffff; ++c) {
      if (c >= 0xd800 && c <= 0xdfff) continue;
      const QString character = QString::fromUcs4(&c, 1);
      for (const bool turkic : {false, true}) {
        const QString folded =
            data::foldCase(character, turkic ? CaseRule::Turkic : CaseRule::General);
        if (folded == unicodeFolding(c, turkic)) continue;
        if (++differing < 5)
          qWarning("U+%04X folds to %s", unsigned(c), qPrintable(folded.toUtf8().toHex()));
      }
    }
    QCOMPARE(differing, 0);
  }

  // The server is given what its own lowercase mapping leaves to fold: each lower-case character
  // that folds into something else.
  void theFoldsOfLowerCase() {
    const auto& folds = data::foldsOfLowerCase();
    const auto has = [&](const char* from, const char* to) {
      return std::find(folds.begin(), folds.end(),
                       std::pair{QString::fromUtf8(from), QString::fromUtf8(to)}) != folds.end();
    };
    QVERIFY(has("ß", "ss"));
    QVERIFY(has("ς", "σ"));
    QVERIFY(has("ﬁ", "fi"));
    QVERIFY(has("\u01f0", "j\u030c"));  // j with a combining caron
    for (const auto& [character, folded] : folds) {
      QCOMPARE(character.toLower(), character);
      QCOMPARE(data::foldCase(character, CaseRule::General), folded);
    }
  }

  // The file's comparison orders texts as their foldings' code points are ordered, also where
  // it compares ASCII letters directly, where a Turkish I with a dot above follows, and where a
  // text is not UTF-8.
  void comparisonOrdersAsTheFoldings_data() {
    QTest::addColumn<CaseRule>("rule");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    const CaseRule general = CaseRule::General, turkish = CaseRule::Turkic;
    QTest::newRow("ASCII") << general << "Brush"
                           << "BRUSHES";
    QTest::newRow("ASCII, equal") << general << "Paint 12"
                                  << "PAINT 12";
    QTest::newRow("a sign against a letter") << general << "a_b"
                                             << "AB";
    QTest::newRow("ASCII, then a letter beyond") << general << "Group"
                                                 << "GROUPé";
    QTest::newRow("Turkish I against j") << turkish << "Ij"
                                         << "jI";
    QTest::newRow("Turkish I against h") << turkish << "IH"
                                         << "hi";
    QTest::newRow("Turkish I with a dot above") << turkish << "I\u0307k"
                                                << "ik";
    QTest::newRow("Turkish I with a dot above, then more") << turkish << "xI\u0307"
                                                           << "xij";
    QTest::newRow("sharp s against t") << general << "ßa"
                                       << "SU";
    QTest::newRow("Kelvin sign") << general << "\u212a"
                                 << "k";
  }
  void comparisonOrdersAsTheFoldings() {
    QFETCH(CaseRule, rule);
    QFETCH(QString, a);
    QFETCH(QString, b);
    const int expected = codePointOrder(data::foldCase(a, rule), data::foldCase(b, rule));
    QCOMPARE(compare(a, b, rule), expected);
    QCOMPARE(compare(b, a, rule), -expected);
  }

  void textsThatAreNotUtf8() {
    const QByteArray broken("Paint\xff\xfe", 7);
    const QByteArray other("PAINT\xff\xfe", 7);
    QCOMPARE(data::compareFolded(broken.constData(), 7, other.constData(), 7, CaseRule::General),
             0);
    QVERIFY(data::compareFolded(broken.constData(), 7, "Paint", 5, CaseRule::General) > 0);
  }

  // Random texts of ASCII and other letters: the comparison always agrees with the foldings, as
  // an index needs it to.
  void randomTextsOrderAsTheirFoldings() {
    const QString letters = QString::fromUtf8("aAbBiIıİsSßẞσςΣёЁ09 _-\u0307é");
    QRandomGenerator random(20261225);
    const auto text = [&] {
      QString t;
      for (int n = int(random.bounded(6)); n > 0; --n)
        t += letters.at(int(random.bounded(int(letters.size()))));
      return t;
    };
    for (int i = 0; i < 3000; ++i) {
      const QString a = text(), b = text();
      for (const CaseRule rule : {CaseRule::General, CaseRule::Turkic})
        QVERIFY2(
            compare(a, b, rule) == codePointOrder(data::foldCase(a, rule), data::foldCase(b, rule)),
            qPrintable(a + QStringLiteral(" | ") + b));
    }
  }
};

QTEST_APPLESS_MAIN(CaseFoldTest)
#include "tst_casefold.moc"
