#pragma once
// The chord page's constant tables: the 17 roots in button order, the 29 chord types in
// their one shared order (buttons, symbol qualities, voicings, spellings, display texts),
// the voicing offsets and the spelled tones. Every lookup checks its index: outside the
// table a root has no name and note, a type has empty texts and an empty spelling row.

#include <array>
#include <cstdint>
#include <string>

namespace kv {

constexpr int64_t kChordRoots = 17;
constexpr int64_t kChordTypes = 29;
constexpr int64_t kChordVoices = 8;

// Root names "C,C#,Db,D,D#,Eb,E,F,F#,Gb,G,G#,Ab,A,A#,Bb,B", field index + 1.
extern const char* const CordRootTable;
// The root's name (button caption and CST(0) text); "" outside 0 … 16.
std::string CordRootName(int64_t rootIndex);
// The root's MIDI note: C … G# at 60 … 68, A … B below middle C at 57 … 59; 0 outside 0 … 16.
int64_t RootNoteByIndex(int64_t rootIndex);

// The two display texts of each type, field code + 1: the CST(1) text (the quality
// without its bracketed tension) and the CST(2) text (the tension).
extern const char* const CordTypeTable;
extern const char* const CordTensionTable;
// The type's CST(1) and CST(2) texts; "" outside 0 … 28.
std::string CordTypeText(int64_t type);
std::string CordTensionText(int64_t type);
// The quality text of a chord symbol: CST(1) text followed by CST(2) text ("" for type 0).
std::string CordQualityText(int64_t type);

// Where a chord-page button stands in the entry panel.
struct ChordButtonPlace {
    int left = 0, top = 0, width = 0, height = 0;
};
// Root button i: 20 × 24 at top 306, in one row; all zero outside 0 … 16.
ChordButtonPlace CordRootButtonPlace(int64_t rootIndex);
// Type button: its caption (the quality text; "M" for type 0 and "Sus4" for type 13) and
// its place: "M", "m" and "7" span both rows, 3 … 16 form the upper row and 17 … 28 the
// lower one. "" and all zero outside 0 … 28.
std::string CordTypeCaption(int64_t type);
ChordButtonPlace CordTypeButtonPlace(int64_t type);

// Semitone offsets of voices 0 … 7 from the root, one row per type. The patterns write
// voices 0 … 6, so the 13th chords hold their 13th in voice 6, in place of the 11th.
extern const std::array<std::array<int8_t, kChordVoices>, kChordTypes> CordVoicingTable;

// One row per type: 17 cells separated by ",", one per root in button order; a cell names
// the chord's tones separated by blanks. The cells are data, shown as they stand.
extern const std::array<const char*, kChordTypes> CordSpellingTable;
// Row `type` of the spelling table; "" outside 0 … 28.
std::string CordSpellingRow(int64_t type);
// The cell of root `rootIndex` in a spelling row (field rootIndex + 1); "" when it has none.
std::string CordSpellingCell(const std::string& row, int64_t rootIndex);

}  // namespace kv
