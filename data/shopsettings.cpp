#include "data/shopsettings.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>

#include "data/error.h"
#include "data/folder.h"
#include "data/serveruri.h"

namespace data {

namespace {

EngineError badSettings(const QString& path, const QString& why) {
  return EngineError(err::BadConnectionText,
                     QStringLiteral("The settings file %1 %2.").arg(shownPath(path), why));
}

struct Lines {
  QString server;
  QString language;
};

// The server and language lines of the settings file at path, empty where it has none.
Lines shopLines(const QString& path) {
  QFile file(path);
  if (!file.exists()) {
    // Not there, or out of this user's reach: which of the two is the user's to hear.
    throwIfOutOfReach(path);
    return {};
  }
  if (!file.open(QIODevice::ReadOnly)) {
    throwIfOutOfReach(path);
    throw badSettings(path, QStringLiteral("cannot be read"));
  }
  if (file.size() > 64 * 1024) throw badSettings(path, QStringLiteral("is too large"));
  const QString text = QString::fromUtf8(file.readAll());
  QString section;
  QString uri;
  QString language;
  for (QString line : text.split(QLatin1Char('\n'))) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
      continue;
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
      section = line.mid(1, line.size() - 2).trimmed().toLower();
      continue;
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0) throw badSettings(path, QStringLiteral("holds a line that is not KEY = VALUE"));
    const QString key = line.left(equals).trimmed().toLower();
    if (section == QLatin1String("shop") && key == QLatin1String("server"))
      uri = line.mid(equals + 1).trimmed();
    if (section == QLatin1String("shop") && key == QLatin1String("language"))
      language = line.mid(equals + 1).trimmed();
  }
  if (uri.isEmpty()) return {{}, language};
  if (uriHoldsPassword(uri) && (file.permissions() & (QFile::ReadGroup | QFile::ReadOther |
                                                      QFile::WriteGroup | QFile::WriteOther)) != 0)
    throw badSettings(path, QStringLiteral("holds a password and other users of this machine can "
                                           "read it; take the password out (libpq's password file "
                                           "holds it) or let only its owner read the file"));
  QString why;
  if (!validUri(uri, &why))
    throw badSettings(path,
                      QStringLiteral("names a server in a form that cannot be read (%1)").arg(why));
  return {uri, language};
}

}  // namespace

QString settingsFileOf(const QString& folder) {
  return followLinks(QDir(folder).filePath(QLatin1String(kSettingsFileName)));
}

ShopSettings ShopSettings::of(const QString& folder) {
  ShopSettings settings;
  settings.folder_ = folder;
  settings.file_ = settingsFileOf(folder);
  const Lines lines = shopLines(settings.file_);
  settings.serverUri_ = lines.server;
  settings.language_ = lines.language;
  return settings;
}

QString ShopSettings::shown() const {
  if (onServer()) return QStringLiteral("the shop on ") + shownUri(serverUri_);
  return shownPath(databaseFileIn(folder_));
}

QString ShopSettings::till() const {
  return QSysInfo::machineHostName() + QLatin1Char(':') +
         QDir::cleanPath(QDir(folder_).absolutePath());
}

QString settingsText(const QString& uri) {
  return QStringLiteral(
             "# The shop's data lives on this PostgreSQL server; every till of the shop names the "
             "same one.\n"
             "[shop]\n"
             "server = %1\n")
      .arg(uri);
}

QString settingsWith(const QString& text, const QString& key, const QString& value) {
  QStringList lines = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  const QString line = key + QStringLiteral(" = ") + value;
  QString section;
  qsizetype shopEnd = -1;  // where a line of [shop] goes: after its last line
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString trimmed = lines[i].trimmed();
    if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
      section = trimmed.mid(1, trimmed.size() - 2).trimmed().toLower();
      if (section == QLatin1String("shop")) shopEnd = i + 1;
      continue;
    }
    if (section != QLatin1String("shop")) continue;
    if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1Char('#')) &&
        !trimmed.startsWith(QLatin1Char(';')))
      shopEnd = i + 1;
    const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
    if (equals > 0 && trimmed.left(equals).trimmed().toLower() == key) {
      if (value.isEmpty())
        lines.removeAt(i);
      else
        lines[i] = line;
      return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
  }
  if (value.isEmpty()) return text;
  if (shopEnd < 0) {
    lines << QStringLiteral("[shop]");
    shopEnd = lines.size();
  }
  lines.insert(shopEnd, line);
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace data
