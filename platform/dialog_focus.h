#pragma once
// Keyboard focus after a dialog: a window opened over another (a dialog, a message, a
// tool window, any modal window) gives the keyboard back, when it closes, to the window
// it was opened from, with or without a window manager to do it.

namespace plat {

// Watches the application's windows from then on; once per application, later calls do nothing.
void ReturnFocusAfterDialogs();

}  // namespace plat
