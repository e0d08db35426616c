// CSV files of the shop's tables: what a spreadsheet reads back, the same in every locale, and no
// half-written file when the writing is cancelled or fails.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include "data/csv.h"
#include "data/database.h"
#include "data/store/lines.h"
#include "data/store/tables.h"
#include "tests/data/expect_error.h"
#include "tests/support/programfolder.h"
#include "tests/support/regional.h"

using data::Value;
// Checks how rows become CSV bytes and how such bytes become records again. Rows from a recordset,
// from a table's export or made up by a small stream go through csv::writeFile into a temporary
// folder, and the tests then compare the raw bytes or take them back through csv::Reader. The
// other direction starts from handmade bytes in a buffer, whose separator and encoding
// csv::formatOf works out before the reader runs. Tests of locales change a setting of the whole
// process, which cleanup puts back after each of them.
Q_DECLARE_METATYPE(data::Value)
namespace csv = data::csv;

namespace {

// Reads with the reader's own default form, so the bytes must be comma-separated UTF-8. A fault in
// them leaves as a data::EngineError, which faultsNameTheirLine relies on.
QList<QStringList> readBack(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  csv::Reader reader(buffer);
  QList<QStringList> records;
  QStringList fields;
  while (reader.next(fields)) records << fields;
  return records;
}

QByteArray readAll(const QString& path) {
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  return file.readAll();
}

// Rows made up as they are asked for: a table of any length that is never held whole.
class CountingRows : public csv::RowStream {
 public:
  explicit CountingRows(qint64 count) : count_(count) {}
  QStringList columnNames() const override { return {"n", "half"}; }
  qint64 rowCount() const override { return count_; }
  // Gives n from 0 to count - 1 with its half, so the last of 3500 rows is 3499 and 1749.5. The
  // stream runs once: after the end it stays at the end, and a second export needs a new object.
  bool next(std::vector<Value>& row) override {
    if (next_ == count_) return false;
    row = {Value(next_), Value(next_ / 2.0)};
    ++next_;
    return true;
  }

 private:
  qint64 count_;
  // Both the value of the coming row and the number of rows already given.
  qint64 next_ = 0;
};

// Hidden files are listed too, so a temporary file left behind under a dotted name would show up.
// An empty folder gives an empty list.
QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for its
// namesake, which then runs once per row and fetches the columns by name, so a column's name and
// type must change in both together.
class CsvTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this after every test and every data row, even when a failed comparison has
  // returned early, so a locale set by one test does not reach the next.
  void cleanup() { QLocale::setDefault(QLocale::c()); }

