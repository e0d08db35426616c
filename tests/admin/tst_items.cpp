// Loading items from a spreadsheet's CSV file, the whole file or nothing, and tables written out
// as CSV files.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include "admin/exporttable.h"
#include "admin/importitems.h"
#include "data/csv.h"
#include "data/database.h"
#include "data/store/items.h"
#include "tests/admin/toolrun.h"
#include "tests/data/expect_error.h"
#include "tests/support/programfolder.h"

using data::EngineError;
using data::Value;
using data::upkeep::Outcome;
using namespace Qt::StringLiterals;
namespace err = data::err;

using testsupport::runTool;
using testsupport::ToolRun;

namespace {

// The bytes go out as given, since no text mode is asked for, so the CR LF and LF ends in the
// tests reach the importer unchanged. Truncate lets a test write the same path again. QVERIFY
// returns from this helper alone: a failed open is recorded as a failure, but the calling test
// goes on.
void writeAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// Gives each record as its fields, the heading first. A file that cannot be opened gives an empty
// list, the same as a file without records.
QList<QStringList> readCsv(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  data::csv::Reader reader(file);
  QList<QStringList> records;
  QStringList fields;
  while (reader.next(fields)) records << fields;
  return records;
}

// The items as the item browser reads them, in serial order.
QList<QList<Value>> items(testsupport::ProgramFolder& folder) {
  data::Connection connection;
  connection.open(QStringLiteral("data source=") + folder.databasePath());
  data::Recordset rows;
  data::items::openList(rows, connection);
  QList<QList<Value>> all;
  for (; !rows.eof(); rows.moveNext()) {
    QList<Value> row;
    // Fields are taken by position, so the expected lists in the tests follow this order: serial
    // number, name, group, code, size, the white, red, sp and deluxe standards, quantity.
    for (int i = 0; i < rows.fieldCount(); ++i) row << rows.field(i);
    all << row;
  }
  return all;
}

// Sets only the serial number, name, group and a quantity of 1. The serial is text, and the name
// is built from it, so "1" gives "Old item 1".
void addItem(testsupport::ProgramFolder& folder, const QString& serial) {
  folder.exec("insert into itemmaster (serial_no, itemname, groupname, qty) values (?, ?, ?, 1)",
              {serial, "Old item " + serial, "Old"});
}

// Four good items over five lines (the second's name runs over two lines), then what the test
// adds, from line 7 on.
QByteArray itemFile(const QByteArray& more = {}) {
  return "itemname,groupname,codeno,itemSize,whitestd,Redstd,spstd,Deluxstd,qty\r\n"
         "Brush,Tools,C1,2,1,2,3,4,10\r\n"
         "\"Roller\r\nlarge\",Tools,C2,9,,,,,0\r\n"
         "Enamel,Paint,C3,18''X12'',5,5,5,5,7.5\r\n"
         "Primer,Paint,,,,,,,2\r\n" +
         more;
}

}  // namespace

// The data tables hold lists of values as columns, and QTest passes these through the meta-type
// system, which has to know the type.
Q_DECLARE_METATYPE(QList<Value>)

class ItemsTest : public QObject {
  Q_OBJECT

 private slots:
  // QTest runs this after each test function and each data row, also after a failed one. The
  // default locale belongs to the whole process, so a German setting would otherwise carry over
  // into the next test.
  void cleanup() { QLocale::setDefault(QLocale::c()); }

