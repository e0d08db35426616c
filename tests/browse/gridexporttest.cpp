// Getting a list screen's rows out to a spreadsheet: Ctrl+C and the grid's context menu copy the
// selected cells with their headings, "Export to CSV..." writes every row of the grid's result set
// as a CSV file; a cancelled or failed export leaves no file, and nothing writes to the database.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "browse/gridexport.h"
#include "browse/reorder.h"
#include "browse/saledetails.h"
#include "data/convert.h"
#include "screendriver.h"
#include "tests/support/messagelog.h"
#include "tests/support/programfolder.h"

using namespace testsupport;

namespace {

// Drives the export and copy commands through real menus, keys and clicks, then compares the file,
// the clipboard and the stored rows with fixed expectations. Before each test, init() fills a
// fresh program folder with two sales and installs a hook that answers the file dialog with
// exportPath_. A test opens a screen, which sets screen_ and grid_, and exports through the
// context menu. The cell helpers rely on grid_, so a screen has to be opened first. cleanup()
// removes the hooks and closes the screen before the folders go.
const QDate kFirstDay(2024, 1, 2);
const QDate kSecondDay(2024, 1, 3);
const QString kQuotedName = QStringLiteral("Ravi \"Raju\", Jr.");
const QString kAddress = QStringLiteral("12 Main Road\r\nPune");
const QString kForeignItem = QStringLiteral("Pinsel Größe ₹ ब्रश");

// The column order matters beyond the CSV headings: tests address cells by index in this list, so
// column 1 is cname, 4 is itemname and 6 is price.
const QStringList kSaleHeadings = {"sDate",    "cname", "caddress", "itemgroup",  "itemname",
                                   "itemSize", "price", "qty",      "totalamount"};

// A spreadsheet's reading of a CSV file (RFC 4180), kept apart from the program's own reader.
QList<QStringList> parseCsv(const QByteArray& bytes) {
  // One pass with a single state, inside or outside quotes. The input "a ""b"", c" in quotes
  // yields the one field a "b", c: a doubled quote adds one quote, a lone quote ends the quoted
  // part, and the comma between is plain text.
  const QString text = QString::fromUtf8(bytes);
  QList<QStringList> records;
  QStringList record;
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c != QLatin1Char('"'))
        field += c;
      else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
        field += text[++i];
      else
        quoted = false;
    } else if (c == QLatin1Char('"')) {
      quoted = true;
    } else if (c == QLatin1Char(',')) {
      record << field;
      // Only CR followed by LF ends a record here. A bare LF falls through to the field text, so a
      // file with LF line ends would come out as one long record and fail the comparison.
      field.clear();
    } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
      ++i;
      record << field;
      records << record;
      record.clear();
      field.clear();
    } else {
      field += c;
    }
  }
  // Catches a last record that has no line end. After a closing CRLF both field and record are
  // empty, so no extra empty record appears.
  if (!field.isEmpty() || !record.isEmpty()) records << (record << field);
  return records;
}

// A file that can't be opened reads as a null array, which compares equal to an empty one. Tests
// that must tell a missing file from an empty one therefore check folderEntries() as well.
QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files of a folder, but the till's own file of a shop on a server and its journals, which
// the till's sending makes in the background.
QStringList folderEntries(const QString& folder) {
  // Hidden entries are listed too, so a temporary file left behind under a dotted name would also
  // show up in the comparison.
  QStringList entries =
      QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  entries.removeIf(
      [](const QString& name) { return name.startsWith(QLatin1String("tarvello-till.db")); });
  return entries;
}

// What the grid's context menu offered, and the entry clicked (none: closed with Escape).
QStringList useContextMenu(browse::Grid* grid, QContextMenuEvent::Reason reason,
                           const QString& entry) {
  QStringList offered;
  // Queued before the event is sent, because the menu is expected to run its own event loop inside
  // sendEvent(); the timer fires in there. The lambda holds references to locals, so it has to run
  // before this function returns.
  QTimer::singleShot(0, grid, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // With no menu open the list stays empty, and the caller's comparison with the expected
    // entries fails.
    if (!menu) return;
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
      if (!action->isEnabled()) continue;
      offered << action->text();
      if (action->text() == entry) chosen = action;
    }
    // Either branch closes the menu. Without that its event loop would keep running and
    // sendEvent() below would not return.
    if (chosen)
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    else
      QTest::keyClick(menu, Qt::Key_Escape);
  });
  if (reason == QContextMenuEvent::Keyboard) {
    // The menu key comes from the platform as this event; Shift+F10 is a key of the grid's.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QApplication::sendEvent(grid, &menuKey);
  } else {
    // The click lands on the current cell, so callers choose the cell by setting the current index
    // first. Mouse events go to the viewport, whose coordinates visualRect() uses, while the menu
    // key goes to the grid itself.
    const QPoint at = grid->visualRect(grid->currentIndex()).center();
    QTest::mousePress(grid->viewport(), Qt::RightButton, {}, at);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &rightClick);
    QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, at);
  }
  return offered;
}

}  // namespace

class GridExportTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void exportWritesEveryRowForASpreadsheet();
  void contextMenuOffersCopyAndExport_data();
  void contextMenuOffersCopyAndExport();
  void ctrlCCopiesTheSelectedCells_data();
  void ctrlCCopiesTheSelectedCells();
  void cancelledExportLeavesNoFile_data();
  void cancelledExportLeavesNoFile();
  void failedExportLeavesNoFile_data();
  void failedExportLeavesNoFile();
  void reorderReportExportsItsRows();
  void exportOverTheDatabaseIsRefused_data();
  void exportOverTheDatabaseIsRefused();

 private:
  // The sale browser in its grid view, its grid focused on the first cell.
  browse::Grid* showSales();
  // Needs grid_ to be set, by showSales() or by the test itself.
  QModelIndex cellAt(int row, int column) const { return grid_->model()->index(row, column); }
  void clickCell(int row, int column, Qt::KeyboardModifiers modifiers = {});
  QString exportFromMenu();  // exports through the context menu, answering the file dialog
  QString salesAsStored() const;

  std::unique_ptr<ProgramFolder> folder_;
  std::unique_ptr<QTemporaryDir> exports_;
  // Turns null if the screen is deleted during a test, which is why cleanup() tests it before
  // closing.
  QPointer<frame::Screen> screen_;
  QPointer<browse::Grid> grid_;
  // The hook reads this at the moment of the export, so a test may point it elsewhere after init()
  // has run.
  QString exportPath_;
  // One entry for each time the export asked for a path; a size of 1 shows that it asked once.
  QStringList suggested_;
};

void GridExportTest::init() {
  folder_ = std::make_unique<ProgramFolder>();
  exports_ = std::make_unique<QTemporaryDir>();
  exportPath_ = exports_->filePath(QStringLiteral("sales.csv"));
  suggested_.clear();
  browse::setExportPathHookForTesting([this](const QString& suggested) {
    suggested_ << suggested;
    return exportPath_;
  });
  const QString sale = QStringLiteral(
      "insert into sale (sDate, cname, caddress, itemgroup, itemname, itemSize, price, qty, "
      "totalamount) values (?, ?, ?, 'Paint', ?, ?, ?, ?, ?)");
  // The later sale is inserted first, yet the expected export begins with kFirstDay, so a list in
  // insertion order would fail. The empty values stand for database nulls, which must become empty
  // fields, and 0.1 must come out as 0.1 without extra digits.
  folder_->exec(sale, {kSecondDay, "Mohan", data::Value(), "Roller", data::Value(), 0.1, 1.0, 0.1});
  folder_->exec(sale, {kFirstDay, kQuotedName, kAddress, kForeignItem, 18.0, 1234.5, 2.0, 2469.0});
}

// Runs after a failed test too. The progress hooks refer to locals of a test function that has
// already returned, so they must be gone before another export starts. The screen closes before
// folder_ is reset, since it works on the database in that folder.
void GridExportTest::cleanup() {
  browse::setExportPathHookForTesting({});
  browse::setExportProgressHookForTesting({});
  QLocale::setDefault(QLocale::c());
  if (screen_) closeScreen(screen_);
  folder_.reset();
  exports_.reset();
}

browse::Grid* GridExportTest::showSales() {
  auto screen = openActive<browse::Saledetails>();
  screen_ = screen.data();
  click(screen, "cmdshowall");
  grid_ = screen->grid();
  grid_->setFocus();
  grid_->setCurrentIndex(cellAt(0, 0));
  return grid_;
}

void GridExportTest::clickCell(int row, int column, Qt::KeyboardModifiers modifiers) {
  // Scrolling comes first because a cell outside the viewport has no visible spot to click.
  const QModelIndex cell = cellAt(row, column);
  grid_->scrollTo(cell);
  QTest::mouseClick(grid_->viewport(), Qt::LeftButton, modifiers, grid_->visualRect(cell).center());
}

