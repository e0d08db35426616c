/*
 * Runs a shop keeper process on a temporary program folder and gathers what it prints, so a test
 * can compare the saves it reported with the rows stored. The constructor writes the folder's
 * settings, which must exist before start launches the process. Output reaches lines_ only through
 * read, which readUntil calls on each till in turn and stop calls once more at the end.
 */
#include "tests/reliability/till.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include "data/database.h"
#include "data/folder.h"
#include "data/upkeep/serversetup.h"

namespace reliability {

Till::Till(const QString& uri) {
  if (!dir_.isValid()) qFatal("cannot make a till's folder");
  data::upkeep::writeServerSettings(dir_.path(), uri, true);
  // A till that sells only while its server answers: each save it reports is the server's
  // answer, never one kept on the till to send later.
  QFile settings(QDir(dir_.path()).filePath(QStringLiteral("tarvello.ini")));
  if (!settings.open(QIODevice::Append) || settings.write("offline days = 0\n") < 0)
    qFatal("cannot write a till's settings");
}

Till::~Till() {
  stop();
}

void Till::start(const QString& shopper, qint64 firstId, const QString& kinds,
                 const QString& items) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  process_.setProcessEnvironment(environment);
  // The count of 0 keeps the shop keeper saving until stop kills it.
  process_.start(shopper,
                 {dir_.path(), QString::number(firstId), QStringLiteral("0"), kinds, items});
  if (!process_.waitForStarted(10000)) qWarning("the shop keeper did not start");
}

void Till::stop() {
  // Set before the kill, so that readUntil does not take this ending for a till that ended by
  // itself.
  stopped_ = true;
  if (process_.state() != QProcess::NotRunning) {
    process_.kill();
    process_.waitForFinished(10000);
  }
  // Lines told just before the kill may still be buffered; this last read keeps them.
  read();
}

void Till::read() {
  // The lines come through a pipe: what is there is taken in without waiting.
  if (!process_.canReadLine() && process_.state() == QProcess::Running)
    process_.waitForReadyRead(0);
  while (process_.canReadLine()) lines_ << QString::fromUtf8(process_.readLine()).trimmed();
}

QStringList Till::linesFrom(qsizetype from, const QString& prefix) const {
  QStringList found;
  for (qsizetype i = from; i < lines_.size(); ++i)
    if (lines_[i].startsWith(prefix)) found << lines_[i];
  return found;
}

bool readUntil(const std::vector<Till*>& tills, const std::function<bool()>& done, int waitMs) {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < waitMs) {
    for (Till* till : tills) {
      till->read();
      if (!till->running() && !till->stopped()) {
        qWarning("a till ended by itself: %s", qPrintable(till->errors()));
        return false;
      }
    }
    if (done()) return true;
    QThread::msleep(5);
  }
  // Asked once more, since the time may run out during the last sleep.
  return done();
}

std::map<QString, int> storedTags(const QString& folder) {
  data::Connection connection;
  connection.open(QStringLiteral("data source=") + folder + QStringLiteral("/") +
                  QLatin1String(data::kDatabaseFileName));
  std::map<QString, int> tags;
  for (const char* sql : {"select cname from sale", "select dealername from purchase"}) {
    data::Recordset rows;
    rows.openWhole(QString::fromLatin1(sql), connection);
    // A tag stored twice counts 2; one never stored has no entry.
    for (; !rows.eof(); rows.moveNext()) ++tags[rows.field(0).text()];
  }
  return tags;
}

}  // namespace reliability
