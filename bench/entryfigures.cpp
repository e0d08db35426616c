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

raw::SaleValues rawLine(const SoldItem& item, const TypedLine& line) {
  return {data::today().toString(Qt::ISODate),
          line.customer,
          line.address,
          item.group,
          item.name,
          item.size,
          data::numberFromText(item.size),
          data::numberFromText(line.price),
          data::numberFromText(line.qty),
          data::numberFromText(line.total)};
}

template <class Entry>
void saveFigure(const ShopFolder& folder, int repetitions, bool bill, bool judged, Report& report) {
  Figure f = sizedFigure(bill ? QStringLiteral("bill save") : QStringLiteral("sale save"),
                         folder.size().sales, 1.1, judged, Growth::Flat);
  f.sizeText += QStringLiteral(", %1 items").arg(grouped(folder.size().items));
  const SoldItem item = soldItem(folder.size());
  const TypedLine line;
  auto* screen = openShown<Entry>();
  auto* save = control<QPushButton>(screen, "cmdSubmitEnquiry");
  raw::Db db(folder.databasePath());
  for (int rep = 0; rep < repetitions; ++rep) {
    typeLine(screen, item, line);
    takeMessageBoxes();
    PeakWatch watch;
    f.oursMs.push_back(timeMs([&] { save->click(); }));
    f.peakMb.push_back(watch.peakMb());
    const QStringList shown = takeMessageBoxes();
    require(screen->status() == kSubmitted &&
                shown == (bill ? QStringList() : QStringList{kQtyUpdated}),
            QStringLiteral("%1 did not save its line: %2 / %3")
                .arg(screen->objectName(), screen->status(), shown.join(QLatin1String(" | "))));

    f.rawMs.push_back(timeMs([&] { raw::saveSale(db, rawLine(item, line), bill); }));
  }
  closeScreen(screen);
  report.add(f);
}

void groupFillFigure(const ShopFolder& folder, int repetitions, Report& report) {
  Figure f;
  f.series = QStringLiteral("group fill [%1 items in %2 groups]")
                 .arg(grouped(folder.size().items), grouped(folder.size().groups));
  f.target = 1.5;
  for (int rep = 0; rep < repetitions; ++rep) {
    entry::Saleentry* screen = nullptr;
    PeakWatch watch;
    f.oursMs.push_back(timeMs([&] { screen = openShown<entry::Saleentry>(); }));
    f.peakMb.push_back(watch.peakMb());
    require(control<QComboBox>(screen, "cmbgroup")->count() == folder.size().groups,
            QStringLiteral("Saleentry did not list every group"));
    closeScreen(screen);

    std::unique_ptr<raw::Db> db;
    f.rawMs.push_back(timeMs([&] { raw::groups(db, folder.databasePath()); }));
  }
  report.add(f);
}

void reorderFigure(const ShopFolder& folder, int repetitions, Report& report) {
  Figure f;
  f.series = QStringLiteral("reorder, empty group, quantity less than %1 [%2 items]")
                 .arg(kReorderLevel)
                 .arg(grouped(folder.size().items));
  f.target = 1.5;
  auto* screen = openShown<browse::Reorder>();
  auto* show = control<QPushButton>(screen, "cmdshowall");
  raw::Db db(folder.databasePath());
  for (int rep = 0; rep < repetitions; ++rep) {
    control<QComboBox>(screen, "Combo1")->setEditText(QString());
    control<QLineEdit>(screen, "Txtqty")->setText(QString::number(kReorderLevel));
    PeakWatch watch;
    // The click's own work, as raw runs the statement; painting the grid is the figure of
    // "Show All".
    f.oursMs.push_back(timeMs([&] { show->click(); }));
    f.peakMb.push_back(watch.peakMb());
    const int shownRows = screen->grid()->isVisible() ? screen->grid()->model()->rowCount() : -1;

    int rows = 0;
    f.rawMs.push_back(timeMs([&] { rows = raw::reorder(db, kReorderLevel); }));
    require(shownRows == rows,
            QStringLiteral("Reorder showed %1 rows, not %2").arg(shownRows).arg(rows));
    QTest::keyClick(screen->grid(), Qt::Key_Backspace);
    require(show->isVisible(), QStringLiteral("Backspace did not lead Reorder back"));
  }
  closeScreen(screen);
  report.add(f);
}

// Opening Reorder fills its group list with one entry per item; the floor is a bare combo box
// of the same place filled with the same texts read by the same statement.
void reorderOpenFigure(const ShopFolder& folder, int repetitions, Report& report) {
  Figure f;
  f.series = QStringLiteral("open Reorder, its group list of every item [%1 items]")
                 .arg(grouped(folder.size().items));
  f.target = 1.5;
  for (int rep = 0; rep < repetitions; ++rep) {
    browse::Reorder* screen = nullptr;
    PeakWatch watch;
    f.oursMs.push_back(timeMs([&] { screen = openShown<browse::Reorder>(); }));
    f.peakMb.push_back(watch.peakMb());
    auto* combo = control<QComboBox>(screen, "Combo1");
    require(combo->count() == folder.size().items,
            QStringLiteral("Reorder listed %1 groups, not one per item").arg(combo->count()));
    const QRect screenGeometry = screen->geometry();
    const QRect comboGeometry = combo->geometry();
    closeScreen(screen);

    std::unique_ptr<BareCombo> bare;
    f.rawMs.push_back(timeMs([&] {
      bare = std::make_unique<BareCombo>(screenGeometry, comboGeometry,
                                         raw::itemGroups(folder.databasePath()));
    }));
    require(bare->combo()->count() == folder.size().items,
            QStringLiteral("the bare combo box did not list every item's group"));
  }
  report.add(f);
}

}  // namespace

void runSaveFigures(const ShopFolder& folder, int repetitions, bool judged, const Chosen& chosen,
                    Report& report) {
  folder.use();
  if (chosen("salesave")) saveFigure<entry::Saleentry>(folder, repetitions, false, judged, report);
  if (chosen("billsave")) saveFigure<entry::Billentry>(folder, repetitions, true, judged, report);
}

void runEntryFigures(const ShopFolder& folder, int repetitions, const Chosen& chosen,
                     Report& report) {
  folder.use();
  if (chosen("groupfill")) groupFillFigure(folder, repetitions, report);
  if (chosen("reorder")) reorderFigure(folder, repetitions, report);
  if (chosen("reorderopen")) reorderOpenFigure(folder, std::max(3, repetitions / 4), report);
}

}  // namespace bench
