/*
 * Converts between window positions and pitches on the staff, and snaps clicked or dropped
 * controls to its grid. The row table serves lookups in both directions, while NoteLine computes
 * heights by octave without the staff's bounds. ClickPlace and DropPlace share one sequence: round
 * to the grid, bound, nudge off a bar line, then give a rest its fixed height.
 */
#include "score/staff_geometry.h"

#include <cmath>

#include "platform/text.h"

namespace kv {

const char* const kStaffRowPitches =
    "108,107,105,103,101,100,98,96,95,93,91,89,88,86,84,83,81,79,77,76,74,72,71,69,67,65,"
    "64,62,60,59,57,55,53,52,50,48,47,45,43,41,40,38,36,35,33,31,29,28,26,24,23,21";

int64_t StaffRowPitch(int64_t row) {
    if (row < 1 || row > kStaffRows) return 0;
    return plat::ToInteger(plat::Val(plat::NthField(kStaffRowPitches, ",", row)));
}

int64_t NaturalNoteOfTop(int64_t top) {
    // Heights between rows count to the row above: 144 and 146 both truncate to row 29, which is
    // pitch 60.
    double r = std::trunc((static_cast<double>(top) - 57.0) / 3.0);
    if (r < 1 || r > kStaffRows) return 0;
    return StaffRowPitch(static_cast<int64_t>(r));
}

bool IsBlackKey(int64_t pitch) {
    switch (((pitch % 12) + 12) % 12) {
        case 1: case 3: case 6: case 8: case 10: return true;
        default: return false;
    }
}

int64_t NotePosition(int64_t pitch) {
    if (pitch < 21 || pitch > 108) return kStaffBottomRow;
    // Pitch 61 is looked up as 62, row 28, and stands at 141; NoteLine would put the same key at
    // 144.
    if (IsBlackKey(pitch)) pitch += 1;
    for (int64_t r = 1; r <= kStaffRows; ++r)
        if (StaffRowPitch(r) == pitch) return 57 + 3 * r;
    return kStaffBottomRow;
}

int64_t NoteLine(int64_t pitch) {
    static constexpr int64_t kBase[12] = {144, 144, 141, 141, 138, 135, 135, 132, 132, 129, 129, 126};
    // Pitch class 0 … 11 and octave taken downward for negative pitches, so the table is
    // always read inside its bounds; for 0 and above this is the plain division.
    int64_t pc = ((pitch % 12) + 12) % 12;
    int64_t octave = (pitch - pc) / 12;
    // An octave is seven rows of 3 pixels, so 21: pitch 72 has class 0 and octave 6, giving 144 -
    // 21 = 123.
    return kBase[pc] - (octave - 5) * 21;
}

std::optional<int64_t> BarLineNudge(int64_t left) {
    static constexpr int64_t kNudges[][2] = {{248, 240}, {256, 264}, {392, 384}, {400, 408},
                                             {536, 528}, {544, 552}, {680, 672}, {688, 696},
                                             {824, 816}, {832, 840}};
    // Equality is enough because callers pass a left already rounded to a multiple of 8.
    for (const auto& n : kNudges)
        if (left == n[0]) return n[1];
    return std::nullopt;
}

int64_t RoundHalfAway(double v) { return plat::ToInteger(std::round(v)); }

StaffPlace ClickPlace(int64_t x, int64_t y, bool rest) {
    StaffPlace p;
    // For x = 136, 252 / 8 = 31.5 rounds to 32, so left is 256 and the nudge below moves it to
    // 264.
    p.left = RoundHalfAway((static_cast<double>(x) + 116.0) / 8.0) * 8;
    int64_t top = RoundHalfAway((static_cast<double>(y) + 42.0) / 3.0) * 3;
    if (top < kStaffTopRow) top = kStaffTopRow;
    if (top > kStaffBottomRow) top = kStaffBottomRow;
    if (p.left < kStaffLeft) p.left = kStaffLeft;
    if (auto nudged = BarLineNudge(p.left)) {
        p.left = *nudged;
    } else if (rest ? p.left > 960 : p.left > 968) {
        p.left = 960;
    }
    p.top = rest ? RestTop(top) : top;
    return p;
}

StaffPlace DropPlace(int64_t left, int64_t top, bool rest) {
    StaffPlace p;
    p.left = RoundHalfAway(static_cast<double>(left) / 8.0) * 8;
    int64_t t = RoundHalfAway(static_cast<double>(top) / 3.0) * 3;
    if (t < 81) t = 81;
    if (t > 186) t = 186;
    if (p.left < kStaffLeft) p.left = kStaffLeft;
    if (auto nudged = BarLineNudge(p.left)) {
        p.left = *nudged;
    } else if (p.left > 960) {
        p.left = 960;
    }
    // Both rest heights are multiples of 3, so dropping a rest again without moving it keeps its
    // height.
    p.top = rest ? (t < 147 ? 135 : 171) : t;
    return p;
}

bool UsesUPictures(BandSet set, int64_t top) {
    // The last Top of the first three bands: u, n, u; above the third, n.
    struct Bounds { int64_t u1, n1, u2; };
    // Rows follow the order of BandSet, whose value is the index; reordering either alone picks
    // the wrong bands. With Standard, 105 gives u, 106 … 147 n, 148 … 189 u, and anything lower on
    // the staff n.
    static constexpr Bounds kSets[] = {{102, 144, 183}, {105, 147, 189}, {102, 144, 165}};
    const Bounds& b = kSets[static_cast<int>(set)];
    if (top <= b.u1) return true;
    if (top <= b.n1) return false;
    return top <= b.u2;
}

int64_t RestTop(int64_t top) { return top < 147 ? 136 : 172; }

}  // namespace kv