  // Columns in another order and case, a byte order mark, LF ends, a blank line and a line of
  // empty fields, numbers with "." under a locale that writes ",".
  void importsTheItemsOfAFile() {
    testsupport::ProgramFolder folder;
    // Serials are text. Adding one to the last in text order, 9, would give 10, which is taken;
    // the highest as a number is 10, so the import has to go on at 11.
    for (const char* serial : {"1", "9", "10"}) addItem(folder, serial);  // 9 sorts after 10
    const QString file = folder.path() + "/stock.csv";
    // Five lines follow the heading's order, not the table's, and only two of them are items: the
    // blank line and the line of bare commas are passed over without an error. The doubled quotes
    // inside the quoted name stand for one quote each.
    writeAll(file,
             "\xEF\xBB\xBFQTY,ItemName,groupName,ITEMSIZE,whitestd,redstd,SPSTD,deluxstd,CodeNo\n"
             "12.5,\"Zoë's \"\"best\"\", white\",Paint,18''X12'',100,,3.5,4,C-7\n"
             "\n"
             ",,,,,,,,\n"
             "0,गणेश ब्रश 🔑,Brushes, ,1e2,0,0,0,\n");
    // Set before the import, so that a number read through the default locale would show up: in
    // German the point separates thousands, and "12.5" would not read as 12.5.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const admin::ImportResult result = admin::importItems(folder.path(), file);
    QCOMPARE(result.outcome, Outcome::Done);
    QCOMPARE(result.added, 2);
    QCOMPARE(result.firstSerial, QStringLiteral("11"));
    QCOMPARE(result.lastSerial, QStringLiteral("12"));

    const QList<QList<Value>> rows = items(folder);
    QCOMPARE(rows.size(), 5);
    // The empty redstd field becomes null, not 0, while the quoted name loses its outer quotes and
    // keeps the inner ones.
    const QList<Value> expectedFirst = {
        "11", "Zoë's \"best\", white", "Paint", "C-7", "18''X12''", 100.0, Value(), 3.5, 4.0, 12.5};
    // An empty field in a text column, here the code, becomes empty text and not null. The size of
    // one space is kept untrimmed, and "1e2" reads as 100.
    const QList<Value> expectedSecond = {"12",  "गणेश ब्रश 🔑", "Brushes", "",  " ",
                                         100.0, 0.0,         0.0,       0.0, 0.0};
    // The list is in text order: 1, 10, 11, 12, 9. The two new items therefore stand at indexes 2
    // and 3, not at the end.
    QCOMPARE(rows[2], expectedFirst);
    QCOMPARE(rows[3], expectedSecond);

    // The item screens find the item as they look it up.
    data::Connection connection;
    connection.open(data::screenConnectionText());
    // The group is given as "paint" though "Paint" was stored, so this lookup must match without
    // regard to case.
    const data::items::StockRow stock(connection, {"paint", "Zoë's \"best\", white", "18''X12''"});
    QCOMPARE(stock.qty(), 12.5);
  }

