#pragma once
// Keys held down with Alt, Ctrl or Meta are commands, never typing: such a chord runs the access
// key or editing shortcut it names (Alt+U on the login, Ctrl+C in a box) and otherwise does
// nothing; it never puts a character into a box, whatever key it holds (a letter, a digit, a
// sign, a key of the number pad). A character that the regional keyboard gives with AltGr (@ or €
// on a German keyboard) is typing. How AltGr arrives depends on the platform: the X server (and
// Wayland) report it apart from Alt and Ctrl, so there every Ctrl+Alt is a chord; Windows reports
// it as Ctrl and Alt held together, with the character the keyboard gives.

#include <QString>

class QKeyEvent;

namespace frame {

// Whether the key press is a chord rather than a typed character, by the rule of the platform
// the program runs on.
bool isChord(const QKeyEvent* event);

// The rule where AltGr is a modifier of its own (X11, Wayland): Alt, Ctrl or Meta held down
// makes a chord.
bool isChordWhereAltGrIsOwnKey(const QKeyEvent* event);

// The rule where AltGr arrives as Ctrl+Alt (Windows): Ctrl+Alt, with or without Shift, types the
// character the keyboard gives on that key's AltGr level. Where the key has none, the platform
// hands on the key's own character (what it gives alone, `keysOwnText`) or a control character:
// that is a chord.
bool isChordWhereAltGrIsCtrlAlt(const QKeyEvent* event, const QString& keysOwnText);

// From now on, a chord pressed in any window of the program reaches its control without a text:
// the control still sees its key and modifiers (Ctrl+A selects all, Alt+Down opens a list), and
// the shortcuts and access keys still work, but nothing is typed. Calling it again does nothing.
void keepChordsFromTyping();

}  // namespace frame
