#pragma once
// Timing and memory of one piece of work, and the figures the benchmark prints. A figure is our
// screens' work beside a reference doing the same work (SQLite's C API, a bare Qt widget, the
// disk itself), measured in pairs whose order turns round each time (ours, raw, raw, ours, ...),
// so that a machine that grows busier or quieter over the run weighs on both sides alike; its
// ratio is the median of the pairs' ratios. A figure that must not grow with the sale table is
// measured on the smallest table in the same turns, and its growth is the median of those pairs.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace bench {

// Milliseconds the work takes, by the monotonic clock.
double timeMs(const std::function<void()>& work);

// Resident memory of this process, in kilobytes, from /proc/self/status.
qint64 residentKb();
qint64 residentPeakKb();

// The peak memory of a piece of work above what the process held when it began. Freed heap is
// handed back to the system first, so memory freed by earlier work does not hide new growth.
class PeakWatch {
 public:
  PeakWatch();  // starts watching
  // Megabytes of the high-water mark above the start (resident growth where the mark cannot be
  // reset).
  double peakMb() const;

 private:
  qint64 startKb_ = 0;
  bool markReset_ = false;
};

double median(std::vector<double> values);

// One turn of a side's work: its milliseconds, and the memory it added at its highest where it
// watches that (else 0).
struct Sample {
  double ms = 0;
  double peakMb = 0;
};
using Side = std::function<Sample()>;
// A side whose time alone is measured: all of work is timed.
Side timed(std::function<void()> work);

// Runs every side turns times, the order turned round at each turn: A B C, C B A, A B C, ...
// Returns each side's samples, in the order of the turns.
std::vector<std::vector<Sample>> alternate(const std::vector<Side>& sides, int turns);

// How a figure's cost may grow with the sale table: with it (opening, exporting), or not at all
// (a save, a page of the grid, a navigation step: at most kFlatGrowth from the smallest size to
// the largest), or it is made on one size only.
enum class Growth { OneSize, Grows, Flat };
inline constexpr double kFlatGrowth = 1.2;

// One line of the report: our screens' work against its reference, pair by pair.
struct Figure {
  QString series;          // the figure's name without its size: "open sale browser"
  QString sizeText;        // "10,000 sales"; empty for a figure of one size
  qint64 size = -1;        // what the growth is told by: the sales
  double target = 0;       // the highest ratio allowed; 0: no target, only shown
  double peakLimitMb = 0;  // where set, the peak memory of our work must stay under it
  bool judged = true;      // false where the target is not set for this size
  Growth growth = Growth::OneSize;
  QString reference = QStringLiteral("raw");  // what ours is measured against
  std::vector<double> oursMs;
  std::vector<double> rawMs;   // the reference, one for each of ours
  std::vector<double> peakMb;  // of our screens' work, one per pair
  // Where the growth is judged: ours on the smallest sale table, in the same turns.
  std::vector<double> smallestMs;
  qint64 smallestSize = -1;

  QString name() const;
  int pairs() const { return int(oursMs.size()); }
  double ratio() const;        // the median of ours / reference over the pairs
  double growthRatio() const;  // the median of ours / ours on the smallest table, pair by pair
  bool met() const {
    return !judged || ((target == 0 || ratio() <= target) &&
                       (peakLimitMb == 0 || median(peakMb) < peakLimitMb));
  }
};

// A figure of the sale table's size: "name [10,000 sales]".
Figure sizedFigure(const QString& series, qint64 sales, double target, bool judged, Growth growth);

// Measures a figure in pairs of turns: ours and the reference, and where given ours on the
// smallest sale table (for the growth) in the same turns.
void measurePairs(Figure& figure, int pairs, const Side& ours, const Side& reference,
                  const Side& oursOnSmallest = {});

// A memory figure: megabytes above the same screen on an empty shop, each turn against its own
// empty one; where measured, the same on the smallest sale table for the growth.
struct MemoryFigure {
  QString series;
  qint64 size = -1;
  double limitMb = 0;
  std::vector<double> aboveMb;          // one per turn
  std::vector<double> smallestAboveMb;  // the same turns on the smallest table
  qint64 smallestSize = -1;
  double growthLimit = 0;  // the highest growth from the smallest table allowed; 0: none
  double floorMb = -1;     // the same work's floor above its own empty baseline; < 0: none
  bool judged = true;

  QString name() const;
  double median() const { return bench::median(aboveMb); }
  double growthRatio() const;
  bool met() const { return !judged || median() < limitMb; }
};

// Prints each figure as it is made, with every pair measured, and keeps them for the summary.
class Report {
 public:
  void add(const Figure& figure);
  void add(const MemoryFigure& figure);
  void note(const QString& text);  // a line of its own, e.g. how long the filling took
  // A target missed for a reason the benchmark finds itself (a size it could not make).
  void missed(const QString& what);
  // How each figure grew from the smallest size to the largest, the targets missed and why;
  // returns how many were missed.
  int summarize();

 private:
  // found: what was measured, for the list of targets missed.
  QString verdict(const QString& name, bool judged, bool met, const QString& target,
                  const QString& found);
  void judgeGrowth(const QString& series, qint64 from, qint64 to, double growth, int pairs,
                   double limit, const QString& unit);
  void printGrowth();

  struct Point {
    qint64 size;
    double value;  // ours ms, or MB above the baseline
  };
  struct Series {
    QString name;
    QString unit;
    Growth growth;
    std::vector<Point> points;
  };
  void record(const QString& series, const QString& unit, Growth growth, qint64 size, double value);

  std::vector<Series> series_;
  QStringList growthVerdicts_;  // the growths judged from pairs, for the summary
  std::vector<QString> missed_;
  int figures_ = 0;
};

// The figures a run makes: every one, or those named (Chosen::known()).
struct Chosen {
  static const QStringList& known();
  QStringList names;
  bool operator()(const char* name) const {
    return names.isEmpty() || names.contains(QLatin1String(name));
  }
};

// "1000000" as "1,000,000", as the report shows sizes.
QString grouped(qint64 number);

}  // namespace bench
