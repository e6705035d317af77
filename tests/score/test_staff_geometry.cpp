/*
 * Checks the arithmetic that turns pitches into heights on the staff and mouse positions into
 * places for notes. The common measure is a row of 3 pixels: row r has its Top at 57 + 3r, from 60
 * for C8 down to 213 for A0, and sideways places lie on a grid of 8 pixels. The functions are
 * called with plain numbers and need no window, and tables of inputs and results hold the edges.
 * The row table is checked first, and the pitch functions are then compared with it.
 */
#include <gtest/gtest.h>

#include "platform/text.h"
#include "score/staff_geometry.h"

using namespace kv;

TEST(StaffRows, TableRunsOverTheWhiteKeysFromC8ToA0) {
    ASSERT_EQ(plat::CountFields(kStaffRowPitches, ","), 52);
    EXPECT_EQ(StaffRowPitch(1), 108);
    EXPECT_EQ(StaffRowPitch(29), 60);
    EXPECT_EQ(StaffRowPitch(52), 21);
    EXPECT_EQ(StaffRowPitch(0), 0);
    EXPECT_EQ(StaffRowPitch(53), 0);
    EXPECT_EQ(StaffRowPitch(-1), 0);
    // Every row is the next white key down: 2 or 1 semitones below the row above.
    for (int64_t r = 2; r <= 52; ++r) {
        int64_t step = StaffRowPitch(r - 1) - StaffRowPitch(r);
        // The step depends on the lower note: E (4) and B (11) have no black key above them, so F
        // and C are one semitone up. Row 29 is C4 = 60 and row 30 is B3 = 59, one apart; from D4
        // down to C4 it is two.
        int64_t pc = StaffRowPitch(r) % 12;
        EXPECT_EQ(step, (pc == 4 || pc == 11) ? 1 : 2) << "row " << r;
    }
}

TEST(StaffRows, HeightGivesTheNaturalNoteOfItsRowOrNothing) {
    // A height between two rows belongs to the row above it: 144 to 146 give C4, and 147 gives B3.
    // The table ends at 215, the last pixel of A0's row; heights outside 60 to 215 give 0, even
    // huge or negative ones.
    struct Case { int64_t top; int64_t note; } cases[] = {
        {60, 108}, {81, 96}, {102, 84}, {105, 83}, {123, 72}, {144, 60}, {146, 60},
        {147, 59}, {165, 48}, {171, 45}, {186, 36}, {189, 35}, {207, 24}, {213, 21},
        {215, 21}, {216, 0}, {57, 0}, {59, 0}, {0, 0}, {-300, 0}, {INT64_MAX / 4, 0}};
    for (auto c : cases) EXPECT_EQ(NaturalNoteOfTop(c.top), c.note) << c.top;
}

TEST(NotePosition, NaturalsOnTheirRowsBlackKeysOnTheRowAbove) {
    // Pitches off the piano, below 21 or above 108, land on the bottom row at 213.
    struct Case { int64_t pitch; int64_t top; } cases[] = {
        {108, 60}, {107, 63}, {106, 63}, {86, 99}, {85, 99}, {84, 102}, {83, 105},
        {61, 141}, {62, 141}, {60, 144}, {23, 210}, {22, 210}, {21, 213}, {20, 213},
        {0, 213}, {109, 213}, {-5, 213}};
    for (auto c : cases) EXPECT_EQ(NotePosition(c.pitch), c.top) << c.pitch;
}

TEST(NoteLine, OctavesFromC4AndUnboundedOutsideThePiano) {
    // An octave is 21 pixels. Pitch 0 lies five octaves below C4: 144 + 105 = 249. Pitch -1 is the
    // B one row lower, at 252, so the octave has to be rounded down for negative pitches, not
    // towards zero.
    struct Case { int64_t pitch; int64_t top; } cases[] = {
        {60, 144}, {61, 144}, {69, 129}, {71, 126}, {72, 123}, {48, 165}, {21, 213},
        {108, 60}, {0, 249}, {-1, 252}, {-12, 270}};
    for (auto c : cases) EXPECT_EQ(NoteLine(c.pitch), c.top) << c.pitch;
    // For every natural on the piano it agrees with NotePosition and with the row table.
    for (int64_t r = 1; r <= 52; ++r) {
        int64_t pitch = StaffRowPitch(r);
        EXPECT_EQ(NoteLine(pitch), 57 + 3 * r) << pitch;
        EXPECT_EQ(NotePosition(pitch), 57 + 3 * r) << pitch;
    }
}

