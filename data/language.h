#pragma once
// The language of the program's texts. Its own texts are written in English, and that stays the
// language unless the shop chooses another (tarvello-admin language CODE, or --language CODE for
// one run): the system's language alone never changes them, so that a shop's screens do not
// change under it. A chosen language also gives Qt's own texts (its dialogs, the buttons of its
// boxes, a text box's menu) in that language, from Qt's translations; with none chosen, Qt's own
// texts speak the language of the system's setting, as the machine's other programs do.

#include <QString>
#include <QStringList>

namespace data::language {

// The language the program's texts are written in.
inline constexpr char kEnglish[] = "en";

// English, then every language the program brings translations for: en de fr es hi ar.
const QStringList& available();
bool isAvailable(const QString& code);
// The language's own name for itself ("Deutsch"), for messages that list the choices.
QString nativeName(const QString& code);

// Makes code the language of the program's texts and of Qt's own for the rest of the run, in
// place of the one chosen before; "en" goes back to the program's English. An empty code is no
// language chosen: the program's English, and Qt's own texts in the language of the system's
// setting (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) where Qt has a translation for it.
// A code that is not available is data::EngineError (NoSuchLanguage), and nothing changes.
void choose(const QString& code);
// The language chosen last ("en" when none was).
QString chosen();
// Whether code's script runs from right to left (Arabic).
bool rightToLeft(const QString& code);

}  // namespace data::language
