/*
 * Makes a time-stamped copy of the database in a folder and then thins out the older copies there.
 * backupInto picks an unused name, hands the copying to backupDatabase, and goes on to removal
 * only if that outcome allows it. The name format lives in two places that must agree:
 * datedBackupName writes it and datedPattern reads it back, so a change to one alone would leave
 * new backups uncounted.
 */
#include "admin/datedbackups.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "data/error.h"
#include "data/folder.h"
#include "data/upkeep/backup.h"

namespace admin {

using data::upkeep::backupDatabase;

namespace {

const QRegularExpression& datedPattern() {
  // Six digits at most in the repeat keep it within an int when datedBackupsIn converts it.
  static const QRegularExpression pattern(
      QStringLiteral("^database-(\\d{8}-\\d{6})Z(?:-([1-9]\\d{0,5}))?\\.mdb$"));
  return pattern;
}

// The moment's stamp and the repeat, as the names are ordered: later moments are newer, and a
// higher repeat of the same second is newer.
struct Taken {
  QString stamp;
  int repeat;
  QString name;
  bool operator<(const Taken& other) const {
    // Stamps are fixed-width digits, so comparing them as text orders them by time.
    return stamp != other.stamp ? stamp < other.stamp : repeat < other.repeat;
  }
};

std::vector<Taken> datedBackupsIn(const QString& into) {
  std::vector<Taken> found;
  const QFileInfoList files = QDir(into).entryInfoList(QDir::Files, QDir::Name);
  for (const QFileInfo& file : files) {
    const QRegularExpressionMatch match = datedPattern().match(file.fileName());
    // isFile() follows links, so links need their own test to be left out.
    if (!match.hasMatch() || file.isSymLink() || !file.isFile()) continue;
    const QString repeat = match.captured(2);
    // A name without a suffix is repeat 1. Comparing numbers puts -10 after -9, where text order
    // would put it before -2.
    found.push_back({match.captured(1), repeat.isEmpty() ? 1 : repeat.toInt(), file.fileName()});
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

QString datedBackupName(const QDateTime& moment, int repeat) {
  const QString stamp = moment.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  return repeat <= 1 ? QStringLiteral("database-%1Z.mdb").arg(stamp)
                     : QStringLiteral("database-%1Z-%2.mdb").arg(stamp).arg(repeat);
}

DatedBackupResult backupInto(const QString& folder, const QString& into, int keep,
                             const Progress& progress) {
  data::throwIfOutOfReach(into, true);
  if (!QFileInfo(into).isDir())
    throw data::EngineError(
        data::err::FileNotFound,
        QCoreApplication::translate("tarvello-admin", "The folder %1 does not exist.")
            .arg(QDir::toNativeSeparators(into)));
  const QDateTime now = QDateTime::currentDateTimeUtc();
  // The search for a free name also tests isSymLink(), because exists() is false for a link whose
  // target is gone.
  QString name = datedBackupName(now);
  for (int repeat = 2; QFileInfo(QDir(into).filePath(name)).exists() ||
                       QFileInfo(QDir(into).filePath(name)).isSymLink();
       ++repeat)
    name = datedBackupName(now, repeat);

  DatedBackupResult result;
  result.made = QDir(into).filePath(name);
  const data::upkeep::BackupResult made = backupDatabase(folder, result.made, false, progress);
  result.outcome = made.outcome;
  result.wouldNotRestore = made.wouldNotRestore;
  result.harmless = made.harmless;
  if (result.outcome == Outcome::Cancelled || keep <= 0 || !made.wouldNotRestore.isEmpty())
    return result;

  // The new backup stays even when the clock was set back since an older one was named.
  std::vector<Taken> backups = datedBackupsIn(into);
  std::erase_if(backups, [&](const Taken& taken) { return taken.name == name; });
  // The new backup takes one of the keep places, so keep - 1 others stay. With keep 3 and five
  // others, i runs 0 to 2 and the two newest remain. Adding to i, rather than subtracting from
  // size(), avoids unsigned wraparound when there are few backups.
  for (size_t i = 0; i + size_t(keep) - 1 < backups.size(); ++i) {
    const QString path = QDir(into).filePath(backups[i].name);
    // A failed removal ends the run; files removed before it stay removed.
    if (!QFile::remove(path))
      throw data::EngineError(
          data::err::Failed,
          QCoreApplication::translate("tarvello-admin",
                                      "The backup %1 is new; the old backup %2 could not "
                                      "be removed.")
              .arg(QDir::toNativeSeparators(result.made), QDir::toNativeSeparators(path)));
    result.removed << path;
  }
  return result;
}

}  // namespace admin
