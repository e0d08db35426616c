/*
 * Times the sale browser against sides that do the same job with less: raw database calls for
 * opening and stepping, a bare table for showing and jumping. Each figure hands measurePairs() its
 * callables, which return a Sample of milliseconds and, for the real screen, peak megabytes. The
 * screen's samples prepare outside the clock, time the user's action, check that it had its effect
 * and close the screen, so an action that did nothing stops the run instead of passing for a fast
 * one.
 */
#include "bench/browsefigures.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <map>

#include "bench/bareview.h"
#include "bench/drive.h"
#include "bench/rawsqlite.h"
#include "browse/grid.h"
#include "browse/saledetails.h"
#include "frame/look.h"
#include "frame/memobox.h"

namespace bench {

namespace {

constexpr int kSteps = 1000;   // cmdprev clicks after cmdlast
constexpr int kPageRows = 64;  // more rows than a grid page shows

// The jump a user makes in a grid: Ctrl+End from the cell the cursor is on.
void jumpToLastRow(QTableView* view) {
  // The jump needs a cell to start from, so a view without one starts at the top left. An empty
  // table has no such cell; the callers skip the jump there.
  if (!view->currentIndex().isValid()) view->setCurrentIndex(view->model()->index(0, 0));
  QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
  paintNow(view);
}

// Times work that must end with the view's cells painted.
double timePainted(QTableView* view, const char* who, const std::function<void()>& work) {
  // An item view paints its cells on its viewport, so a paint of the frame around it does not
  // count.
  PaintWatch cells(view->viewport());
  const double ms = timeMs(work);
  require(cells.painted(), QStringLiteral("%1 painted no cells").arg(QLatin1String(who)));
  return ms;
}

void requireAtLastRow(QTableView* view, const char* who) {
  // Both are asked for because the current cell and the scrolling are separate: with 1000 rows the
  // cursor must be on row 999 and the view scrolled to its end.
  require(view->currentIndex().row() == view->model()->rowCount() - 1 &&
              view->verticalScrollBar()->value() == view->verticalScrollBar()->maximum(),
          QStringLiteral("%1 did not jump to its last row").arg(QLatin1String(who)));
}

// The sale browser on a shop, open with its grid shown or not: the screen's work before the
// part a figure times.
browse::Saledetails* openBrowser(const ShopFolder& shop, bool showAll) {
  shop.use();
  auto* screen = openShown<browse::Saledetails>();
  if (showAll) {
    control<QPushButton>(screen, "cmdshowall")->click();
    paintNow(screen->grid());
  }
  return screen;
}

// What the bare table shows of a shop: its first and last pages, read once, and its size.
struct BarePages {
  int rows = 0;
  QStringList headings;
  std::map<int, QStringList> pages;
  QRect screenGeometry, gridGeometry;

