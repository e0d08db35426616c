#include "data/shopsettings.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QUuid>
#include <cerrno>
#include <cstring>

#include "data/error.h"
#include "data/folder.h"
#include "data/serveruri.h"

namespace data {

namespace {

EngineError badSettings(const QString& path, const QString& why) {
  return EngineError(
      err::BadConnectionText,
      QCoreApplication::translate("Engine", "The settings file %1 %2.").arg(shownPath(path), why));
}

QString userName(uid_t uid) {
  const passwd* user = ::getpwuid(uid);
  return user ? QString::fromLocal8Bit(user->pw_name) : QString::number(uid);
}

// A settings file names the server every till of the folder saves to: nobody but its owner may
// change it, and its owner is the folder's or root, never someone who merely could put a file
// there. In a folder its group shares (the package's /etc/tarvello, of the group tarvello) each
// member may set the shop up, so a member's file is the shop's too.
void refuseOthersFile(const QString& path) {
  struct stat file {
  }, folder{};
  if (::stat(QFile::encodeName(path).constData(), &file) != 0 ||
      ::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &folder) != 0)
    return;  // reading it says what is wrong
  if (file.st_mode & S_IWOTH)
    throw badSettings(
        path, QCoreApplication::translate("Engine",
                                          "can be changed by every user of this machine, who "
                                          "could send the tills to a server of their own; it "
                                          "was not used. Let only its owner change it: chmod "
                                          "640 %1")
                  .arg(shownPath(path)));
  const bool memberOfSharedFolder =
      (folder.st_mode & S_IWGRP) && accountInGroup(file.st_uid, folder.st_gid);
  if (file.st_uid != folder.st_uid && file.st_uid != 0 && !memberOfSharedFolder)
    throw badSettings(
        path, QCoreApplication::translate(
                  "Engine",
                  "belongs to the user %1, not to %2, who owns its folder%3; it was "
                  "not used. If it is the shop's, give it to %2: chown %2 %4; else "
                  "remove it")
                  .arg(userName(file.st_uid), userName(folder.st_uid),
                       folder.st_uid == 0 ? QString()
                                          : QCoreApplication::translate("Engine", ", nor to root"),
                       shownPath(path)));
}

struct Lines {
  QString server;
  QString language;
  QString till;
  int offlineDays = kDefaultOfflineDays;
};

// How many days a till may sell on what it knows of the shop: a whole number from 0 (never).
int offlineDaysOf(const QString& path, const QString& text) {
  bool number = false;
  const int days = text.toInt(&number);
  if (!number || days < 0 || days > 3650)
    throw badSettings(
        path, QCoreApplication::translate("Engine",
                                          "gives \"offline days\" as %1, not a whole number of "
                                          "days from 0 to 3650")
                  .arg(text));
  return days;
}

EngineError notWritten(const QString& path, const QString& why) {
  return EngineError(err::Failed,
                     QCoreApplication::translate("Engine", "%1 could not be written: %2")
                         .arg(shownPath(path), why));
}

// The server, language and till lines of the settings file at path, empty where it has none.
Lines shopLines(const QString& path) {
  QFile file(path);
  if (!file.exists()) {
    // Not there, or out of this user's reach: which of the two is the user's to hear.
    throwIfOutOfReach(path);
    return {};
  }
  refuseOthersFile(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throwIfOutOfReach(path);
    throw badSettings(path, QCoreApplication::translate("Engine", "cannot be read"));
  }
  if (file.size() > 64 * 1024)
    throw badSettings(path, QCoreApplication::translate("Engine", "is too large"));
  const QString text = QString::fromUtf8(file.readAll());
  QString section;
  QString uri;
  QString language;
  QString till;
  int offlineDays = kDefaultOfflineDays;
  for (QString line : text.split(QLatin1Char('\n'))) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
      continue;
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
      section = line.mid(1, line.size() - 2).trimmed().toLower();
      continue;
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
      throw badSettings(
          path, QCoreApplication::translate("Engine", "holds a line that is not KEY = VALUE"));
    const QString key = line.left(equals).trimmed().toLower();
    if (section == QLatin1String("shop") && key == QLatin1String("server"))
      uri = line.mid(equals + 1).trimmed();
    if (section == QLatin1String("shop") && key == QLatin1String("language"))
      language = line.mid(equals + 1).trimmed();
    if (section == QLatin1String("shop") && key == QLatin1String("till"))
      till = line.mid(equals + 1).trimmed();
    if (section == QLatin1String("shop") && key == QLatin1String("offline days"))
      offlineDays = offlineDaysOf(path, line.mid(equals + 1).trimmed());
  }
  if (uri.isEmpty()) return {{}, language, {}, kDefaultOfflineDays};
  if (uriHoldsPassword(uri) && (file.permissions() & (QFile::ReadGroup | QFile::ReadOther |
                                                      QFile::WriteGroup | QFile::WriteOther)) != 0)
    throw badSettings(
        path, QCoreApplication::translate("Engine",
                                          "holds a password and other users of this machine can "
                                          "read it; take the password out (libpq's password file "
                                          "holds it) or let only its owner read the file"));
  QString why;
  if (!validUri(uri, &why))
    throw badSettings(path, QCoreApplication::translate(
                                "Engine", "names a server in a form that cannot be read (%1)")
                                .arg(why));
  return {uri, language, till, offlineDays};
}

}  // namespace

