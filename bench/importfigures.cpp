/*
 * Times admin::importItems on a generated spreadsheet against a prepared insert of the same rows.
 * The rows are made once and shared: our side reads them from the CSV file, the raw side binds
 * them straight from memory, so its time includes no parsing. Every turn of either side gets a new
 * empty shop, made before the clock starts and deleted after it stops.
 */
#include "bench/importfigures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "admin/importitems.h"
#include "bench/drive.h"
#include "bench/rawsqlite.h"
#include "data/database.h"
#include "data/upkeep/setup.h"

namespace bench {

namespace {

// One line of the spreadsheet, as the raw side binds it.
struct ItemLine {
  QByteArray serial, name, group, code, size;
  double white, red, sp, delux, qty;
};

// The rows follow from the index alone, so each run gets the same ones; run.groups must not be 0.
// With 200 groups, i = 203 gives serial 204, "Item 0000203", "Group 003", code "C204", size "24"
// and quantity 203.
std::vector<ItemLine> itemLines(const ImportRun& run) {
  static const char* const sizes[] = {"10", "12", "18''X12''", "24", "36X48"};
  std::vector<ItemLine> lines;
  lines.reserve(size_t(run.lines));
  for (int i = 0; i < run.lines; ++i)
    lines.push_back(
        {QByteArray::number(i + 1),
         QStringLiteral("Item %1").arg(i, 7, 10, QLatin1Char('0')).toUtf8(),
         QStringLiteral("Group %1").arg(i % run.groups, 3, 10, QLatin1Char('0')).toUtf8(),
         QByteArray("C") + QByteArray::number(i + 1), QByteArray(sizes[i % 5]), double(i % 50),
         double(i % 37), double(i % 23), double(i % 11), double(i % 1000)});
  return lines;
}

// Fields go out unquoted, which holds while no value contains a comma, a double quote or a line
// break; the inch marks in the sizes are pairs of single quotes. The serial is left out of the
// file.
void writeCsv(const QString& path, const std::vector<ItemLine>& lines) {
  QFile file(path);
  require(file.open(QIODevice::WriteOnly), QStringLiteral("cannot write %1").arg(path));
  QByteArray text = "itemname,groupname,codeno,itemSize,whitestd,Redstd,spstd,Deluxstd,qty\r\n";
  for (const ItemLine& line : lines) {
    text += line.name + ',' + line.group + ',' + line.code + ',' + line.size + ',' +
            QByteArray::number(line.white) + ',' + QByteArray::number(line.red) + ',' +
            QByteArray::number(line.sp) + ',' + QByteArray::number(line.delux) + ',' +
            QByteArray::number(line.qty) + "\r\n";
    // Writes in pieces of about 1 MiB to keep the buffer small; the remainder follows the loop.
    if (text.size() > (1 << 20)) {
      file.write(text);
      text.clear();
    }
  }
  file.write(text);
}

void rawInsert(const QString& path, const std::vector<ItemLine>& lines) {
  raw::Db db(path);
  // One transaction for all rows: without it SQLite would commit after each insert.
  db.exec("BEGIN IMMEDIATE");
  raw::Stmt insert(db,
                   "insert into itemmaster (serial_no, itemname, groupname, codeno, itemSize, "
                   "whitestd, Redstd, spstd, Deluxstd, qty) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  sqlite3_stmt* statement = insert.get();
  auto text = [&](int column, const QByteArray& value) {
    // SQLITE_STATIC makes SQLite use the bytes in place, so the lines must stay unchanged until
    // the statement has run.
    sqlite3_bind_text(statement, column, value.constData(), int(value.size()), SQLITE_STATIC);
  };
  for (const ItemLine& line : lines) {
    text(1, line.serial);
    text(2, line.name);
    text(3, line.group);
    text(4, line.code);
    text(5, line.size);
    sqlite3_bind_double(statement, 6, line.white);
    sqlite3_bind_double(statement, 7, line.red);
    sqlite3_bind_double(statement, 8, line.sp);
    sqlite3_bind_double(statement, 9, line.delux);
    sqlite3_bind_double(statement, 10, line.qty);
    insert.step();
    // A stepped statement must be reset before it can be bound again. The old bindings survive the
    // reset, but the next line replaces all ten.
    insert.reset();
  }
  db.exec("COMMIT");
}

// The caller raises rep for both sides together, so folder names do not repeat: ours-1, raw-2 and
// so on.
QString emptyShop(const QTemporaryDir& parent, int rep, const char* side) {
  const QString folder = parent.filePath(QStringLiteral("%1-%2").arg(QLatin1String(side)).arg(rep));
  require(QDir().mkpath(folder), QStringLiteral("cannot make %1").arg(folder));
  data::upkeep::createDatabase(folder);
  return folder;
}

}  // namespace

void runImportFigure(const ImportRun& run, Report& report) {
  Figure f;
  f.series = QStringLiteral("tarvello-admin import-items [%1 lines]").arg(grouped(run.lines));
  f.target = 1.5;
  // Removed with everything in it, the CSV file included, when this function ends.
  QTemporaryDir parent(run.folder + QStringLiteral("/tarvello-bench-import-XXXXXX"));
  require(parent.isValid(), QStringLiteral("cannot make a temporary folder in %1").arg(run.folder));
  const std::vector<ItemLine> lines = itemLines(run);
  const QString csv = parent.filePath(QStringLiteral("items.csv"));
  writeCsv(csv, lines);
  int rep = 0;
  const Side ours = [&] {
    const QString shop = emptyShop(parent, ++rep, "ours");
    PeakWatch watch;
    admin::ImportResult result;
    const double ms = timeMs([&] { result = admin::importItems(shop, csv); });
    const double peak = watch.peakMb();
    require(result.outcome == data::upkeep::Outcome::Done && result.added == run.lines,
            QStringLiteral("import-items added %1 items, not %2").arg(result.added).arg(run.lines));
    QDir(shop).removeRecursively();
    return Sample{ms, peak};
  };
  const Side raw = [&] {
    const QString shop = emptyShop(parent, ++rep, "raw");
    // Opening the database and committing are inside rawInsert, so they count in the raw time.
    const double ms = timeMs([&] {
      rawInsert(QDir(shop).filePath(QString::fromLatin1(data::kDatabaseFileName)), lines);
    });
    QDir(shop).removeRecursively();
    return Sample{ms, 0};
  };
  measurePairs(f, run.pairs, ours, raw);
  report.add(f);
}

}  // namespace bench
