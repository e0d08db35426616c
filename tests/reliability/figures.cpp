/*
 * Writes a test's figures as UTF-8 to a text file of its own, making the folder first if needed; a
 * file that cannot be opened only gives a warning.
 */
#include "tests/reliability/figures.h"

#include <QDir>
#include <QFile>

namespace reliability {

void writeFigures(const QString& name, const QString& text) {
  const QDir dir(QStringLiteral(TARVELLO_FIGURES_DIR));
  dir.mkpath(QStringLiteral("."));
  QFile file(dir.filePath(name + QStringLiteral(".txt")));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
    qWarning("cannot write the figures of %s", qPrintable(name));
    return;
  }
  file.write(text.toUtf8());
  if (!text.endsWith(QLatin1Char('\n'))) file.write("\n");
}

}  // namespace reliability
