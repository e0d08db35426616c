#include "bench/entryfigures.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "bench/bareview.h"
#include "bench/drive.h"
#include "bench/rawsqlite.h"
#include "browse/grid.h"
#include "browse/reorder.h"
#include "data/convert.h"
#include "entry/billentry.h"
#include "entry/saleentry.h"
#include "frame/memobox.h"

namespace bench {

namespace {

const QString kSubmitted = QStringLiteral("The Item Detail has submitted. Press Escape to exit.");
const QString kQtyUpdated = QStringLiteral("item qty updated");
constexpr double kReorderLevel = 10;

struct TypedLine {
  QString customer = QStringLiteral("Customer 7");
  QString address = QStringLiteral("7 Market Road\r\nTown");
  QString price = QStringLiteral("12.5");
  QString qty = QStringLiteral("2");
  QString total = QStringLiteral("25");
};

// Types one line into an entry screen's boxes, as the user leaves them before SAVE.
void typeLine(frame::Screen* screen, const SoldItem& item, const TypedLine& line) {
  control<QLineEdit>(screen, "txtcname")->setText(line.customer);
  control<frame::MemoBox>(screen, "txtcaddress")->setText(line.address);
  control<QComboBox>(screen, "cmbgroup")->setEditText(item.group);
  control<QComboBox>(screen, "cmbitemname")->setEditText(item.name);
  control<QComboBox>(screen, "cmbsize")->setEditText(item.size);
  control<QLineEdit>(screen, "txtprice")->setText(line.price);
  control<QLineEdit>(screen, "txtqty")->setText(line.qty);
  control<QLineEdit>(screen, "txttamount")->setText(line.total);
}

// The same line typed into the boxes of the save by hand.
void typeLine(raw::LineBoxes& boxes, const SoldItem& item, const TypedLine& line) {
  boxes.customer->setText(line.customer);
  boxes.address->setText(line.address);
  boxes.group->setEditText(item.group);
  boxes.name->setEditText(item.name);
  boxes.size->setEditText(item.size);
  boxes.price->setText(line.price);
  boxes.qty->setText(line.qty);
  boxes.total->setText(line.total);
}

// A SAVE clicked on the screen, the line typed first.
Sample clickSave(frame::Screen* screen, const SoldItem& item, bool bill) {
  typeLine(screen, item, TypedLine());
  takeMessageBoxes();
  auto* save = control<QPushButton>(screen, "cmdSubmitEnquiry");
  PeakWatch watch;
  const double ms = timeMs([&] { save->click(); });
  const double peak = watch.peakMb();
  const QStringList shown = takeMessageBoxes();
  require(
      screen->status() == kSubmitted && shown == (bill ? QStringList() : QStringList{kQtyUpdated}),
      QStringLiteral("%1 did not save its line: %2 / %3")
          .arg(screen->objectName(), screen->status(), shown.join(QLatin1String(" | "))));
  return {ms, peak};
}

// A save on the screen, the same save by hand on the C API with boxes of the screen's kinds, and
// the disk's floor, in the same turns, with the screen's save on the smallest table for the
// growth: two figures, ours against raw and ours against the disk.
template <class Entry>
void saveFigure(const ShopFolder& folder, const SaveRun& run, bool bill, Report& report) {
  const QString series = bill ? QStringLiteral("bill save") : QStringLiteral("sale save");
  Figure f = sizedFigure(series, folder.size().sales, 1.05, run.judged, Growth::Flat);
  f.sizeText += QStringLiteral(", %1 items").arg(grouped(folder.size().items));
  Figure floor = sizedFigure(series + QStringLiteral(" against the disk's floor"),
                             folder.size().sales, 2.5, run.judged, Growth::OneSize);
  floor.reference = QStringLiteral("the disk's floor");

  folder.use();
  Entry* screen = openShown<Entry>();
  const SoldItem item = soldItem(folder.size());
  raw::Db db(folder.databasePath());
  raw::LineSaver saver(db);
  raw::LineBoxes boxes;
  settle();
  const QString date = data::today().toString(Qt::ISODate);
  raw::DiskFloor disk(folder.path());
  Entry* smallest = nullptr;
  SoldItem smallestItem;
  if (run.smallest) {
    run.smallest->use();
    smallest = openShown<Entry>();
    smallestItem = soldItem(run.smallest->size());
  }
  // A save takes a fraction of a millisecond, and watching the memory (reading /proc just before
  // and after) leaves the caches colder for what follows: the references are watched as the
  // screen's side is, their peak unread, so that it weighs on each side alike.
  const auto watched = [](const std::function<double()>& work) {
    PeakWatch watch;
    const double ms = work();
    watch.peakMb();
    return Sample{ms, 0};
  };
  std::vector<Side> sides{
      [&] { return clickSave(screen, item, bill); },
      [&] {
        typeLine(boxes, item, TypedLine());
        return watched([&] { return timeMs([&] { saver.save(boxes, date, bill); }); });
      },
      [&] { return watched([&] { return disk.flushMs(); }); }};
  if (smallest) sides.push_back([&] { return clickSave(smallest, smallestItem, bill); });
  const auto samples = alternate(sides, run.pairs);
  for (int turn = 0; turn < run.pairs; ++turn) {
    for (Figure* figure : {&f, &floor}) {
      figure->oursMs.push_back(samples[0][size_t(turn)].ms);
      figure->peakMb.push_back(samples[0][size_t(turn)].peakMb);
    }
    f.rawMs.push_back(samples[1][size_t(turn)].ms);
    floor.rawMs.push_back(samples[2][size_t(turn)].ms);
    if (smallest) f.smallestMs.push_back(samples[3][size_t(turn)].ms);
  }
  f.smallestSize = smallest ? run.smallest->size().sales : -1;
  closeScreen(smallest);
  closeScreen(screen);
  report.add(f);
  report.add(floor);
}

void groupFillFigure(const ShopFolder& folder, int pairs, Report& report) {
  Figure f;
  f.series = QStringLiteral("group fill [%1 items in %2 groups]")
                 .arg(grouped(folder.size().items), grouped(folder.size().groups));
  f.target = 1.5;
  const Side ours = [&] {
    entry::Saleentry* screen = nullptr;
    PeakWatch watch;
    const double ms = timeMs([&] { screen = openShown<entry::Saleentry>(); });
    const double peak = watch.peakMb();
    require(control<QComboBox>(screen, "cmbgroup")->count() == folder.size().groups,
            QStringLiteral("Saleentry did not list every group"));
    closeScreen(screen);
    return Sample{ms, peak};
  };
  const Side raw = [&] {
    std::unique_ptr<raw::Db> db;
    return Sample{timeMs([&] { raw::groups(db, folder.databasePath()); }), 0};
  };
  measurePairs(f, pairs, ours, raw);
  report.add(f);
}

void reorderFigure(const ShopFolder& folder, int pairs, Report& report) {
  Figure f;
  f.series = QStringLiteral("reorder, empty group, quantity less than %1 [%2 items]")
                 .arg(kReorderLevel)
                 .arg(grouped(folder.size().items));
  f.target = 1.5;
  auto* screen = openShown<browse::Reorder>();
  auto* show = control<QPushButton>(screen, "cmdshowall");
  raw::Db db(folder.databasePath());
  qint64 rows = -1;  // what both sides must find, once one has
  auto agree = [&rows](qint64 found, const char* who) {
    require(
        rows < 0 || found == rows,
        QStringLiteral("%1 found %2 rows, not %3").arg(QLatin1String(who)).arg(found).arg(rows));
    rows = found;
  };
  const Side ours = [&] {
    control<QComboBox>(screen, "Combo1")->setEditText(QString());
    control<QLineEdit>(screen, "Txtqty")->setText(QString::number(kReorderLevel));
    PeakWatch watch;
    // The click's own work, as raw runs the statement; painting the grid is the figure of
    // "Show All".
    const double ms = timeMs([&] { show->click(); });
    const double peak = watch.peakMb();
    agree(screen->grid()->isVisible() ? screen->grid()->rowCount() : -1, "Reorder");
    QTest::keyClick(screen->grid(), Qt::Key_Backspace);
    require(show->isVisible(), QStringLiteral("Backspace did not lead Reorder back"));
    return Sample{ms, peak};
  };
  const Side raw = [&] {
    int found = 0;
    const double ms = timeMs([&] { found = raw::reorder(db, kReorderLevel); });
    agree(found, "the raw statement");
    return Sample{ms, 0};
  };
  measurePairs(f, pairs, ours, raw);
  closeScreen(screen);
  report.add(f);
}

// Opening Reorder fills its group list with one entry per item; the floor is a bare combo box
// of the same place filled with the same texts read by the same statement.
void reorderOpenFigure(const ShopFolder& folder, int pairs, Report& report) {
  Figure f;
  f.series = QStringLiteral("open Reorder, its group list of every item [%1 items]")
                 .arg(grouped(folder.size().items));
  f.target = 1.5;
  QRect screenGeometry, comboGeometry;
  const Side ours = [&] {
    browse::Reorder* screen = nullptr;
    PeakWatch watch;
    const double ms = timeMs([&] { screen = openShown<browse::Reorder>(); });
    const double peak = watch.peakMb();
    auto* combo = control<QComboBox>(screen, "Combo1");
    require(combo->count() == folder.size().items,
            QStringLiteral("Reorder listed %1 groups, not one per item").arg(combo->count()));
    screenGeometry = screen->geometry();
    comboGeometry = combo->geometry();
    closeScreen(screen);
    return Sample{ms, peak};
  };
  const Side raw = [&] {
    std::unique_ptr<BareCombo> bare;
    const double ms = timeMs([&] {
      bare = std::make_unique<BareCombo>(screenGeometry, comboGeometry,
                                         raw::itemGroups(folder.databasePath()));
    });
    require(bare->combo()->count() == folder.size().items,
            QStringLiteral("the bare combo box did not list every item's group"));
    return Sample{ms, 0};
  };
  ours();  // once first, for the places of the screen's box
  measurePairs(f, pairs, ours, raw);
  report.add(f);
}

}  // namespace

void runSaveFigures(const ShopFolder& folder, const SaveRun& run, Report& report) {
  if (run.chosen("salesave")) saveFigure<entry::Saleentry>(folder, run, false, report);
  if (run.chosen("billsave")) saveFigure<entry::Billentry>(folder, run, true, report);
}

void runEntryFigures(const ShopFolder& folder, int pairs, const Chosen& chosen, Report& report) {
  folder.use();
  if (chosen("groupfill")) groupFillFigure(folder, pairs, report);
  if (chosen("reorder")) reorderFigure(folder, pairs, report);
  // Over ten pairs at least: a short figure that the machine's other work moves about.
  if (chosen("reorderopen")) reorderOpenFigure(folder, std::max(10, pairs), report);
}

}  // namespace bench
