#include "data/upkeep/shoplanguage.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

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
  // A file that is there keeps its rights (one that holds a password stays its owner's alone); a
  // new one gets the settings' own.
  mode_t rights = 0640;
  if (QFile existing(path); existing.exists()) {
    struct stat status {};
    if (!existing.open(QIODevice::ReadOnly) || ::fstat(existing.handle(), &status) != 0)
      throw EngineError(
          err::ReadOnly,
          QCoreApplication::translate("tarvello-admin", "%1 cannot be read.").arg(shownPath(path)));
    rights = status.st_mode & 0777;
    text = QString::fromUtf8(existing.readAll());
  } else if (english) {
    return;  // nothing to take out
  }
  const QString changed =
      settingsWith(text, QStringLiteral("language"), english ? QString() : code);
  if (changed != text) writeSettingsFile(path, changed, rights);
}

}  // namespace data::upkeep
