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

// The pitch NP(player) is given for a MIDI note: the pitch table's, or on a drum set the
// key's own (its drum, whatever the tuning); nothing outside the pitch table.
std::optional<int64_t> KeyPitch(const MW& w, int64_t player, int64_t note);

// PlayNote(pitch, velocity) on NP(player); nothing when the player is missing.
void SendKeyNote(MW& w, int64_t player, int64_t pitch, int64_t velocity);

// The same for a note of its own (NotePlayer::StartNote): its number, 0 when none sounds.
// StopKeyNote ends that note only, sent as the note-off (player, pitch, 0).
int64_t StartKeyNote(MW& w, int64_t player, int64_t pitch, int64_t velocity);
void StopKeyNote(MW& w, int64_t player, int64_t pitch, int64_t number);

// Draws the pressed or released picture of a key of 36 … 96 at its place into PianoCV's
// backdrop and redraws that key's area of the piano; any other key, or a piano without a
// backdrop, draws nothing.
void DrawPianoKey(MW& w, int64_t note, bool pressed);

// Loads the key pictures of 36 … 96 now, so that the first press of a key, or the first
// chord of a playback, does not wait for its picture's file.
void LoadPianoKeyPictures();

// Asks PianoCV to redraw, when it exists.
void RefreshPiano(MW& w);

}  // namespace kv
