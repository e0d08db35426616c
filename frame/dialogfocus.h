#pragma once
// A dialog that a window opens (a file or print dialog, a message box, a progress box) takes the
// keys while it is open; when it closes, the window it came from takes them back, with the focus
// on the control that had it. A window manager would give the window back its keys; on a display
// without one (a till's plain X server) no window would have them, and the keyboard would be lost.
// A dialog larger than the room its screen has (a file dialog under a large scale on a small
// screen) opens as large as that room, inside it, so that its buttons stay on the screen.

namespace frame {

// From now on, for every dialog of the program. Calling it again does nothing.
void watchDialogs();

}  // namespace frame
