#pragma once
// The staff frame: where a note control stands for a time and a pitch. Positions are the
// Left and Top of a note control in window pixels. Bars are 144 pixels wide from x 120 on
// an 8-pixel grid; one staff row per white key, 3 pixels apart, row r at Top 57 + 3r.

#include <cstdint>
#include <optional>

namespace kv {

constexpr int64_t kStaffLeft = 120;   // x of the staff's start at scroll 0
constexpr int64_t kBarWidth = 144;
constexpr int64_t kStaffTopRow = 60;  // Top of row 1 (C8)
constexpr int64_t kStaffBottomRow = 213;  // Top of row 52 (A0)
constexpr int64_t kStaffRows = 52;

// The 52 white keys from C8 down to A0; field r is the natural note of row r.
extern const char* const kStaffRowPitches;
// Field r of kStaffRowPitches as a number; 0 for r outside 1 … 52.
int64_t StaffRowPitch(int64_t row);
// Natural note of a height: row (Top − 57) / 3 truncated; 0 when no row has it.
int64_t NaturalNoteOfTop(int64_t top);

// Top of a MIDI pitch: a black key stands on the row of the natural above it; a pitch
// outside 21 … 108 gives the lowest row.
int64_t NotePosition(int64_t pitch);
// C#, D#, F#, G# and A# of every octave.
bool IsBlackKey(int64_t pitch);
// Top of a natural MIDI pitch, octave by octave from C4 at 144; not bounded to the staff
// (0 gives 249). A black key lands on the row of the natural below it.
int64_t NoteLine(int64_t pitch);

// The corrections that keep a note off the first five bar lines: the "to" value of the
// first pair whose "from" value equals left, or nothing.
std::optional<int64_t> BarLineNudge(int64_t left);

// Round half away from zero, as the staff's snapping rounds.
int64_t RoundHalfAway(double v);

struct StaffPlace {
    int64_t left = 0;
    int64_t top = 0;
};
// A click on the staff canvas at canvas point (x, y), snapped, bounded and nudged as a
// double click places a note or a rest.
StaffPlace ClickPlace(int64_t x, int64_t y, bool rest);
// A note control released at (left, top) after a click or drag, snapped, bounded and nudged.
StaffPlace DropPlace(int64_t left, int64_t top, bool rest);

// Which bands of height give the u pictures (the rest give the n pictures).
enum class BandSet { StaffClick, Standard, Drop };
bool UsesUPictures(BandSet set, int64_t top);

// Top of a rest placed by the standard rule (click, piano, chord pattern, note menu).
int64_t RestTop(int64_t top);

}  // namespace kv
