#pragma once
// The instruments of the two instrument popups: sixteen General MIDI families and the
// drum sets, each with its instrument names and instrument codes.
//
// An instrument code is what the note players are given: 1 … 128 a General MIDI program,
// 128 × v + p GS variation v of program p, 16384 + k the GS drum set of program k.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kv {

struct InstrumentEntry {
    int64_t family;         // row of the family popup
    std::string_view name;  // row text of the instrument popup
    int64_t code;           // InstrumentCode
};

// Rows of the family popup: the sixteen families are rows 0 … 15, a separator row 16,
// the drum sets row 17.
inline constexpr int64_t kFamilySeparatorRow = 16;
inline constexpr int64_t kDrumFamilyRow = 17;
inline constexpr int64_t kFamilyRowCount = 18;

// Every instrument, family by family, each family's rows in menu order (235 in all).
std::span<const InstrumentEntry> InstrumentTable();

// True for a code that names a GS drum set (16385 … 16512).
bool IsDrumSetCode(int64_t code);
// The pitch a note player with instrument `code` is given for MIDI note `note`, whose
// tuned pitch is `tuned`: on a drum set a key picks its drum, so it plays the key itself
// (note × 256) whatever the tuning; any other instrument plays the tuned pitch.
int64_t PitchForInstrument(int64_t code, int64_t note, int64_t tuned);

// True for a family row the table has (0 … 15 and 17).
bool HasInstrumentFamily(int64_t family);
// The family's name as the family popup shows it; empty for the separator or a row
// the table does not have.
std::string_view InstrumentFamilyName(int64_t family);
// The family's instruments in menu order; empty for a row without a family.
std::span<const InstrumentEntry> InstrumentFamily(int64_t family);
// The family's codes in menu order, joined by "," ("1,2,3,…"); empty without a family.
std::string InstrumentCodeList(int64_t family);

}  // namespace kv
