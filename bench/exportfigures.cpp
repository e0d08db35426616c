/*
 * Times two ways of writing the sale table to a CSV file, the admin command's and the browser
 * grid's, each in pairs against raw::exportCsv. exportFigure names the files, checks that both
 * sides agree and cleans up; the functions it is handed write one export to the path they get and
 * return its time and peak memory. runExportFigures adds a figure for each chosen export, then
 * runs the sqlite3 shell once and reports that time as a note.
 */
#include "bench/exportfigures.h"

#include <QFile>
#include <QProcess>
#include <QPushButton>

#include "admin/exporttable.h"
#include "bench/drive.h"
#include "bench/rawsqlite.h"
#include "browse/grid.h"
#include "browse/gridexport.h"
#include "browse/saledetails.h"

namespace bench {

namespace {

// An export holds a row or a few at a time: its memory must not grow with the table.
constexpr double kExportPeakMb = 16;

// The sqlite3 shell's own CSV output of the table, with its heading row, into a file: shown for
// what it is, a program that quotes every text and writes a real with its decimal point.
double shellCsvMs(const ShopFolder& folder, const QString& file) {
  QProcess shell;
  shell.setStandardOutputFile(file);
  shell.setProgram(QStringLiteral("sqlite3"));
  shell.setArguments({QStringLiteral("-csv"), QStringLiteral("-header"), folder.databasePath(),
                      QStringLiteral("select * from sale")});
  // The time runs from starting the process to its end. The -1 waits without a limit, where the
  // default of 30 seconds could cut off a large table; the wait returns false when the shell
  // cannot be started.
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

// Whether two files hold the same bytes.
bool sameBytes(const QString& a, const QString& b) {
  // A file that cannot be opened counts as different.
  QFile first(a), second(b);
  if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly)) return false;
  // With equal sizes both files end together, so the loop can watch the first alone.
  if (first.size() != second.size()) return false;
  constexpr qint64 kChunk = 1 << 20;
  while (!first.atEnd())
    if (first.read(kChunk) != second.read(kChunk)) return false;
  return true;
}

Sample adminExport(const ShopFolder& folder, const QString& file) {
  PeakWatch watch;
  const double ms = timeMs([&] {
    require(admin::exportTable(folder.path(), QStringLiteral("sale"), file, true) ==
                data::upkeep::Outcome::Done,
            QStringLiteral("the export of sale did not finish"));
  });
  return {ms, watch.peakMb()};
}

// Listing the rows and painting the grid come before the watch and the clock, so that the sample
// covers the export and not the filling of the screen.
Sample gridExport(const ShopFolder& folder, const QString& file) {
  // The hook keeps a reference to the caller's string, so it is cleared before returning: left
  // set, it would outlive that string.
  browse::setExportPathHookForTesting([&](const QString&) { return file; });
  folder.use();
  auto* screen = openShown<browse::Saledetails>();
  control<QPushButton>(screen, "cmdshowall")->click();
  paintNow(screen->grid());
  PeakWatch watch;
  const double ms = timeMs([&] { screen->grid()->exportAction()->trigger(); });
  const double peak = watch.peakMb();
  closeScreen(screen);
  browse::setExportPathHookForTesting({});
  return {ms, peak};
}

// One export figure: ours against the reference in C, the first pair's files compared byte by
// byte, every file removed once measured.
void exportFigure(Figure& f, const ShopFolder& folder, const ExportRun& run,
                  const std::function<Sample(const QString& file)>& ours, const char* who) {
  const QString oursFile = folder.path() + QStringLiteral("/ours-sale.csv");
  const QString rawFile = folder.path() + QStringLiteral("/raw-sale.csv");
  bool compared = false;
  // Both sides call this, and it waits until both files exist, so either may go first in a pair.
  // If ours goes first, its file stays, since nothing is compared yet; the raw side then writes
  // its own, the two are compared and both removed. From the second pair on, compared is true and
  // each side deletes its file at once.
  auto compare = [&] {
    if (compared || !QFile::exists(oursFile) || !QFile::exists(rawFile)) return;
    require(sameBytes(oursFile, rawFile),
            QStringLiteral("%1 and the export reference wrote different files")
                .arg(QLatin1String(who)));
    compared = true;
    QFile::remove(oursFile);
    QFile::remove(rawFile);
  };
  measurePairs(
      f, run.pairs,
      [&] {
        const Sample sample = ours(oursFile);
        require(QFile::exists(oursFile),
                QStringLiteral("%1 wrote no file").arg(QLatin1String(who)));
        compare();
        if (compared) QFile::remove(oursFile);
        return sample;
      },
      [&] {
        // Comparing and deleting stay off the clock. The reference's memory is not watched, hence
        // its peak of 0.
        const double ms = timeMs([&] { raw::exportCsv(folder.databasePath(), "sale", rawFile); });
        compare();
        if (compared) QFile::remove(rawFile);
        return Sample{ms, 0};
      });
}

}  // namespace

void runExportFigures(const ShopFolder& folder, const ExportRun& run, Report& report) {
  folder.use();
  const bool admin = run.chosen("export"), grid = run.chosen("gridexport");
  // Returning here also skips the shell's run below, which has a use only beside one of the
  // figures.
  if (!admin && !grid) return;
  const qint64 sales = folder.size().sales;
  if (admin) {
    Figure f = sizedFigure(QStringLiteral("tarvello-admin export sale"), sales, 1.2, run.judged,
                           Growth::Grows);
    f.peakLimitMb = kExportPeakMb;
    f.reference = QStringLiteral("C");
    exportFigure(
        f, folder, run, [&](const QString& file) { return adminExport(folder, file); },
        "tarvello-admin export");
    report.add(f);
  }
  if (grid) {
    Figure f = sizedFigure(QStringLiteral("grid, Export to CSV..."), sales, 1.2, run.judged,
                           Growth::Grows);
    f.peakLimitMb = kExportPeakMb;
    f.reference = QStringLiteral("C");
    exportFigure(
        f, folder, run, [&](const QString& file) { return gridExport(folder, file); },
        "the grid's export");
    report.add(f);
  }
  report.note(
      QStringLiteral("for information: the sqlite3 shell's -csv -header output of the "
                     "same table [%1 sales] took %2 ms (it quotes every text and writes "
                     "reals with a decimal point, so it writes more)")
          .arg(grouped(sales))
          .arg(shellCsvMs(folder, folder.path() + QStringLiteral("/shell-sale.csv")), 0, 'f', 0));
}

}  // namespace bench
