#include "bench/exportfigures.h"

#include <QFile>
#include <QProcess>
#include <QPushButton>

#include "admin/exporttable.h"
#include "bench/drive.h"
#include "browse/grid.h"
#include "browse/gridexport.h"
#include "browse/saledetails.h"

namespace bench {

namespace {

// An export holds a row or a few at a time: its memory must not grow with the table.
constexpr double kExportPeakMb = 16;

// The floor: the sqlite3 shell's own CSV output of the table, with its heading row, into a file.
double shellCsvMs(const ShopFolder& folder, const QString& file) {
  QProcess shell;
  shell.setStandardOutputFile(file);
  shell.setProgram(QStringLiteral("sqlite3"));
  shell.setArguments({QStringLiteral("-csv"), QStringLiteral("-header"), folder.databasePath(),
                      QStringLiteral("select * from sale")});
  const double ms = timeMs([&] {
    shell.start();
    require(shell.waitForFinished(-1) && shell.exitStatus() == QProcess::NormalExit &&
                shell.exitCode() == 0,
            QStringLiteral("the sqlite3 shell did not write the sale table: %1")
                .arg(QString::fromLocal8Bit(shell.readAllStandardError())));
  });
  QFile::remove(file);
  return ms;
}

// Bytes of a file that must have been written whole: at least a line per row.
void requireWritten(const QString& file, qint64 rows, const char* who) {
  QFile written(file);
  require(written.exists() && written.size() > rows * 2,
          QStringLiteral("%1 wrote no whole file").arg(QLatin1String(who)));
  QFile::remove(file);
}

// Our two exports of one repetition; the shell's output is timed once for both.
void adminExport(const ShopFolder& folder, Figure& f) {
  const QString file = folder.path() + QStringLiteral("/export-sale.csv");
  PeakWatch watch;
  f.oursMs.push_back(timeMs([&] {
    require(admin::exportTable(folder.path(), QStringLiteral("sale"), file, true) ==
                data::upkeep::Outcome::Done,
            QStringLiteral("the export of sale did not finish"));
  }));
  f.peakMb.push_back(watch.peakMb());
  requireWritten(file, folder.size().sales, "tarvello-admin export");
}

void gridExport(const ShopFolder& folder, Figure& f) {
  const QString file = folder.path() + QStringLiteral("/Saledetails.csv");
  browse::setExportPathHookForTesting([&](const QString&) { return file; });
  auto* screen = openShown<browse::Saledetails>();
  control<QPushButton>(screen, "cmdshowall")->click();
  paintNow(screen->grid());
  PeakWatch watch;
  f.oursMs.push_back(timeMs([&] { screen->grid()->exportAction()->trigger(); }));
  f.peakMb.push_back(watch.peakMb());
  closeScreen(screen);
  browse::setExportPathHookForTesting({});
  requireWritten(file, folder.size().sales, "the grid's export");
}

}  // namespace

void runExportFigures(const ShopFolder& folder, const ExportRun& run, Report& report) {
  folder.use();
  const bool admin = run.chosen("export"), grid = run.chosen("gridexport");
  if (!admin && !grid) return;
  const qint64 sales = folder.size().sales;
  Figure adminFigure = sizedFigure(QStringLiteral("tarvello-admin export sale"), sales, 1.2,
                                   run.judged, Growth::Grows);
  Figure gridFigure =
      sizedFigure(QStringLiteral("grid, Export to CSV..."), sales, 1.2, run.judged, Growth::Grows);
  adminFigure.peakLimitMb = gridFigure.peakLimitMb = kExportPeakMb;
  for (int rep = 0; rep < run.repetitions; ++rep) {
    if (admin) adminExport(folder, adminFigure);
    if (grid) gridExport(folder, gridFigure);
    const double shellMs = shellCsvMs(folder, folder.path() + QStringLiteral("/shell-sale.csv"));
    adminFigure.rawMs.push_back(shellMs);
    gridFigure.rawMs.push_back(shellMs);
  }
  if (admin) report.add(adminFigure);
  if (grid) report.add(gridFigure);
}

}  // namespace bench
