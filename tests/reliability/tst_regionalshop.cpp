// A shop in a regional setting, set for the C library as for Qt as on a shop's machine, on either
// engine: a sale typed in the setting's own form stores the fractions typed, and the set-up
// tool, run in the same setting, exports, backs up, restores, imports and checks the very numbers
// stored. Numbers are read back past the program's own engine (the server's own text, SQLite's
// doubles), so that a reading at fault cannot hide a writing at fault.

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>

#include "data/convert.h"
#include "data/csv.h"
#include "data/engine/sqlite/sqlite_util.h"
#include "entry/messages.h"
#include "entry/screens.h"
#include "frame/memobox.h"
#include "tests/admin/toolrun.h"
#include "tests/reliability/screens.h"
#include "tests/support/messagelog.h"
#include "tests/support/regional.h"
#include "tests/support/testserver.h"

using namespace Qt::StringLiterals;
using reliability::control;
using reliability::typeInto;
using testsupport::ownForm;
using testsupport::runTool;
using testsupport::ToolRun;

namespace {

// Numbers that a conversion at fault changes: halves and quarters a decimal comma cuts off,
// sums and thirds whose last digits a short form loses, tiny and huge ones.
constexpr double kAwkward[] = {12.75, 0.1 + 0.2, 1.0 / 3, -0.125, 1e-7, 123456789.012345, 3e20};

// A number to its last digit, so that a comparison shows any difference.
QString exactly(double number) {
  return QString::number(number, 'g', 17);
}

// The settings, with the list separator and the decimal separator of a spreadsheet file in them.
// On a server the tool's own work is tried in fewer of them (a decimal comma, an Arabic decimal
// separator and digits, a point): the texts it writes and reads are the same code on either
// engine, and the sale's export and backup are tried in every one.
enum class Settings { All, OnePerKind };
void addSettings(Settings which = Settings::OnePerKind) {
  const bool fewer = which == Settings::OnePerKind && !testsupport::sharedServerFolder().isEmpty();
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("separator");
  QTest::addColumn<QString>("point");
  const auto add = [fewer](const char* name, const QString& separator, const QString& point,
                           bool kept) {
    if (!fewer || kept) QTest::newRow(name) << QString::fromLatin1(name) << separator << point;
  };
  for (const char* comma : {"de_DE", "fr_FR", "ru_RU", "tr_TR"})
    add(comma, u";"_s, u","_s, qstrcmp(comma, "tr_TR") == 0);
  for (const char* arabic : {"ar_EG", "fa_IR"})
    add(arabic, u","_s, u"\u066B"_s, qstrcmp(arabic, "fa_IR") == 0);
  for (const char* point : {"hi_IN", "en_US"})
    add(point, u","_s, u"."_s, qstrcmp(point, "en_US") == 0);
}

// Runs the set-up tool on the folder's shop: empty when it did its work, else what it said.
QString toolFault(const QStringList& arguments, const QString& folder) {
  const ToolRun run = runTool(arguments + QStringList{u"--folder"_s, folder});
  return run.exitCode == 0 ? QString()
                           : u"exit %1: %2 %3"_s.arg(run.exitCode).arg(run.out, run.err);
}

// A CSV file as records of fields, and its bytes.
struct CsvFile {
  QByteArray bytes;
  QStringList heading;
  QList<QStringList> records;
  QString field(int record, const QString& column) const {
    const qsizetype at = heading.indexOf(column);
    return at < 0 ? u"(no column %1)"_s.arg(column) : records.value(record).value(at);
  }
};

CsvFile readCsv(const QString& path, char separator) {
  QFile file(path);
  CsvFile csv;
  if (!file.open(QIODevice::ReadOnly)) return csv;
  csv.bytes = file.readAll();
  file.seek(0);
  data::csv::Reader reader(file, {separator, data::csv::Format::Encoding::Utf8});
  QStringList fields;
  if (reader.next(fields)) csv.heading = fields;
  while (reader.next(fields)) csv.records << fields;
  return csv;
}

// A number column of a backup, read with SQLite itself.
QString inBackup(const QString& path, const QString& sql) {
  sqlite3* db = data::sqlite::openFile(path, data::sqlite::OpenMode::ReadOnly);
  QString found = u"(no row)"_s;
  {
    data::sqlite::Statement statement(db, sql, path);
    if (statement.step()) {
      const data::Value value = statement.value(0, data::ColumnType::Number);
      found = value.isNumber() ? exactly(value.number()) : u"(not stored as a number)"_s;
    }
  }
  sqlite3_close_v2(db);
  return found;
}

}  // namespace

class RegionalShopTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ProgramFolder> folder_;
  std::unique_ptr<testsupport::MessageLog> boxes_;
  std::optional<testsupport::RegionalSetting> setting_;

  // A number the shop holds, read past the program's engine: on a server as the server's own
  // text, from the file as SQLite's double.
  QString stored(const QString& sql) {
    if (folder_->onServer())
      return exactly(QLocale::c().toDouble(testsupport::serverCommand(folder_->serverUri(), sql)));
    const data::Value value = folder_->scalar(sql);
    return value.isNumber() ? exactly(value.number()) : u"(not stored as a number)"_s;
  }

  void enterSetting() {
    QFETCH(QString, locale);
    setting_.emplace(locale);
  }

 private slots:
  void initTestCase() { entry::registerScreens(); }
  void init() {
    folder_ = std::make_unique<testsupport::ProgramFolder>();
    boxes_ = std::make_unique<testsupport::MessageLog>();
  }
  void cleanup() {
    reliability::closeEveryWindow();
    setting_.reset();
    boxes_.reset();
    folder_.reset();
  }

  // The stock 18.5 less one sold at 2,5 is 17.5 in the shop, in its export and in its backup,
  // and the item's other fractions stay as they were.
  void aSaleKeepsTheStocksFraction_data() { addSettings(Settings::All); }
  void aSaleKeepsTheStocksFraction() {
    enterSetting();
    folder_->exec(
        u"insert into itemmaster (serial_no, itemname, groupname, codeno, itemSize, whitestd, "
        "Redstd, spstd, Deluxstd, qty) values ('1', 'Enamel', 'Paint', 'E1', '1 L', 2.5, 4.25, "
        "0.1, 7, 18.5)"_s);
    QPointer<frame::Screen> sale = frame::openScreen(u"Saleentry"_s);
    QVERIFY(QTest::qWaitForWindowActive(sale));
    typeInto(control(sale, u"txtcname"_s), u"Meena"_s);
    typeInto(control<frame::MemoBox>(sale, u"txtcaddress"_s), u"Station Road"_s);
    typeInto(control<QComboBox>(sale, u"cmbgroup"_s), u"Paint"_s);
    typeInto(control<QComboBox>(sale, u"cmbitemname"_s), u"Enamel"_s);
    typeInto(control<QComboBox>(sale, u"cmbsize"_s), u"1 L"_s);
    typeInto(control(sale, u"txtprice"_s), ownForm(2.5));
    typeInto(control(sale, u"txtqty"_s), ownForm(1));
    QTest::keyClick(control(sale, u"txtqty"_s), Qt::Key_Tab);  // the total box computes the total
    QCOMPARE(control(sale, u"txttamount"_s)->text(), data::plainDecimal(2.5));
    QTest::mouseClick(control<QPushButton>(sale, u"cmdSubmitEnquiry"_s), Qt::LeftButton);
    QCOMPARE(sale->status(), QString::fromUtf8(entry::msg::kSubmitted));
    QCOMPARE(boxes_->texts, QStringList{u"item qty updated"_s});
    reliability::closeWithEscape(sale);

    const QString item = u" from itemmaster where serial_no = '1'"_s;
    QCOMPARE(stored(u"select qty"_s + item), exactly(17.5));
    QCOMPARE(stored(u"select Redstd"_s + item), exactly(4.25));
    QCOMPARE(stored(u"select price from sale"_s), exactly(2.5));
    QCOMPARE(stored(u"select totalamount from sale"_s), exactly(2.5));

    const QString csv = folder_->path() + u"/itemmaster.csv"_s;
    QCOMPARE(toolFault({u"export"_s, u"itemmaster"_s, csv}, folder_->path()), QString());
    const CsvFile exported = readCsv(csv, ',');
    QCOMPARE(exported.records.size(), 1);
    QCOMPARE(exported.field(0, u"qty"_s), u"17.5"_s);
    QCOMPARE(exported.field(0, u"whitestd"_s), u"2.5"_s);
    QCOMPARE(exported.field(0, u"Redstd"_s), u"4.25"_s);
    QCOMPARE(exported.field(0, u"spstd"_s), u"0.1"_s);

    const QString backup = folder_->path() + u"/backup.mdb"_s;
    QCOMPARE(toolFault({u"backup"_s, backup}, folder_->path()), QString());
    QCOMPARE(inBackup(backup, u"select qty"_s + item), exactly(17.5));
    QCOMPARE(inBackup(backup, u"select Redstd"_s + item), exactly(4.25));
    QCOMPARE(inBackup(backup, u"select spstd"_s + item), exactly(0.1));
    QCOMPARE(inBackup(backup, u"select price from sale"_s), exactly(2.5));
  }

  // Numbers in every table with more digits than a screen shows: the backup holds each bit for
  // bit, a restore of it gives the shop them back, and check finds the shop fit.
  void backupAndRestoreKeepEveryDigit_data() { addSettings(); }
  void backupAndRestoreKeepEveryDigit() {
    enterSetting();
    for (const double number : kAwkward) {
      folder_->exec(
          u"insert into itemmaster (serial_no, itemname, groupname, whitestd, qty) values "
          "(?, 'Enamel', 'Paint', ?, ?)"_s,
          {exactly(number), number, -number});
      folder_->exec(
          u"insert into sale (sDate, cname, itemgroup, itemname, itemSize, price, qty, "
          "totalamount) values ('2026-12-22', ?, 'Paint', 'Enamel', ?, ?, ?, ?)"_s,
          {exactly(number), number, number, number, number * number});
      folder_->exec(u"insert into expense (edate, detail, amount) values ('2026-12-22', ?, ?)"_s,
                    {exactly(number), number});
    }
    const QString backup = folder_->path() + u"/backup.mdb"_s;
    QCOMPARE(toolFault({u"backup"_s, backup}, folder_->path()), QString());
    QCOMPARE(toolFault({u"check"_s}, folder_->path()), QString());

    // The shop changes after its backup; the restore gives back what the backup holds.
    folder_->exec(u"update itemmaster set whitestd = 1, qty = 1"_s);
    folder_->exec(u"delete from sale"_s);
    folder_->exec(u"update expense set amount = 1"_s);
    QCOMPARE(toolFault({u"restore"_s, backup}, folder_->path()), QString());
    QCOMPARE(toolFault({u"check"_s}, folder_->path()), QString());
    for (const double number : kAwkward) {
      const QString which = exactly(number);
      const QString item = u" from itemmaster where serial_no = '%1'"_s.arg(which);
      const QString sale = u" from sale where cname = '%1'"_s.arg(which);
      const QString expense = u"select amount from expense where detail = '%1'"_s.arg(which);
      for (const auto& [sql, expected] : {std::pair{u"select whitestd"_s + item, number},
                                          {u"select qty"_s + item, -number},
                                          {u"select itemSize"_s + sale, number},
                                          {u"select price"_s + sale, number},
                                          {u"select totalamount"_s + sale, number * number},
                                          {expense, number}}) {
        QCOMPARE(inBackup(backup, sql), exactly(expected));
        QCOMPARE(stored(sql), exactly(expected));
      }
    }
  }

  // A plain file with points and a spreadsheet's file with semicolons and decimal commas give
  // the same items, in every setting.
  void importItemsStoresTheFileNumbers_data() { addSettings(); }
  void importItemsStoresTheFileNumbers() {
    enterSetting();
    const QString plain = folder_->path() + u"/plain.csv"_s;
    const QString spreadsheet = folder_->path() + u"/spreadsheet.csv"_s;
    for (const auto& [path, text] : {std::pair{plain,
                                               "itemname,groupname,whitestd,Redstd,qty\r\n"
                                               "Enamel,Paint,2.5,0.30000000000000004,18.5\r\n"},
                                     {spreadsheet,
                                      "itemname;groupname;whitestd;Redstd;qty\r\n"
                                      "Primer;Paint;2,5;0,30000000000000004;18,5\r\n"}}) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(text);
    }
    QCOMPARE(toolFault({u"import-items"_s, plain}, folder_->path()), QString());
    QCOMPARE(toolFault({u"import-items"_s, spreadsheet}, folder_->path()), QString());
    for (const char* name : {"Enamel", "Primer"}) {
      const QString item = u" from itemmaster where itemname = '%1'"_s.arg(QLatin1String(name));
      QCOMPARE(stored(u"select whitestd"_s + item), exactly(2.5));
      QCOMPARE(stored(u"select Redstd"_s + item), exactly(0.1 + 0.2));
      QCOMPARE(stored(u"select qty"_s + item), exactly(18.5));
    }
  }

  // export --regional writes a spreadsheet's file of the setting: a byte order mark, the
  // setting's list and decimal separators, a text that holds the separator quoted; import-items
  // reads it back, in the same setting, as the numbers it shows. Plain export stays as it was.
  void regionalExportIsTheSettingsOwn_data() { addSettings(); }
  void regionalExportIsTheSettingsOwn() {
    enterSetting();
    QFETCH(QString, separator);
    QFETCH(QString, point);
    folder_->exec(
        u"insert into itemmaster (serial_no, itemname, groupname, codeno, itemSize, whitestd, "
        "Redstd, spstd, Deluxstd, qty) values ('1', 'Enamel; gloss', 'Paint, oil', 'E1', '1 L', "
        "2.5, ?, -0.125, 7, 18.5)"_s,
        {0.1 + 0.2});
    const QString regional = folder_->path() + u"/regional.csv"_s;
    QCOMPARE(toolFault({u"export"_s, u"itemmaster"_s, regional, u"--regional"_s}, folder_->path()),
             QString());
    const CsvFile exported = readCsv(regional, char(separator[0].unicode()));
    QVERIFY(exported.bytes.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(exported.heading.join(separator),
             u"serial_no,itemname,groupname,codeno,itemSize,whitestd,Redstd,spstd,Deluxstd,qty"_s
                 .replace(u',', separator));
    const QString quoted =
        separator == u";"_s ? u"\"Enamel; gloss\";Paint, oil"_s : u"Enamel; gloss,\"Paint, oil\""_s;
    QVERIFY2(QString::fromUtf8(exported.bytes).contains(quoted), exported.bytes.constData());
    QCOMPARE(exported.field(0, u"itemname"_s), u"Enamel; gloss"_s);
    QCOMPARE(exported.field(0, u"groupname"_s), u"Paint, oil"_s);
    QCOMPARE(exported.field(0, u"whitestd"_s), u"2"_s + point + u"5"_s);
    QCOMPARE(exported.field(0, u"spstd"_s), u"-0"_s + point + u"125"_s);
    QCOMPARE(exported.field(0, u"Deluxstd"_s), u"7"_s);
    QCOMPARE(exported.field(0, u"qty"_s), u"18"_s + point + u"5"_s);

    const QString plain = folder_->path() + u"/plain.csv"_s;
    QCOMPARE(toolFault({u"export"_s, u"itemmaster"_s, plain}, folder_->path()), QString());
    QFile plainFile(plain);
    QVERIFY(plainFile.open(QIODevice::ReadOnly));
    QCOMPARE(plainFile.readAll(),
             QByteArray("serial_no,itemname,groupname,codeno,itemSize,whitestd,Redstd,spstd,"
                        "Deluxstd,qty\r\n1,Enamel; gloss,\"Paint, oil\",E1,1 L,2.5,0.3,-0.125,7,"
                        "18.5\r\n"));

    // The items of the file, without their serial numbers, into the shop emptied of them.
    QFile file(regional);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray items;
    for (QByteArray line = file.readLine(); !line.isEmpty(); line = file.readLine())
      items += (items.isEmpty() ? QByteArray("\xEF\xBB\xBF") : QByteArray()) +
               line.mid(line.indexOf(separator.toUtf8()) + 1);
    folder_->exec(u"delete from itemmaster"_s);
    const QString itemsFile = folder_->path() + u"/items.csv"_s;
    QFile itemsOut(itemsFile);
    QVERIFY(itemsOut.open(QIODevice::WriteOnly));
    itemsOut.write(items);
    itemsOut.close();
    QCOMPARE(toolFault({u"import-items"_s, itemsFile}, folder_->path()), QString());
    QCOMPARE(folder_->count(u"itemmaster"_s), 1);
    const QString item = u" from itemmaster where serial_no = '1'"_s;
    QCOMPARE(stored(u"select whitestd"_s + item), exactly(2.5));
    QCOMPARE(stored(u"select Redstd"_s + item), exactly(0.3));  // as it was shown
    QCOMPARE(stored(u"select spstd"_s + item), exactly(-0.125));
    QCOMPARE(stored(u"select qty"_s + item), exactly(18.5));
  }
};

QTEST_MAIN(RegionalShopTest)
#include "tst_regionalshop.moc"
