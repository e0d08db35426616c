/*
 * Measures how sales per second grow when several programs sell at once on one server database,
 * and checks that no sale is lost when they share an item. runTillsFigures fills the stock, then
 * pairsOf runs one till and many tills in turn through savesPerSecond. Each till is this
 * executable started again in runTillProbe; it opens its screen, says "ready" and blocks until the
 * parent writes "go", so that start-up stays outside the timing. Parent and child must agree on
 * this exchange and on the order of the arguments.
 */
#include "bench/tillsfigures.h"

#include <QCoreApplication>
#include <QProcess>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/drive.h"
#include "bench/rawserver.h"
#include "bench/serverfigures.h"
#include "data/folder.h"
#include "entry/saleentry.h"

namespace bench {

namespace {

constexpr int kTillSaves = 1000;  // sales each till saves in a run
// Must be no less than the largest number of tills in kTargets, because the item lists are cut
// from a list of this length.
constexpr int kMostTills = 8;
// The stock check multiplies by this, so it must equal the quantity that a save really sells.
constexpr double kSoldEach = 2;  // pieces of one sale (typeSale)

struct Target {
  int tills;
  double atLeast;  // times one program's saves per second; 0: none
};
// With {4, 3}, four tills must reach at least 3 times the rate of one: 300 saves per second where
// one alone makes 100. Two tills are reported without a verdict.
constexpr Target kTargets[] = {{2, 0}, {4, 3}, {8, 5}};

const char* const kStock =
    "select qty from itemmaster where groupname = $1 and itemname = $2 and itemsize = $3";

// The order group, name, size matches $1, $2 and $3 in the statements that take this key.
std::vector<QByteArray> keyOf(const SoldItem& item) {
  return {item.group.toUtf8(), item.name.toUtf8(), item.size.toUtf8()};
}

// Saves per second of the tills at once, each a process of its own on its item.
double savesPerSecond(const ShopFolder& folder, const std::vector<SoldItem>& items) {
  std::vector<std::unique_ptr<QProcess>> children;
  for (const SoldItem& item : items) {
    auto child = std::make_unique<QProcess>();
    child->start(QCoreApplication::applicationFilePath(),
                 {QLatin1String(kTillProbe), folder.path(), QString::number(kTillSaves), item.group,
                  item.name, item.size});
    // Waits for each till before starting the next, so all screens are open when the clock starts.
    // The first line must be exactly "ready"; other output ahead of it fails the run.
    require(child->waitForReadyRead(60000) && child->readLine().trimmed() == "ready",
            QStringLiteral("a till did not start: ") +
                QString::fromLocal8Bit(child->readAllStandardError()));
    children.push_back(std::move(child));
  }
  const double ms = timeMs([&] {
    // Written out to every till before any is waited for: a QProcess writes what it was given
    // only in its own waits.
    for (auto& child : children) child->write("go\n");
    for (auto& child : children) child->waitForBytesWritten(10000);
    // Waiting in list order still ends with the slowest till, so the time runs until the last
    // process has closed its screen and exited.
    for (auto& child : children) {
      require(child->waitForFinished(600000) && child->exitCode() == 0,
              QStringLiteral("a till failed: ") +
                  QString::fromLocal8Bit(child->readAllStandardError()));
    }
  });
  // Four tills of 1000 saves in 8000 ms give 4000 / 8 = 500 saves per second.
  return double(items.size()) * kTillSaves / (ms / 1000.0);
}

// One program alone and n at once, in pairs run one after the other; the median of the pairs'
// ratios, and the saves per second of the pair that gave it.
struct Pairs {
  double ratio = 0;
  double oneRate = 0;
  double manyRate = 0;
};

// Needs at least one repetition, since the median is read from the list without a check for an
// empty one.
Pairs pairsOf(const ShopFolder& folder, const std::vector<SoldItem>& items, int repetitions) {
  std::vector<Pairs> runs;
  for (int rep = 0; rep < repetitions; ++rep) {
    Pairs pair;
    pair.oneRate = savesPerSecond(folder, {items.front()});
    pair.manyRate = savesPerSecond(folder, items);
    pair.ratio = pair.manyRate / pair.oneRate;
    runs.push_back(pair);
  }
  std::sort(runs.begin(), runs.end(),
            [](const Pairs& a, const Pairs& b) { return a.ratio < b.ratio; });
  // The middle of three runs is index 1; of two runs, index 1 is the higher ratio. The whole pair
  // is returned, so its rates belong to its ratio.
  return runs[runs.size() / 2];
}

QString line(int tills, bool oneItem, const ShopFolder& folder, const Pairs& pairs) {
  return QStringLiteral(
             "tills, %1 programs selling %2 at once [%3 sales]: %4 saves/s, %5 x one "
             "program (%6 saves/s)")
      .arg(tills)
      .arg(oneItem ? QStringLiteral("one item") : QStringLiteral("different items"))
      .arg(grouped(folder.size().sales))
      .arg(pairs.manyRate, 0, 'f', 0)
      .arg(pairs.ratio, 0, 'f', 2)
      .arg(pairs.oneRate, 0, 'f', 0);
}

}  // namespace

void runTillsFigures(const ShopFolder& folder, const QString& uri, int repetitions,
                     Report& report) {
  Pq pq(uri);
  // Each till's own item, with stock for every sale of the run.
  std::vector<SoldItem> own;
  for (int till = 0; till < kMostTills; ++till) {
    // Starts at the sold item: with 100000 items the tills get 50000 to 50007. The shop needs at
    // least 15 items for the last index to exist.
    own.push_back(shopItem(folder.size(), folder.size().items / 2 + till));
    pq.run(
        "update itemmaster set qty = 1e12 where groupname = $1 and itemname = $2 and "
        "itemsize = $3",
        keyOf(own.back()));
  }
  // Between one and three pairs whatever is asked for: 0 gives 1, and 10 gives 3.
  const int pairs = std::max(1, std::min(repetitions, 3));
  for (const Target& target : kTargets) {
    const std::vector<SoldItem> items(own.begin(), own.begin() + target.tills);
    const Pairs measured = pairsOf(folder, items, pairs);
    QString text = line(target.tills, false, folder, measured);
    if (target.atLeast > 0) {
      // Compares the unrounded ratio, so 2.996 is missed against 3 although it prints as 3.00.
      const bool met = measured.ratio >= target.atLeast;
      text += QStringLiteral("   target >= %1: %2")
                  .arg(target.atLeast, 0, 'f', 0)
                  .arg(met ? QStringLiteral("met") : QStringLiteral("MISSED"));
      if (!met)
        report.missed(QStringLiteral("tills, %1 programs selling different items: %2 x one "
                                     "program, target >= %3")
                          .arg(target.tills)
                          .arg(measured.ratio, 0, 'f', 2)
                          .arg(target.atLeast, 0, 'f', 0));
    }
    report.note(text);
  }
  // All on the one item: every sale stored and taken from its stock, none lost.
  for (const Target& target : kTargets) {
    const std::vector<SoldItem> items(size_t(target.tills), own.front());
    // Read afresh for each target, because the earlier runs have already sold from this item.
    const double stockBefore = pq.run(kStock, keyOf(own.front())).front().front().toDouble();
    const qint64 salesBefore = pq.run("select count(*) from sale").front().front().toLongLong();
    const Pairs measured = pairsOf(folder, items, pairs);
    const double stockAfter = pq.run(kStock, keyOf(own.front())).front().front().toDouble();
    const qint64 salesAfter = pq.run("select count(*) from sale").front().front().toLongLong();
    // The extra one is the till that runs alone in each pair: three pairs with two tills save 3 *
    // (2 + 1) * 1000 = 9000 sales, which must lower the stock by 18000.
    const qint64 saved = qint64(pairs) * (target.tills + 1) * kTillSaves;
    // Exact comparison of doubles works here: whole numbers around 1e12 are held without rounding.
    // Sales from elsewhere during the run would upset both counts.
    const bool counted =
        salesAfter - salesBefore == saved && stockBefore - stockAfter == saved * kSoldEach;
    report.note(line(target.tills, true, folder, measured) +
                QStringLiteral("; %1 sales saved, %2 stored, stock lowered by %3: %4")
                    .arg(saved)
                    .arg(salesAfter - salesBefore)
                    .arg(stockBefore - stockAfter, 0, 'f', 0)
                    .arg(counted ? QStringLiteral("none lost") : QStringLiteral("WRONG")));
    if (!counted)
      report.missed(QStringLiteral("tills, %1 programs selling one item: the sales and the stock "
                                   "do not agree")
                        .arg(target.tills));
  }
}

int runTillProbe(const QStringList& arguments) {
  // The probe's own switch is argument 0, then come folder, number of saves, group, name and size,
  // as savesPerSecond passes them.
  if (arguments.size() != 6) return 2;
  // Set before the sale screen opens, so that the screen works on the folder that was passed in.
  data::setProgramFolder(arguments[1]);
  answerMessageBoxes();
  auto* screen = openShown<entry::Saleentry>();
  auto* save = control<QPushButton>(screen, "cmdSubmitEnquiry");
  std::puts("ready");
  // Without the flush the word could stay in the pipe's buffer while the parent waits for it and
  // this process waits for the parent.
  std::fflush(stdout);
  char go[16];
  // Any line starts the sales; its text is not compared. A closed input ends the till with code 1
  // before it has saved anything.
  if (!std::fgets(go, sizeof go, stdin)) return 1;
  const SoldItem item{arguments[3], arguments[4], arguments[5]};
  for (int i = 0, saves = arguments[2].toInt(); i < saves; ++i) saveOnScreen(screen, save, item);
  closeScreen(screen);
  return 0;
}

}  // namespace bench
