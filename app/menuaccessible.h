#pragma once
// What a screen reader finds on a menu entry: a push button named by its caption, described by
// its hint, with its access key, that takes the focus and can be pressed.

namespace app {

// Makes menu entries known to Qt's accessibility (once; later calls do nothing).
void installMenuEntryAccessibility();

}  // namespace app
