#include "data/shopsettings.h"

#include <libpq-fe.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "data/error.h"

namespace data {

namespace {

struct ParsedOptions {
  PQconninfoOption* options = nullptr;
  QString error;
  explicit ParsedOptions(const QString& uri) {
    char* message = nullptr;
    options = PQconninfoParse(uri.toUtf8().constData(), &message);
    if (message) {
      // libpq's message never repeats the password; it may name the faulty part.
      error = QString::fromUtf8(message).trimmed();
      PQfreemem(message);
    }
  }
  ~ParsedOptions() {
    if (options) PQconninfoFree(options);
  }
  ParsedOptions(const ParsedOptions&) = delete;
  ParsedOptions& operator=(const ParsedOptions&) = delete;
};

EngineError badSettings(const QString& path, const QString& why) {
  return EngineError(
      err::BadConnectionText,
      QStringLiteral("The settings file %1 %2.").arg(QDir::toNativeSeparators(path), why));
}

}  // namespace

QString serverUri(const QString& folder) {
  const QString path = QDir(folder).filePath(QLatin1String(kSettingsFileName));
  QFile file(path);
  if (!file.exists()) return {};
  if (!file.open(QIODevice::ReadOnly)) throw badSettings(path, QStringLiteral("cannot be read"));
  if (file.size() > 64 * 1024) throw badSettings(path, QStringLiteral("is too large"));
  const QString text = QString::fromUtf8(file.readAll());
  QString section;
  QString uri;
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
  }
  if (uri.isEmpty()) return {};
  if (uriHoldsPassword(uri) && (file.permissions() & (QFile::ReadGroup | QFile::ReadOther |
                                                      QFile::WriteGroup | QFile::WriteOther)) != 0)
    throw badSettings(path, QStringLiteral("holds a password and other users of this machine can "
                                           "read it; take the password out (libpq's password file "
                                           "holds it) or let only its owner read the file"));
  QString why;
  if (!validUri(uri, &why))
    throw badSettings(path,
                      QStringLiteral("names a server in a form that cannot be read (%1)").arg(why));
  return uri;
}

QString settingsText(const QString& uri) {
  return QStringLiteral(
             "# The shop's data lives on this PostgreSQL server; every till of the shop names the "
             "same one.\n"
             "[shop]\n"
             "server = %1\n")
      .arg(uri);
}

bool validUri(const QString& uri, QString* why) {
  if (uri.contains(QLatin1Char('\n')) || uri.contains(QLatin1Char('\r'))) {
    if (why) *why = QStringLiteral("it holds a line break");
    return false;
  }
  const ParsedOptions parsed(uri);
  if (!parsed.options && why) *why = parsed.error;
  return parsed.options != nullptr;
}

bool uriHoldsPassword(const QString& uri) {
  const ParsedOptions parsed(uri);
  if (!parsed.options) {
    // Unreadable: treat anything that looks like a password as one.
    return uri.contains(QLatin1String("password"), Qt::CaseInsensitive) ||
           uri.contains(QRegularExpression(QStringLiteral("://[^/@]*:[^/@]*@")));
  }
  for (PQconninfoOption* option = parsed.options; option->keyword; ++option)
    if (qstrcmp(option->keyword, "password") == 0 && option->val && *option->val) return true;
  return false;
}

QString shownUri(const QString& uri) {
  QString shown = uri;
  // postgresql://user:secret@host/db
  static const QRegularExpression userInfo(
      QStringLiteral(R"(^((?:postgres|postgresql)://[^/@:]*):[^/@]*@)"),
      QRegularExpression::CaseInsensitiveOption);
  shown.replace(userInfo, QStringLiteral("\\1:****@"));
  // ?password=secret&... and password=secret in a key=value string
  static const QRegularExpression parameter(
      QStringLiteral(R"((password\s*=\s*)('(?:[^'\\]|\\.)*'|[^&\s]*))"),
      QRegularExpression::CaseInsensitiveOption);
  shown.replace(parameter, QStringLiteral("\\1****"));
  return shown;
}

}  // namespace data
