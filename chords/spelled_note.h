#pragma once
// A chord note spelled by the chord: a black key as the white key below it with a sharp
// or the white key above it with a flat, by the chord type's accidental preference.

#include <cstdint>

namespace kv {

struct SpelledNote {
    int64_t nline = 0;  // natural staff note
    int64_t sf = 0;     // explicit accidental, semitones
    int64_t ks = 0;     // key-signature offset
    int64_t sib = 0;    // sign shown: 0 none, 1 sharp, 2 flat, 3 natural
    bool operator==(const SpelledNote&) const = default;
};

// The spelling of `pitch` under the chord's preference keySF (+1 sharp, -1 flat; 0, before
// any chord type is chosen, follows the key signature's direction) and key signature keyN.
// The note always sounds `pitch` (nline + sf + ks) and shows the sign it needs: a sharp
// or flat of its own, none where the key signature alters its row, a natural where the
// signature alters a white key it does not sound. A black key whose preferred neighbour
// the signature alters the other way is written on its other neighbour, which the
// signature then alters towards it.
SpelledNote SpellChordNote(int64_t pitch, int64_t keySF, int64_t keyN);

}  // namespace kv
