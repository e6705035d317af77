#pragma once
// The computer keyboard's state by Mac virtual key code, kept from key press and
// release events of the whole application (auto-repeat ignored, also the release and
// press pairs of X's auto-repeat that Qt leaves unmarked, so a release counts a few
// milliseconds after it came; every key released when the active window changes, a
// window closes, or the application loses focus).

#include <cstdint>
#include <string>

class QKeyEvent;

namespace plat {

namespace Keyboard {
// Whether the key with that Mac virtual key code is down now.
bool AsyncKeyDown(int macKeyCode);
bool AsyncControlKey();
bool AsyncShiftKey();
bool AsyncOptionKey();
// Modifier state of the event being handled.
bool OptionKey();
bool ShiftKey();
bool ControlKey();
// Starts listening; called once the application object exists.
void Install();
// For tests: press or release a key by Mac code.
void SimulateKey(int macKeyCode, bool down);
void ReleaseAll();
// Runs `hook` after every change of the key state (a key down or up, all released).
void SetChangeHook(void (*hook)());
}  // namespace Keyboard

// Mac virtual key code of a Linux evdev key code, or -1 when the key has none.
int MacKeyCodeFromEvdev(int evdevCode);
// Mac virtual key code of a Qt::Key value (unshifted keys), or -1: the fallback where the
// platform gives no scan code (the offscreen platform).
int MacKeyCodeFromQtKey(int qtKey);
// Mac virtual key code of a key event: from its scan code on xcb, else from its Qt key.
int MacKeyCodeOf(const QKeyEvent& event);

// The text of a typed key as key events carry it: the character typed, or one control
// character: Return and Enter 13, Tab 9, Backspace 8, Esc 27, forward Delete 127,
// arrows left 28, right 29, up 30, down 31, Home 1, End 4, Page Up 11, Page Down 12.
// Empty for keys that type nothing (modifiers alone).
std::string KeyEventText(const QKeyEvent& event);
std::string KeyText(int qtKey, const std::string& typed);

}  // namespace plat
