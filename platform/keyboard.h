#pragma once
// The computer keyboard's state by Mac virtual key code, kept from key press and
// release events of the whole application (auto-repeat ignored; every key released
// when the application loses focus).

#include <cstdint>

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
}  // namespace Keyboard

// Mac virtual key code of a Linux evdev key code, or -1 when the key has none.
int MacKeyCodeFromEvdev(int evdevCode);

}  // namespace plat
