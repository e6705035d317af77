// The 41 accompaniment patterns and the notes they write for a chord in a bar.
#include <gtest/gtest.h>

#include "chords/patterns.h"
#include "chords/chord_tables.h"
#include "chords/voicing.h"

using kv::PatternNote;

namespace {

// C major in the middle position. The index is the voice number: voice 0 is the low fifth 55 and
// voice 1 the root 60.
const kv::ChordVoices kCMajor = {55, 60, 64, 67, 72, 76, 79, 84};

std::vector<int64_t> Pitches(const std::vector<PatternNote>& notes) {
    std::vector<int64_t> p;
    for (const PatternNote& n : notes) p.push_back(n.pitch);
    return p;
}

}  // namespace

namespace kv {
// Test failures print through these functions. They have to stand in the namespace of their types,
// since GoogleTest finds them by argument-dependent lookup. A note prints as position:pitch/ve and
// dr, such as 136:60/94.
void PrintTo(const PatternNote& n, std::ostream* os) { *os << n.x << ":" << n.pitch << "/" << n.ve << n.dr; }
void PrintTo(const PatternStep& s, std::ostream* os) {
    *os << s.position << ":" << s.voice << "+" << s.shift << "/" << s.ve << s.dr;
}
}  // namespace kv

TEST(Patterns, EachPatternHasItsStepsEveryOneInsideItsBar) {
    // Steps for each pattern by its number, rests included; pattern 36 has 8, two of them rests.
    const int counts[kv::kChordPatterns] = {6, 3,  5,  4,  2, 12, 6, 6, 4, 4, 4, 6, 15, 15,
                                            8, 8,  8,  8,  8, 5,  3, 11, 8, 12, 6, 12, 7, 9,
                                            9, 3,  6,  6,  6, 6,  9, 9,  8, 12, 16, 8, 13};
    for (int64_t n = 0; n < kv::kChordPatterns; ++n) {
        SCOPED_TRACE(n);
        const auto& steps = kv::CordPatternSteps(n);
        EXPECT_EQ(static_cast<int>(steps.size()), counts[n]);
        for (const kv::PatternStep& s : steps) {
            // Bar 0 reaches from 120 up to but not including 264, a width of 144. A step outside
            // would land in a neighbouring bar.
            EXPECT_GE(s.position, 120);
            EXPECT_LT(s.position, 264);
            EXPECT_GE(s.voice, 0);
            EXPECT_LE(s.voice, 6);
            // "0" in ve makes a step a rest. Only pattern 36 has any, at 144 and 176.
            EXPECT_EQ(s.ve, n == 36 && (s.position == 144 || s.position == 176) ? "0" : "9");
            EXPECT_EQ(s.dr.size(), 1u);
        }
    }
    for (int64_t n : {-1, 41, 100}) EXPECT_TRUE(kv::CordPatternSteps(n).empty());
}

