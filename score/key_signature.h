#pragma once
// Which staff pitches a key signature alters, and by how much. Sharps are added in the
// order F, C, G, D, A, E, B and flats in the order B, E, A, D, G, C, F.

#include <cstdint>
#include <span>

namespace kv {

struct KeySignatureAlteration {
    int64_t offset = 0;              // +1 sharps, -1 flats, 0 none
    std::span<const int> pitchClasses;  // altered pitch classes (0 = C … 11 = B)
};

// The alteration of key-signature index keyN: 0 none, 1 … 7 sharps, 8 … 14 flats (1 … 7);
// any other index alters nothing.
KeySignatureAlteration KeySignatureAccidentals(int64_t keyN);

// The key-signature offset of a staff pitch (a MIDI number) under keyN: the signature's
// offset when the pitch's class is among those it alters, else 0.
int64_t KeySignatureOffset(int64_t keyN, int64_t pitch);

// The Top of a note on staff row `top` with accidental sf under keyN, moved by whole
// octaves (21 px) until the pitch it sounds lies in A0 … C8 (21 … 108).
int64_t SoundingRangeTop(int64_t top, int64_t sf, int64_t keyN);

}  // namespace kv
