// tarvello-bench: times the program's own screens against raw SQLite doing the same work, on
// shops of several sizes made for the run, and prints each figure with its target.

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <memory>

#include "bench/browsefigures.h"
#include "bench/drive.h"
#include "bench/entryfigures.h"
#include "bench/measure.h"
#include "bench/shopdata.h"
#include "browse/saledetails.h"
#include "data/error.h"
#include "entry/saleentry.h"
#include "frame/look.h"

namespace {

struct Options {
  std::vector<qint64> sales{10000, 100000, 1000000};
  int items = 100000;
  int groups = 200;
  int repetitions = 7;
  QString folder;
  bool strict = false;
  bench::Chosen chosen;
};

bool parse(const QCoreApplication& app, Options& options) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Times the shop's screens against raw SQLite doing the same work, on databases it makes "
      "in a temporary folder. Prints one line per figure: name: ratio (ours ms / raw ms)."));
  parser.addHelpOption();
  const QCommandLineOption sales(QStringLiteral("sales"),
                                 QStringLiteral("Sizes of the sale table, largest judged."),
                                 QStringLiteral("N,N,..."), QStringLiteral("10000,100000,1000000"));
  const QCommandLineOption items(QStringLiteral("items"), QStringLiteral("Items in the master."),
                                 QStringLiteral("N"), QStringLiteral("100000"));
  const QCommandLineOption groups(QStringLiteral("groups"), QStringLiteral("Item groups."),
                                  QStringLiteral("N"), QStringLiteral("200"));
  const QCommandLineOption reps(QStringLiteral("reps"),
                                QStringLiteral("Repetitions of each figure (median shown)."),
                                QStringLiteral("N"), QStringLiteral("7"));
  const QCommandLineOption folder(
      QStringLiteral("folder"),
      QStringLiteral("Where the temporary shops are made (beside the program by default)."),
      QStringLiteral("DIR"));
  const QCommandLineOption strict(QStringLiteral("strict"),
                                  QStringLiteral("Exit with 1 when a target is missed."));
  const QCommandLineOption only(
      QStringLiteral("only"),
      QStringLiteral("Only these figures: open, showall, navigate, memory, salesave, billsave, "
                     "groupfill, reorder."),
      QStringLiteral("NAME,..."));
  parser.addOptions({sales, items, groups, reps, folder, strict, only});
  parser.process(app);

  options.sales.clear();
  for (const QString& part : parser.value(sales).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const qint64 size = part.trimmed().toLongLong(&ok);
    if (!ok || size < 0) return false;
    options.sales.push_back(size);
  }
  std::sort(options.sales.begin(), options.sales.end());
  bool itemsOk = false, groupsOk = false, repsOk = false;
  options.items = parser.value(items).toInt(&itemsOk);
  options.groups = parser.value(groups).toInt(&groupsOk);
  options.repetitions = parser.value(reps).toInt(&repsOk);
  // Beside the program, where a shop's database lies: the saves wait for that disk.
  options.folder = parser.isSet(folder) ? parser.value(folder) : app.applicationDirPath();
  options.strict = parser.isSet(strict);
  options.chosen.names = parser.value(only).split(QLatin1Char(','), Qt::SkipEmptyParts);
  static const QStringList known = {"open",     "showall",  "navigate",  "memory",
                                    "salesave", "billsave", "groupfill", "reorder"};
  for (const QString& name : options.chosen.names)
    if (!known.contains(name)) return false;
  return !options.sales.empty() && itemsOk && groupsOk && repsOk && options.items > 0 &&
         options.groups > 0 && options.groups <= options.items && options.repetitions > 0;
}

std::unique_ptr<bench::ShopFolder> makeShop(const Options& options, qint64 sales,
                                            bench::Report& report) {
  auto shop = std::make_unique<bench::ShopFolder>(
      bench::ShopSize{sales, options.items, options.groups}, options.folder);
  report.note(QStringLiteral("made a shop of %1 sales and %2 items in %3 s")
                  .arg(bench::grouped(sales), bench::grouped(options.items))
                  .arg(shop->fillSeconds(), 0, 'f', 1));
  return shop;
}

// The first screens of a process load fonts and styles: done once before anything is measured.
void warmUp(const bench::ShopFolder& shop) {
  shop.use();
  bench::closeScreen(bench::openShown<browse::Saledetails>());
  bench::closeScreen(bench::openShown<entry::Saleentry>());
}

bench::MemoryFigure memoryFigure(const bench::ShopFolder& shop, double emptyMb, bool judged) {
  bench::MemoryFigure memory;
  memory.name =
      QStringLiteral("memory, browser with grid [%1 sales]").arg(bench::grouped(shop.size().sales));
  memory.limitMb = 32;
  memory.peakMb = bench::browserWithGridMb(shop);
  memory.baselineMb = emptyMb;
  memory.judged = judged;
  return memory;
}

int runAll(const Options& options) {
  bench::Report report;
  bench::answerMessageBoxes();
  const auto empty = makeShop(options, 0, report);
  warmUp(*empty);
  const double emptyBrowserMb = bench::browserWithGridMb(*empty);

  const bool browsing = options.chosen("open") || options.chosen("showall") ||
                        options.chosen("navigate") || options.chosen("memory");
  std::unique_ptr<bench::ShopFolder> largest;
  for (qint64 sales : options.sales) {
    const bool judged = sales == options.sales.back();
    if (!browsing && !judged) continue;
    auto shop = makeShop(options, sales, report);
    bench::runBrowseFigures(*shop, {options.repetitions, judged, options.chosen}, report);
    if (options.chosen("memory")) report.add(memoryFigure(*shop, emptyBrowserMb, judged));
    if (judged) largest = std::move(shop);
  }
  bench::runEntryFigures(*largest, options.repetitions * 3, options.chosen, report);
  const QStringList unexpected = bench::takeMessageBoxes();
  bench::require(unexpected.isEmpty(),
                 QStringLiteral("message boxes: ") + unexpected.join(QLatin1String(" | ")));
  const int missed = report.summarize();
  return options.strict && missed > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Without a display, as the tests run.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tarvello-bench"));
  QApplication::setQuitOnLastWindowClosed(false);
  frame::installFontSubstitutes();

  Options options;
  if (!parse(application, options)) {
    std::fputs("tarvello-bench: invalid sizes or repetitions; see --help\n", stderr);
    return 2;
  }
  try {
    return runAll(options);
  } catch (const data::EngineError& error) {
    std::fprintf(stderr, "tarvello-bench: engine error %d: %s\n", error.number(),
                 error.message().toUtf8().constData());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tarvello-bench: %s\n", error.what());
  }
  return 2;
}