// Returns the file's text, or an empty string if no file was written; tests of cancelled and
// refused exports ignore the result.
QString GridExportTest::exportFromMenu() {
  useContextMenu(grid_, QContextMenuEvent::Mouse, QStringLiteral("Export to CSV..."));
  return QString::fromUtf8(fileBytes(exportPath_));
}

// Takes a text snapshot of the sales, to be compared before and after. In the SQLite branch
// quote() turns a null into the word NULL; a bare null would make the whole concatenation null,
// and group_concat would then drop that row from the snapshot.
QString GridExportTest::salesAsStored() const {
  if (folder_->onServer())
    return folder_
        ->scalar(
            QStringLiteral("select string_agg(concat_ws('|', sdate, cname, caddress, itemname, "
                           "itemsize, price, qty, totalamount), ';' order by row_key) from sale"))
        .text();
  return folder_
      ->scalar(QStringLiteral("select group_concat(quote(sDate) || quote(cname) || "
                              "quote(caddress) || quote(itemname) || quote(itemSize) || "
                              "quote(price) || quote(qty) || quote(totalamount), ';') from sale"))
      .text();
}

void GridExportTest::exportWritesEveryRowForASpreadsheet() {
  // A decimal comma in the program's locale changes nothing in the file.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const QString stored = salesAsStored();
  showSales();
  exportFromMenu();

  QCOMPARE(suggested_.size(), 1);
  QVERIFY(suggested_.first().endsWith(QStringLiteral("/Saledetails.csv")));
  // The raw bytes are checked besides the parsed records, because the parsing alone would not pin
  // down how a field was quoted.
  const QByteArray bytes = fileBytes(exportPath_);
  QVERIFY(bytes.startsWith("sDate,cname,"));  // no byte order mark before the headings
  const QList<QStringList> records = parseCsv(bytes);
  const QList<QStringList> expected = {
      kSaleHeadings,
      {"2024-01-02", kQuotedName, kAddress, "Paint", kForeignItem, "18", "1234.5", "2", "2469"},
      {"2024-01-03", "Mohan", "", "Paint", "Roller", "", "0.1", "1", "0.1"}};
  QCOMPARE(records, expected);
  // The quote, the comma and the line break stay inside their quoted fields.
  QVERIFY(bytes.contains("\"Ravi \"\"Raju\"\", Jr.\""));
  QVERIFY(bytes.contains("\"12 Main Road\r\nPune\""));

  QCOMPARE(salesAsStored(), stored);
  QCOMPARE(folderEntries(exports_->path()), QStringList{"sales.csv"});
}

void GridExportTest::contextMenuOffersCopyAndExport_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("right click") << "right click";
  QTest::newRow("menu key") << "menu key";
  QTest::newRow("Shift+F10") << "Shift+F10";
}

void GridExportTest::contextMenuOffersCopyAndExport() {
  QFETCH(QString, how);
  browse::Grid* grid = showSales();
  grid->setCurrentIndex(cellAt(0, 1));
  QApplication::clipboard()->clear();

  const QStringList entries = {"Copy", "Export to CSV..."};
  if (how == QLatin1String("Shift+F10")) {
    QStringList offered;
    // Has its own timer because a key press opens the menu here, not a sent event. It lists
    // disabled entries as well, and clicks the first one, Copy.
    QTimer::singleShot(0, grid, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (QAction* action : menu->actions()) offered << action->text();
      QTest::mouseClick(menu, Qt::LeftButton, {},
                        menu->actionGeometry(menu->actions().constFirst()).center());
    });
    QTest::keyClick(grid, Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(offered, entries);
  } else {
    const auto reason =
        how == QLatin1String("menu key") ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse;
    QCOMPARE(useContextMenu(grid, reason, QStringLiteral("Copy")), entries);
  }
  // Copied text has tabs between cells and LF after each row. The name is quoted here because it
  // contains quotes itself.
  QCOMPARE(QApplication::clipboard()->text(), "cname\n\"Ravi \"\"Raju\"\", Jr.\"\n");
  QVERIFY(!QApplication::activePopupWidget());
  QVERIFY(grid->isVisible());
}

