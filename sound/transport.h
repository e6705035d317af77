#pragma once
// The transport buttons' way to the external scripts of the resource folder.

#include <functional>
#include <string>

namespace kv {

// The scripts of transport buttons 4, 5 and 6.
inline constexpr const char* kTransportScripts[] = {"PlayMidi.command", "MidiToAiff.command", "PlayAiff.command"};

// Opens a file with the system's default handler for it; true when it was handed over.
// Replaceable (tests watch the opening instead of starting a program).
extern std::function<bool(const std::string& path)> OpenWithDefaultHandler;

// Opens script `name` of the resource folder without arguments. A missing resource folder
// or script, or one that cannot be opened, is reported in a clear message; false then.
bool OpenTransportScript(const std::string& name);

}  // namespace kv
