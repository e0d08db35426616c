#include "app/cleanup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace app {
namespace {

// Still a plain file of the folder, not a link, and not made read-only by the user.
bool mayDelete(const QFileInfo& file) {
  if (file.isSymLink() || !file.exists() || !file.isFile() || file.isHidden()) return false;
  return file.permissions() & QFileDevice::WriteOwner;
}

}  // namespace

void TempFileCleanup::takeCandidates(const QString& folder) {
  folder_ = folder;
  names_.clear();
  const QDir dir(folder);
  const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name);
  for (const QFileInfo& file : files) {
    if (file.isFile() && !file.isSymLink() && !file.isHidden()) names_ << file.fileName();
  }
}

bool TempFileCleanup::qualifies(const QString& name) {
  const QString last = name.right(3);
  return name.size() >= 3 && (last == QLatin1String("TMP") || last == QLatin1String("tmp") ||
                              last == QLatin1String("Tmp"));
}

void TempFileCleanup::deleteQualifying() const {
  if (folder_.isEmpty()) return;
  for (const QString& name : names_) {
    if (!qualifies(name) || name.contains(QLatin1Char('/')) || name == QLatin1String(".."))
      continue;
    const QString path = QDir(folder_).filePath(name);
    const QFileInfo file(path);
    if (!mayDelete(file)) continue;
    // Removing a path removes the entry itself: even a link swapped in since is not followed.
    QFile::remove(path);
  }
}

}  // namespace app
