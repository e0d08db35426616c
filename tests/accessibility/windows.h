#pragma once
// Every window of the program, opened by name as a user meets it, for the tests that look at all
// of them: the three boxes of the start, the two menus, the ten screens and the printed bill's
// window.

#include <QStringList>
#include <QWidget>

namespace windowtest {

// The names open() takes: "frmSplash", "frmLogin", "frmwelcome accepted", "frmwelcome refused",
// "MainScreen", then the screens by their names, then "BIll" (the printed bill's window).
QStringList allWindows();

// Sets up as the program's start does: the faces its fonts are drawn in, and the screens of every
// folder, so the menus and open() find them. Call once.
void registerAllScreens();

// Opens the window and waits until it shows (the splash box with its timer stopped, so it stays).
QWidget* open(const QString& name);

// Closes every window left and forgets that the program ended.
void closeAll();

}  // namespace windowtest
