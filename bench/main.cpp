// tarvello-bench: times the program's own screens against raw SQLite doing the same work, on
// shops of several sizes made for the run, and prints each figure with its target.

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <memory>

#include "bench/browsefigures.h"
#include "bench/drive.h"
#include "bench/entryfigures.h"
#include "bench/exportfigures.h"
#include "bench/importfigures.h"
#include "bench/measure.h"
#include "bench/offlinefigures.h"
#include "bench/serverfigures.h"
#include "bench/shopdata.h"
#include "bench/startfigures.h"
#include "bench/tillsfigures.h"
#include "browse/saledetails.h"
#include "data/error.h"
#include "entry/saleentry.h"
#include "frame/look.h"

namespace {

using namespace bench;

struct Options {
  std::vector<qint64> sales{10000, 100000, 1000000, 10000000};
  int items = 100000;
  int importLines = 1000000;
  int groups = 200;
  int repetitions = 7;
  QString folder;
  QString server;  // a PostgreSQL URI: the figures on a server shop instead
  bool strict = false;
  bench::Chosen chosen;
};

bool parse(const QCoreApplication& app, Options& options) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Times the shop's screens against raw SQLite doing the same work, on databases it makes "
      "in a temporary folder, in pairs whose order turns round. Prints one line per figure: "
      "name: median of the pairs' ratios, then every pair."));
  parser.addHelpOption();
  const QCommandLineOption sales(
      QStringLiteral("sales"), QStringLiteral("Sizes of the sale table, largest judged."),
      QStringLiteral("N,N,..."), QStringLiteral("10000,100000,1000000,10000000"));
  const QCommandLineOption items(QStringLiteral("items"), QStringLiteral("Items in the master."),
                                 QStringLiteral("N"), QStringLiteral("100000"));
  const QCommandLineOption groups(QStringLiteral("groups"), QStringLiteral("Item groups."),
                                  QStringLiteral("N"), QStringLiteral("200"));
  const QCommandLineOption importLines(
      QStringLiteral("import-lines"),
      QStringLiteral("Lines of the spreadsheet import-items reads."), QStringLiteral("N"),
      QStringLiteral("1000000"));
  const QCommandLineOption reps(
      QStringLiteral("reps"),
      QStringLiteral("Pairs of each figure on the largest size (its ratio the median of the "
                     "pairs'); the saves take three times as many, an export and the import at "
                     "most five."),
      QStringLiteral("N"), QStringLiteral("7"));
  const QCommandLineOption folder(
      QStringLiteral("folder"),
      QStringLiteral("Where the temporary shops are made (beside the program by default)."),
      QStringLiteral("DIR"));
  const QCommandLineOption strict(QStringLiteral("strict"),
                                  QStringLiteral("Exit with 1 when a target is missed."));
  const QCommandLineOption only(
      QStringLiteral("only"),
      QStringLiteral("Only these figures: ") + bench::Chosen::known().join(QLatin1String(", ")),
      QStringLiteral("NAME,..."));
  const QCommandLineOption server(
      QStringLiteral("server"),
      QStringLiteral("Instead: the largest shop moved onto this PostgreSQL server (an empty "
                     "database), its figures beside raw libpq, and four tills against one."),
      QStringLiteral("URI"));
  parser.addOptions({sales, items, groups, importLines, reps, folder, strict, only, server});
  parser.process(app);

  options.sales.clear();
  for (const QString& part : parser.value(sales).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const qint64 size = part.trimmed().toLongLong(&ok);
    if (!ok || size < 0) return false;
    options.sales.push_back(size);
  }
  std::sort(options.sales.begin(), options.sales.end());
  bool itemsOk = false, groupsOk = false, repsOk = false, linesOk = false;
  options.items = parser.value(items).toInt(&itemsOk);
  options.importLines = parser.value(importLines).toInt(&linesOk);
  options.groups = parser.value(groups).toInt(&groupsOk);
  options.repetitions = parser.value(reps).toInt(&repsOk);
  // Beside the program, where a shop's database lies: the saves wait for that disk.
  options.folder = parser.isSet(folder) ? parser.value(folder) : app.applicationDirPath();
  options.strict = parser.isSet(strict);
  options.server = parser.value(server);
  options.chosen.names = parser.value(only).split(QLatin1Char(','), Qt::SkipEmptyParts);
  for (const QString& name : options.chosen.names)
    if (!bench::Chosen::known().contains(name)) return false;
  return !options.sales.empty() && itemsOk && groupsOk && repsOk && linesOk &&
         options.importLines > 0 && options.items > 0 && options.groups > 0 &&
         options.groups <= options.items && options.repetitions > 0;
}

std::unique_ptr<ShopFolder> makeShop(const Options& options, qint64 sales, Report& report) {
  auto shop =
      std::make_unique<ShopFolder>(ShopSize{sales, options.items, options.groups}, options.folder);
  report.note(QStringLiteral("made a shop of %1 sales and %2 items in %3 s")
                  .arg(bench::grouped(sales), bench::grouped(options.items))
                  .arg(shop->fillSeconds(), 0, 'f', 1));
  return shop;
}

// The first screens of a process load fonts and styles: done once before anything is measured.
void warmUp(const ShopFolder& shop) {
  shop.use();
  closeScreen(openShown<browse::Saledetails>());
  closeScreen(openShown<entry::Saleentry>());
}

