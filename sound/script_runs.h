#pragma once
// The external scripts of the resource folder: the transport's three MIDI and AIFF scripts,
// started without arguments, and SetVolume, given the volume step. The program runs them
// itself, without a shell, and never waits for them. The MIDI scripts act on the MIDI file
// written last, whose path the export records in a file of its own.

#include <cstdint>
#include <string>

#include "platform/child_program.h"

namespace kv {

// The file that holds the path of the last MIDI file written, and nothing else:
// "<state>/Kalvendora/LastMidiFile", <state> being `xdgStateHome` when it is an absolute
// path and "<home>/.local/state" otherwise (as the scripts find it).
std::string LastMidiRecordPath(const std::string& xdgStateHome, const std::string& home);
// The same from the environment.
std::string LastMidiRecordPath();
// Records `midiPath` for the scripts as the canonical path of the file (absolute, without
// symlinks or ".."); false with a message.
bool RecordLastMidiFile(const std::string& midiPath, std::string& error);

// What the user is told when script `name` has ended by itself: what it said, or that it
// failed; "" when it ended well without a word.
std::string ScriptEndMessage(const std::string& name, const plat::ChildExit& exit);

// Starts transport script `name`. The two players (PlayMidi.command, PlayAiff.command) share
// one place: starting either ends the one still playing. A conversion still running is
// not started twice (the user is told). What a script says when it ends is shown. False,
// with a message every time, when the script could not be started.
bool RunTransportScript(const std::string& name);

// Hands volume step `step` to SetVolume. One run at a time: a step asked for during a run
// waits for it, replacing any step already waiting, so the last step asked for is the last
// set. A SetVolume that cannot be started is reported (once).
void RunSetVolume(int64_t step);

}  // namespace kv
