#pragma once
// Chord-progression text: chord symbols separated by single blanks ("C Am Dm7 G7"), each a
// root and a quality, read into the root's MIDI note and the chord-type code. The text is
// read as a Japanese input method types it: full-width letters, digits, signs and blanks
// read as their ASCII forms.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// The characters chord symbols are written with, the blank included: what the
// chord-progression field takes.
inline constexpr std::string_view kChordTextCharacters = "ABCDEFGMabdgimsu1345679#+-( )";

struct ChordSymbol {
    int64_t root = 60;  // MIDI note: C … G# at 60 … 68, A … B at 57 … 59
    int64_t type = 0;   // chord-type code 0 … 28
    bool operator==(const ChordSymbol&) const = default;
};

// The text with every full-width form (U+FF01 … U+FF5E) and the ideographic blank
// (U+3000) in its ASCII form; everything else as it stands.
std::string AsciiChordText(std::string_view text);

// The symbols of a text, in ASCII form: its fields between single blanks once the
// trailing blanks are dropped, so n blanks in a row give n - 1 empty symbols and a leading
// blank an empty first one. An empty text, or one of blanks only, has none.
std::vector<std::string> ChordSymbolFields(std::string_view text);

// The root note of a root name (C, C#, Db … Bb, B), compared without regard to case;
// none for any other text.
std::optional<int64_t> RootNoteByName(std::string_view root);
// The chord-type code of a quality ("", "m", "7", "M7" … "7(-13)"), compared without
// regard to case, except that a capital "M" first reads as major: "M7" and "M7(9)" are
// the major sevenths, and "M" before any other quality of a major chord (a major third, no
// minor seventh) is that chord ("M" C major, "M6" the sixth, "MM7" the major seventh).
// None for any other text ("maj7", "M7(-5)", "Mm7").
std::optional<int64_t> ChordTypeCode(std::string_view quality);

// One symbol: the root is the first character, or the first two when the second is "#"
// or "b" (in any case); the quality is the rest. A root that is not a root name reads as
// C (60), a quality that is not a chord type as major (0).
ChordSymbol ReadChordSymbol(std::string_view symbol);
// Whether both the root and the quality of a symbol are in the tables.
bool ChordSymbolRead(std::string_view symbol);
// Every symbol of a text, in order; every field gives one chord, empty ones C major.
std::vector<ChordSymbol> ReadChordProgression(std::string_view text);
// The symbols of a text that ReadChordSymbol reads only by its defaults, in order; empty
// symbols (from blanks in a row) are not among them.
std::vector<std::string> UnreadChordSymbols(std::string_view text);

}  // namespace kv
