#pragma once
// A dialog that a window opens (a file or print dialog, a message box, a progress box) takes the
// keys while it is open; when it closes, the window it came from takes them back, with the focus
// on the control that had it. A window manager would give the window back its keys; on a display
// without one (a till's plain X server) no window would have them, and the keyboard would be lost.

namespace frame {

// From now on, for every dialog of the program. Calling it again does nothing.
void returnFocusAfterDialogs();

}  // namespace frame
