#include "data/upkeep/shoplanguage.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "data/error.h"
#include "data/folder.h"
#include "data/language.h"
#include "data/shopsettings.h"

namespace data::upkeep {

void setShopLanguage(const QString& folder, const QString& code) {
  if (!language::isAvailable(code))
    throw EngineError(err::Failed,
                      QCoreApplication::translate("tarvello-admin",
                                                  "There is no language %1; the program speaks %2.")
                          .arg(code, language::available().join(QStringLiteral(", "))));
  if (!QFileInfo(folder).isDir())
    throw EngineError(err::FileNotFound,
                      QCoreApplication::translate("tarvello-admin", "The folder %1 does not exist.")
                          .arg(shownPath(folder)));
  // Read as every program reads it: a file it refuses is not changed.
  ShopSettings::of(folder);
  const QString path = settingsFileOf(folder);
  const bool english = code == QLatin1String(language::kEnglish);
  QString text;
  // The file keeps its owner's and group's rights; a new one is the shop's group's to read (0640),
  // as the tool writes it when it names a server.
  mode_t rights = 0640;
  if (struct stat status; ::stat(QFile::encodeName(path).constData(), &status) == 0)
    rights = status.st_mode & 07777;
  if (QFile existing(path); existing.exists()) {
    if (!existing.open(QIODevice::ReadOnly))
      throw EngineError(
          err::ReadOnly,
          QCoreApplication::translate("tarvello-admin", "%1 cannot be read.").arg(shownPath(path)));
    text = QString::fromUtf8(existing.readAll());
  } else if (english) {
    return;  // nothing to take out
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || ::fchmod(file.handle(), rights) != 0 ||
      file.write(
          settingsWith(text, QStringLiteral("language"), english ? QString() : code).toUtf8()) <
          0 ||
      !file.commit())
    throw EngineError(err::Failed,
                      QCoreApplication::translate("tarvello-admin", "%1 could not be written: %2")
                          .arg(shownPath(path), file.errorString()));
}

}  // namespace data::upkeep