  // As a spreadsheet saves a file in a setting whose decimal point is a comma: semicolons
  // between the fields, decimal commas (or points) in the numbers, and Windows-1252 text when
  // the file is not UTF-8. The numbers read the same whatever the setting the tool runs in.
  void importsAFileSavedInTheShopsSetting_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QList<Value>>("first");
    QTest::addColumn<QList<Value>>("second");
    // The decimal comma counts only in number columns: the size "2,5 L" stays text as written,
    // while 1,5 becomes 1.5. The second item uses a point, 7.25, in the same file, and its quoted
    // name holds a semicolon that must not split the field.
    const QByteArray semicolons =
        "itemname;groupname;codeno;itemSize;whitestd;Redstd;spstd;Deluxstd;qty\r\n"
        "Brush;Tools;C1;\"2,5 L\";1,5;;0,25;4;10,5\r\n"
        "\"Roller; large\";Tools;C2;9;-1;2;3;4;7.25\r\n";
    const QList<Value> brush = {"1", "Brush", "Tools", "C1", "2,5 L",
                                1.5, Value(), 0.25,    4.0,  10.5};
    const QList<Value> roller = {"2", "Roller; large", "Tools", "C2", "9", -1.0, 2.0, 3.0, 4.0,
                                 7.25};
    QTest::newRow("semicolons, C setting") << semicolons << u"C"_s << brush << roller;
    QTest::newRow("semicolons, de_DE setting") << semicolons << u"de_DE"_s << brush << roller;
    QTest::newRow("semicolons, en_US setting") << semicolons << u"en_US"_s << brush << roller;
    // B and e are written as \x42 and \x65 because a hex escape runs on over following hex digits,
    // and both letters are such digits. Bytes 80, 93, 94 and 96 are the euro sign, curly quotes
    // and dash in Windows-1252 but control characters in Latin-1, so they tell the two apart. The
    // quote after 2½ stands inside an unquoted field and is kept as a character. Columns the
    // heading leaves out become null, the code and size included.
    QTest::newRow("Windows-1252")
        << QByteArray(
               "itemname,groupname,qty\r\nCaf\xE9 cr\xE8me,Paint \x80,5\r\n"
               "\x93\x42\x65st\x94 brush \x96 2\xBD\",Tools,2.5\r\n")
        << u"C"_s << QList<Value>{"1",     "Café crème", "Paint €", Value(), Value(),
                                  Value(), Value(),      Value(),   Value(), 5.0}
        << QList<Value>{"2",     "“Best” brush – 2½\"",
                        "Tools", Value(),
                        Value(), Value(),
                        Value(), Value(),
                        Value(), 2.5};
    QTest::newRow("Windows-1252 with semicolons")
        << QByteArray(
               "itemname;groupname;qty\r\nPinsel gro\xDF;Werkzeug;2,5\r\n"
               "T\xFCte;M\xFCll;0\r\n")
        << u"de_DE"_s << QList<Value>{"1",     "Pinsel groß", "Werkzeug", Value(), Value(),
                                      Value(), Value(),       Value(),    Value(), 2.5}
        << QList<Value>{"2",     "Tüte",  "Müll",  Value(), Value(),
                        Value(), Value(), Value(), Value(), 0.0};
  }
  void importsAFileSavedInTheShopsSetting() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, locale);
    QFETCH(QList<Value>, first);
    QFETCH(QList<Value>, second);
    // Each data row gets a folder of its own, so the serial numbers start at 1 every time.
    testsupport::ProgramFolder folder;
    const QString file = folder.path() + u"/stock.csv"_s;
    writeAll(file, bytes);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(admin::importItems(folder.path(), file).added, 2);
    const QList<QList<Value>> rows = items(folder);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0], first);
    QCOMPARE(rows[1], second);
  }

  // In a semicolon file too, a number that is not one is named with its line: thousands
  // separators are not read, nor two decimal points.
  void aBadNumberInASemicolonFileImportsNothing_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("message");
    // Point and comma in one number are refused, not taken as 1234.5.
    QTest::newRow("thousands separator") << QByteArray("Brush;Tools;1.234,5\r\n")
                                         << u"line 3: the quantity \"1.234,5\" is not a number."_s;
    QTest::newRow("two decimal commas")
        << QByteArray("Brush;Tools;1,2,3\r\n") << "line 3: the quantity \"1,2,3\" is not a number.";
    QTest::newRow("a unit") << QByteArray("Brush;Tools;2,5kg\r\n")
                            << u"line 3: the quantity \"2,5kg\" is not a number."_s;
    QTest::newRow("a field more") << QByteArray("Brush;Tools;1;x\r\n")
                                  << u"line 3: it has more fields than the heading names."_s;
  }
  void aBadNumberInASemicolonFileImportsNothing() {
    QFETCH(QByteArray, line);
    QFETCH(QString, message);
    testsupport::ProgramFolder folder;
    const QString file = folder.path() + u"/stock.csv"_s;
    writeAll(file, "itemname;groupname;qty\r\nGood;Tools;1,5\r\n" + line);
    try {
      admin::importItems(folder.path(), file);
      // Reached only when no error was thrown. QFAIL records the failure and returns; it throws no
      // EngineError that the catch below could take for the expected one.
      QFAIL("the file was imported");
    } catch (const EngineError& error) {
      QVERIFY2(error.text().contains(message), qPrintable(error.text()));
      QVERIFY2(error.text().contains(u"Nothing was imported"_s), qPrintable(error.text()));
    }
    QCOMPARE(folder.count(u"itemmaster"_s), 0);
  }

  // One bad line among good ones: it is named, and nothing at all is imported.
  void aBadLineImportsNothing_data() {
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("message");
    QTest::newRow("no name") << QByteArray(",Tools,C9,1,1,1,1,1,5\r\n")
                             << "line 7: the item's name is missing.";
    QTest::newRow("no group") << QByteArray("Brush,,C9,1,1,1,1,1,5\r\n")
                              << "line 7: the group is missing.";
    QTest::newRow("quantity not a number") << QByteArray("Brush,Tools,C9,1,1,1,1,1,five\r\n")
                                           << "line 7: the quantity \"five\" is not a number.";
    // The quantity must be given, unlike the standards, which the Primer line of itemFile leaves
    // empty.
    QTest::newRow("no quantity") << QByteArray("Brush,Tools,C9,1,1,1,1,1,\r\n")
                                 << "line 7: the quantity is missing.";
    // The fields are separated by commas here, so a decimal comma is refused even inside quotes,
    // where the semicolon files accept it.
    QTest::newRow("a decimal comma") << QByteArray("Brush,Tools,C9,1,\"1,5\",1,1,1,5\r\n")
                                     << "line 7: the white standard \"1,5\" is not a number.";
    QTest::newRow("the number-from-text rule does not apply")
        << QByteArray("Brush,Tools,C9,1,1,12kg,1,1,5\r\n")
        << "line 7: the red standard \"12kg\" is not a number.";
    QTest::newRow("a field more") << QByteArray("Brush,Tools,C9,1,1,1,1,1,5,extra\r\n")
                                  << "line 7: it has more fields than the heading names.";
    QTest::newRow("after many good lines")
        << QByteArray("Good,Tools,,,,,,,1\r\n").repeated(3000) + "Bad,Tools,,,,,,,x\r\n"
        << "line 3007: the quantity \"x\" is not a number.";
    QTest::newRow("two bad lines, both named")
        << QByteArray(",Tools,,,,,,,1\r\nGood,Tools,,,,,,,1\r\nBad,,,,,,,,\r\n")
        << "line 7: the item's name is missing.\n  line 9: the group is missing, the quantity "
           "is missing.";
    QTest::newRow("a quoted field never closed")
        << QByteArray("\"Brush,Tools,,,,,,,1\r\n") << "line 7: a quoted field is never closed.";
  }
  void aBadLineImportsNothing() {
    QFETCH(QByteArray, lines);
    QFETCH(QString, message);
    testsupport::ProgramFolder folder;
    // The item already there makes the final count 1: the import must add none of the four good
    // lines and also leave the old item alone.
    addItem(folder, "1");
    const QString file = folder.path() + "/stock.csv";
    writeAll(file, itemFile(lines));
    try {
      admin::importItems(folder.path(), file);
      QFAIL("the file was imported");
    } catch (const EngineError& error) {
      QVERIFY2(error.text().contains(message), qPrintable(error.text()));
      QVERIFY2(error.text().contains("Nothing was imported"), qPrintable(error.text()));
    }
    QCOMPARE(folder.count("itemmaster"), 1);
  }

  void aHeadingThatDoesNotFit_data() {
    QTest::addColumn<QByteArray>("heading");
    QTest::addColumn<QString>("message");
    QTest::newRow("no quantity") << QByteArray("itemname,groupname\r\n")
                                 << "the heading names no column qty.";
    QTest::newRow("a column itemmaster lacks")
        << QByteArray("itemname,groupname,qty,colour\r\n")
        << "the heading names colour, which is no column of itemmaster";
    QTest::newRow("serial numbers") << QByteArray("serial_no,itemname,groupname,qty\r\n")
                                    << "the serial numbers are given by the tool";
    // Column names are compared without regard to case, so QTY repeats qty; the message gives the
    // name as the heading wrote it the second time.
    QTest::newRow("a column twice")
        << QByteArray("itemname,groupname,qty,QTY\r\n") << "the heading names QTY twice.";
    QTest::newRow("an empty file") << QByteArray() << "is empty";
  }
  void aHeadingThatDoesNotFit() {
    QFETCH(QByteArray, heading);
    QFETCH(QString, message);
    testsupport::ProgramFolder folder;
    const QString file = folder.path() + "/stock.csv";
    // An empty heading gets no item line after it, so that the file in that case is truly zero
    // bytes long.
    writeAll(file, heading + (heading.isEmpty() ? "" : "Brush,Tools,1,2\r\n"));
    try {
      admin::importItems(folder.path(), file);
      QFAIL("the file was imported");
    } catch (const EngineError& error) {
      QVERIFY2(error.text().contains(message), qPrintable(error.text()));
    }
    QCOMPARE(folder.count("itemmaster"), 0);
  }

  void aStoppedImportAddsNothing() {
    testsupport::ProgramFolder folder;
    const QString file = folder.path() + "/stock.csv";
    writeAll(file, itemFile(QByteArray("Good,Tools,,,,,,,1\r\n").repeated(2500)));
    // The callback returns false once done reaches 2000, which asks the import to stop. A stop is
    // reported through the outcome and not thrown, and the items must be undone all the same.
    const admin::ImportResult result =
        admin::importItems(folder.path(), file, [](qint64 done, qint64) { return done < 2000; });
    QCOMPARE(result.outcome, Outcome::Cancelled);
    QCOMPARE(folder.count("itemmaster"), 0);
  }

  // Dates and numbers as a spreadsheet reads them in every locale; texts as stored.
  void exportsATable() {
    testsupport::ProgramFolder folder;
    // The text holds a comma, a line break and quotes, each of which forces quoting in CSV. Under
    // the German locale set below, 1234.75 could come out as 1.234,75.
    folder.exec("insert into expense (edate, detail, amount) values (?, ?, ?)",
                {QDate(2026, 12, 22), "Tea, milk\r\nand \"sugar\"", 1234.75});
    folder.exec("insert into expense (edate, detail, amount) values (?, ?, null)",
                {QDate(2027, 1, 2), "Rent"});
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString file = folder.path() + "/expense.csv";
    QList<std::pair<qint64, qint64>> calls;
    // The table is found though its name is given in capitals. The false means that an existing
    // file is not to be replaced.
    QCOMPARE(admin::exportTable(folder.path(), "EXPENSE", file, false,
                                [&](qint64 done, qint64 total) {
                                  calls.append({done, total});
                                  return true;
                                }),
             Outcome::Done);
    // The first record is the heading, dates are written year first, and the null amount becomes
    // an empty field.
    const QList<QStringList> expected = {{"edate", "detail", "amount"},
                                         {"2026-12-22", "Tea, milk\r\nand \"sugar\"", "1234.75"},
                                         {"2027-01-02", "Rent", ""}};
    QCOMPARE(readCsv(file), expected);
    // The total counts the rows without the heading, and the last call reports them all done.
    QCOMPARE(calls.last(), (std::pair<qint64, qint64>(2, 2)));

    // The file now exists, so the same export is refused, and the next comparison shows that its
    // contents were left as they were.
    EXPECT_ENGINE_ERROR(admin::exportTable(folder.path(), "expense", file, false), err::Failed);
    QCOMPARE(readCsv(file), expected);
    // The name has to be that of a known table and is not run as SQL. Replacing is allowed here,
    // so the existing file cannot be the reason for the error; counting sale afterwards also shows
    // that the table is still there.
    EXPECT_ENGINE_ERROR(admin::exportTable(folder.path(), "expense; drop table sale", file, true),
                        err::NoSuchTable);
    QCOMPARE(folder.count("sale"), 0);

    const QString stopped = folder.path() + "/stopped.csv";
    QCOMPARE(admin::exportTable(folder.path(), "expense", stopped, false,
                                [](qint64, qint64) { return false; }),
             Outcome::Cancelled);
    // A stopped export leaves no partly written file behind under the requested name.
    QVERIFY(!QFile::exists(stopped));
  }

  // What one shop exports, another imports.
  void itemsGoFromOneShopToAnother() {
    testsupport::ProgramFolder first;
    addItem(first, "1");
    first.exec("update itemmaster set codeno = 'C1', whitestd = 2.5");
    const QString file = first.path() + "/items.csv";
    QCOMPARE(admin::exportTable(first.path(), "itemmaster", file, false), Outcome::Done);
    QList<QStringList> records = readCsv(file);
    QCOMPARE(records[0].first(), QStringLiteral("serial_no"));
    // The serial numbers are the new shop's own.
    QByteArray withoutSerials;
    // Taking the first field from every record, the heading's included, drops the whole serial_no
    // column. The import refuses a heading that names it.
    for (QStringList& record : records) {
      record.removeFirst();
      withoutSerials += data::csv::record(record);
    }
    writeAll(file, withoutSerials);

    testsupport::ProgramFolder second;
    addItem(second, "4");
    QCOMPARE(admin::importItems(second.path(), file).added, 1);
    // The second shop's highest serial is 4, so the item that was 1 in the first shop becomes 5.
    // On the way through CSV an empty size arrives as empty text, the empty standards as null.
    const QList<Value> expected = {"5", "Old item 1", "Old",   "C1",    "",
                                   2.5, Value(),      Value(), Value(), 1.0};
    QCOMPARE(items(second).last(), expected);
  }

  void theToolImportsAndExports() {
    testsupport::ProgramFolder folder;
    const QString file = folder.path() + "/stock.csv";
    writeAll(file, itemFile());
    // The tool's exit codes, as checked below: 0 for work done or help shown, 1 when the work
    // itself fails, 2 when the command line is wrong.
    ToolRun run = runTool({"import-items", file, "--folder", folder.path()});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains("Imported 4 items into itemmaster, serial numbers 1 to 4."),
             qPrintable(run.out));
    writeAll(file, itemFile("Bad,Tools,,,,,,,many\r\n"));
    run = runTool({"import-items", file, "--folder", folder.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("line 7: the quantity \"many\" is not a number."),
             qPrintable(run.err));
    // The second file repeats the four good items before its bad line; the count stays at 4
    // instead of rising to 8.
    QCOMPARE(folder.count("itemmaster"), 4);

    const QString out = folder.path() + "/items.csv";
    run = runTool({"export", "itemmaster", out, "--folder", folder.path()});
    QCOMPARE(run.exitCode, 0);
    // The heading and four items make five records, so index 2 below is the second item. Its name
    // keeps the line break inside.
    QCOMPARE(readCsv(out).size(), 5);
    QCOMPARE(readCsv(out)[2],
             QStringList({"2", "Roller\r\nlarge", "Tools", "C2", "9", "", "", "", "", "0"}));
    // The file from the first export is still there, so this one fails until --force is given.
    run = runTool({"export", "itemmaster", out, "--folder", folder.path()});
    QCOMPARE(run.exitCode, 1);
    run = runTool({"export", "itemmaster", out, "--force", "--folder", folder.path()});
    QCOMPARE(run.exitCode, 0);
    // The error for an unknown table lists the ones that can be exported.
    run = runTool({"export", "customers", out, "--force", "--folder", folder.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.contains("userlog, itemmaster, purchase, sale, expense, Bill"));
    // The target file is left out here, and further down --force is given to import-items, which
    // does not take it; both are usage errors.
    run = runTool({"export", "itemmaster", "--folder", folder.path()});
    QCOMPARE(run.exitCode, 2);
    run = runTool({"import-items", "--force", file, "--folder", folder.path()});
    QCOMPARE(run.exitCode, 2);
    run = runTool({"import-items", folder.path() + "/none.csv", "--folder", folder.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.contains("none.csv was not found"));
    for (const char* command : {"backup", "restore", "check", "import-items", "export"}) {
      run = runTool({command, "--help"});
      QCOMPARE(run.exitCode, 0);
      QVERIFY(run.out.startsWith(QStringLiteral("Usage: tarvello-admin ") + command));
    }
  }
};

// Runs the tests on a QCoreApplication, so no display is needed. The class with Q_OBJECT stands in
// this source file and not in a header, which is why the generated moc code is included after it.
QTEST_GUILESS_MAIN(ItemsTest)
#include "tst_items.moc"
