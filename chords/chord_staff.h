#pragma once
// How a chord writer spells one pitch on the staff under a key signature: the natural
// note whose row it stands on, and its signs.

#include <cstdint>

namespace kv {

struct ChordNoteSigns {
    int64_t row = 0;  // MIDI number of the natural note of the staff row
    int64_t sib = 0;  // sign shown: 0 none, 1 sharp, 2 flat, 3 natural
    int64_t sf = 0;   // explicit accidental
    int64_t ks = 0;   // key-signature accidental
};

// A black key stands on the natural below it with a sharp (keyN 0 … 7) or on the natural
// above it with a flat (keyN 8 … 14); a natural that the key signature alters shows the
// natural sign, a black key the signature makes shows none. row + sf + ks is the pitch.
ChordNoteSigns ChordNoteSpelling(int64_t pitch, int64_t keyN);

// The Left of a rest a chord writer places at x: moved off the bar lines of the visible
// staff, and otherwise left in its own bar.
int64_t ChordRestLeft(int64_t x);

}  // namespace kv
