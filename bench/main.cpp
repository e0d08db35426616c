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
#include "bench/serverfigures.h"
#include "bench/shopdata.h"
#include "bench/startfigures.h"
#include "browse/saledetails.h"
#include "data/error.h"
#include "entry/saleentry.h"
#include "frame/look.h"

namespace {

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
      "in a temporary folder. Prints one line per figure: name: ratio (ours ms / raw ms)."));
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

// Megabytes of the browser and of a bare table on the empty shop, the baselines of the memory
// figure and of its floor.
struct EmptyMemory {
  double browserMb = 0;
  double bareTableMb = 0;
};

bench::MemoryFigure memoryFigure(const bench::ShopFolder& shop, const EmptyMemory& empty,
                                 bool judged) {
  bench::MemoryFigure memory;
  memory.series = QStringLiteral("memory, browser with grid");
  memory.size = shop.size().sales;
  memory.limitMb = 48;
  memory.peakMb = bench::browserWithGridMb(shop);
  memory.baselineMb = empty.browserMb;
  memory.floorMb = bench::bareTableMb(shop) - empty.bareTableMb;
  memory.judged = judged;
  return memory;
}

// The figures that read the sale table, on one of its sizes.
void runSizeFigures(const Options& options, const bench::ShopFolder& shop, const EmptyMemory& empty,
                    bool judged, bench::Report& report) {
  bench::runBrowseFigures(shop, {options.repetitions, judged, options.chosen}, report);
  if (options.chosen("memory")) report.add(memoryFigure(shop, empty, judged));
  // An export of the largest table runs for many seconds: one run is its own average, and three
  // would take half of the benchmark's ten minutes.
  const int exportRepetitions = judged ? 1 : std::min(options.repetitions, 3);
  bench::runExportFigures(shop, {exportRepetitions, judged, options.chosen}, report);
  bench::runSaveFigures(shop, options.repetitions * 3, judged, options.chosen, report);
}

int runOnServer(const Options& options) {
  bench::Report report;
  bench::answerMessageBoxes();
  const auto shop = makeShop(options, options.sales.back(), report);
  bench::moveShopToServer(*shop, options.server, report);
  bench::runServerFigures(*shop, options.server, options.repetitions, report);
  const int missed = report.summarize();
  return options.strict && missed > 0 ? 1 : 0;
}

int runAll(const Options& options) {
  if (!options.server.isEmpty()) return runOnServer(options);
  bench::Report report;
  bench::answerMessageBoxes();
  const auto empty = makeShop(options, 0, report);
  warmUp(*empty);
  const EmptyMemory emptyMemory{bench::browserWithGridMb(*empty), bench::bareTableMb(*empty)};

  const bench::Chosen& chosen = options.chosen;
  const bool everySize = chosen("open") || chosen("showall") || chosen("navigate") ||
                         chosen("memory") || chosen("export") || chosen("gridexport") ||
                         chosen("salesave") || chosen("billsave");
  std::unique_ptr<bench::ShopFolder> largest;
  for (qint64 sales : options.sales) {
    const bool judged = sales == options.sales.back();
    if (!everySize && !judged) continue;
    auto shop = makeShop(options, sales, report);
    runSizeFigures(options, *shop, emptyMemory, judged, report);
    if (judged) largest = std::move(shop);
  }
  bench::runEntryFigures(*largest, options.repetitions * 3, chosen, report);
  largest.reset();
  if (chosen("import"))
    bench::runImportFigure({options.importLines, options.groups,
                            options.importLines >= 100000 ? 1 : 3, options.folder},
                           report);
  if (chosen("startup")) bench::runStartFigures(*empty, options.repetitions, report);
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

  const QStringList arguments = QApplication::arguments();
  if (arguments.value(1) == QLatin1String(bench::kStartupProbe))
    return bench::runStartupProbe(arguments.value(2));
  if (arguments.value(1) == QLatin1String(bench::kTillProbe))
    return bench::runTillProbe(arguments.value(2), arguments.value(3).toInt(),
                               {0, arguments.value(4).toInt(), arguments.value(5).toInt()});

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