// Memory of the sale browser with its grid shown above the same on the empty shop, each turn
// against its own empty one; on the largest table in the same turns as on the smallest, whose
// growth it judges.
void memoryFigure(const ShopFolder& shop, const ShopFolder& empty, const ShopFolder* smallest,
                  int turns, bool judged, Report& report, const QString& prefix = {}) {
  MemoryFigure memory;
  memory.series = prefix + QStringLiteral("memory, browser with grid");
  memory.size = shop.size().sales;
  memory.limitMb = 8;
  memory.judged = judged;
  std::vector<Side> sides{[&] {
                            return Sample{0, browserWithGridMb(empty)};
                          },
                          [&] {
                            return Sample{0, browserWithGridMb(shop)};
                          }};
  if (smallest) {
    sides.push_back([&] { return Sample{0, browserWithGridMb(*smallest)}; });
    memory.smallestSize = smallest->size().sales;
    memory.growthLimit = 2;
  }
  const auto samples = alternate(sides, turns);
  for (int turn = 0; turn < turns; ++turn) {
    const double baseline = samples[0][size_t(turn)].peakMb;
    memory.aboveMb.push_back(samples[1][size_t(turn)].peakMb - baseline);
    if (smallest) memory.smallestAboveMb.push_back(samples[2][size_t(turn)].peakMb - baseline);
  }
  memory.floorMb = bareTableMb(shop) - bareTableMb(empty);
  report.add(memory);
}

// How many pairs each figure is measured in on one size of the sale table.
struct Pairs {
  int browse, exports, saves;
};

// The figures that read the sale table, on one of its sizes; where smallest is given, the growth
// of those that must not grow is measured on it in the same turns.
void runSizeFigures(const Options& options, const ShopFolder& shop, const ShopFolder& empty,
                    const ShopFolder* smallest, bool judged, Pairs pairs, Report& report) {
  runBrowseFigures(shop, {pairs.browse, judged, options.chosen, smallest, {}}, report);
  if (options.chosen("memory")) memoryFigure(shop, empty, smallest, pairs.browse, judged, report);
  runExportFigures(shop, {pairs.exports, judged, options.chosen}, report);
  runSaveFigures(shop, {pairs.saves, judged, options.chosen, smallest}, report);
}

int runOnServer(const Options& options) {
  bench::Report report;
  bench::answerMessageBoxes();
  const auto empty = makeShop(options, 0, report);
  const auto shop = makeShop(options, options.sales.back(), report);
  bench::moveShopToServer(*shop, options.server, report);
  bench::runServerFigures(*shop, options.server, options.repetitions, report);
  // As on the file: the sale browser's show all against a bare table of the same rows, and its
  // memory above the same browser on an empty shop.
  const QString onServer = QStringLiteral("server: ");
  bench::runBrowseFigures(
      *shop, {options.repetitions, true, {{QStringLiteral("showall")}}, nullptr, onServer}, report);
  memoryFigure(*shop, *empty, nullptr, options.repetitions, true, report, onServer);
  bench::runOfflineFigures(*shop, options.server, options.repetitions, report);
  const int missed = report.summarize();
  return options.strict && missed > 0 ? 1 : 0;
}

int runAll(const Options& options) {
  if (!options.server.isEmpty()) return runOnServer(options);
  Report report;
  answerMessageBoxes();
  const auto empty = makeShop(options, 0, report);
  warmUp(*empty);

  const Chosen& chosen = options.chosen;
  const bool everySize = chosen("open") || chosen("showall") || chosen("navigate") ||
                         chosen("memory") || chosen("export") || chosen("gridexport") ||
                         chosen("salesave") || chosen("billsave");
  const int reps = options.repetitions;
  // The smaller sizes show how the figures grow; the largest is judged, each figure in several
  // pairs (an export or the import of the largest size lasts many seconds a side: five pairs).
  const Pairs shown{std::min(reps, 3), std::min(reps, 3), std::min(reps * 3, 9)};
  const Pairs judged{reps, std::min(reps, 5), reps * 3};
  // The growth of the figures that must not grow is judged against the smallest table that has
  // sales, kept for the whole run.
  const qint64 largestSales = options.sales.back();
  std::unique_ptr<ShopFolder> smallest;
  for (qint64 sales : options.sales) {
    if (sales == largestSales) break;
    if (!everySize) continue;
    auto shop = makeShop(options, sales, report);
    runSizeFigures(options, *shop, *empty, nullptr, false, shown, report);
    if (!smallest && sales > 0) smallest = std::move(shop);
  }
  const auto largest = makeShop(options, largestSales, report);
  runSizeFigures(options, *largest, *empty, smallest.get(), true, judged, report);
  smallest.reset();
  runEntryFigures(*largest, reps, chosen, report);
  if (chosen("import"))
    runImportFigure({options.importLines, options.groups, std::min(reps, 5), options.folder},
                    report);
  if (chosen("startup")) runStartFigures(*empty, reps, report);
  const QStringList unexpected = takeMessageBoxes();
  require(unexpected.isEmpty(),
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

  const QStringList arguments = QApplication::arguments();
  if (arguments.value(1) == QLatin1String(bench::kStartupProbe))
    return bench::runStartupProbe(arguments.value(2));
  if (arguments.value(1) == QLatin1String(bench::kTillProbe))
    return bench::runTillProbe(arguments.mid(1));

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
