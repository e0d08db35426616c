#pragma once
// The language the shop chose for its screens, kept in its tarvello.ini (tarvello-admin language).

#include <QString>

namespace data::upkeep {

// Writes code as the shop's language into the folder's tarvello.ini, keeping the file's other
// lines and its rights (a new file is the settings' 0640); "en", the program's own English, takes
// the language out. A language the program does not speak, or a settings file the program
// refuses, is data::EngineError, and nothing is written. The file is written as every settings
// file is (data::writeSettingsFile): in one step, the folder's group's, its owner's where root
// writes it.
void setShopLanguage(const QString& folder, const QString& code);

}  // namespace data::upkeep