  // A sale table as the screens fill it, exported through the grid's rows and read back.
  void aTableReadsBackAsStored() {
    testsupport::ProgramFolder folder;
    // One field with a comma, quotes and CR LF line ends, so every reason for quoting meets in it.
    const QString address = QStringLiteral("12, Station Road\r\n\"Near the Temple\"\r\nPune");
    folder.exec(
        "insert into sale (sDate, cname, caddress, itemgroup, itemname, itemSize, price, qty, "
        "totalamount) values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {QDate(2026, 12, 22), QStringLiteral("Zoë \"Big\" O'Neil, Jr."), address,
         QStringLiteral("Paint"), QStringLiteral("Enamel 18''X12''"), 18.0, 37.5, 2.0, 75.0});
    // The address and the size are null here and must come back as empty fields, while the bare LF
    // in the item name must not turn into CR LF.
    folder.exec(
        "insert into sale (sDate, cname, caddress, itemgroup, itemname, itemSize, price, qty, "
        "totalamount) values (?, ?, null, ?, ?, null, ?, ?, ?)",
        {QDate(2027, 1, 3), QStringLiteral("गणेश ट्रेडर्स 🔑"), QStringLiteral("Brushes"),
         QStringLiteral("Line\nfeed only"), 0.1, 3.0, 0.3});

    data::Connection connection;
    connection.open(data::screenConnectionText());
    data::Recordset sales;
    data::sales::openList(sales, connection);
    const QString path = folder.path() + "/sale.csv";
    QCOMPARE(csv::writeFile(path, *sales.rowSource()), csv::Outcome::Written);

    const QList<QStringList> records = readBack(readAll(path));
    // The heading and the two sales. The line breaks inside quoted fields must not add records.
    QCOMPARE(records.size(), 3);
    QCOMPARE(records[0], QStringList({"sDate", "cname", "caddress", "itemgroup", "itemname",
                                      "itemSize", "price", "qty", "totalamount"}));
    // Whole numbers lose their fraction (18.0 is written as 18) and the date is in ISO form.
    QCOMPARE(records[1], QStringList({"2026-12-22", "Zoë \"Big\" O'Neil, Jr.", address, "Paint",
                                      "Enamel 18''X12''", "18", "37.5", "2", "75"}));
    QCOMPARE(records[2], QStringList({"2027-01-03", "गणेश ट्रेडर्स 🔑", "", "Brushes", "Line\nfeed only",
                                      "", "0.1", "3", "0.3"}));

    // The bytes as a spreadsheet gets them: UTF-8, CR LF ends, quotes only where needed.
    const QByteArray bytes = readAll(path);
    QVERIFY(bytes.startsWith("sDate,cname,caddress,"));
    QVERIFY(
        bytes.contains("2026-12-22,\"Zoë \"\"Big\"\" O'Neil, Jr.\",\"12, Station Road\r\n"
                       "\"\"Near the Temple\"\"\r\nPune\",Paint,Enamel 18''X12'',18,37.5,2,"
                       "75\r\n"));
    // The two commas in a row hold the null size: it is written as nothing at all, not as a pair
    // of quotes.
    QVERIFY(bytes.endsWith(",\"Line\nfeed only\",,0.1,3,0.3\r\n"));
    // A byte order mark is written only on request, as writingInAForm does with the last value of
    // its form.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
  }

  // However a cell is stored (a valid date, an invalid or odd one, a number or a text in the
  // wrong column, text beyond ASCII, a blob), the table's export and the grid's write the very
  // field its value gives: the bulk read of a file's rows takes no short cut that changes one.
  void everyStoredFormIsWrittenAsItsValue() {
    testsupport::ProgramFolder folder;
    // As a shop's file from before its columns checked their values.
    folder.exec("drop table expense");
    // SQLite's column types are preferences, not checks: a REAL column keeps 'abc' or '3,5' as
    // text, and a DATE column takes a plain number. That is what lets the odd rows below in.
    folder.exec("create table expense (edate DATE, detail TEXT, amount REAL)");
    const char* const rows[] = {
        "'2024-01-02', 'Tea, with \"milk\"', 12.5",
        "'2019-02-30', 'Rent' || char(13, 10) || 'March', 'abc'",
        "'0000-01-01', '', 7",
        "'2019-1-5xy', 'Größe ₹ ब्रश', '3,5'",
        "'2024-01-02 ', 5, null",
        "12.5, x'41', 1e300",
        "7, null, -0.0",
        "null, 'plain', 0.1",
        "'१२३४-०१-०२', 'Tea', 1",
        "'2024-01-03', cast(x'c328' as text), 2",  // bytes that are not UTF-8
    };
    // The values go in as SQL text and not as parameters, because forms such as x'41' or cast(...
    // as text) exist only as SQL expressions.
    for (const char* values : rows)
      folder.exec(QStringLiteral("insert into expense (edate, detail, amount) values (%1)")
                      .arg(QLatin1String(values)));
    data::Connection connection;
    connection.open(data::screenConnectionText());
    data::Recordset table;
    table.openTable({QStringLiteral("expense")}, connection);
    const auto source = table.rowSource();
    // The expected bytes are built from each row's values through csv::record, without writeFile.
    // Both exports are compared with this one text, so they must agree with each other too.
    QByteArray expected = csv::record(QStringList{"edate", "detail", "amount"});
    for (const std::vector<Value>& row : source->rows(0, source->rowCount()))
      expected += csv::record(row);

    const QString grid = folder.path() + "/grid.csv";
    QCOMPARE(csv::writeFile(grid, *source), csv::Outcome::Written);
    QCOMPARE(readAll(grid), expected);
    const QString exported = folder.path() + "/export.csv";
    // This stream reads the table through the connection by its description, not through the
    // recordset, so it is a second way to the same rows.
    data::tables::ExportRows all(connection, *data::findTable("expense"));
    QCOMPARE(csv::writeFile(exported, all), csv::Outcome::Written);
    QCOMPARE(readAll(exported), expected);
  }

  void valuesAreTheSameInEveryLocale_data() {
    QTest::addColumn<Value>("value");
    QTest::addColumn<QString>("field");
    QTest::newRow("fraction") << Value(37.5) << "37.5";
    QTest::newRow("no thousands separator") << Value(1234567.25) << "1234567.25";
    QTest::newRow("negative") << Value(-0.5) << "-0.5";
    QTest::newRow("whole") << Value(50) << "50";
    QTest::newRow("minus zero") << Value(-0.0) << "0";
    // The sum is 0.30000000000000004 as a double; at 15 significant digits it is 0.3.
    QTest::newRow("15 digits") << Value(0.1 + 0.2) << "0.3";
    QTest::newRow("very large") << Value(1e20) << "1e+20";
    QTest::newRow("whole of 15 digits") << Value(999999999999999.0) << "999999999999999";
    // The exponent form starts here: 999999999999999 has 15 digits and is written out, 1e15 would
    // need 16.
    QTest::newRow("whole of 16 digits") << Value(1e15) << "1e+15";
    QTest::newRow("negative whole") << Value(-42) << "-42";
    QTest::newRow("date") << Value(QDate(2026, 3, 4)) << "2026-03-04";
    QTest::newRow("date of three digits") << Value(QDate(999, 1, 2)) << "0999-01-02";
    // fieldText gives the bare text; the quotes this comma calls for are added only by
    // csv::record.
    QTest::newRow("text with a comma") << Value("3,5") << "3,5";
    QTest::newRow("empty text") << Value("") << "";
    // Null and empty text give the same field, so a file cannot tell them apart when it is read
    // back.
    QTest::newRow("null") << Value() << "";
  }
  void valuesAreTheSameInEveryLocale() {
    QFETCH(Value, value);
    QFETCH(QString, field);
    for (const char* locale : {"de_DE", "en_IN", "fr_FR", "C"}) {
      // Holds for one turn of the loop. Under de_DE a number written by the locale would be 37,5
      // and not 37.5.
      const testsupport::RegionalSetting setting(QString::fromLatin1(locale));
      QCOMPARE(csv::fieldText(value), field);
      // A file's record holds the same text.
      QCOMPARE(csv::record(std::vector<Value>{value}), csv::record(QStringList{field}));
    }
  }

  // A spreadsheet's file in the setting: its decimal separator, semicolons between the fields
  // where that is a comma, and a byte order mark.
  void regionalWritingOfASetting_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("point");
    QTest::newRow("de_DE") << "de_DE" << ';' << ",";
    QTest::newRow("ru_RU") << "ru_RU" << ';' << ",";
    // The decimal separator is not a comma here, so the fields can still be parted by commas.
    QTest::newRow("ar_EG") << "ar_EG" << ',' << "\u066B";
    QTest::newRow("en_IN") << "en_IN" << ',' << ".";
  }
  void regionalWritingOfASetting() {
    QFETCH(QString, locale);
    QFETCH(char, separator);
    QFETCH(QString, point);
    // Must stand before the call to regional(), which takes no argument and reads the setting in
    // force.
    const testsupport::RegionalSetting setting(locale);
    const csv::Writing writing = csv::Writing::regional();
    QCOMPARE(writing.separator, separator);
    QCOMPARE(writing.decimalPoint, point);
    QVERIFY(writing.byteOrderMark);
  }

  void writingInAForm_data() {
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QByteArray>("bytes");
    // Only the separator in use calls for quotes: a;b is quoted here and a,b is not, and the next
    // row has it the other way round. The last record ends in a separator because its date is
    // null.
    QTest::newRow("semicolons and decimal commas")
        << ';' << ","
        << QByteArray(
               "\xEF\xBB\xBFn;text;when\r\n2,5;\"a;b\";2026-12-22\r\n"
               "-1,5e+20;a,b;\r\n");
    // U+066B is D9 AB in UTF-8. The literals are split after \xAB because a hex escape takes in
    // every hex digit that follows, and the 5 would become part of it.
    QTest::newRow("commas and an Arabic decimal separator")
        << ',' << "\u066B"
        << QByteArray(
               "\xEF\xBB\xBFn,text,when\r\n2\xD9\xAB"
               "5,a;b,2026-12-22\r\n"
               "-1\xD9\xAB"
               "5e+20,\"a,b\",\r\n");
  }
  void writingInAForm() {
    QFETCH(char, separator);
    QFETCH(QString, point);
    QFETCH(QByteArray, bytes);
    class Rows : public csv::RowStream {
     public:
      QStringList columnNames() const override { return {"n", "text", "when"}; }
      qint64 rowCount() const override { return 2; }
      bool next(std::vector<Value>& row) override {
        if (taken_ == 2) return false;
        row = taken_++ == 0 ? std::vector<Value>{2.5, "a;b", QDate(2026, 12, 22)}
                            : std::vector<Value>{-1.5e20, "a,b", Value()};
        return true;
      }

     private:
      int taken_ = 0;
    } rows;
    QTemporaryDir dir;
    const QString path = dir.filePath("rows.csv");
    // The empty braces stand for no progress callback; the last ones give the separator, the
    // decimal point and the byte order mark.
    QCOMPARE(csv::writeFile(path, rows, {}, {separator, point, true}), csv::Outcome::Written);
    QCOMPARE(readAll(path), bytes);
  }

  void quotingOfAField_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("plain") << "Paint" << QByteArray("Paint\r\n");
    QTest::newRow("blanks kept") << " Paint " << QByteArray(" Paint \r\n");
    QTest::newRow("comma") << "a,b" << QByteArray("\"a,b\"\r\n");
    // The quote is doubled and the field enclosed, so 18" becomes "18""".
    QTest::newRow("quote") << "18\"" << QByteArray("\"18\"\"\"\r\n");
    QTest::newRow("CR") << "a\rb" << QByteArray("\"a\rb\"\r\n");
    QTest::newRow("LF") << "a\nb" << QByteArray("\"a\nb\"\r\n");
    QTest::newRow("semicolon") << "a;b" << QByteArray("a;b\r\n");
    QTest::newRow("emoji") << "🔑" << QByteArray("\xF0\x9F\x94\x91\r\n");
  }
  void quotingOfAField() {
    QFETCH(QString, field);
    QFETCH(QByteArray, written);
    QCOMPARE(csv::record(QStringList{field}), written);
    QCOMPARE(readBack(written), QList<QStringList>({{field}}));
  }

  // What spreadsheets write: LF ends, a byte order mark, the last line without an end, empty
  // fields, a quote inside an unquoted field.
  void readsWhatSpreadsheetsWrite() {
    const QByteArray bytes =
        "\xEF\xBB\xBFitemname,qty\n"
        "Brush,4\n"
        "\"Roller\nlarge\",\n"
        "\n"
        "18\"X12\",\"\"\r\n"
        "last,9";
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    csv::Reader reader(buffer);
    QStringList fields;
    QList<std::pair<qint64, QStringList>> seen;
    while (reader.next(fields)) seen.append({reader.line(), fields});
    const QList<std::pair<qint64, QStringList>> expected = {
        {1, {"itemname", "qty"}}, {2, {"Brush", "4"}}, {3, {"Roller\nlarge", ""}}, {5, {""}},
        {6, {"18\"X12\"", ""}},   {7, {"last", "9"}}};
    QCOMPARE(seen, expected);
  }

  // A spreadsheet's file in the shop's own setting: semicolons told from the heading line,
  // Windows-1252 from bytes that are not UTF-8 anywhere in the file.
  void formatOfAFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<char>("separator");
    QTest::addColumn<bool>("windows1252");
    // Only the heading line decides, so the semicolon in the second line does not count.
    QTest::newRow("commas") << QByteArray("a,b\r\n1;2,3\r\n") << ',' << false;
    QTest::newRow("semicolons") << QByteArray("a;b;c\r\n1,5;2;3\r\n") << ';' << false;
    QTest::newRow("semicolons inside quotes")
        << QByteArray("\"a;b\",\"c;d\",e\r\n") << ',' << false;
    QTest::newRow("a comma inside a quoted name") << QByteArray("\"a,b\";c;d\r\n") << ';' << false;
    // With no separator in the heading the answer is a comma, whatever the lines below hold.
    QTest::newRow("one column") << QByteArray("qty\r\n1,5\r\n") << ',' << false;
    QTest::newRow("empty") << QByteArray() << ',' << false;
    QTest::newRow("UTF-8") << QByteArray("a;b\r\nZo\xC3\xAB;1\r\n") << ';' << false;
    // The odd byte comes after 25,000 bytes of plain rows, so looking at the start of the file
    // alone would miss it.
    QTest::newRow("not UTF-8 on the last line")
        << QByteArray("a,b\r\n" + QByteArray("x,1\r\n").repeated(5000) + "Caf\xE9,2") << ','
        << true;
    // C3 opens a character of two bytes in UTF-8; with the second one absent the file does not
    // pass as UTF-8.
    QTest::newRow("a character cut at the end") << QByteArray("a,b\r\nx,\xC3") << ',' << true;
    QTest::newRow("a byte order mark says UTF-8") << QByteArray(
                                                         "\xEF\xBB\xBF"
                                                         "a;b\r\nCaf\xE9;1\r\n")
                                                  << ';' << false;
  }
  void formatOfAFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(char, separator);
    QFETCH(bool, windows1252);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Starts from the middle, to show that formatOf looks at the file from its beginning wherever
    // the device stands.
    buffer.seek(bytes.size() / 2);
    const csv::Format format = csv::formatOf(buffer);
    QCOMPARE(format.separator, separator);
    QCOMPARE(format.encoding == csv::Format::Encoding::Windows1252, windows1252);
    QCOMPARE(buffer.pos(), 0);  // ready for the reader
  }

  void readsSemicolonsAndWindows1252() {
    // In Windows-1252, 80 is the euro sign, 93 and 94 are curly quotes, which do not quote a
    // field, and 96 is a dash. 81 has no character there and comes back as U+0081.
    const QByteArray bytes =
        "name;price;note\r\n"
        "Caf\xE9 \x80;12,5;\"a;b, c\"\r\n"
        "\x93quoted\x94 \x96 \x81;\"3,25\";\r\n";
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // formatOf runs first, as an argument, and leaves the buffer at its start, so the reader
    // misses nothing.
    csv::Reader reader(buffer, csv::formatOf(buffer));
    QList<QStringList> records;
    QStringList fields;
    while (reader.next(fields)) records << fields;
    const QList<QStringList> expected = {
        {QStringLiteral("name"), QStringLiteral("price"), QStringLiteral("note")},
        {QStringLiteral("Café €"), QStringLiteral("12,5"), QStringLiteral("a;b, c")},
        {QStringLiteral("“quoted” – \u0081"), QStringLiteral("3,25"), QString()}};
    QCOMPARE(records, expected);
  }

  void faultsNameTheirLine_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // Names the line where the field was opened, not the end of the file where the fault comes to
    // light.
    QTest::newRow("never closed") << QByteArray("a,b\r\n1,\"open\r\nstill\r\n")
                                  << "Line 2: a quoted field is never closed.";
    QTest::newRow("after the closing quote")
        << QByteArray("a\r\n\"x\r\ny\"z,1\r\n") << "Line 3: text follows the closing quote";
    QTest::newRow("not UTF-8") << QByteArray("a\r\nb\r\nCaf\xE9\r\n")
                               << "Line 3: the text is not UTF-8.";
  }
  void faultsNameTheirLine() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    try {
      readBack(bytes);
      QFAIL("no fault was found");
    } catch (const data::EngineError& error) {
      // Only the start is compared, so a message may go on after it; on failure the whole text is
      // shown.
      QVERIFY2(error.text().startsWith(message), qPrintable(error.text()));
    }
  }

  void progressIsToldAndCanCancel_data() {
    QTest::addColumn<int>("cancelAtCall");  // 0: never
    QTest::newRow("written") << 0;
    QTest::newRow("cancelled before the first row") << 1;
    // The calls come at 0, 1000, 2000, 3000 and 3500 rows, so the third is made with 2000 rows
    // written.
    QTest::newRow("cancelled halfway") << 3;
    QTest::newRow("cancelled after the last row") << 5;
  }
  void progressIsToldAndCanCancel() {
    QFETCH(int, cancelAtCall);
    QTemporaryDir dir;
    const QString path = dir.filePath("rows.csv");
    CountingRows rows(3500);
    QList<std::pair<qint64, qint64>> calls;
    // Returning false cancels. The call is counted before the comparison, so the count starts at 1
    // and a cancelAtCall of 0 never matches.
    const csv::Outcome outcome = csv::writeFile(path, rows, [&](qint64 done, qint64 total) {
      calls.append({done, total});
      return calls.size() != cancelAtCall;
    });
    if (cancelAtCall == 0) {
      QCOMPARE(outcome, csv::Outcome::Written);
      QCOMPARE(calls, (QList<std::pair<qint64, qint64>>{
                          {0, 3500}, {1000, 3500}, {2000, 3500}, {3000, 3500}, {3500, 3500}}));
      const QList<QStringList> records = readBack(readAll(path));
      QCOMPARE(records.size(), 3501);
      QCOMPARE(records.last(), QStringList({"3499", "1749.5"}));
      QCOMPARE(entries(dir.path()), QStringList{"rows.csv"});
    } else {
      QCOMPARE(outcome, csv::Outcome::Cancelled);
      // After the refusal the callback is not asked again.
      QCOMPARE(calls.size(), cancelAtCall);
      QCOMPARE(entries(dir.path()), QStringList());  // neither the file nor a temporary one
    }
  }

  // An export cancelled or failing over an earlier export leaves the earlier one whole.
  void anEarlierFileStaysWhole() {
    QTemporaryDir dir;
    const QString path = dir.filePath("rows.csv");
    CountingRows first(10);
    QCOMPARE(csv::writeFile(path, first), csv::Outcome::Written);
    const QByteArray before = readAll(path);

    CountingRows second(2000);
    // The call at 0 rows lets the export begin and the one at 1000 stops it, so rows have already
    // been taken when it is cancelled.
    QCOMPARE(csv::writeFile(path, second, [](qint64 done, qint64) { return done < 1000; }),
             csv::Outcome::Cancelled);
    QCOMPARE(readAll(path), before);
    QCOMPARE(entries(dir.path()), QStringList{"rows.csv"});
  }

  void aFolderThatIsNotThereFails() {
    QTemporaryDir dir;
    CountingRows rows(5);
    EXPECT_ENGINE_ERROR(csv::writeFile(dir.filePath("nowhere/rows.csv"), rows), data::err::Failed);
    // The missing folder is not created on the way to the error.
    QCOMPARE(entries(dir.path()), QStringList());
  }
};

QTEST_GUILESS_MAIN(CsvTest)
#include "tst_csv.moc"
