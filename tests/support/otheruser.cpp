/*
 * Finds out whether other users can get to a program and, if not, copies it to a temporary folder
 * open to them. Copies are remembered by path for the run, so each program is copied once. If
 * copying fails, the original path is returned.
 */
#include "tests/support/otheruser.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <memory>

namespace testsupport {

bool othersMayReach(const QString& path) {
  QString folder = QFileInfo(path).absolutePath();
  while (true) {
    struct stat info {};
    // Passing through a folder takes its execute bit, so one closed folder up to the root is
    // enough for a no.
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0 || !(info.st_mode & S_IXOTH))
      return false;
    if (folder == QLatin1String("/")) return true;
    folder = QFileInfo(folder).absolutePath();
  }
}

QString runnableByOthers(const QString& program) {
  if (othersMayReach(program)) return program;
  static std::unique_ptr<QTemporaryDir> place;
  static QHash<QString, QString> copies;
  if (const auto made = copies.constFind(program); made != copies.constEnd()) return *made;
  if (!place) {
    place = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/programs-XXXXXX"));
    // QTemporaryDir opens its folder to the owner alone.
    QFile::setPermissions(place->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                             QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                             QFile::ExeOther);
  }
  const QString copy = place->filePath(QFileInfo(program).fileName());
  if (!QFile::copy(program, copy)) return program;
  copies.insert(program, copy);
  return copy;
}

}  // namespace testsupport
