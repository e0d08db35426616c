#pragma once
// The program's course: the splash box, the login, the main menu, and the end.

namespace app {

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
