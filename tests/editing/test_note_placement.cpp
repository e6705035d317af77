// The placement rules as plain functions: bounds and nudges, the collision candidates,
// the entry buttons' codes and spacing, the picture bands and the piano's accidentals.
#include <gtest/gtest.h>

#include "editing/note_placement.h"
#include "editing/staff_clicks.h"

using namespace kv;

// The left edge is held within 120 to 960, and positions beside a bar line move 8 px away from it:
// 248 goes back to 240, 256 on to 264. The pairs recur every 144 px. Past the last bar the limit
// wins, so 976 ends at 960, not 984.
TEST(EntryRules, LeftIsBoundedAndNudgedOffTheBarLines) {
    const struct { int64_t in, out; } cases[] = {
        {112, 120}, {0, 120}, {120, 120}, {136, 136}, {240, 240}, {248, 240}, {256, 264},
        {264, 264}, {392, 384}, {400, 408}, {536, 528}, {544, 552}, {680, 672}, {688, 696},
        {824, 816}, {832, 840}, {840, 840}, {960, 960}, {968, 960}, {976, 960}, {5000, 960},
    };
    for (const auto& c : cases) EXPECT_EQ(EntryLeft(c.in), c.out) << c.in;
}

// A note's Top stays within 60 to 213, both ends included.
TEST(EntryRules, NoteTopClampsAndCollisionCandidates) {
    EXPECT_EQ(EntryNoteTop(57), 60);
    EXPECT_EQ(EntryNoteTop(216), 213);
    EXPECT_EQ(EntryNoteTop(144), 144);
    // A taken spot sends a note 6 px down; when that would pass 213 it restarts at 171, so 207
    // gives 213 but 210 gives 171. A rest moves 18 px and has no wrap: 226 gives 244.
    const struct { int64_t top; bool rest; int64_t next; } cases[] = {
        {144, false, 150}, {207, false, 213}, {213, false, 171}, {210, false, 171},
        {171, false, 177}, {136, true, 154}, {172, true, 190}, {226, true, 244},
    };
    for (const auto& c : cases) EXPECT_EQ(NextFreeTopCandidate(c.top, c.rest), c.next) << c.top;
}

// Codes from 16 up are rests, and the duration is the code modulo 16 as one hex digit: 20 is a
// rest with "4", 31 a rest with "F".
TEST(EntryRules, ButtonCodesAndSpacing) {
    EXPECT_FALSE(EntryIsRest(15));
    EXPECT_TRUE(EntryIsRest(16));
    EXPECT_EQ(EntryDurationCode(4), "4");
    EXPECT_EQ(EntryDurationCode(20), "4");
    EXPECT_EQ(EntryDurationCode(10), "A");
    EXPECT_EQ(EntryDurationCode(31), "F");
    const char* velocity[9] = {"3", "5", "7", "8", "9", "A", "B", "D", "F"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(VelocityButtonCode(i), velocity[i]) << i;
    // An index outside 0 to 8 falls back to "9", the same code as button 4.
    EXPECT_EQ(VelocityButtonCode(9), "9");
    EXPECT_EQ(VelocityButtonCode(-1), "9");
    const int64_t space[16] = {48, 48, 48, 48, 32, 32, 32, 16, 16, 16, 16, 16, 8, 8, 8, 8};
    for (int code = 0; code < 16; ++code) EXPECT_EQ(NoteSpaceOfCode(code), space[code]) << code;
}

// The U picture applies up to 102 and from 145 to 183 for a staff click, but up to 105 and from
// 148 to 189 for the piano. The rows on both sides of each limit keep the two paths from being
// merged.
TEST(EntryRules, PictureBandsDifferByPath) {
    const struct { int64_t top; bool click, piano; } cases[] = {
        {60, true, true},    {102, true, true},   {103, false, true},  {105, false, true},
        {106, false, false}, {144, false, false}, {145, true, false},  {147, true, false},
        {148, true, true},   {183, true, true},   {184, false, true},  {189, false, true},
        {190, false, false}, {213, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EntryUsesUPicture(EntryPath::StaffClick, c.top), c.click) << c.top;
        EXPECT_EQ(EntryUsesUPicture(EntryPath::Piano, c.top), c.piano) << c.top;
    }
}

// ks is what the signature does to the row and sf what the written sign adds, so the sounding key
// is pitch + sf + ks. For 60, 0, 2 that is 60 - 1 + 1 = 60, with natural sign 3. An unknown key
// such as 99 counts as no signature.
TEST(EntryRules, PianoAccidentalsAgainstTheKeySignature) {
    // pitch, accidental, keyN -> sib, sf, ks
    const struct { int64_t pitch, acc, keyN, sib, sf, ks; } cases[] = {
        {60, 0, 0, 0, 0, 0},   {60, 1, 0, 1, 1, 0},    {62, 2, 0, 2, -1, 0},
        {60, 0, 2, 3, -1, 1},  {60, 1, 2, 0, 0, 1},    {67, 2, 3, 2, -1, 1},
        {71, 0, 8, 3, 1, -1},  {69, 1, 8, 1, 1, 0},    {71, 2, 8, 0, 0, -1},
        {71, 1, 8, 1, 1, -1},  {64, 0, 1, 0, 0, 0},    {60, 0, 99, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const PianoSigns s = PianoAccidental(c.pitch, c.acc, c.keyN);
        EXPECT_EQ(s.sib, c.sib) << c.pitch << "/" << c.acc << "/" << c.keyN;
        EXPECT_EQ(s.sf, c.sf) << c.pitch << "/" << c.acc << "/" << c.keyN;
        EXPECT_EQ(s.ks, c.ks) << c.pitch << "/" << c.acc << "/" << c.keyN;
    }
}

// The click is shifted by 116 and 42 px, then snapped to 8 px across and 3 px down: x 143 gives
// 259, hence 256, and 144 gives 260, hence 264. The bar is the unsnapped x divided by 144. Results
// may exceed the entry limits, as 984 does; this step does not clamp.
TEST(StaffClick, SnapsToTheGridAndFindsTheBar) {
    const struct { int64_t x, y, px, top, bar; } cases[] = {
        {20, 102, 136, 144, 0}, {0, 0, 120, 42, 0}, {143, 10, 256, 51, 0}, {144, 10, 264, 51, 1},
        {864, 187, 984, 228, 6}, {867, 100, 984, 141, 6},
    };
    for (const auto& c : cases) {
        const StaffClickPoint p = SnapStaffClick(c.x, c.y);
        EXPECT_EQ(p.x, c.px) << c.x;
        EXPECT_EQ(p.top, c.top) << c.y;
        EXPECT_EQ(BarOfStaffClick(c.x), c.bar) << c.x;
    }
}