  // BareTable takes its model over, so each sample needs a new one; made from texts already read,
  // it costs no database work.
  std::unique_ptr<PageModel> model() const {
    return std::make_unique<PageModel>(rows, headings, pages);
  }
};

BarePages barePages(const ShopFolder& shop) {
  BarePages bare;
  // The real screen is opened once, only to copy its headings and geometry, and is closed again
  // before the database is read directly.
  auto* screen = openBrowser(shop, false);
  for (int c = 0; c < screen->grid()->model()->columnCount(); ++c)
    bare.headings << screen->grid()->model()->headerData(c, Qt::Horizontal).toString();
  bare.screenGeometry = screen->geometry();
  bare.gridGeometry = screen->grid()->geometry();
  closeScreen(screen);
  raw::Db db(shop.databasePath());
  const std::vector<qint64> keys = raw::saleKeys(db);
  bare.rows = int(keys.size());
  // With 1000 sales the pages start at rows 0 and 936. With 40 the second start is -24, and the
  // max() below files its texts from row 0.
  for (qint64 from : {qint64(0), qint64(keys.size()) - kPageRows}) {
    const std::vector<QStringList> texts = raw::rowTexts(db, keys, from, kPageRows);
    for (size_t i = 0; i < texts.size(); ++i)
      bare.pages[int(std::max<qint64>(0, from) + i)] = texts[i];
  }
  return bare;
}

void openFigure(const ShopFolder& shop, const BrowseRun& run, Report& report) {
  Figure f = sizedFigure(run.prefix + QStringLiteral("open sale browser"), shop.size().sales, 1.3,
                         run.judged, Growth::Grows);
  const Side ours = [&] {
    shop.use();
    browse::Saledetails* screen = nullptr;
    PeakWatch watch;
    const double ms = timeMs([&] { screen = openShown<browse::Saledetails>(); });
    // Read before the checks and the closing, so that neither adds to the peak.
    const double peak = watch.peakMb();
    // An empty sale table has no first row to show, so there only the grand total must be filled.
    require(!control<QLineEdit>(screen, "txtgtotal")->text().isEmpty() &&
                (shop.size().sales == 0 ||
                 !control<QLineEdit>(screen, "txtitemname")->text().isEmpty()),
            QStringLiteral("Saledetails opened without its first row and grand total"));
    closeScreen(screen);
    return Sample{ms, peak};
  };
  const Side raw = [&] {
    // Held outside the timed lambda, so that what it points to is destroyed after the clock has
    // stopped.
    std::unique_ptr<raw::Db> db;
    return Sample{timeMs([&] { raw::openSaleBrowser(db, shop.databasePath()); }), 0};
  };
  measurePairs(f, run.pairs, ours, raw);
  report.add(f);
}

// "Show All" clicked and the grid painted, on a shop.
Sample showAll(const ShopFolder& shop) {
  // Opening the browser is not timed; the clock covers the click and the painting of the grid.
  auto* screen = openBrowser(shop, false);
  browse::Grid* grid = screen->grid();
  auto* button = control<QPushButton>(screen, "cmdshowall");
  PeakWatch watch;
  const double ms = timePainted(grid, "the grid", [&] {
    button->click();
    paintNow(grid);
  });
  const double peak = watch.peakMb();
  require(grid->isVisible(), QStringLiteral("\"Show All\" did not show the grid"));
  closeScreen(screen);
  return {ms, peak};
}

// Ctrl+End in the shown grid, painted.
Sample jump(const ShopFolder& shop) {
  // The first page is already shown and painted here, so the time is that of the jump alone.
  auto* screen = openBrowser(shop, true);
  browse::Grid* grid = screen->grid();
  PeakWatch watch;
  const double ms = timePainted(grid, "the grid", [&] { jumpToLastRow(grid); });
  const double peak = watch.peakMb();
  requireAtLastRow(grid, "the grid");
  closeScreen(screen);
  return {ms, peak};
}

void showAllFigures(const ShopFolder& shop, const BrowseRun& run, Report& report) {
  const qint64 sales = shop.size().sales;
  // Read once, ahead of the samples; both bare sides below build their models from it.
  const BarePages bare = barePages(shop);
  Figure show = sizedFigure(run.prefix + QStringLiteral("show all, first page"), sales, 1.3,
                            run.judged, Growth::Flat);
  const Side bareShow = [&] {
    // The window is up before the clock starts; only the view's appearing and painting is timed,
    // to match the button's work.
    BareTable table(bare.screenGeometry, bare.gridGeometry, bare.model());
    return Sample{timePainted(table.view(), "the bare table",
                              [&] {
                                table.view()->show();
                                paintNow(table.view());
                              }),
                  0};
  };
  Side smallestShow;
  if (run.smallest) smallestShow = [&] { return showAll(*run.smallest); };
  measurePairs(
      show, run.pairs, [&] { return showAll(shop); }, bareShow, smallestShow);
  // -1 says that no smallest table was measured, since 0 is itself a possible size.
  show.smallestSize = run.smallest ? run.smallest->size().sales : -1;
  report.add(show);
  // An empty table still has a first page to time, but no last row to jump to.
  if (sales == 0) return;

  Figure last = sizedFigure(run.prefix + QStringLiteral("show all, jump to last row"), sales, 1.3,
                            run.judged, Growth::Flat);
  const Side bareJump = [&] {
    BareTable table(bare.screenGeometry, bare.gridGeometry, bare.model());
    table.view()->show();
    paintNow(table.view());
    const double ms =
        timePainted(table.view(), "the bare table", [&] { jumpToLastRow(table.view()); });
    requireAtLastRow(table.view(), "the bare table");
    return Sample{ms, 0};
  };
  Side smallestJump;
  if (run.smallest && run.smallest->size().sales > 0)
    smallestJump = [&] { return jump(*run.smallest); };
  measurePairs(
      last, run.pairs, [&] { return jump(shop); }, bareJump, smallestJump);
  // Asks the callable, not run.smallest: a smallest table may be given and yet be empty, and then
  // no jump was measured on it.
  last.smallestSize = smallestJump ? run.smallest->size().sales : -1;
  report.add(last);
}

// The item name the browser shows steps rows before the last.
QString nameBefore(const ShopFolder& shop, int steps) {
  // Read straight from the database, so the expected name does not come from the screen under
  // test. With 5000 sales and 1000 steps it is row 3999, counted from 0. steps must be below the
  // number of sales, and column 4 must be the one shown in txtitemname.
  raw::Db db(shop.databasePath());
  const std::vector<qint64> keys = raw::saleKeys(db);
  return raw::rowTexts(db, keys, qint64(keys.size()) - 1 - steps, 1).front().value(4);
}

// cmdlast, then cmdprev steps times, each row in the boxes; the row reached must show name.
Sample navigate(const ShopFolder& shop, int steps, const QString& name) {
  auto* screen = openBrowser(shop, false);
  auto* last = control<QPushButton>(screen, "cmdlast");
  auto* previous = control<QPushButton>(screen, "cmdprev");
  PeakWatch watch;
  // Only the clicks are timed. Comparing the name afterwards shows that no step was lost, as far
  // as neighbouring names differ.
  const double ms = timeMs([&] {
    last->click();
    for (int step = 0; step < steps; ++step) previous->click();
  });
  const double peak = watch.peakMb();
  require(control<QLineEdit>(screen, "txtitemname")->text() == name,
          QStringLiteral("Saledetails did not step back to the row expected"));
  closeScreen(screen);
  return {ms, peak};
}

void navigateFigure(const ShopFolder& shop, const BrowseRun& run, Report& report) {
  const qint64 sales = shop.size().sales;
  if (sales == 0) return;
  // Capped so that cmdprev never goes past the first row: 300 sales give 299 steps, ending on the
  // first, and a single sale gives none.
  const int steps = int(std::min<qint64>(kSteps, sales - 1));
  Figure f =
      sizedFigure(run.prefix + QStringLiteral("navigate, cmdlast and %1 x cmdprev").arg(steps),
                  sales, 1.5, run.judged, Growth::Flat);

  // The nine boxes the raw side writes into, of the kinds, font and size of the screen's: eight
  // line edits and, for the address, the program's multi-line box.
  QWidget boxesWindow;
  // The window owns the boxes and must outlive measurePairs(), because the raw side writes through
  // the plain pointers kept in boxes.
  boxesWindow.setGeometry(0, 0, 800, 600);
  raw::Boxes boxes;
  for (int i = 0; i < 9; ++i) {
    if (i == raw::kAddressColumn) {
      boxes.memo = new frame::MemoBox(&boxesWindow);
      boxes.memo->setGeometry(10, 10 + 30 * i, 145, 65);
      boxes.memo->setFont(frame::msSansSerif(8.25));
      continue;
    }
    boxes.lines[i] = new QLineEdit(&boxesWindow);
    boxes.lines[i]->setGeometry(200, 10 + 30 * i, 145, 25);
    boxes.lines[i]->setFont(frame::msSansSerif(8.25));
  }
  // Shown and settled now, so that the first showing does not fall into a raw sample.
  boxesWindow.show();
  settle();

  const QString name = nameBefore(shop, steps);
  const Side ours = [&] { return navigate(shop, steps, name); };
  const Side raw = [&] {
    // A fresh connection that has read the keys, as the screen's has when it opens.
    raw::Db fresh(shop.databasePath());
    const std::vector<qint64> keys = raw::saleKeys(fresh);
    // One row more than the steps, for the row cmdlast shows: 1000 steps touch 1001 rows.
    return Sample{timeMs([&] { raw::fetchIntoBoxes(fresh, keys, steps + 1, boxes); }), 0};
  };
  // On the smallest table the same number of steps, where it has as many rows.
  Side smallest;
  // Declared outside the if because the lambda holds it by reference and runs later, inside
  // measurePairs().
  QString smallestName;
  // Strictly more rows than steps: 1000 steps need at least 1001 sales, the last one and a
  // thousand before it.
  if (run.smallest && run.smallest->size().sales > steps) {
    smallestName = nameBefore(*run.smallest, steps);
    smallest = [&] { return navigate(*run.smallest, steps, smallestName); };
  }
  measurePairs(f, run.pairs, ours, raw, smallest);
  f.smallestSize = smallest ? run.smallest->size().sales : -1;
  report.add(f);
}

}  // namespace

double browserWithGridMb(const ShopFolder& folder) {
  folder.use();
  // Started before the screen opens and read before it closes, so the peak takes in the opening,
  // the first page and the jump.
  PeakWatch watch;
  auto* screen = openShown<browse::Saledetails>();
  control<QPushButton>(screen, "cmdshowall")->click();
  paintNow(screen->grid());
  if (folder.size().sales > 0) jumpToLastRow(screen->grid());
  const double peak = watch.peakMb();
  closeScreen(screen);
  return peak;
}

double bareTableMb(const ShopFolder& folder) {
  const BarePages bare = barePages(folder);
  // Built before the watch starts, so making the model falls outside the measured span. The peak
  // is read while the table still stands, as locals are destroyed after the return value is
  // formed.
  std::unique_ptr<PageModel> pages = bare.model();
  PeakWatch watch;
  BareTable table(bare.screenGeometry, bare.gridGeometry, std::move(pages));
  table.view()->show();
  paintNow(table.view());
  if (folder.size().sales > 0) jumpToLastRow(table.view());
  return watch.peakMb();
}

void runBrowseFigures(const ShopFolder& folder, const BrowseRun& run, Report& report) {
  if (run.chosen("open")) openFigure(folder, run, report);
  if (run.chosen("showall")) showAllFigures(folder, run, report);
  if (run.chosen("navigate")) navigateFigure(folder, run, report);
}

}  // namespace bench
