#pragma once
// Chord-progression text: chord symbols separated by single blanks ("C Am Dm7 G7"), each a
// root and a quality, read into the root's MIDI note and the chord-type code.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

struct ChordSymbol {
    int64_t root = 60;  // MIDI note: C … G# at 60 … 68, A … B at 57 … 59
    int64_t type = 0;   // chord-type code 0 … 28
    bool operator==(const ChordSymbol&) const = default;
};

// The symbols of a text: its fields between single blanks once the trailing blanks are
// dropped, so n blanks in a row give n - 1 empty symbols and a leading blank an empty
// first one. An empty text, or one of blanks only, has none.
std::vector<std::string> ChordSymbolFields(std::string_view text);

// The root note of a root text, compared without regard to case; anything that is not
// one of the 17 root names (C, C#, Db … Bb, B) reads as C (60).
int64_t ChordRootNote(std::string_view root);
// The chord-type code of a quality ("", "m", "7", "M7" … "7(-13)"), compared without
// regard to case except that "M7" and "M7(9)" (major sevenths) are told from "m7" and
// "m7(9)", and a bare "M" is major, "m" minor. Anything else reads as major (0).
int64_t ChordTypeCode(std::string_view quality);

// One symbol: the root is the first character, or the first two when the second is "#"
// or "b" (in any case); the quality is the rest. A full-width "ｍ" reads as "m".
ChordSymbol ReadChordSymbol(std::string_view symbol);
// Every symbol of a text, in order; every field gives one chord, empty ones C major.
std::vector<ChordSymbol> ReadChordProgression(std::string_view text);

}  // namespace kv
