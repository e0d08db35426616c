/*
 * Times work, reads the process's memory and turns the samples into printed figures with a count
 * of missed targets. alternate() keeps the samples by side and turn, and measurePairs() copies
 * them into a Figure, so that entry n of its lists comes from one turn and pairRatio() may divide
 * them. Report::add() prints a figure, puts its target through verdict() and its growth through
 * judgeGrowth(), and hands the median to record(). All this gathers in the Report, so summarize()
 * belongs after the last add().
 */
#include "bench/measure.h"

#include <malloc.h>

#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <chrono>
#include <cstdio>

namespace bench {

namespace {

// Finds the line that starts with the key and its colon and takes the first word after it: "VmRSS:
// 51200 kB" gives 51200. An unreadable file or an absent key gives 0, so callers can't tell that
// from a real zero.
qint64 statusKb(const char* key) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  const QByteArray wanted = QByteArray(key) + ':';
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (!line.startsWith(wanted)) continue;
    return line.mid(wanted.size()).trimmed().split(' ').value(0).toLongLong();
  }
  return 0;
}

// Writing 5 to clear_refs sets the high-water mark back to the present resident size.
bool resetPeak() {
  QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
  return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

// Flushed line by line, because stdout into a pipe or a file is buffered in blocks and a long run
// would show nothing for a while.
void printLine(const QString& line) {
  std::fputs(line.toUtf8().constData(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace

double timeMs(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  const auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(end - start).count();
}

qint64 residentKb() {
  return statusKb("VmRSS");
}

qint64 residentPeakKb() {
  return statusKb("VmHWM");
}

PeakWatch::PeakWatch() {
  // The order matters: trimming first lowers the resident size, the mark is then set back to that
  // lower size, and the start is read last. With the mark reset before the trim, the heap just
  // given back would count as peak.
  malloc_trim(0);
  markReset_ = resetPeak();
  startKb_ = residentKb();
}

double PeakWatch::peakMb() const {
  // Without a reset the high-water mark may date from earlier, larger work, so the present
  // resident size stands in for it.
  const qint64 endKb = markReset_ ? residentPeakKb() : residentKb();
  // Resident memory can end below the start, which counts as 0 and not as a negative peak. From
  // 51200 kB to 61440 kB gives 10 MB.
  return double(std::max<qint64>(0, endKb - startKb_)) / 1024.0;
}

// Takes its own copy, since sorting in place would break the pairing by turn in the caller's
// lists. No values give 0; an even count gives the mean of the two in the middle: 4, 1, 3, 2 sorts
// to 1, 2, 3, 4 and gives 2.5.
double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

Side timed(std::function<void()> work) {
  return [work = std::move(work)] { return Sample{timeMs(work), 0}; };
}

std::vector<std::vector<Sample>> alternate(const std::vector<Side>& sides, int turns) {
  std::vector<std::vector<Sample>> samples(sides.size());
  for (int turn = 0; turn < turns; ++turn)
    for (size_t i = 0; i < sides.size(); ++i) {
      // Odd turns count from the far end: with three sides, i = 0, 1, 2 runs sides 2, 1, 0. The
      // sample is stored under the side and not under i, so samples[side][turn] holds whichever
      // way the turn ran.
      const size_t side = turn % 2 == 0 ? i : sides.size() - 1 - i;
      samples[side].push_back(sides[side]());
    }
  return samples;
}

namespace {

// The median of a / b over pairs.
double pairRatio(const std::vector<double>& a, const std::vector<double>& b) {
  // Dividing pair by pair differs from dividing the medians: 2, 9, 4 over 1, 3, 4 gives ratios 2,
  // 3, 1 and so 2, while the medians 4 and 3 would give 1.33. Pairs whose divisor is 0 are left
  // out, and with no pair left the result is 0.
  std::vector<double> ratios;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (b[i] > 0) ratios.push_back(a[i] / b[i]);
  return median(ratios);
}

// Milliseconds with as many decimals as tell them apart.
QString msText(double ms) {
  // So 3.14159 prints as 3.142, 42.5 as 42.50 and 1500 as 1500.
  const int decimals = ms < 10 ? 3 : ms < 100 ? 2 : ms < 1000 ? 1 : 0;
  return QString::number(ms, 'f', decimals);
}

QString pairsText(const std::vector<double>& a, const std::vector<double>& b) {
  QStringList pairs;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    pairs << msText(a[i]) + QLatin1Char('/') + msText(b[i]);
  return pairs.join(QLatin1String(", "));
}

}  // namespace

double Figure::ratio() const {
  return pairRatio(oursMs, rawMs);
}

double Figure::growthRatio() const {
  return pairRatio(oursMs, smallestMs);
}

// The position in sides is the position in samples: 0 is ours, 1 the reference, 2 ours on the
// smallest table. A new side must go at the end, or the indexes below shift. Results are appended,
// so the figure should come with empty lists. Memory is kept for ours alone.
void measurePairs(Figure& figure, int pairs, const Side& ours, const Side& reference,
                  const Side& oursOnSmallest) {
  std::vector<Side> sides{ours, reference};
  // An empty std::function tests as false, so without a third side smallestMs stays empty, and
  // Report::add() then leaves the growth out.
  if (oursOnSmallest) sides.push_back(oursOnSmallest);
  const auto samples = alternate(sides, pairs);
  for (int turn = 0; turn < pairs; ++turn) {
    figure.oursMs.push_back(samples[0][size_t(turn)].ms);
    figure.peakMb.push_back(samples[0][size_t(turn)].peakMb);
    figure.rawMs.push_back(samples[1][size_t(turn)].ms);
    if (oursOnSmallest) figure.smallestMs.push_back(samples[2][size_t(turn)].ms);
  }
}

double MemoryFigure::growthRatio() const {
  std::vector<double> ratios;
  for (size_t i = 0; i < aboveMb.size() && i < smallestAboveMb.size(); ++i)
    if (smallestAboveMb[i] > 0) ratios.push_back(aboveMb[i] / smallestAboveMb[i]);
  // Qualified, because inside MemoryFigure the plain name finds the member median(), which takes
  // no arguments.
  return bench::median(ratios);
}

QString Figure::name() const {
  return sizeText.isEmpty() ? series : QStringLiteral("%1 [%2]").arg(series, sizeText);
}

// The size goes in twice: as text for name(), and as a number for record() and judgeGrowth(). The
// peak limit and the reference keep their defaults until the caller sets them.
Figure sizedFigure(const QString& series, qint64 sales, double target, bool judged, Growth growth) {
  Figure f;
  f.series = series;
  f.sizeText = grouped(sales) + QStringLiteral(" sales");
  f.size = sales;
  f.target = target;
  f.judged = judged;
  f.growth = growth;
  return f;
}

QString MemoryFigure::name() const {
  return size < 0 ? series : QStringLiteral("%1 [%2 sales]").arg(series, grouped(size));
}

const QStringList& Chosen::known() {
  static const QStringList names = {
      QStringLiteral("open"),      QStringLiteral("showall"),    QStringLiteral("navigate"),
      QStringLiteral("memory"),    QStringLiteral("salesave"),   QStringLiteral("billsave"),
      QStringLiteral("groupfill"), QStringLiteral("reorder"),    QStringLiteral("reorderopen"),
      QStringLiteral("export"),    QStringLiteral("gridexport"), QStringLiteral("import"),
      QStringLiteral("startup")};
  return names;
}

// Inserts from the right, so positions still to come don't move: "1000000" becomes "1000,000" at 4
// and "1,000,000" at 1. With a minus sign the loop stops before position 1, so -100000 gives
// "-100,000" and no comma follows the sign.
QString grouped(qint64 number) {
  QString digits = QString::number(number);
  for (qsizetype at = digits.size() - 3; at > (digits.startsWith(QLatin1Char('-')) ? 1 : 0);
       at -= 3)
    digits.insert(at, QLatin1Char(','));
  return digits;
}

// "target <= 1.5: met", or where the size is not judged, "target <= 1.5 on the largest size".
QString Report::verdict(const QString& name, bool judged, bool met, const QString& target,
                        const QString& found) {
  // Leaves before the count, so figures_ holds judged targets alone. Since a call changes figures_
  // and perhaps missed_, it must be made once for each target.
  if (!judged) return QStringLiteral("target %1 on the largest size").arg(target);
  if (!met) missed_.push_back(QStringLiteral("%1: %2, target %3").arg(name, found, target));
  ++figures_;
  return QStringLiteral("target %1: %2")
      .arg(target, met ? QStringLiteral("met") : QStringLiteral("MISSED"));
}

void Report::record(const QString& series, const QString& unit, Growth growth, qint64 size,
                    double value) {
  // A growth from no sales at all would be a growth from next to nothing.
  if (growth == Growth::OneSize || size <= 0) return;
  // Series are told apart by name alone; the unit and the growth are those of the first figure
  // recorded under it.
  auto found = std::find_if(series_.begin(), series_.end(),
                            [&](const Series& s) { return s.name == series; });
  if (found == series_.end()) {
    series_.push_back({series, unit, growth, {}});
    // push_back may move the elements, so the iterator from the search can't be used any more.
    found = series_.end() - 1;
  }
  found->points.push_back({size, value});
}

void Report::add(const Figure& figure) {
  // Builds one text from up to two limits, such as "<= 1.50, peak < 200 MB". They share one
  // verdict, so a figure over both counts as one miss.
  QString target =
      figure.target > 0 ? QStringLiteral("<= %1").arg(figure.target, 0, 'f', 2) : QString();
  if (figure.peakLimitMb > 0)
    target += (target.isEmpty() ? QString() : QStringLiteral(", ")) +
              QStringLiteral("peak < %1 MB").arg(figure.peakLimitMb, 0, 'f', 0);
  // Only the branch taken is evaluated: a figure without limits doesn't reach verdict() and isn't
  // counted among the targets.
  const QString judgement = target.isEmpty()
                                ? QStringLiteral("no target")
                                : verdict(figure.name(), figure.judged, figure.met(), target,
                                          QStringLiteral("%1 x %2, peak %3 MB")
                                              .arg(figure.ratio(), 0, 'f', 2)
                                              .arg(figure.reference)
                                              .arg(median(figure.peakMb), 0, 'f', 1));
  printLine(QStringLiteral("%1: %2 x %3 (pairs: %4; ours %5 ms, %3 %6 ms)   peak %7 MB   %8")
                .arg(figure.name())
                .arg(figure.ratio(), 0, 'f', 2)
                .arg(figure.reference)
                .arg(figure.pairs())
                .arg(msText(median(figure.oursMs)), msText(median(figure.rawMs)))
                .arg(median(figure.peakMb), 0, 'f', 1)
                .arg(judgement));
  printLine(QStringLiteral("    pairs, ours/%1 ms: %2")
                .arg(figure.reference, pairsText(figure.oursMs, figure.rawMs)));
  if (!figure.smallestMs.empty()) {
    // A limit of 0 tells judgeGrowth() to print the growth without judging it, as for figures that
    // may grow with the table.
    judgeGrowth(figure.series, figure.smallestSize, figure.size, figure.growthRatio(),
                int(figure.smallestMs.size()), figure.growth == Growth::Flat ? kFlatGrowth : 0,
                QStringLiteral("ms"));
    printLine(QStringLiteral("    pairs, ours at %1 / at %2 sales ms: %3")
                  .arg(grouped(figure.size), grouped(figure.smallestSize),
                       pairsText(figure.oursMs, figure.smallestMs)));
  }
  record(figure.series, QStringLiteral("ms"), figure.growth, figure.size, median(figure.oursMs));
}

void Report::add(const MemoryFigure& figure) {
  const QString target = QStringLiteral("< %1 MB").arg(figure.limitMb, 0, 'f', 0);
  // The floor is there for the reader, in the printed line and in the list of misses; met()
  // doesn't look at it.
  const QString floor =
      figure.floorMb < 0
          ? QString()
          : QStringLiteral("; a bare table of as many rows %1 MB above its empty one")
                .arg(figure.floorMb, 0, 'f', 1);
  printLine(
      QStringLiteral("%1: %2 MB above an empty one (turns: %3%4)   %5")
          .arg(figure.name())
          .arg(figure.median(), 0, 'f', 1)
          .arg(figure.aboveMb.size())
          .arg(floor)
          .arg(verdict(figure.name(), figure.judged, figure.met(), target,
                       QStringLiteral("%1 MB%2").arg(figure.median(), 0, 'f', 1).arg(floor))));
  QStringList turns;
  for (double mb : figure.aboveMb) turns << QString::number(mb, 'f', 2);
  printLine(
      QStringLiteral("    turns, MB above the empty one: %1").arg(turns.join(QLatin1String(", "))));
  if (!figure.smallestAboveMb.empty()) {
    judgeGrowth(figure.series, figure.smallestSize, figure.size, figure.growthRatio(),
                int(figure.smallestAboveMb.size()), figure.growthLimit, QStringLiteral("MB"));
    QStringList smallest;
    for (double mb : figure.smallestAboveMb) smallest << QString::number(mb, 'f', 2);
    printLine(QStringLiteral("    turns at %1 sales, MB above the empty one: %2")
                  .arg(grouped(figure.smallestSize), smallest.join(QLatin1String(", "))));
  }
  // Recorded as growing whatever its growthLimit, so a series measured at two sizes or more shows
  // up in printGrowth() too.
  record(figure.series, QStringLiteral("MB"), Growth::Grows, figure.size, figure.median());
}

// A growth judged from pairs measured in the same turns on the largest and the smallest table.
void Report::judgeGrowth(const QString& series, qint64 from, qint64 to, double growth, int pairs,
                         double limit, const QString& unit) {
  QString line =
      QStringLiteral("    growth from %1 to %2 sales, in the same turns: %3 x (pairs: %4)")
          .arg(grouped(from), grouped(to))
          .arg(growth, 0, 'f', 2)
          .arg(pairs);
  // A judged growth is a target of its own beside the figure's: it adds one to the count and may
  // be missed under the name "growth of ...". Against a limit of 1.2, a growth of 1.15 is met and
  // 1.30 is missed. The line is also kept for printGrowth() to repeat at the end.
  if (limit > 0) {
    const QString name = QStringLiteral("growth of ") + series;
    const QString judged =
        verdict(name, true, growth <= limit, QStringLiteral("<= %1").arg(limit, 0, 'f', 1),
                QStringLiteral("%1 x").arg(growth, 0, 'f', 2));
    line += QStringLiteral("   ") + judged;
    growthVerdicts_ << QStringLiteral("  %1, %2 to %3 sales: %4 x (%5, pairs: %6)   %7")
                           .arg(series, grouped(from), grouped(to))
                           .arg(growth, 0, 'f', 2)
                           .arg(unit)
                           .arg(pairs)
                           .arg(judged);
  }
  printLine(line);
}

void Report::note(const QString& text) {
  printLine(QStringLiteral("# ") + text);
}

void Report::missed(const QString& what) {
  printLine(QStringLiteral("MISSED: ") + what);
  missed_.push_back(what);
  // Counted as a target as well, so that the misses can't outnumber the total in summarize().
  ++figures_;
}

void Report::printGrowth() {
  bool heading = false;
  for (const Series& s : series_) {
    // One point shows no growth, and flat series are left to the verdicts listed below.
    if (s.points.size() < 2 || s.growth != Growth::Grows) continue;
    // Compared by size, so the figures may be added in any order. 20 ms at 10,000 sales and 50 ms
    // at 1,000,000 print as 2.50 x.
    const auto [smallest, largest] =
        std::minmax_element(s.points.begin(), s.points.end(),
                            [](const Point& a, const Point& b) { return a.size < b.size; });
    if (!heading) {
      printLine(
          QStringLiteral("how the figures that grow with the sale table grow (ours at the largest "
                         "size / ours at the smallest, medians):"));
      heading = true;
    }
    const double growth = smallest->value > 0 ? largest->value / smallest->value : 0;
    printLine(QStringLiteral("  %1, %2 to %3 sales: %4 x (%5 %6 / %7 %6)")
                  .arg(s.name, grouped(smallest->size), grouped(largest->size))
                  .arg(growth, 0, 'f', 2)
                  .arg(largest->value, 0, 'f', 2)
                  .arg(s.unit)
                  .arg(smallest->value, 0, 'f', 2));
  }
  if (growthVerdicts_.isEmpty()) return;
  printLine(QStringLiteral(
      "the growths judged, each from pairs measured in the same turns on both tables:"));
  for (const QString& line : growthVerdicts_) printLine(line);
}

int Report::summarize() {
  printGrowth();
  if (missed_.empty()) {
    printLine(QStringLiteral("all %1 targets met").arg(figures_));
  } else {
    printLine(QStringLiteral("%1 of %2 targets missed:").arg(missed_.size()).arg(figures_));
    for (const QString& name : missed_) printLine(QStringLiteral("  ") + name);
  }
  return int(missed_.size());
}

}  // namespace bench
