#pragma once
// The current chord as eight MIDI notes, and the accidental preference of a chord type.

#include <array>
#include <cstdint>

namespace kv {

using ChordVoices = std::array<int64_t, 8>;

// The voices of chord type `type` on the root note `root` at octave position fP (1 high,
// 0 middle, -1 low): root + the type's offset of voice i + 12 × fP. A type outside 0 … 28
// has offset 0 for every voice and no root: each voice is 12 × fP.
ChordVoices CordVoicing(int64_t type, int64_t root, int64_t fP);

// The octave position of position button 0 (H), 1 (M) or 2 (L): 1, 0, -1; 0 for any other.
int64_t CordPositionOctave(int64_t button);

// keySF of a chord type: -1 (flat) for the minor and diminished types 1, 4, 5, 6, 10, 12,
// 16, 17, 22, 24, 25; +1 (sharp) for the others.
int64_t CordTypeAccidental(int64_t type);

}  // namespace kv
