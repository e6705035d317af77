#pragma once
// The tuning of an exported MIDI file, as MIDI Tuning Standard messages: a single note
// tuning change (real time) of tuning program 0 in tuning bank 0 gives each key the score
// sounds its pitch, to 1/16384 semitone, and channel 1 then selects that tuning with the
// registered parameters 4 (tuning bank) and 3 (tuning program). FluidSynth's file player
// applies a single note tuning change only once a channel has selected its program.

#include <cstdint>
#include <string>
#include <vector>

namespace kv {

// A key of channel 1 and the pitch it is to sound at, in 1/256 semitone (key × 256 in
// equal temperament).
struct TunedKey {
    int64_t key = 0;
    int64_t pitch = 0;
};

// The tuning's track events as hex text, each at delta 0: "" when every key sounds at its
// equal-tempered pitch, so that a file in equal temperament stays as it was. Keys outside
// 0 … 127 are left out; pitches are held to keys 0 … 127 as the note players hold them.
std::string MidiTuningEventText(const std::vector<TunedKey>& keys);

}  // namespace kv
