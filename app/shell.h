#pragma once
// The program's course: the splash box, the login, the main menu, and the end.

#include <QString>

namespace app {

// The language the shop chose in its settings (tarvello.ini beside the program), or empty: the
// program's English. The machine's own language plays no part.
QString shopLanguage();

// Registers the screens of this folder that the menus open by name (ViewAllDetails).
void registerScreens();
// Shows the splash box; the rest follows from it.
void startProgram();
// No window is left: the program ends.
void endProgram();
// For tests: whether endProgram() ran, and a fresh start.
bool programHasEnded();
void resetProgramEndForTesting();

}  // namespace app
