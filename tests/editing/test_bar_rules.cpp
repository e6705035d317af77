// Which notes lie in a bar and where the bar commands move them.
#include <gtest/gtest.h>

#include "editing/bar_rules.h"

using namespace kv;

// Bar k runs from 120 + 144k up to, but not including, the start of the next. Bar 7 therefore
// begins at 1128, and bar -1 covers -24 to 119.
TEST(BarRules, BarsAreHalfOpenStretchesOf144Pixels) {
    const struct { int64_t left, bar; bool in; } cases[] = {
        {120, 0, true}, {263, 0, true}, {264, 0, false}, {264, 1, true}, {119, 0, false},
        {119, -1, true}, {-24, -1, true}, {-25, -1, false}, {1128, 7, true}, {1127, 7, false},
    };
    for (const auto& c : cases) EXPECT_EQ(InBar(c.left, c.bar), c.in) << c.left << " " << c.bar;
}

TEST(BarRules, CutClosesUpTheLaterBarsAndInsertOpensBarK) {
    // Cutting moves Lefts from the end of the bar on, so with bar 1 the Left 264 stays and 408
    // becomes 264. Inserting moves from the bar's start, so 264 becomes 408, but a Left above
    // 10224 stays.
    const struct { int64_t left, bar, cut, insert; } cases[] = {
        {136, 1, 136, 136},     {263, 1, 263, 263},     {264, 1, 264, 408},
        {408, 1, 264, 552},     {1000, 1, 856, 1144},   {136, 0, 136, 280},
        {119, 0, 119, 119},     {10224, 0, 10080, 10368}, {10225, 0, 10081, 10225},
        {500, -2, 356, 644},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LeftAfterCut(c.left, c.bar), c.cut) << c.left << " " << c.bar;
        EXPECT_EQ(LeftAfterInsert(c.left, c.bar), c.insert) << c.left << " " << c.bar;
    }
}

TEST(BarRules, RepeatShiftsByTheBarsThePieceSpans) {
    // The rightmost Left sets the count: 136 + 720 = 856 lies in bar 5, which makes six bars. A
    // Left before 120 still counts as one bar. An empty piece, or one of more than 36 bars, gives
    // no value.
    const struct { bool hasNotes; int64_t maxLeft; std::optional<int64_t> bars; } cases[] = {
        {false, 0, std::nullopt}, {true, 136, 1}, {true, 120, 1}, {true, 263, 1},
        {true, 264, 2}, {true, 136 + 144 * 5, 6}, {true, 60, 1},
        {true, 120 + 144 * 36 - 1, 36}, {true, 120 + 144 * 36, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(RepeatShiftBars(c.hasNotes, c.maxLeft), c.bars) << c.maxLeft;
}
