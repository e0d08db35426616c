/*
 * Times the program's screens and its export on a shop kept on a server and sets each time beside
 * the same work done by a bare client: Pq statements for the screens, psql for the export. A
 * figure function builds two callables that return a Sample, hands both to measurePairs and adds
 * the figure to the report. runServerFigures expects a folder that already names the server, as it
 * does after moveShopToServer, and a URI of that same database. The save figure really adds sales,
 * so the figures that follow it run on a slightly larger table.
 */
#include "bench/serverfigures.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <cstdio>
#include <memory>
#include <vector>

#include "admin/exporttable.h"
#include "bench/drive.h"
#include "bench/rawserver.h"
#include "bench/tillsfigures.h"
#include "browse/saledetails.h"
#include "data/convert.h"
#include "data/engine/server/serverfold.h"
#include "data/error.h"
#include "data/folder.h"
#include "data/upkeep/serversetup.h"
#include "entry/saleentry.h"
#include "frame/memobox.h"

namespace bench {

namespace {

constexpr int kSteps = 200;  // cmdprev clicks after cmdlast
// Compared whole with the screen's status line, so a save counts only when exactly this text is
// shown.
const QString kSubmitted = QStringLiteral("The Item Detail has submitted. Press Escape to exit.");

// PostgreSQL sorts nulls last unless told otherwise, and row_key settles the order of sales that
// share a date.
const char* const kSaleKeys = "select row_key from sale order by sdate nulls first, row_key";
// navigateFigure puts column c into boxes[c] and makes nine boxes, so a column added here needs a
// box there.
const char* const kSaleRow =
    "select sdate, cname, caddress, itemgroup, itemname, itemsize, price, qty, totalamount "
    "from sale where row_key = $1";

void openFigure(const QString& uri, const ShopFolder& folder, int repetitions, Report& report) {
  Figure f = sizedFigure(QStringLiteral("server: open sale browser"), folder.size().sales, 1.5,
                         true, Growth::OneSize);
  const Side ours = [&] {
    browse::Saledetails* screen = nullptr;
    const double ms = timeMs([&] { screen = openShown<browse::Saledetails>(); });
    // Checked after the clock has stopped, so reading the box costs the figure nothing, while a
    // screen that came up without its total ends the run.
    require(!control<QLineEdit>(screen, "txtgtotal")->text().isEmpty(),
            QStringLiteral("Saledetails opened without its grand total"));
    closeScreen(screen);
    return Sample{ms, 0};
  };
  const Side raw = [&] {
    // Declared outside the timed block: connecting is part of the time, closing the connection is
    // not.
    std::unique_ptr<Pq> pq;
    return Sample{timeMs([&] {
                    pq = std::make_unique<Pq>(uri);
                    const auto keys = pq->run(kSaleKeys);
                    // An empty sale table has no first key to fetch; the total is still asked for.
                    if (!keys.empty()) pq->run(kSaleRow, {keys.front().front().toUtf8()});
                    pq->run("select sum(totalamount) from sale ");
                  }),
                  0};
  };
  measurePairs(f, repetitions, ours, raw);
  report.add(f);
}

void navigateFigure(const QString& uri, const ShopFolder& folder, int repetitions, Report& report) {
  Figure f = sizedFigure(QStringLiteral("server: navigate, cmdlast and %1 x cmdprev").arg(kSteps),
                         folder.size().sales, 2.0, true, Growth::OneSize);
  // One window serves all raw runs. It is the parent of the line edits and deletes them when the
  // function ends.
  QWidget boxesWindow;
  std::vector<QLineEdit*> boxes;
  for (int i = 0; i < 9; ++i) boxes.push_back(new QLineEdit(&boxesWindow));
  boxesWindow.show();
  const Side ours = [&] {
    // Opening the screen and finding its buttons stay outside the time, which holds the clicks
    // alone.
    auto* screen = openShown<browse::Saledetails>();
    auto* last = control<QPushButton>(screen, "cmdlast");
    auto* previous = control<QPushButton>(screen, "cmdprev");
    const double ms = timeMs([&] {
      last->click();
      for (int step = 0; step < kSteps; ++step) previous->click();
    });
    closeScreen(screen);
    return Sample{ms, 0};
  };
  const Side raw = [&] {
    // A fresh connection that has read the keys, as the screen's has when it opens.
    Pq pq(uri);
    const auto keys = pq.run(kSaleKeys);
    return Sample{timeMs([&] {
                    // Reads kSteps + 1 rows, one for cmdlast and one for each cmdprev: 1000 keys
                    // give positions 999 down to 799, which is 201 rows. A shorter table stops at
                    // position 0. The index is signed so that it can reach -1, which is also where
                    // it starts when there are no keys.
                    for (qint64 at = qint64(keys.size()) - 1;
                         at >= 0 && at >= qint64(keys.size()) - 1 - kSteps; --at) {
                      const auto row = pq.run(kSaleRow, {keys[size_t(at)].front().toUtf8()});
                      for (size_t c = 0; c < row.front().size(); ++c)
                        boxes[c]->setText(row.front()[c]);
                    }
                  }),
                  0};
  };
  measurePairs(f, repetitions, ours, raw);
  report.add(f);
}

void saveFigure(const QString& uri, const ShopFolder& folder, int repetitions, Report& report) {
  Figure f = sizedFigure(QStringLiteral("server: sale save"), folder.size().sales, 1.2, true,
                         Growth::OneSize);
  // fillItems gives this item a stock of 1e9, so repeated sales of 2 do not use it up.
  const SoldItem item = soldItem(folder.size());
  // The screen and the raw connection are each opened once and kept for all repetitions, so
  // neither side's time includes an opening.
  auto* screen = openShown<entry::Saleentry>();
  auto* save = control<QPushButton>(screen, "cmdSubmitEnquiry");
  Pq pq(uri);
  const Side ours = [&] {
    // The boxes are filled anew for each save, before the clock starts.
    typeSale(screen, item);
    takeMessageBoxes();
    const double ms = timeMs([&] { save->click(); });
    takeMessageBoxes();
    require(screen->status() == kSubmitted, QStringLiteral("the sale screen did not save"));
    return Sample{ms, 0};
  };
  // The stock read before the save, then the save that lowers it where it is still as read (which
  // locks the item's row until the commit) and adds the sale, as a till saves a sale.
  const Side raw = timed([&] {
    // Both sides of each comparison are folded, and ucs_basic then compares them by code point.
    // The columns come back as row_key at 0 and qty at 1, the positions used below.
    const auto found = pq.run(
        "select row_key, qty from itemmaster where tarvello_fold(groupname) collate ucs_basic = "
        "tarvello_fold($1) collate ucs_basic and tarvello_fold(itemsize) collate ucs_basic = "
        "tarvello_fold($2) collate ucs_basic and tarvello_fold(itemname) collate ucs_basic = "
        "tarvello_fold($3) collate ucs_basic",
        {item.group.toUtf8(), item.size.toUtf8(), item.name.toUtf8()});
    pq.exec("begin");
    if (!found.empty())
      pq.run("update itemmaster set qty = $1 where row_key = $2 and qty = $3",
             {QByteArray::number(found.front()[1].toDouble() - 2), found.front()[0].toUtf8(),
              found.front()[1].toUtf8()});
    // The same customer, address, price, quantity and total as typeSale enters, so that both sides
    // add a like row. The size goes in as a number, although itemmaster is searched by its text.
    pq.run(
        "insert into sale (sdate, cname, caddress, itemgroup, itemname, itemsize, price, "
        "qty, totalamount) values ($1, $2, $3, $4, $5, $6, $7, $8, $9)",
        {data::today().toString(Qt::ISODate).toUtf8(), "Customer 7", "7 Market Road\r\nTown",
         item.group.toUtf8(), item.name.toUtf8(),
         QByteArray::number(data::numberFromText(item.size)), "12.5", "2", "25"});
    pq.exec("commit");
  });
  measurePairs(f, repetitions, ours, raw);
  closeScreen(screen);
  report.add(f);
}

void groupFigure(const QString& uri, const ShopFolder& folder, int repetitions, Report& report) {
  Figure f = sizedFigure(QStringLiteral("server: open sale screen (group list)"),
                         folder.size().sales, 1.5, true, Growth::OneSize);
  // The group list is read from itemmaster, so the number of items is shown beside the number of
  // sales.
  f.sizeText += QStringLiteral(", %1 items").arg(grouped(folder.size().items));
  const Side ours = [&] {
    entry::Saleentry* screen = nullptr;
    const double ms = timeMs([&] { screen = openShown<entry::Saleentry>(); });
    // Holds only for a shop with at least as many items as groups, since groups are dealt out by
    // item % groups: 3 items in 5 groups would fill just 3 names.
    require(control<QComboBox>(screen, "cmbgroup")->count() == folder.size().groups,
            QStringLiteral("the sale screen's group list is not whole"));
    closeScreen(screen);
    return Sample{ms, 0};
  };
  const Side raw = [&] {
    std::unique_ptr<Pq> pq;
    return Sample{
        timeMs([&] {
          pq = std::make_unique<Pq>(uri);
          // The same statement as the screen's: one seek a group.
          pq->run(data::server::groupsSql(QStringLiteral("itemmaster"), QStringLiteral("groupname"))
                      .toUtf8()
                      .constData());
        }),
        0};
  };
  measurePairs(f, repetitions, ours, raw);
  report.add(f);
}

// tarvello-admin export sale from the server beside psql's \copy of the same rows, in the order
// the export writes them, as CSV with a heading row.
void exportFigure(const QString& uri, const ShopFolder& folder, int repetitions, Report& report) {
  Figure f = sizedFigure(QStringLiteral("server: tarvello-admin export sale"), folder.size().sales,
                         1.2, true, Growth::OneSize);
  f.reference = QStringLiteral("psql \\copy");
  f.peakLimitMb = 16;
  // Both sides write this one path, and wholeFile removes it after each run, so neither finds the
  // other's file there.
  const QString file = folder.path() + QStringLiteral("/export-sale.csv");
  const auto wholeFile = [&](const char* by) {
    // A lower bound, not a row count: psql's nine columns need eight commas and a line end even
    // when empty, so 1000 whole rows come to well over 2000 bytes.
    require(QFileInfo(file).size() > folder.size().sales * 2,
            QStringLiteral("%1 wrote no whole file").arg(QLatin1String(by)));
    QFile::remove(file);
  };
  const Side ours = [&] {
    PeakWatch watch;
    const double ms = timeMs([&] {
      require(admin::exportTable(folder.path(), QStringLiteral("sale"), file, true) ==
                  data::upkeep::Outcome::Done,
              QStringLiteral("the export of sale did not finish"));
    });
    // Read before wholeFile, so that the check is not part of the watched stretch. The psql side
    // reports 0, as its memory belongs to another process.
    const double peak = watch.peakMb();
    wholeFile("the export");
    return Sample{ms, peak};
  };
  const Side copy = [&] {
    QProcess psql;
    psql.setProgram(QStringLiteral("psql"));
    // -X skips the user's psqlrc, whose settings could change the run. ON_ERROR_STOP=1 makes a
    // failed copy show in the exit code tested below.
    psql.setArguments(
        {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
         QStringLiteral("ON_ERROR_STOP=1"), uri, QStringLiteral("-c"),
         QStringLiteral("\\copy (select sdate, cname, caddress, itemgroup, itemname, itemsize, "
                        "price, qty, totalamount from sale order by row_key) to '%1' with (format "
                        "csv, header)")
             .arg(file)});
    const double ms = timeMs([&] {
      psql.start();
      // The -1 waits without limit; Qt's default of 30 seconds could cut off a large table. The
      // time includes starting psql and connecting. A psql that cannot be started makes
      // waitForFinished return false and fails here too.
      require(psql.waitForFinished(-1) && psql.exitStatus() == QProcess::NormalExit &&
                  psql.exitCode() == 0,
              QStringLiteral("psql did not copy the sale table: %1")
                  .arg(QString::fromLocal8Bit(psql.readAllStandardError())));
    });
    wholeFile("psql");
    return Sample{ms, 0};
  };
  measurePairs(f, repetitions, ours, copy);
  report.add(f);
}

}  // namespace

// The status is added to the message because a save that was turned down may say why there.
void saveOnScreen(frame::Screen* screen, QPushButton* save, const SoldItem& item) {
  typeSale(screen, item);
  save->click();
  takeMessageBoxes();
  require(screen->status() == kSubmitted,
          QStringLiteral("the sale screen did not save: ") + screen->status());
}

// setEditText changes a combo box's text without moving its selection. The total is typed outright
// and has to agree with the rest: 2 x 12.5 = 25. The raw insert in saveFigure repeats these
// values, so change both together.
void typeSale(frame::Screen* screen, const SoldItem& item) {
  control<QLineEdit>(screen, "txtcname")->setText(QStringLiteral("Customer 7"));
  control<frame::MemoBox>(screen, "txtcaddress")->setText(QStringLiteral("7 Market Road\r\nTown"));
  control<QComboBox>(screen, "cmbgroup")->setEditText(item.group);
  control<QComboBox>(screen, "cmbitemname")->setEditText(item.name);
  control<QComboBox>(screen, "cmbsize")->setEditText(item.size);
  control<QLineEdit>(screen, "txtprice")->setText(QStringLiteral("12.5"));
  control<QLineEdit>(screen, "txtqty")->setText(QStringLiteral("2"));
  control<QLineEdit>(screen, "txttamount")->setText(QStringLiteral("25"));
}

// The time goes into the report as a note, not as a figure, since there is no raw side to compare
// it with.
void moveShopToServer(const ShopFolder& folder, const QString& uri, Report& report) {
  const double ms = timeMs([&] { data::upkeep::migrateToServer(folder.path(), uri, {}); });
  report.note(QStringLiteral("moved the shop to the server in %1 s").arg(ms / 1000.0, 0, 'f', 1));
}

void runServerFigures(const ShopFolder& folder, const QString& uri, int repetitions,
                      Report& report) {
  // Has to come before the first screen, which opens the shop of the program's current folder.
  folder.use();
  // The first screens of a process load fonts and styles: done once before anything is measured.
  closeScreen(openShown<browse::Saledetails>());
  closeScreen(openShown<entry::Saleentry>());
  openFigure(uri, folder, repetitions, report);
  navigateFigure(uri, folder, repetitions, report);
  saveFigure(uri, folder, repetitions * 3, report);
  groupFigure(uri, folder, repetitions, report);
  // An export writes the whole sale table on each run, so it is capped: asked for 10 repetitions,
  // the save figure gets 30 and this one 5; asked for 3, this one gets 3.
  exportFigure(uri, folder, std::min(repetitions, 5), report);
  runTillsFigures(folder, uri, repetitions, report);
}

}  // namespace bench