TEST(BarLineNudges, OnlyTheTenListedPlacesMove) {
    // The pairs repeat every 144 pixels: 248 and 256 part to 240 and 264, 392 and 400 to 384 and
    // 408. The fifth pair is the last, so 968 and 976 get no value although they continue the
    // pattern.
    struct Case { int64_t from; int64_t to; } pairs[] = {
        {248, 240}, {256, 264}, {392, 384}, {400, 408}, {536, 528},
        {544, 552}, {680, 672}, {688, 696}, {824, 816}, {832, 840}};
    for (auto p : pairs) EXPECT_EQ(BarLineNudge(p.from), p.to) << p.from;
    for (int64_t left : {240, 264, 408, 840, 968, 976, 1120, 112})
        EXPECT_FALSE(BarLineNudge(left).has_value()) << left;
}

TEST(ClickPlace, SnapsHalfWayAwayFromZeroThenBoundsAndNudges) {
    // The click is shifted by 116 across and 42 down, then snapped to 8 and 3 pixels. Bounds and
    // nudges come after the snap: x 132 gives 248 and then 240. Rests take one of two heights, 136
    // or 172.
    struct Case { int64_t x, y; bool rest; int64_t left, top; } cases[] = {
        {0, 0, false, 120, 60},      // 116/8 = 14.5 rounds up; Top 42 raised to 60
        {20, 0, false, 136, 60},
        {-40, 84, false, 120, 126},  // left bound
        {0, 102, false, 120, 144},   // (102 + 42) / 3 = 48
        {0, 103, false, 120, 144},   // 48.33 rounds down
        {0, 104, false, 120, 147},   // 48.67 rounds up
        {8, 90, false, 128, 132},    // 124 / 8 = 15.5 rounds up
        {0, 500, false, 120, 213},   // bottom bound
        {132, 60, false, 240, 102},  // 248 nudged left
        {140, 60, false, 264, 102},  // 256 nudged onto the bar line
        {852, 60, false, 968, 102},  // a note may stand at 968
        {860, 60, false, 960, 102},  // 976 → 960
        {852, 60, true, 960, 136},   // a rest may not
        {20, 150, true, 136, 172},   // rest below B3
        {20, 60, true, 136, 136}};
    for (auto c : cases) {
        StaffPlace p = ClickPlace(c.x, c.y, c.rest);
        EXPECT_EQ(p.left, c.left) << c.x << "," << c.y;
        EXPECT_EQ(p.top, c.top) << c.x << "," << c.y;
    }
}

TEST(DropPlace, KeepsTheNoteBetweenC7AndC2) {
    // The input is already a note position, so no shift is added: 132 / 8 = 16.5 rounds up to 136.
    // Heights stay within 81 and 186, and rests go to 135 or 171, each a pixel above the heights a
    // click gives.
    struct Case { int64_t left, top; bool rest; int64_t wantLeft, wantTop; } cases[] = {
        {132, 143, false, 136, 144}, {131, 142, false, 128, 141}, {100, 10, false, 120, 81},
        {500, 300, false, 504, 186}, {1000, 120, false, 960, 120}, {250, 120, false, 240, 120},
        {300, 120, true, 304, 135},  {300, 150, true, 304, 171}};
    for (auto c : cases) {
        StaffPlace p = DropPlace(c.left, c.top, c.rest);
        EXPECT_EQ(p.left, c.wantLeft) << c.left << "," << c.top;
        EXPECT_EQ(p.top, c.wantTop) << c.left << "," << c.top;
    }
}

TEST(Bands, EachSetSplitsTheStaffIntoFourBands) {
    // The sets differ in where the bands meet, so the cases sit on both sides of each limit. Top
    // 105, for instance, is still in the first band for Standard but in the second for StaffClick.
    struct Case { BandSet set; int64_t top; bool u; } cases[] = {
        {BandSet::Standard, 60, true},    {BandSet::Standard, 102, true},
        {BandSet::Standard, 105, true},   {BandSet::Standard, 106, false},
        {BandSet::Standard, 147, false},  {BandSet::Standard, 148, true},
        {BandSet::Standard, 189, true},   {BandSet::Standard, 190, false},
        {BandSet::Standard, 192, false},  {BandSet::Standard, 213, false},
        {BandSet::StaffClick, 102, true}, {BandSet::StaffClick, 105, false},
        {BandSet::StaffClick, 144, false}, {BandSet::StaffClick, 147, true},
        {BandSet::StaffClick, 183, true}, {BandSet::StaffClick, 186, false},
        {BandSet::Drop, 102, true},       {BandSet::Drop, 144, false},
        {BandSet::Drop, 165, true},       {BandSet::Drop, 168, false},
        {BandSet::Drop, 186, false}};
    for (auto c : cases)
        EXPECT_EQ(UsesUPictures(c.set, c.top), c.u) << static_cast<int>(c.set) << " " << c.top;
}