QString settingsFileOf(const QString& folder) {
  return followLinks(QDir(folder).filePath(QLatin1String(kSettingsFileName)));
}

QString movingSettingsFileOf(const QString& folder) {
  const QFileInfo settings(settingsFileOf(folder));
  return settings.absolutePath() + QStringLiteral("/.%1.moving").arg(settings.fileName());
}

ShopSettings ShopSettings::read(const QString& folder, const QString& file) {
  ShopSettings settings;
  settings.folder_ = folder;
  settings.file_ = file;
  const Lines lines = shopLines(file);
  settings.serverUri_ = lines.server;
  settings.language_ = lines.language;
  settings.till_ = lines.till;
  settings.offlineDays_ = lines.offlineDays;
  return settings;
}

ShopSettings ShopSettings::of(const QString& folder) {
  const ShopSettings settings = read(folder, settingsFileOf(folder));
  if (!settings.onServer())
    if (const auto moving = stoppedMove(folder))
      throw EngineError(err::BadConnectionText,
                        QCoreApplication::translate(
                            "Engine",
                            "The move of the shop to %1 was stopped before it ended (%2 is left "
                            "from it); nothing was opened, so that no till saves where the shop no "
                            "longer is. Run 'tarvello-admin migrate --to-server URI' again on this "
                            "till with the same server: it ends the move, or makes it anew.")
                            .arg(shownUri(moving->serverUri()), shownPath(moving->file())));
  return settings;
}

std::optional<ShopSettings> ShopSettings::stoppedMove(const QString& folder) {
  const QString moving = movingSettingsFileOf(folder);
  if (!QFileInfo::exists(moving) || read(folder, settingsFileOf(folder)).onServer())
    return std::nullopt;
  ShopSettings settings = read(folder, moving);
  if (!settings.onServer()) return std::nullopt;
  return settings;
}

QString ShopSettings::shown() const {
  if (onServer())
    return QCoreApplication::translate("Engine", "the shop on %1").arg(shownUri(serverUri_));
  return shownPath(databaseFileIn(folder_));
}

QString ShopSettings::till() const {
  if (!till_.isEmpty()) return till_;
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

QString newTill() {
  return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void writeSettingsFile(const QString& path, const QString& text, mode_t rights) {
  const QString folder = QFileInfo(path).absolutePath();
  struct stat owner {};
  if (::stat(QFile::encodeName(folder).constData(), &owner) != 0)
    throw notWritten(path, QString::fromLocal8Bit(strerror(errno)));
  // Made readable by its owner alone, so nobody else can hold it open for writing meanwhile.
  QTemporaryFile file(folder + QStringLiteral("/.%1.XXXXXX").arg(QFileInfo(path).fileName()));
  if (!file.open()) throw notWritten(path, file.errorString());
  const int fd = int(file.handle());
  if (::geteuid() == 0) {
    if (::fchown(fd, owner.st_uid, owner.st_gid) != 0)
      throw notWritten(path, QString::fromLocal8Bit(strerror(errno)));
  } else if (::fchown(fd, uid_t(-1), owner.st_gid) != 0) {
    // Not one of the folder's group: the file stays the user's own group's.
  }
  if (::fchmod(fd, rights) != 0) throw notWritten(path, QString::fromLocal8Bit(strerror(errno)));
  const QByteArray bytes = text.toUtf8();
  if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(fd) != 0)
    throw notWritten(path, file.errorString());
  if (::rename(QFile::encodeName(file.fileName()).constData(),
               QFile::encodeName(path).constData()) != 0)
    throw notWritten(path, QString::fromLocal8Bit(strerror(errno)));
  file.setAutoRemove(false);
  const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace data