void GridExportTest::ctrlCCopiesTheSelectedCells_data() {
  QTest::addColumn<QList<QPoint>>("clicks");  // (column, row); the first plain, then with keys
  QTest::addColumn<Qt::KeyboardModifier>("modifier");
  QTest::addColumn<QString>("copied");
  // Copied dates are expected in the short date form, unlike the year-first dates of the CSV file.
  const QString first = data::shortDate(kFirstDay);
  const QString second = data::shortDate(kSecondDay);

  QTest::newRow("one cell") << QList<QPoint>{{4, 0}} << Qt::NoModifier
                            << "itemname\n" + kForeignItem + "\n";
  // A line break inside a cell is kept in a quoted field, so the block pastes as two rows.
  QTest::newRow("block") << QList<QPoint>{{0, 0}, {2, 1}} << Qt::ShiftModifier
                         << "sDate\tcname\tcaddress\n" + first +
                                "\t\"Ravi \"\"Raju\"\", Jr.\"\t\"12 Main Road\r\nPune\"\n" +
                                second + "\tMohan\t\n";
  // The copy spans the rows and columns that hold a selected cell. With (cname, row 0) and (price,
  // row 1) chosen, that makes a two by two block in which the two unselected crossings stay empty.
  QTest::newRow("two cells apart")
      << QList<QPoint>{{1, 0}, {6, 1}} << Qt::ControlModifier
      << "cname\tprice\n\"Ravi \"\"Raju\"\", Jr.\"\t\n\t" + data::plainDecimal(0.1) + "\n";
}

void GridExportTest::ctrlCCopiesTheSelectedCells() {
  QFETCH(QList<QPoint>, clicks);
  QFETCH(Qt::KeyboardModifier, modifier);
  QFETCH(QString, copied);
  const QString stored = salesAsStored();
  browse::Grid* grid = showSales();
  for (int i = 0; i < clicks.size(); ++i)
    clickCell(clicks[i].y(), clicks[i].x(), i == 0 ? Qt::NoModifier : modifier);

  QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), copied);
  QCOMPARE(salesAsStored(), stored);

  // Backspace still leads back to the record view.
  QTest::keyClick(grid, Qt::Key_Backspace);
  QVERIFY(grid->isHidden());
  QCOMPARE(screen_->status(), QString());
}

void GridExportTest::cancelledExportLeavesNoFile_data() {
  QTest::addColumn<QByteArray>("before");  // what the file held before; null: no file
  QTest::newRow("new file") << QByteArray();
  QTest::newRow("over an earlier export") << QByteArray("sDate,cname\r\n2023-12-31,Old\r\n");
}

