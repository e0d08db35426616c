#pragma once
// Timing and memory of one piece of work, and the figures the benchmark prints: each the median
// of several repetitions of our screens' work beside the same work done on SQLite directly.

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

// One line of the report: our screens' time against raw SQLite's, median of the repetitions.
struct Figure {
  QString name;
  double target = 0;   // the highest ratio allowed
  bool judged = true;  // false where the target is not set for this size
  std::vector<double> oursMs;
  std::vector<double> rawMs;
  std::vector<double> peakMb;  // of our screens' work, one per repetition

  double ratio() const;
  bool met() const { return !judged || ratio() <= target; }
};

// A memory figure: megabytes above a baseline, against a limit.
struct MemoryFigure {
  QString name;
  double limitMb = 0;
  double peakMb = 0;
  double baselineMb = 0;
  bool judged = true;

  double aboveMb() const { return peakMb - baselineMb; }
  bool met() const { return !judged || aboveMb() < limitMb; }
};

// Prints each figure as it is made and keeps them for the summary.
class Report {
 public:
  void add(const Figure& figure);
  void add(const MemoryFigure& figure);
  void note(const QString& text);  // a line of its own, e.g. how long the filling took
  // The targets missed; prints the closing summary.
  int summarize() const;

 private:
  QString verdict(const QString& name, bool judged, bool met, const QString& target);

  std::vector<QString> missed_;
  int figures_ = 0;
};

// The figures a run makes: every one, or those named (open, showall, navigate, memory, salesave,
// billsave, groupfill, reorder).
struct Chosen {
  QStringList names;
  bool operator()(const char* name) const {
    return names.isEmpty() || names.contains(QLatin1String(name));
  }
};

// "1000000" as "1,000,000", as the report shows sizes.
QString grouped(qint64 number);

}  // namespace bench
