#pragma once
// The program's module of global functions: the native window services of the main
// and preferences windows, the About panel, the pause of the play-mode timers, and the
// module's shared state.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace plat {
class Control;
class Window;
}  // namespace plat

namespace kv::GrovalModule {

// Control sizes: 0 regular, 1 small, 2 mini.
using NSControlSize = int64_t;
inline constexpr NSControlSize kRegularControlSize = 0;
inline constexpr NSControlSize kSmallControlSize = 1;
inline constexpr NSControlSize kMiniControlSize = 2;

// The page-setup text of printing, kept in the preferences; empty at start.
extern std::string printerSetupStr;

// A clear, non-opaque window background: only the backdrop picture and the controls show.
// Calling it again changes nothing further.
void MakeWindowTransparent(plat::Window& window);
// The alpha value of the whole window (1.0 opaque).
void SetAlphaValue(plat::Window& window, double alpha);
// A drag on the window's background (anywhere but on a control) moves the window.
// Applied once per window; the window's own MouseDown and MouseDrag still run.
void SetMovableWindow(plat::Window& window);
// Minimises the main window; nothing when there is none.
void WindowToDock();
// The compact size of a control: the system font at the regular (0) or the small size
// (1 small, 2 mini alike).
void SetControlSize(plat::Control& control, NSControlSize size);
// The text size that a control of that size gets: 13 regular, 11 small.
double ControlFontSize(NSControlSize size);

// Waits `seconds` while the event loop runs on, then runs `then` from the event loop.
// Nothing spins and nothing re-enters: the caller returns at once and resumes in `then`.
// A zero or negative count runs `then` at once, before Delay returns.
void Delay(int64_t seconds, std::function<void()> then);

// The standard About panel of the application: its name and version. One panel; a
// second call raises the open one. Does not block.
void ShowAboutPanel();

}  // namespace kv::GrovalModule
