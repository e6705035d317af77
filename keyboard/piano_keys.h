#pragma once
// What the piano input shares: sending a key's note to a note player and drawing a key
// into the on-screen piano's backdrop picture.

#include <cstdint>
#include <functional>
#include <optional>

namespace kv {

class MW;

// Test hooks: every note message the piano input sends (player index, pitch, velocity) and
// every key picture it draws (MIDI note, pressed), in the order they happen.
inline std::function<void(int64_t player, int64_t pitch, int64_t velocity)> PianoNoteTrace;
inline std::function<void(int64_t note, bool pressed)> PianoDrawTrace;

// The pitch of a MIDI note in the window's pitch table; nothing outside the table.
std::optional<int64_t> KeyPitch(const MW& w, int64_t note);

// PlayNote(pitch, velocity) on NP(player); nothing when the player is missing.
void SendKeyNote(MW& w, int64_t player, int64_t pitch, int64_t velocity);

// Draws the pressed or released picture of a key of 36 … 96 at its place into PianoCV's
// backdrop and redraws that key's area of the piano; any other key, or a piano without a
// backdrop, draws nothing.
void DrawPianoKey(MW& w, int64_t note, bool pressed);

// Asks PianoCV to redraw, when it exists.
void RefreshPiano(MW& w);

}  // namespace kv
