// The random progression: its draws, in order, and the text that the forms join.
#include <gtest/gtest.h>

#include <deque>

#include "chords/random_progression.h"
#include "mainwindow/hidden_data.h"
#include "platform/random.h"
#include "platform/text.h"

namespace kv {
namespace {

// Gives the queued draws in order and records what each was asked for.
struct ScriptedDraws {
    // Must hold at least as many values as the code under test draws, because taking the front of
    // an empty deque is undefined.
    std::deque<int64_t> values;
    std::vector<int64_t> asked;
    // The returned function captures this object by pointer, so the object must outlive it and
    // stay in place while draws are made.
    std::function<int64_t(int64_t)> Fn() {
        return [this](int64_t k) {
            asked.push_back(k);
            const int64_t v = values.front();
            values.pop_front();
            return v;
        };
    }
};

// Narrows the index to the int that CordDataText takes, and gives the drawing code the stored
// lists without a window.
const auto kStored = [](int64_t i) { return CordDataText(static_cast<int>(i)); };

struct FormCase {
    int64_t form;
    const char* chords;
};

// With the drawn pieces called a, b, c and d, the four forms are a b c d, a b a b, a a b a and a b
// c a. All four pieces are drawn even when the form leaves some out.
TEST(RandomProgression, FormsJoinTheDrawnProgressions) {
    // List 2, progressions 1, 2, 3 and 4 ("C F Bdim7 C", "C C6 CM7 C", "C CM7 C6 C", "C G7 Csus4 C").
    const FormCase cases[] = {
        {0, "C F Bdim7 C C C6 CM7 C C CM7 C6 C C G7 Csus4 C"},
        {1, "C F Bdim7 C C C6 CM7 C C F Bdim7 C C C6 CM7 C"},
        {2, "C F Bdim7 C C F Bdim7 C C C6 CM7 C C F Bdim7 C"},
        {3, "C F Bdim7 C C C6 CM7 C C CM7 C6 C C F Bdim7 C"},
    };
    for (const FormCase& c : cases) {
        // The queue follows the order of drawing: the list, four pieces, then the form. Draws
        // count from zero, so 0, 1, 2 and 3 take fields 1 to 4.
        ScriptedDraws draws{{2, 0, 1, 2, 3, c.form}, {}};
        const RandomProgression r = DrawRandomProgression(draws.Fn(), kStored);
        EXPECT_EQ(r.chords, c.chords) << c.form;
        EXPECT_EQ(r.title, "モダンなコード進行(メジャー)");
        // Eight lists, 32 pieces for each of four picks from list 2, and four forms. A change in
        // the order or number of draws would give different songs for the same seed.
        EXPECT_EQ(draws.asked, (std::vector<int64_t>{8, 32, 32, 32, 32, 4}));
    }
}

TEST(RandomProgression, PiecesAreTakenAsStored) {
    // Field 12 of list 1 begins with a blank; fields 13 … of list 1 hold the full-width m.
    ScriptedDraws draws{{1, 10, 11, 12, 25, 0}, {}};
    const RandomProgression r = DrawRandomProgression(draws.Fn(), kStored);
    EXPECT_EQ(r.title, "基本的なコード進行(マイナー)");
    // The two blanks after the first Am are the joining blank plus the one that the second piece
    // begins with. Pieces are not trimmed, and full-width letters are not converted.
    EXPECT_EQ(r.chords, "Am Dm7 E7 Am  Am C Gm Em7 Aｍ Dｍ Aｍ Aｍ Bb E Am");
    // List 1 holds 27 pieces where list 2 holds 32, so the range asked for follows the drawn list.
    EXPECT_EQ(draws.asked[1], 27);
}

TEST(RandomProgression, SeededDrawsGiveFourPiecesOfOneNamedList) {
    plat::Random rn;
    for (int64_t seed = 1; seed <= 200; ++seed) {
        rn.SetSeed(seed);
        std::vector<int64_t> drawn;
        const RandomProgression r = DrawRandomProgression(
            [&](int64_t k) {
                const int64_t v = rn.InRange(0, k - 1);
                drawn.push_back(v);
                return v;
            },
            kStored);
        // Checked first because the code below reads entries 0 to 5.
        ASSERT_EQ(drawn.size(), 6u);
        const int64_t list = drawn[0];
        EXPECT_EQ(r.title, ProgressionListName(list));
        const std::string text = CordDataText(static_cast<int>(list));
        // One is added twice for different reasons: to step over the list draw at entry 0, and
        // because NthField counts from 1. For i = 0 and a draw of 4, this reads entry 1 and
        // returns field 5.
        const auto piece = [&](int i) { return plat::NthField(text, ",", drawn[static_cast<size_t>(i) + 1] + 1); };
        const std::string a = piece(0), b = piece(1), c = piece(2), d = piece(3);
        const std::string forms[4] = {a + " " + b + " " + c + " " + d, a + " " + b + " " + a + " " + b,
                                      a + " " + a + " " + b + " " + a, a + " " + b + " " + c + " " + a};
        EXPECT_EQ(r.chords, forms[drawn[5]]) << "seed " << seed;
    }
    // Equal seeds, equal progressions.
    const auto draw = [&](int64_t seed) {
        // Seeding again restarts the sequence, so the result does not depend on the draws made
        // before.
        rn.SetSeed(seed);
        return DrawRandomProgression([&](int64_t k) { return rn.InRange(0, k - 1); }, kStored).chords;
    };
    EXPECT_EQ(draw(7), draw(7));
}

TEST(RandomProgression, ListNamesTellTheMode) {
    for (int64_t i = 0; i < 8; ++i) {
        const std::string name = ProgressionListName(i);
        const std::string end = i % 2 == 0 ? "(メジャー)" : "(マイナー)";
        // Guards the subtraction below: sizes are unsigned, so a name shorter than its ending
        // would wrap to a huge offset and make substr throw.
        ASSERT_GE(name.size(), end.size());
        EXPECT_EQ(name.substr(name.size() - end.size()), end) << i;
    }
    EXPECT_EQ(ProgressionListName(8), "");
}

}  // namespace
}  // namespace kv
