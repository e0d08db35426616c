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

QString grouped(qint64 number) {
  QString digits = QString::number(number);
  for (qsizetype at = digits.size() - 3; at > (digits.startsWith('-') ? 1 : 0); at -= 3)
    digits.insert(at, QLatin1Char(','));
  return digits;
}

// "target <= 1.5: met", or where the size is not judged, "target <= 1.5 on the largest size".
QString Report::verdict(const QString& name, bool judged, bool met, const QString& target) {
  if (!judged) return QStringLiteral("target %1 on the largest size").arg(target);
  if (!met) missed_.push_back(name);
  ++figures_;
  return QStringLiteral("target %1: %2")
      .arg(target, met ? QStringLiteral("met") : QStringLiteral("MISSED"));
}

void Report::add(const Figure& figure) {
  const QString target = QStringLiteral("<= %1").arg(figure.target, 0, 'f', 1);
  printLine(QStringLiteral("%1: %2 (%3 ms / %4 ms)   peak %5 MB   %6")
                .arg(figure.name)
                .arg(figure.ratio(), 0, 'f', 2)
                .arg(median(figure.oursMs), 0, 'f', 2)
                .arg(median(figure.rawMs), 0, 'f', 2)
                .arg(median(figure.peakMb), 0, 'f', 1)
                .arg(verdict(figure.name, figure.judged, figure.met(), target)));
}

void Report::add(const MemoryFigure& figure) {
  const QString target = QStringLiteral("< %1 MB").arg(figure.limitMb, 0, 'f', 0);
  printLine(QStringLiteral("%1: %2 MB above an empty one (%3 MB / %4 MB)   %5")
                .arg(figure.name)
                .arg(figure.aboveMb(), 0, 'f', 1)
                .arg(figure.peakMb, 0, 'f', 1)
                .arg(figure.baselineMb, 0, 'f', 1)
                .arg(verdict(figure.name, figure.judged, figure.met(), target)));
}

void Report::note(const QString& text) {
  printLine(QStringLiteral("# ") + text);
}

int Report::summarize() const {
  if (missed_.empty()) {
    printLine(QStringLiteral("all %1 targets met").arg(figures_));
  } else {
    printLine(QStringLiteral("%1 of %2 targets missed:").arg(missed_.size()).arg(figures_));
    for (const QString& name : missed_) printLine(QStringLiteral("  ") + name);
  }
  return int(missed_.size());
}

}  // namespace bench