// A note's x is its step's position plus 144 for each bar: pattern 1 in bar 3 gives 136 + 432 =
// 568. Bar -1 works alike and gives 136 - 144 = -8. A rest still carries a pitch, as the two in
// pattern 36 show with 60.
TEST(Patterns, NotesOfAPatternStandInTheirBarWithTheirVoices) {
    struct Case {
        int64_t pattern, bar;
        std::vector<PatternNote> notes;
    };
    const Case cases[] = {
        {0, 0, {{136, 60, "9", "0"}, {136, 64, "9", "0"}, {136, 67, "9", "0"},
                {136, 72, "9", "0"}, {136, 76, "9", "0"}, {136, 79, "9", "0"}}},
        {1, 3, {{568, 60, "9", "0"}, {568, 64, "9", "0"}, {568, 67, "9", "0"}}},
        {7, 0, {{136, 64, "9", "4"}, {136, 67, "9", "4"}, {168, 60, "9", "4"},
                {200, 64, "9", "4"}, {200, 67, "9", "4"}, {232, 60, "9", "4"}}},
        {29, 2, {{424, 60, "9", "4"}, {464, 64, "9", "4"}, {504, 67, "9", "4"}}},
        {36, 1, {{272, 60, "9", "4"}, {272, 67, "9", "4"}, {288, 60, "0", "8"}, {304, 60, "9", "8"},
                 {304, 67, "9", "8"}, {320, 60, "0", "4"}, {336, 55, "9", "4"}, {352, 64, "9", "4"}}},
        {8, -1, {{-8, 60, "9", "4"}, {24, 64, "9", "4"}, {56, 67, "9", "4"}, {88, 64, "9", "4"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " bar " << c.bar);
        EXPECT_EQ(kv::PatternNotes(c.pattern, kCMajor, c.bar), c.notes);
    }
    for (int64_t pattern : {27, 28}) {
        const auto notes = kv::PatternNotes(pattern, kCMajor, 2);
        ASSERT_EQ(notes.size(), 9u);
        // Nine notes form three chords of three, 40 apart. Dividing i by 3 as whole numbers gives
        // the chord's index, so notes 3 to 5 stand at 464.
        for (size_t i = 0; i < 9; ++i) EXPECT_EQ(notes[i].x, 424 + 40 * static_cast<int64_t>(i / 3));
    }
    for (int64_t pattern : {-1, 41, 100}) EXPECT_TRUE(kv::PatternNotes(pattern, kCMajor, 0).empty());
}

TEST(Patterns, PitchesAreTheVoicesAndShiftsAndFoldOnlyWhereWritten) {
    // Pattern 40 climbs to voice 2 + 48: 112 for C major, which InScore1 folds to 100.
    EXPECT_EQ(Pitches(kv::PatternNotes(40, kCMajor, 0)),
              (std::vector<int64_t>{60, 67, 72, 76, 79, 84, 88, 91, 96, 100, 103, 108, 112}));
    // G# major in the high position has voice 2 at 84, and the shift of 48 takes it to 132.
    // PatternNotes hands this on unfolded, so whoever writes the note has to fold it.
    const kv::ChordVoices high = kv::CordVoicing(0, 68, 1);
    EXPECT_EQ(kv::PatternNotes(40, high, 0).back(), (PatternNote{224, 132, "9", "4"}));
    // The fold keeps the pitch class and lands inside A0 … C8.
    for (int64_t pitch = 0; pitch <= 140; ++pitch) {
        // Folding moves by whole octaves, as many as needed: 133 passes 121 and 109 before it
        // reaches 97, and 20 rises once to 32.
        const int64_t folded = kv::FoldIntoStaff(pitch);
        EXPECT_GE(folded, 21) << pitch;
        EXPECT_LE(folded, 108) << pitch;
        EXPECT_EQ(folded % 12, pitch % 12) << pitch;
        if (pitch >= 21 && pitch <= 108) {
            EXPECT_EQ(folded, pitch);
        }
    }
    EXPECT_EQ(kv::FoldIntoStaff(133), 97);
    EXPECT_EQ(kv::FoldIntoStaff(20), 32);
}

TEST(Patterns, AStepWithoutItsVoiceWritesNothing) {
    // Only voices 0 to 3 exist here. Pattern 9 has four steps, and the one that asks for a higher
    // voice is dropped while the other three are kept.
    const int64_t fourVoices[] = {55, 60, 64, 67};
    EXPECT_EQ(Pitches(kv::PatternNotes(9, fourVoices, 0)), (std::vector<int64_t>{60, 64, 67}));
    EXPECT_TRUE(kv::PatternNotes(0, std::span<const int64_t>(), 0).empty());
}

// A group reads position:voice/dr, with "r" before the voice for a rest and an optional +shift
// after it. Groups with a position or shift that is no number, an unknown dr or no voice part are
// skipped, and reading goes on with the next group.
TEST(Patterns, MalformedGroupsAreLeftOut) {
    const auto steps = kv::ParsePatternSteps("x:1/4 136:1/Z 136:2/4 144:r1/8 150:1+x/4 152");
    EXPECT_EQ(steps, (std::vector<kv::PatternStep>{{136, 2, 0, "9", "4"}, {144, 1, 0, "0", "8"}}));
}

// The title and separators push the rows ahead of the pattern numbers by a growing amount: pattern
// 4 is row 6, pattern 8 row 11 and pattern 40 row 47. A pattern is therefore found by its text and
// not by its row.
TEST(PatternMenu, CanvasMenuHasItsTitleSeparatorsAndFortyOneItems) {
    const auto& rows = kv::PatternCanvasMenu();
    ASSERT_EQ(rows.size(), 48u);
    EXPECT_EQ(rows[0], "伴奏パターン");
    for (size_t sep : {1u, 7u, 15u, 31u, 35u, 41u}) EXPECT_EQ(rows[sep], "-") << sep;
    EXPECT_EQ(rows[2], "00：コード");
    EXPECT_EQ(rows[6], "04：上を向いて歩こう ");
    EXPECT_EQ(rows[11], "08：愛の讃歌");
    EXPECT_EQ(rows[40], "34：シャフル");
    EXPECT_EQ(rows[44], "37：愛しのベルガモナーレ12/16");
    EXPECT_EQ(rows[47], "40：アルペジオ2");
    EXPECT_EQ(kv::PatternOfCanvasItem("04：上を向いて歩こう "), 4);
    // The text has to match in full. The item for pattern 4 ends in a blank, and without it the
    // lookup gives -1.
    EXPECT_EQ(kv::PatternOfCanvasItem("04：上を向いて歩こう"), -1);
    EXPECT_EQ(kv::PatternOfCanvasItem("伴奏パターン"), -1);
    EXPECT_EQ(kv::PatternOfCanvasItem("40：アルペジオ2"), 40);
}
