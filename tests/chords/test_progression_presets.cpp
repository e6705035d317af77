// The chord-progression menu's songs: which draw picks which song, and the songs' texts.
#include <gtest/gtest.h>

#include <set>

#include "chords/chord_symbols.h"
#include "chords/progression_presets.h"

namespace kv {
namespace {

TEST(ProgressionPresets, EveryItemHasASongForEveryDraw) {
    // Pairs of item and draw already claimed by a song. An insertion that reports false means two
    // songs claim the same draw, which would make the choice depend on table order.
    std::set<std::pair<int64_t, int64_t>> drawn;
    for (const ProgressionPreset& p : ProgressionPresets())
        for (int64_t d = p.firstDraw; d <= p.lastDraw; ++d)
            EXPECT_TRUE(drawn.insert({p.item, d}).second) << p.title << " overlaps at " << d;
    // Eighteen items with six draws each make 108 pairs. As overlaps fail above, a smaller count
    // means that some draw has no song.
    EXPECT_EQ(drawn.size(), 18u * 6u);
    EXPECT_EQ(ProgressionPresets().size(), 48u);
    // Item 18 is one past the last, and draw 6 is one past the last draw. Both give null rather
    // than a neighbouring song.
    EXPECT_EQ(PresetFor(18, 0), nullptr);
    EXPECT_EQ(PresetFor(-1, 0), nullptr);
    EXPECT_EQ(PresetFor(0, 6), nullptr);
}

// One expected lookup. The bars value is compared with the number of fields that ChordSymbolFields
// finds in the song's text.
struct PresetCase {
    int64_t item, d;
    const char* title;
    int64_t pattern;
    size_t bars;
};

TEST(ProgressionPresets, DrawsPickTheSongsOfTheirItem) {
    // Several rows differ from a neighbour only in the draw, to pin where one song's range ends.
    // Item 8 has the same title and pattern at draws 3 and 4, so only the bar count, 12 or 24,
    // tells the two apart.
    const PresetCase cases[] = {
        {0, 0, "聖者の行進", 2, 16},          {0, 4, "思い出のグリーングラス", 8, 86},
        {1, 1, "雪がふる", 8, 24},            {1, 2, "くちなしの花", 6, 24},
        {2, 2, "虹の彼方に", 1, 16},          {2, 3, "そっとおやすみ", 7, 28},
        {5, 3, "フライミートウザムーン", 7, 32}, {8, 3, "ロックンロール", 17, 12},
        {8, 4, "ロックンロール", 17, 24},      {10, 1, "マイナークリシェ", 1, 38},
        {10, 5, "ベースライン", 7, 32},        {16, 0, "サマータイム", 8, 70},
        {17, 5, "オーシャンゼリゼ", 5, 16},
    };
    for (const PresetCase& c : cases) {
        const ProgressionPreset* p = PresetFor(c.item, c.d);
        // Stops the test here, since the next lines read through the pointer.
        ASSERT_NE(p, nullptr) << c.item << "/" << c.d;
        EXPECT_EQ(p->title, c.title);
        EXPECT_EQ(p->pattern, c.pattern) << c.title;
        EXPECT_EQ(ChordSymbolFields(p->chords).size(), c.bars) << c.title;
    }
}

TEST(ProgressionPresets, TextsStandAsStored) {
    EXPECT_EQ(PresetFor(0, 0)->chords, "C C C C C C C G7 G7 C C F F C G7 C ");
    // Only one text lacks the final blank.
    for (const ProgressionPreset& p : ProgressionPresets())
        EXPECT_EQ(p.chords.back() == ' ', p.title != "ビューティフルサンデー") << p.title;
    // One run of 19 blanks, kept as it stands.
    const std::string_view green = PresetFor(0, 4)->chords;
    EXPECT_NE(green.find("C" + std::string(19, ' ') + "C"), std::string_view::npos);
    // With the check above, this fixes the longest run at exactly 19 blanks: 19 are found and 20
    // are not.
    EXPECT_EQ(green.find(std::string(20, ' ')), std::string_view::npos);
    EXPECT_NE(PresetFor(10, 0)->chords.find("| C add9 C Cmaj7 C6 |"), std::string_view::npos);
    for (const ProgressionPreset& p : ProgressionPresets()) {
        // A comma or semicolon must not appear in a song, unlike the stored lists of the random
        // progression, whose pieces are separated by commas.
        EXPECT_EQ(p.chords.find_first_of(";,"), std::string_view::npos) << p.title;
        EXPECT_GE(p.pattern, 0);
        EXPECT_LE(p.pattern, 40);
    }
}

}  // namespace
}  // namespace kv
