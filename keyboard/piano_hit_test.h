#pragma once
// Which key of the on-screen piano a click at (x, y) of the canvas hits.

#include <cstdint>

namespace kv {

// y 0 … 120 is the black-key band, 121 and below the white-key band.
constexpr int64_t kPianoBlackBandBottom = 120;

struct PianoHit {
    enum Kind {
        None,      // between the key windows: no key
        Gap,       // a black-band window where no black key lies (E–F, B–C, past the top)
        Key,       // `note` was hit
    };
    Kind kind = None;
    int64_t note = 0;
    int64_t index = -1;  // white key w or black window j
};

PianoHit PianoHitTest(int64_t x, int64_t y);

// MIDI note of white key w (0 … 35), or 0; of the black key right of white key j, or 0.
int64_t PianoWhiteKeyNote(int64_t w);
int64_t PianoBlackKeyNote(int64_t j);

}  // namespace kv
