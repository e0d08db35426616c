#include "bench/browsefigures.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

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
  if (!view->currentIndex().isValid()) view->setCurrentIndex(view->model()->index(0, 0));
  QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
  paintNow(view);
}

// Times work that must end with the view's cells painted.
double timePainted(QTableView* view, const char* who, const std::function<void()>& work) {
  PaintWatch cells(view->viewport());
  const double ms = timeMs(work);
  require(cells.painted(), QStringLiteral("%1 painted no cells").arg(QLatin1String(who)));
  return ms;
}

void requireAtLastRow(QTableView* view, const char* who) {
  require(view->currentIndex().row() == view->model()->rowCount() - 1 &&
              view->verticalScrollBar()->value() == view->verticalScrollBar()->maximum(),
          QStringLiteral("%1 did not jump to its last row").arg(QLatin1String(who)));
}

void openFigure(const ShopFolder& folder, const BrowseRun& run, Report& report) {
  Figure f = sizedFigure(QStringLiteral("open sale browser"), folder.size().sales, 1.3, run.judged,
                         Growth::Grows);
  for (int rep = 0; rep < run.repetitions; ++rep) {
    browse::Saledetails* screen = nullptr;
    PeakWatch watch;
    f.oursMs.push_back(timeMs([&] { screen = openShown<browse::Saledetails>(); }));
    f.peakMb.push_back(watch.peakMb());
    require(!control<QLineEdit>(screen, "txtgtotal")->text().isEmpty() &&
                (folder.size().sales == 0 ||
                 !control<QLineEdit>(screen, "txtitemname")->text().isEmpty()),
            QStringLiteral("Saledetails opened without its first row and grand total"));
    closeScreen(screen);

    std::unique_ptr<raw::Db> db;
    f.rawMs.push_back(timeMs([&] { raw::openSaleBrowser(db, folder.databasePath()); }));
  }
  report.add(f);
}

std::unique_ptr<PageModel> pagesInMemory(const ShopFolder& folder, const QStringList& headings) {
  raw::Db db(folder.databasePath());
  const std::vector<qint64> keys = raw::saleKeys(db);
  const qint64 rows = qint64(keys.size());
  std::map<int, QStringList> pages;
  for (qint64 from : {qint64(0), rows - kPageRows}) {
    const std::vector<QStringList> texts = raw::rowTexts(db, keys, from, kPageRows);
    for (size_t i = 0; i < texts.size(); ++i) pages[int(std::max<qint64>(0, from) + i)] = texts[i];
  }
  return std::make_unique<PageModel>(int(rows), headings, std::move(pages));
}

void showAllFigures(const ShopFolder& folder, const BrowseRun& run, Report& report) {
  const qint64 sales = folder.size().sales;
  Figure show =
      sizedFigure(QStringLiteral("show all, first page"), sales, 1.3, run.judged, Growth::Flat);
  Figure jump = sizedFigure(QStringLiteral("show all, jump to last row"), sales, 1.3, run.judged,
                            Growth::Flat);
  for (int rep = 0; rep < run.repetitions; ++rep) {
    auto* screen = openShown<browse::Saledetails>();
    browse::Grid* grid = screen->grid();
    auto* showAll = control<QPushButton>(screen, "cmdshowall");
    QStringList headings;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
      headings << grid->model()->headerData(c, Qt::Horizontal).toString();
    const QRect screenGeometry = screen->geometry();
    const QRect gridGeometry = grid->geometry();
    {
      PeakWatch watch;
      show.oursMs.push_back(timePainted(grid, "the grid", [&] {
        showAll->click();
        paintNow(grid);
      }));
      require(grid->isVisible(), QStringLiteral("\"Show All\" did not show the grid"));
      if (sales > 0) {
        jump.oursMs.push_back(timePainted(grid, "the grid", [&] { jumpToLastRow(grid); }));
        requireAtLastRow(grid, "the grid");
      }
      show.peakMb.push_back(watch.peakMb());
      jump.peakMb.push_back(show.peakMb.back());
    }
    closeScreen(screen);

    BareTable bare(screenGeometry, gridGeometry, pagesInMemory(folder, headings));
    show.rawMs.push_back(timePainted(bare.view(), "the bare table", [&] {
      bare.view()->show();
      paintNow(bare.view());
    }));
    if (sales > 0) {
      jump.rawMs.push_back(
          timePainted(bare.view(), "the bare table", [&] { jumpToLastRow(bare.view()); }));
      requireAtLastRow(bare.view(), "the bare table");
    }
  }
  report.add(show);
  if (sales > 0) report.add(jump);
}

void navigateFigure(const ShopFolder& folder, const BrowseRun& run, Report& report) {
  const qint64 sales = folder.size().sales;
  if (sales == 0) return;
  const int steps = int(std::min<qint64>(kSteps, sales - 1));
  Figure f = sizedFigure(QStringLiteral("navigate, cmdlast and %1 x cmdprev").arg(steps), sales,
                         1.5, run.judged, Growth::Flat);

  // The nine boxes the raw side writes into, of the kinds, font and size of the screen's: eight
  // line edits and, for the address, the program's multi-line box.
  QWidget boxesWindow;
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
  boxesWindow.show();
  settle();

  raw::Db db(folder.databasePath());
  const std::vector<qint64> keys = raw::saleKeys(db);
  const QString expectedName =
      raw::rowTexts(db, keys, qint64(keys.size()) - 1 - steps, 1).front().value(4);

  for (int rep = 0; rep < run.repetitions; ++rep) {
    auto* screen = openShown<browse::Saledetails>();
    auto* last = control<QPushButton>(screen, "cmdlast");
    auto* previous = control<QPushButton>(screen, "cmdprev");
    PeakWatch watch;
    f.oursMs.push_back(timeMs([&] {
      last->click();
      for (int step = 0; step < steps; ++step) previous->click();
    }));
    f.peakMb.push_back(watch.peakMb());
    require(control<QLineEdit>(screen, "txtitemname")->text() == expectedName,
            QStringLiteral("Saledetails did not step back to the row expected"));
    closeScreen(screen);

    // A fresh connection that has read the keys, as the screen's has when it opens.
    raw::Db fresh(folder.databasePath());
    const std::vector<qint64> freshKeys = raw::saleKeys(fresh);
    f.rawMs.push_back(timeMs([&] { raw::fetchIntoBoxes(fresh, freshKeys, steps + 1, boxes); }));
  }
  report.add(f);
}

}  // namespace

double browserWithGridMb(const ShopFolder& folder) {
  folder.use();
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
  folder.use();
  auto* screen = openShown<browse::Saledetails>();
  const QRect screenGeometry = screen->geometry();
  const QRect gridGeometry = screen->grid()->geometry();
  QStringList headings;
  for (int c = 0; c < screen->grid()->model()->columnCount(); ++c)
    headings << screen->grid()->model()->headerData(c, Qt::Horizontal).toString();
  closeScreen(screen);
  std::unique_ptr<PageModel> pages = pagesInMemory(folder, headings);
  PeakWatch watch;
  BareTable bare(screenGeometry, gridGeometry, std::move(pages));
  bare.view()->show();
  paintNow(bare.view());
  if (folder.size().sales > 0) jumpToLastRow(bare.view());
  return watch.peakMb();
}

void runBrowseFigures(const ShopFolder& folder, const BrowseRun& run, Report& report) {
  folder.use();
  if (run.chosen("open")) openFigure(folder, run, report);
  if (run.chosen("showall")) showAllFigures(folder, run, report);
  if (run.chosen("navigate")) navigateFigure(folder, run, report);
}

}  // namespace bench
