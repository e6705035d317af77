/*
 * Checks the built-in scale example lists and the parser that turns such a blank-separated list
 * into notes placed on a staff. The first two tests work on the raw text, fixing each list's
 * length and its up-and-back shape. The later ones pass lists or single tokens through
 * ParseTokenList and compare pitch, accidental, picture and pixel position with literal numbers.
 * No state is shared between the tests, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "pictures/pictures.h"
#include "platform/text.h"
#include "score/scale_examples.h"
#include "score/token_loader.h"

using namespace kv;

TEST(ScaleExamples, ThirtySixListsOfTheirTokenCounts) {
    const int counts[kScaleExampleCount] = {18, 18, 18, 18, 18, 18, 18, 18, 18, 14, 14, 18,
                                            18, 18, 18, 16, 20, 20, 16, 22, 14, 14, 14, 14,
                                            14, 14, 14, 18, 14, 18, 18, 18, 18, 18, 20, 18};
    // The set drops repeated texts, so 36 lists with four repeats leave 32. Together with the
    // equalities below, this means that no further pair may become equal unnoticed.
    std::set<std::string> distinct;
    for (int i = 0; i < kScaleExampleCount; ++i) {
        std::string s = ScaleExampleTable(i);
        EXPECT_EQ(plat::CountFields(s, " "), counts[i]) << "scale " << i;
        distinct.insert(s);
    }
    EXPECT_EQ(distinct.size(), 32u);  // four scales reuse another's list
    EXPECT_STREQ(ScaleExampleTable(24), ScaleExampleTable(9));
    EXPECT_STREQ(ScaleExampleTable(20), ScaleExampleTable(10));
    EXPECT_STREQ(ScaleExampleTable(32), ScaleExampleTable(29));
    EXPECT_STREQ(ScaleExampleTable(35), ScaleExampleTable(29));
    // Valid indexes are 0 to 35. EXPECT_STREQ tells a null pointer from a string, so an index just
    // outside at either end must still return a real string.
    EXPECT_STREQ(ScaleExampleTable(-1), "");
    EXPECT_STREQ(ScaleExampleTable(36), "");
}

TEST(ScaleExamples, EveryListClimbsRestsAndComesBackToC4) {
    for (int i = 0; i < kScaleExampleCount; ++i) {
        std::string s = ScaleExampleTable(i);
        int64_t n = plat::CountFields(s, " ");
        // Fields count from 1 here. With n = 18, half is 9: fields 1 to 8 climb, 9 is a rest, 10
        // to 17 descend and 18 is the closing rest.
        int64_t half = n / 2;
        EXPECT_EQ(plat::NthField(s, " ", 1), "C498") << i;
        EXPECT_EQ(plat::NthField(s, " ", half - 1), "C592") << i;
        EXPECT_EQ(plat::NthField(s, " ", half), "0008") << i;
        EXPECT_EQ(plat::NthField(s, " ", half + 1), "C598") << i;
        EXPECT_EQ(plat::NthField(s, " ", n - 1), "C492") << i;
        EXPECT_EQ(plat::NthField(s, " ", n), "0008") << i;
        bool mirrored = true;
        // Field k is paired with n - k, so for n = 18 fields 2 to 7 meet 16 to 11. The end pairs
        // 1/17 and 8/10 stay out because their last characters differ (C498 against C492, C592
        // against C598).
        for (int64_t k = 2; k < half - 1; ++k)
            mirrored = mirrored && plat::NthField(s, " ", k) == plat::NthField(s, " ", n - k);
        // An equality, not an implication: lists 3, 21 and 22 must come down differently from how
        // they climb, and a mirrored version of them fails too.
        EXPECT_EQ(mirrored, i != 3 && i != 21 && i != 22) << "scale " << i;
    }
}

TEST(TokenLoader, ScaleZeroLandsOnTheStaff) {
    auto notes = ParseTokenList(ScaleExampleTable(0));
    ASSERT_EQ(notes.size(), 18u);
    // Each token advances 32 pixels, with 16 more after every fourth: 224 is followed by 272, and
    // the last is 128 + 17 * 32 + 4 * 16 = 736.
    const int64_t lefts[18] = {128, 160, 192, 224, 272, 304, 336, 368, 416,
                               448, 480, 512, 560, 592, 624, 656, 704, 736};
    // One staff step is 3 pixels upwards, from C4 at 144 to C5 at 123. Rests sit at a fixed 136.
    const int64_t tops[18] = {144, 141, 138, 135, 132, 129, 126, 123, 136,
                              123, 126, 129, 132, 135, 138, 141, 144, 136};
    for (size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i].left, lefts[i]) << i;
        EXPECT_EQ(notes[i].top, tops[i]) << i;
        EXPECT_FALSE(notes[i].position) << i;
        EXPECT_EQ(notes[i].IsRest(), i == 8 || i == 17) << i;
    }
    EXPECT_EQ(PictureName(notes[0].picture), "n8");
    EXPECT_EQ(PictureName(notes[7].picture), "n2");
    EXPECT_EQ(PictureName(notes[8].picture), "r8");
    EXPECT_EQ(PictureName(notes[16].picture), "n2");
    EXPECT_EQ(notes.back().left + 32, 768);
}

TEST(TokenLoader, FieldsOfSingleTokens) {
    // noteNo is nline plus sf, as in 64 - 1 = 63 for E4b, while top follows the letter and octave
    // alone. A rest carries the same number 60 as C4, so the pitch doesn't tell them apart.
    struct Case {
        const char* token; int64_t nline, sf, sib, noteNo, top; const char* ve; const char* dr;
        bool position; const char* picture;
    } cases[] = {
        {"E4b98", 64, -1, 2, 63, 138, "9", "8", false, "n8"},
        {"F4#98", 65, 1, 1, 66, 135, "9", "8", false, "n8"},
        {"C592", 72, 0, 0, 72, 123, "9", "2", false, "n2"},
        {"0008", 60, 0, 0, 60, 136, "0", "8", false, "r8"},
        {"B5F4", 83, 0, 0, 83, 105, "F", "4", true, "u4"},   // top band of the standard set
        {"A598", 81, 0, 0, 81, 108, "9", "8", false, "n8"},
        {"A398", 57, 0, 0, 57, 150, "9", "8", true, "u8"},   // lower u band
        {"A198", 33, 0, 0, 33, 192, "9", "8", false, "n8"},
        {"C49G", 60, 0, 0, 60, 144, "9", "G", false, ""},    // a code without a picture
    };
    for (auto c : cases) {
        auto notes = ParseTokenList(c.token);
        ASSERT_EQ(notes.size(), 1u) << c.token;
        const LoadedNote& n = notes[0];
        EXPECT_EQ(n.note, c.token);
        EXPECT_EQ(n.nline, c.nline) << c.token;
        EXPECT_EQ(n.sf, c.sf) << c.token;
        EXPECT_EQ(n.sib, c.sib) << c.token;
        EXPECT_EQ(n.ks, 0) << c.token;
        EXPECT_EQ(n.noteNo, c.noteNo) << c.token;
        EXPECT_EQ(n.top, c.top) << c.token;
        EXPECT_EQ(n.ve, c.ve) << c.token;
        EXPECT_EQ(n.dr, c.dr) << c.token;
        EXPECT_EQ(n.position, c.position) << c.token;
        EXPECT_EQ(PictureName(n.picture), c.picture) << c.token;
        EXPECT_EQ(n.left, 128) << c.token;
    }
}

TEST(TokenLoader, SharedListsLoadTheSameNotesAndScale15ClimbsBySharps) {
    auto a = ParseTokenList(ScaleExampleTable(29));
    auto b = ParseTokenList(ScaleExampleTable(35));
    // The sizes must match before the loop, which indexes b by a's length.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].noteNo, b[i].noteNo);

    auto whole = ParseTokenList(ScaleExampleTable(15));  // C D E F# G# A#
    ASSERT_EQ(whole.size(), 16u);
    const int64_t up[] = {60, 62, 64, 66, 68, 70, 72};
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(whole[i].noteNo, up[i]) << i;
    EXPECT_EQ(whole[5].sib, 1);
    EXPECT_EQ(whole[5].top, 129);  // A4# sits on the A row
}

TEST(TokenLoader, LongListsStopAt192AndBlanksMakeEmptyTokens) {
    std::string s;
    for (int i = 0; i < 200; ++i) s += (i ? " " : "") + std::string("D498");
    auto notes = ParseTokenList(s);
    ASSERT_EQ(notes.size(), 192u);
    // Token 192 has 191 before it: 128 + 191 * 32 + 47 * 16 = 6992.
    EXPECT_EQ(notes.back().left, 6992);
    // TokenLeft counts from 1, so 5 is the first token after the extra gap.
    EXPECT_EQ(TokenLeft(5), 272);

    EXPECT_TRUE(ParseTokenList("").empty());
    auto gap = ParseTokenList("C494  D494");  // two blanks: an empty token between
    ASSERT_EQ(gap.size(), 3u);
    EXPECT_EQ(gap[1].note, "");
    EXPECT_EQ(gap[1].picture, nullptr);
    // The empty token still takes its 32-pixel place: 128 + 2 * 32 = 192.
    EXPECT_EQ(gap[2].left, 192);
}
