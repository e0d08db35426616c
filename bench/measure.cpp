#include "bench/measure.h"

#include <malloc.h>

#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <chrono>
#include <cstdio>

namespace bench {

namespace {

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
  malloc_trim(0);
  markReset_ = resetPeak();
  startKb_ = residentKb();
}

double PeakWatch::peakMb() const {
  const qint64 endKb = markReset_ ? residentPeakKb() : residentKb();
  return double(std::max<qint64>(0, endKb - startKb_)) / 1024.0;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Figure::ratio() const {
  const double raw = median(rawMs);
  return raw > 0 ? median(oursMs) / raw : 0;
}

QString Figure::name() const {
  return sizeText.isEmpty() ? series : QStringLiteral("%1 [%2]").arg(series, sizeText);
}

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
  if (!judged) return QStringLiteral("target %1 on the largest size").arg(target);
  if (!met) missed_.push_back(QStringLiteral("%1: %2, target %3").arg(name, found, target));
  ++figures_;
  return QStringLiteral("target %1: %2")
      .arg(target, met ? QStringLiteral("met") : QStringLiteral("MISSED"));
}

void Report::record(const QString& series, const QString& unit, Growth growth, qint64 size,
                    double value) {
  if (growth == Growth::OneSize || size < 0) return;
  auto found = std::find_if(series_.begin(), series_.end(),
                            [&](const Series& s) { return s.name == series; });
  if (found == series_.end()) {
    series_.push_back({series, unit, growth, {}});
    found = series_.end() - 1;
  }
  found->points.push_back({size, value});
}

void Report::add(const Figure& figure) {
  QString target =
      figure.target > 0 ? QStringLiteral("<= %1").arg(figure.target, 0, 'f', 1) : QString();
  if (figure.peakLimitMb > 0)
    target += (target.isEmpty() ? QString() : QStringLiteral(", ")) +
              QStringLiteral("peak < %1 MB").arg(figure.peakLimitMb, 0, 'f', 0);
  const QString judgement = target.isEmpty()
                                ? QStringLiteral("no target")
                                : verdict(figure.name(), figure.judged, figure.met(), target,
                                          QStringLiteral("%1 x raw, peak %2 MB")
                                              .arg(figure.ratio(), 0, 'f', 2)
                                              .arg(median(figure.peakMb), 0, 'f', 1));
  printLine(QStringLiteral("%1: %2 (%3 ms / %4 ms)   peak %5 MB   %6")
                .arg(figure.name())
                .arg(figure.ratio(), 0, 'f', 2)
                .arg(median(figure.oursMs), 0, 'f', 2)
                .arg(median(figure.rawMs), 0, 'f', 2)
                .arg(median(figure.peakMb), 0, 'f', 1)
                .arg(judgement));
  record(figure.series, QStringLiteral("ms"), figure.growth, figure.size, median(figure.oursMs));
}

void Report::add(const MemoryFigure& figure) {
  const QString target = QStringLiteral("< %1 MB").arg(figure.limitMb, 0, 'f', 0);
  const QString floor =
      figure.floorMb < 0
          ? QString()
          : QStringLiteral(", a bare table of as many rows %1 MB above its empty one")
                .arg(figure.floorMb, 0, 'f', 1);
  printLine(
      QStringLiteral("%1: %2 MB above an empty one (%3 MB / %4 MB%5)   %6")
          .arg(figure.name())
          .arg(figure.aboveMb(), 0, 'f', 1)
          .arg(figure.peakMb, 0, 'f', 1)
          .arg(figure.baselineMb, 0, 'f', 1)
          .arg(floor)
          .arg(verdict(figure.name(), figure.judged, figure.met(), target,
                       QStringLiteral("%1 MB%2").arg(figure.aboveMb(), 0, 'f', 1).arg(floor))));
  record(figure.series, QStringLiteral("MB"), Growth::Grows, figure.size, figure.aboveMb());
}

void Report::note(const QString& text) {
  printLine(QStringLiteral("# ") + text);
}

void Report::missed(const QString& what) {
  printLine(QStringLiteral("MISSED: ") + what);
  missed_.push_back(what);
  ++figures_;
}

void Report::printGrowth() {
  bool heading = false;
  for (const Series& s : series_) {
    if (s.points.size() < 2) continue;
    const auto [smallest, largest] =
        std::minmax_element(s.points.begin(), s.points.end(),
                            [](const Point& a, const Point& b) { return a.size < b.size; });
    if (!heading) {
      printLine(
          QStringLiteral("how each figure grows with the sale table (ours at the largest "
                         "size / ours at the smallest):"));
      heading = true;
    }
    const double growth = smallest->value > 0 ? largest->value / smallest->value : 0;
    QString line = QStringLiteral("  %1, %2 to %3 sales: %4 x (%5 %6 / %7 %6)")
                       .arg(s.name, grouped(smallest->size), grouped(largest->size))
                       .arg(growth, 0, 'f', 2)
                       .arg(largest->value, 0, 'f', 2)
                       .arg(s.unit)
                       .arg(smallest->value, 0, 'f', 2);
    if (s.growth == Growth::Flat) {
      const QString name = QStringLiteral("growth of ") + s.name;
      line += QStringLiteral("   ") + verdict(name, true, growth <= kFlatGrowth,
                                              QStringLiteral("<= %1").arg(kFlatGrowth, 0, 'f', 1),
                                              QStringLiteral("%1 x").arg(growth, 0, 'f', 2));
    } else {
      line += QStringLiteral("   grows with the table");
    }
    printLine(line);
  }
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
