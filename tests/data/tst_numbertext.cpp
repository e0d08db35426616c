// Numbers as text for the engines and the files, in a setting whose C library writes a decimal
// comma: what exact() writes reads back as the very same double; read() takes what servers,
// SQLite and data files write and refuses everything else; general() is the form numbers are
// shown and exported in.

#include <QTest>
#include <cmath>
#include <cstring>
#include <limits>

#include "data/numbertext.h"
#include "tests/support/regional.h"

using namespace Qt::StringLiterals;
namespace numbertext = data::numbertext;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The eight bytes as hex, so that comparisons tell -0 from 0 and allow no tolerance; QCOMPARE on
// two doubles would accept nearly equal values.
QByteArray bits(double number) {
  return QByteArray(reinterpret_cast<const char*>(&number), sizeof number).toHex();
}

}  // namespace

class NumberTextTest : public QObject {
  Q_OBJECT

  std::optional<testsupport::RegionalSetting> setting_;

 private slots:
  // Runs before each test function and each of its data rows, so every case starts in a freshly
  // made German setting, which cleanup() ends again.
  void init() { setting_.emplace(u"de_DE"_s); }
  void cleanup() { setting_.reset(); }

  void exactReadsBackBitForBit_data() {
    QTest::addColumn<double>("number");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("a half") << 17.5 << QByteArray("17.5");
    QTest::newRow("a tenth") << 0.1 << QByteArray("0.1");
    // The sum is the double just above 0.3, and only the seventeenth digit tells them apart;
    // general() with 15 digits gives 0.3 for the same number.
    QTest::newRow("a sum's last digit") << 0.1 + 0.2 << QByteArray("0.30000000000000004");
    QTest::newRow("a third") << 1.0 / 3 << QByteArray("0.3333333333333333");
    QTest::newRow("below zero") << -0.125 << QByteArray("-0.125");
    QTest::newRow("whole") << 18.0 << QByteArray("18");
    QTest::newRow("minus zero") << -0.0 << QByteArray("-0");
    QTest::newRow("tiny") << 1e-7 << QByteArray("1e-07");
    QTest::newRow("huge") << 3e20 << QByteArray("3e+20");
    // A subnormal: one digit is enough to name it, since no other double lies nearer to 5e-324.
    QTest::newRow("the smallest") << std::numeric_limits<double>::denorm_min()
                                  << QByteArray("5e-324");
    QTest::newRow("the largest") << std::numeric_limits<double>::max()
                                 << QByteArray("1.7976931348623157e+308");
    QTest::newRow("infinity") << -kInfinity << QByteArray("-Infinity");
  }
  // Checks the text first, then the way back. The QVERIFY must stand before the dereference, since
  // read() returns an empty optional for text it refuses.
  void exactReadsBackBitForBit() {
    QFETCH(double, number);
    QFETCH(QByteArray, text);
    QCOMPARE(numbertext::exact(number), text);
    const auto back = numbertext::read(text.toStdString());
    QVERIFY(back);
    QCOMPARE(bits(*back), bits(number));
  }

  void readTakesNumbersAndRefusesTheRest_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<double>("number");
    const auto taken = [](const char* text, double number) {
      QTest::newRow(text) << QByteArray(text) << true << number;
    };
    // The 0.0 only fills the column; the test compares the number for taken rows alone.
    const auto refused = [](const char* name, const char* text) {
      QTest::newRow(name) << QByteArray(text) << false << 0.0;
    };
    taken("2.5", 2.5);
    taken("+2.5", 2.5);
    taken("-2.5", -2.5);
    taken(".5", 0.5);
    taken("5.", 5);
    taken("1E-7", 1e-7);
    taken("1e+20", 1e20);
    taken("Infinity", kInfinity);
    taken("-inf", -kInfinity);
    // Too large for a double, whose maximum is about 1.8e308, yet well formed: it is taken as
    // infinity and not refused.
    taken("1e400", kInfinity);
    taken("-123456789e310", -kInfinity);
    taken("1e-400", 0);
    // The digits and the exponent together give 1e-339, below the smallest subnormal, so the
    // result is zero. The comparison by bits demands a positive zero.
    taken("0.0000000000000000001e-320", 0);
    // Fifty digits make about 1.23e49, and e-360 brings that down to 1.23e-311. Neither part may
    // be judged alone: the exponent by itself would underflow, while the whole is a subnormal that
    // must be exact to the bit.
    taken("12345678901234567890123456789012345678901234567890e-360", 1.2345678901234568e-311);
    refused("empty", "");
    refused("blank before", " 1");
    refused("blank after", "1 ");
    refused("a decimal comma", "2,5");
    refused("two points", "1.2.3");
    refused("hexadecimal", "0x10");
    refused("an exponent without digits", "1e");
    refused("no digits", ".");
    refused("two signs", "+-1");
    refused("a sign alone", "-");
    refused("thousands", "1,234.5");
    refused("Arabic digits", "\xD9\xA1\xD9\xA2");
  }
  void readTakesNumbersAndRefusesTheRest() {
    QFETCH(QByteArray, text);
    QFETCH(bool, taken);
    QFETCH(double, number);
    const auto read = numbertext::read(text.toStdString());
    QCOMPARE(read.has_value(), taken);
    if (taken) QCOMPARE(bits(*read), bits(number));
  }

  // Kept apart from the tables because NaN has many bit patterns and equals nothing, itself
  // included; isnan is the test that holds.
  void notANumberReadsAsOne() {
    const auto read = numbertext::read("NaN");
    QVERIFY(read && std::isnan(*read));
    QCOMPARE(numbertext::exact(std::nan("")), QByteArray("NaN"));
  }

  void generalIsTheShownForm_data() {
    QTest::addColumn<double>("number");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("37.5") << 37.5 << false << QByteArray("37.5");
    QTest::newRow("a sum to 15 digits") << 0.1 + 0.2 << false << QByteArray("0.3");
    QTest::newRow("15 digits") << 123456789.012345 << false << QByteArray("123456789.012345");
    QTest::newRow("huge") << 3e20 << false << QByteArray("3e+20");
    QTest::newRow("huge, upper") << 3e20 << true << QByteArray("3E+20");
    QTest::newRow("tiny") << -1.5e-12 << false << QByteArray("-1.5e-12");
  }
  void generalIsTheShownForm() {
    QFETCH(double, number);
    QFETCH(bool, upper);
    QFETCH(QByteArray, text);
    // The 15 is the count of significant digits, few enough to drop the rounding noise that
    // exact() has to keep.
    QCOMPARE(numbertext::general(number, 15, upper), text);
  }
};

QTEST_GUILESS_MAIN(NumberTextTest)
#include "tst_numbertext.moc"