void GridExportTest::cancelledExportLeavesNoFile() {
  QFETCH(QByteArray, before);
  // Together with the two sales from init() this makes 5002 rows, so a cancel at 2000 falls well
  // inside the export.
  folder_->exec(QStringLiteral(
      "with recursive n(i) as (select 1 union all select i + 1 from n where i < 5000) "
      "insert into sale (sDate, itemname, totalamount) select '2024-02-01', 'Item ' || i, i from "
      "n"));
  if (!before.isNull()) {
    QFile file(exportPath_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(before);
  }
  int cancelledAt = -1;
  browse::setExportProgressHookForTesting([&](QProgressDialog& progress) {
    // Lets the early reports pass and acts once; cancelledAt keeps later reports from clicking
    // again. A failing check in this lambda leaves just the lambda, so the comparison of
    // cancelledAt after the export also shows whether the click was reached.
    if (progress.value() < 2000 || cancelledAt >= 0) return;
    // The box shows once an export takes long; the shop keeper clicks its Cancel.
    progress.show();
    QVERIFY(QTest::qWaitForWindowExposed(&progress));
    auto* cancel = progress.findChild<QPushButton*>();
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    // Read before the click, since cancelling resets the dialog's value.
    cancelledAt = progress.value();
    QTest::mouseClick(cancel, Qt::LeftButton);
  });
  MessageLog boxes;
  showSales();
  exportFromMenu();

  QCOMPARE(cancelledAt, 2000);
  QCOMPARE(boxes.texts, QStringList());
  // For a new file both sides are empty; for an earlier export its old content must still be
  // there, so the cancelled rows may not have replaced it.
  QCOMPARE(fileBytes(exportPath_), before);
  QCOMPARE(folderEntries(exports_->path()),
           before.isNull() ? QStringList() : QStringList{"sales.csv"});
  QVERIFY(!screen_->findChild<QProgressDialog*>());
}

void GridExportTest::failedExportLeavesNoFile_data() {
  QTest::addColumn<QString>("failure");
  QTest::addColumn<QString>("message");  // a part of the box's text
  QTest::newRow("folder missing") << "folder missing"
                                  << "cannot be written";
  QTest::newRow("list closed on the way") << "list closed"
                                          << "was closed while it was exported";
}

void GridExportTest::failedExportLeavesNoFile() {
  QFETCH(QString, failure);
  QFETCH(QString, message);
  folder_->exec(QStringLiteral(
      "with recursive n(i) as (select 1 union all select i + 1 from n where i < 3000) "
      "insert into sale (sDate, itemname, totalamount) select '2024-02-01', 'Item ' || i, i from "
      "n"));
  if (failure == QLatin1String("folder missing"))
    exportPath_ = exports_->filePath(QStringLiteral("gone/sales.csv"));
  browse::setExportProgressHookForTesting([&](QProgressDialog& progress) {
    // Closes the connection after 1000 of 3002 rows, when part of the output has been produced.
    // This depends on a progress report with exactly that value; without one the export would
    // succeed and the check for one message box would fail.
    if (failure == QLatin1String("list closed") && progress.value() == 1000)
      screen_->connection().close();
  });
  MessageLog boxes;
  showSales();
  exportFromMenu();

  QCOMPARE(boxes.texts.size(), 1);
  QVERIFY2(boxes.texts.first().contains(message), qPrintable(boxes.texts.first()));
  QVERIFY(boxes.texts.first().contains(QDir::toNativeSeparators(exportPath_)));
  // Holds for the missing folder too: the export must not create "gone" on its own.
  QCOMPARE(folderEntries(exports_->path()), QStringList());
}

void GridExportTest::reorderReportExportsItsRows() {
  const QString item = QStringLiteral(
      "insert into itemmaster (serial_no, itemname, groupname, qty) values (?, ?, 'Paint', ?)");
  folder_->exec(item, {"1", "Brush", 2.0});
  folder_->exec(item, {"2", "Roller", 40.0});
  folder_->exec(item, {"3", "Tray", 4.5});
  auto screen = openActive<browse::Reorder>();
  screen_ = screen.data();
  // With a limit of 5, Brush (2) and Tray (4.5) are listed and Roller (40) is not. Headings plus
  // two rows give the three records expected below.
  setBoxText(screen, "Txtqty", QStringLiteral("5"));
  click(screen, "cmdshowall");
  grid_ = control<browse::Grid>(screen, "MSHFlexGrid1");
  QVERIFY(grid_->isVisible());
  grid_->setCurrentIndex(cellAt(0, 0));

  const QList<QStringList> records = parseCsv(exportFromMenu().toUtf8());
  QCOMPARE(suggested_.size(), 1);
  QVERIFY(suggested_.first().endsWith(QStringLiteral("/Reorder.csv")));
  QCOMPARE(records.size(), 3);
  QCOMPARE(records[0].mid(0, 3), (QStringList{"serial_no", "itemname", "groupname"}));
  QCOMPARE(records[1].mid(0, 3), (QStringList{"1", "Brush", "Paint"}));
  QCOMPARE(records[2].mid(0, 3), (QStringList{"3", "Tray", "Paint"}));
  QCOMPARE(records[2].last(), QStringLiteral("4.5"));
}

void GridExportTest::exportOverTheDatabaseIsRefused_data() {
  QTest::addColumn<QString>("target");  // what the file dialog answers, in the program's folder
  QTest::newRow("the database") << "database.mdb";
  QTest::newRow("the database in another case") << "DataBase.MDB";
  QTest::newRow("its journal") << "database.mdb-wal";
  QTest::newRow("its shared-memory file in another case") << "Database.mdb-SHM";
  QTest::newRow("a link to it elsewhere") << "link";
}

// A hurried Save As onto the shop's own database: refused with a message, every file as it was.
void GridExportTest::exportOverTheDatabaseIsRefused() {
  QFETCH(QString, target);
  exportPath_ = QDir(folder_->path()).filePath(target);
  if (target == QLatin1String("link")) {
    // The link lies outside the program's folder under a harmless name, so comparing paths or file
    // names alone would not reveal that it leads to the database.
    exportPath_ = exports_->filePath(QStringLiteral("sales.csv"));
    QVERIFY(QFile::link(folder_->databasePath(), exportPath_));
  }
  MessageLog boxes;
  showSales();
  // Taken once the screen is open, so that files which opening it may create count as already
  // there. A new file under another spelling of the database's name would show up as an extra
  // entry afterwards.
  const QStringList before = folderEntries(folder_->path());
  const QByteArray database = fileBytes(folder_->databasePath());
  exportFromMenu();

  QCOMPARE(boxes.texts.size(), 1);
  QVERIFY2(boxes.texts.first().contains(QStringLiteral("is the shop's database")),
           qPrintable(boxes.texts.first()));
  QCOMPARE(folderEntries(folder_->path()), before);
  QCOMPARE(fileBytes(folder_->databasePath()), database);
  QCOMPARE(folder_->count(QStringLiteral("sale")), 2);
}

QTEST_MAIN(GridExportTest)
#include "gridexporttest.moc"
