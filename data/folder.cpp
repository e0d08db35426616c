#include "data/folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "data/error.h"

namespace data {

namespace {

QString& folderOverride() {
  static QString folder;
  return folder;
}

const QString kProvider = QStringLiteral("provider=microsoft.jet.oledb.4.0;");

// A database name that is a link (an installed program's folder links its database.mdb to the
// shop's data folder) stands for the file it leads to, also before that file is made: SQLite
// keeps the journal beside that file, and a restore renames into its folder.
QString followLinks(const QString& path) {
  QString current = path;
  for (int hops = 0; hops < 40; ++hops) {
    const QFileInfo info(current);
    if (!info.isSymLink()) break;
    current = info.symLinkTarget();
  }
  return current;
}

}  // namespace

QString programFolder() {
  const QString& folder = folderOverride();
  return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void setProgramFolder(const QString& folder) {
  folderOverride() = folder;
}

QString loginConnectionText() {
  return kProvider + QStringLiteral(" data source=") + programFolder() +
         QStringLiteral("\\database.mdb");
}

QString screenConnectionText() {
  return kProvider + QStringLiteral("data source=") + programFolder() +
         QStringLiteral("/Database.mdb");
}

QString reportConnectionText() {
  return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + programFolder() +
         QStringLiteral("/database.mdb;Persist Security Info=False;");
}

QString databasePath(const QString& connectionText) {
  QString source;
  for (const QString& part : connectionText.split(QLatin1Char(';'))) {
    const qsizetype equals = part.indexOf(QLatin1Char('='));
    if (equals < 0) continue;
    QString key = part.left(equals);
    key.remove(QLatin1Char(' '));
    key.remove(QLatin1Char('\t'));
    if (key.compare(QLatin1String("datasource"), Qt::CaseInsensitive) == 0)
      source = part.mid(equals + 1).trimmed();
  }
  if (source.isEmpty())
    throw EngineError(err::BadConnectionText,
                      QStringLiteral("The connection text names no database file."));
  source.replace(QLatin1Char('\\'), QLatin1Char('/'));

  const qsizetype slash = source.lastIndexOf(QLatin1Char('/'));
  const QString folder = slash < 0 ? QStringLiteral(".") : source.left(slash + 1);
  const QString name = source.mid(slash + 1);
  const QDir dir(folder);
  if (name.isEmpty() || !dir.exists()) return source;
  if (QFileInfo(source).exists() || QFileInfo(source).isSymLink()) return followLinks(source);
  const QStringList entries = dir.entryList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& entry : entries)
    if (entry.compare(name, Qt::CaseInsensitive) == 0)
      return followLinks(slash < 0 ? entry : source.left(slash + 1) + entry);
  return source;
}

}  // namespace data
