#pragma once
// The transport buttons' way to the external scripts of the resource folder.

#include <string>

namespace kv {

// The scripts of transport buttons 4, 5 and 6.
inline constexpr const char* kTransportScripts[] = {"PlayMidi.command", "MidiToAiff.command", "PlayAiff.command"};

// Starts script `name` of the resource folder without arguments, in the background
// (RunTransportScript). A missing resource folder or script, or one that cannot be started,
// is reported in a clear message every time; false then.
bool OpenTransportScript(const std::string& name);

}  // namespace kv
