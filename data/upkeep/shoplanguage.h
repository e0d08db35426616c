#pragma once
// The language the shop chose for its screens, kept in its tarvello.ini (tarvello-admin language).

#include <QString>

namespace data::upkeep {

// Writes code as the shop's language into the folder's tarvello.ini, keeping the file's other
// lines and its permissions; "en", the program's own English, takes the language out. A language
// the program does not speak is data::EngineError, and nothing is written. The file takes its new
// text in one step.
void setShopLanguage(const QString& folder, const QString& code);

}  // namespace data::upkeep
