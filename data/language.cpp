#include "data/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "data/error.h"

namespace data::language {

namespace {

// Where the program's own translations lie: built into the program from translations/*.ts.
constexpr char kOwnTranslations[] = ":/translations";

// Each catalogue says which way its language runs ("LTR" or "RTL"), as Qt's own do, so that a
// window follows it even where Qt's translations are missing.
[[maybe_unused]] constexpr char kDirection[] =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// Qt's own catalogue for the language of locale, or null where Qt has none for it (or the machine
// lacks Qt's translations): Qt's texts then stay in English.
std::unique_ptr<QTranslator> qtTexts(const QLocale& locale) {
  auto qt = std::make_unique<QTranslator>();
  if (!qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    qt.reset();
  return qt;
}

struct Installed {
  QString code = QString::fromLatin1(kEnglish);
  bool noneChosen = false;  // Qt's own texts follow the system's setting
  std::unique_ptr<QTranslator> own;
  std::unique_ptr<QTranslator> qt;
};

Installed& installed() {
  static Installed value;
  return value;
}

void remove(std::unique_ptr<QTranslator>& translator) {
  if (!translator) return;
  QCoreApplication::removeTranslator(translator.get());
  translator.reset();
}

}  // namespace

const QStringList& available() {
  static const QStringList codes = {QStringLiteral("en"), QStringLiteral("de"),
                                    QStringLiteral("fr"), QStringLiteral("es"),
                                    QStringLiteral("hi"), QStringLiteral("ar")};
  return codes;
}

bool isAvailable(const QString& code) {
  return available().contains(code);
}

QString nativeName(const QString& code) {
  const QString name = QLocale(code).nativeLanguageName();
  // Qt names English after the United States; the shop's English is the program's own.
  return code == QLatin1String(kEnglish) ? QStringLiteral("English") : name;
}

bool rightToLeft(const QString& code) {
  return QLocale(code).textDirection() == Qt::RightToLeft;
}

QString chosen() {
  return installed().code;
}

void choose(const QString& code) {
  const QString wanted = code.isEmpty() ? QString::fromLatin1(kEnglish) : code;
  if (!isAvailable(wanted))
    throw EngineError(err::Failed, QCoreApplication::translate("language",
                                                               "There is no language %1; the "
                                                               "program speaks %2.")
                                       .arg(wanted, available().join(QStringLiteral(", "))));
  Installed& now = installed();
  const bool noneChosen = code.isEmpty();
  if (wanted == now.code && noneChosen == now.noneChosen) return;

  std::unique_ptr<QTranslator> own, qt;
  if (wanted != QLatin1String(kEnglish)) {
    own = std::make_unique<QTranslator>();
    if (!own->load(QStringLiteral("tarvello_") + wanted, QLatin1String(kOwnTranslations)))
      throw EngineError(err::Failed, QCoreApplication::translate(
                                         "Engine", "The program's translation into %1 is missing.")
                                         .arg(wanted));
    // Qt's own texts: a machine without Qt's translations (or one Qt has none for) shows them in
    // English, the program's texts still in the language chosen.
    qt = qtTexts(QLocale(wanted));
  } else if (noneChosen) {
    // No language chosen: the program's own texts stay as they are written, Qt's own speak the
    // language of the system's setting, as every other program's dialogs on the machine do.
    qt = qtTexts(QLocale::system());
  }
  remove(now.own);
  remove(now.qt);
  now.code = wanted;
  now.noneChosen = noneChosen;
  now.qt = std::move(qt);
  now.own = std::move(own);
  // The last one installed is asked first: the program's own texts before Qt's.
  if (now.qt) QCoreApplication::installTranslator(now.qt.get());
  if (now.own) QCoreApplication::installTranslator(now.own.get());
}

}  // namespace data::language
