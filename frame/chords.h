#pragma once
// Keys held down with Alt, Ctrl or Meta are commands, never typing: such a chord runs the access
// key or editing shortcut it names (Alt+U on the login, Ctrl+C in a box) and otherwise does
// nothing; it never puts a character into a box. A character that the regional keyboard gives
// with AltGr (@ or € on a German keyboard) is typing. The X server reports AltGr apart from Alt
// and Ctrl; Windows reports it as Ctrl and Alt held together, with the character it gives.

class QKeyEvent;

namespace frame {

// Whether the key press is a chord rather than a typed character.
bool isChord(const QKeyEvent* event);

// From now on, a chord pressed in any window of the program reaches its control without a text:
// the control still sees its key and modifiers (Ctrl+A selects all, Alt+Down opens a list), and
// the shortcuts and access keys still work, but nothing is typed. Calling it again does nothing.
void keepChordsFromTyping();

}  // namespace frame
