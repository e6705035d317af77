// The key-signature and time-signature menus of the staff head.
#include "editing_fixture.h"

#include "editing/signature_tables.h"
#include "pictures/pictures.h"
#include "platform/label.h"
#include "platform/menu.h"

using namespace kv;
using editing_test::EditWindow;

// Rows 1 to 7 are the sharp keys and 8 to 14 the flat ones; each step is the tonic's distance from
// C in letter names. G is 4 up, and F, row 8, is 4 down, so row k + 7 is the negative of row k. An
// index outside the table gives 0 or an empty text, not an error.
TEST(SignatureTables, KeyRows) {
    const int64_t steps[15] = {0, 4, 1, 5, 2, 6, 3, 7, -4, -1, -5, -2, -6, -3, -7};
    for (int64_t k = 0; k < 15; ++k) EXPECT_EQ(KeyTonicStep(k), steps[k]) << k;
    EXPECT_EQ(KeyTonicStep(15), 0);
    EXPECT_EQ(KeyTonicStep(-1), 0);
    EXPECT_EQ(KeyMenuText(0), "0:ハ長調");
    EXPECT_EQ(KeyMenuText(7), "7:#######");
    EXPECT_EQ(KeyMenuText(14), "14:bbbbbbb");
    EXPECT_EQ(KeyMenuText(15), "");
    EXPECT_EQ(KeyNameOf(3), "イ長調/嬰ヘ短調");
    EXPECT_EQ(KeyNameOf(12), "変ニ長調/変ロ短調");
    EXPECT_EQ(KeyNameOf(15), "");
    EXPECT_EQ(TimeMenuText(5), "5:12/8");
    EXPECT_EQ(TimeMenuText(9), "");
}

using KeySignature = EditWindow;

// The 19 entries are a title, a separator, 15 keys and two octave commands, so key k stands at
// position k + 2.
TEST_F(KeySignature, MenuListsTheKeysAndOctaveCommands) {
    plat::MenuItem base;
    ASSERT_TRUE(w->KCV_ConstructContextualMenu(*w->KCV(), base, 0, 0));
    ASSERT_EQ(base.Count(), 19);
    EXPECT_EQ(base.Item(0)->Text, "(調号の選択)");
    EXPECT_TRUE(base.Item(1)->IsSeparator());
    EXPECT_EQ(base.Item(2)->Text, "0:ハ長調");
    EXPECT_EQ(base.Item(16)->Text, "14:bbbbbbb");
    EXPECT_EQ(base.Item(17)->Text, "15:オクターブ上");
    EXPECT_EQ(base.Item(18)->Text, "16:オクターブ下");
    for (int64_t i = 0; i < base.Count(); ++i) EXPECT_FALSE(base.Item(i)->Checked);
    // Built anew each time.
    plat::MenuItem again;
    w->KCV_ConstructContextualMenu(*w->KCV(), again, 0, 0);
    EXPECT_EQ(again.Count(), 19);
}

// The second choice of key 14 is deliberate: choosing the key already set refreshes picture and
// name but must not mark the score as changed.
TEST_F(KeySignature, ChoosingAKeySetsIndexPictureAndName) {
    const struct { const char* item; int64_t keyN; PictureAccessor picture; const char* name; } cases[] = {
        {"1:#", 1, S1, "ト長調/ホ短調"},
        {"8:b", 8, F1, "ヘ長調/ニ短調"},
        {"14:bbbbbbb", 14, F7, "変ハ長調/変イ短調"},
        {"14:bbbbbbb", 14, F7, "変ハ長調/変イ短調"},
        {"0:ハ長調", 0, S0, "ハ長調/イ短調"},
    };
    for (const auto& c : cases) {
        // Read before the choice, since the handler overwrites keyN and the expected mark depends
        // on the old value.
        const int64_t before = w->keyN;
        w->NoteChanged = false;
        ASSERT_TRUE(w->KCV()->SimulateContextualChoice(5, 5, c.item)) << c.item;
        EXPECT_EQ(w->keyN, c.keyN);
        EXPECT_EQ(w->KCV()->Backdrop(), c.picture());
        EXPECT_EQ(w->ST(34)->Text(), c.name);
        EXPECT_EQ(w->NoteChanged, c.keyN != before) << c.item << ": the score file holds the key";
    }
}

// Items 15 and 16 carry numbers just past the last key, 14, and must not be taken for keys.
TEST_F(KeySignature, TitleAndOctaveItemsKeepTheKey) {
    ASSERT_TRUE(w->KCV()->SimulateContextualChoice(5, 5, "3:###"));
    // "x" is no key name, so finding the real name afterwards proves that the handler wrote the
    // label again.
    w->ST(34)->SetText("x");
    for (const char* item : {"(調号の選択)", "15:オクターブ上", "16:オクターブ下"}) {
        ASSERT_TRUE(w->KCV()->SimulateContextualChoice(5, 5, item)) << item;
        EXPECT_EQ(w->keyN, 3);
        EXPECT_EQ(w->KCV()->Backdrop(), S3());
        EXPECT_EQ(w->ST(34)->Text(), "イ長調/嬰ヘ短調");  // set again from keyN
        w->ST(34)->SetText("x");
    }
}

// ChangeKeyC resets the index and the picture but leaves the name label at the earlier key and the
// notes in place. A caller that needs the label to agree has to set it separately.
TEST_F(KeySignature, ChangeKeyCResetsTheSignatureOnly) {
    ASSERT_TRUE(w->KCV()->SimulateContextualChoice(5, 5, "3:###"));
    Put(200, 144);
    w->ChangeKeyC();
    EXPECT_EQ(w->keyN, 0);
    EXPECT_EQ(w->KCV()->Backdrop(), S0());
    EXPECT_EQ(w->ST(34)->Text(), "イ長調/嬰ヘ短調");
    EXPECT_EQ(w->ICV(1)->Top(), 144);
}

using TimeSignature = EditWindow;

// Time signature i stands at position i + 2, after the title and the separator.
TEST_F(TimeSignature, MenuAndChoices) {
    plat::MenuItem base;
    ASSERT_TRUE(w->TCV_ConstructContextualMenu(*w->TCV(), base, 0, 0));
    ASSERT_EQ(base.Count(), 11);
    EXPECT_EQ(base.Item(0)->Text, "(拍子の選択)");
    EXPECT_TRUE(base.Item(1)->IsSeparator());
    EXPECT_EQ(base.Item(2)->Text, "0:4/4");
    EXPECT_EQ(base.Item(10)->Text, "8:9/8");

    // Picture numbers do not follow timeN: index 5 shows T9 and index 0 shows T4. Sheet2 goes with
    // 3/4 and the signatures over 8, Sheet1 with the rest. 4/4 comes last because it is the
    // starting value, and choosing it first would not count as a change.
    const struct { const char* item; int64_t timeN; PictureAccessor picture, sheet; } cases[] = {
        {"5:12/8", 5, T9, Sheet2}, {"1:6/8", 1, T7, Sheet2}, {"2:3/4", 2, T3, Sheet2},
        {"3:2/4", 3, T2, Sheet1},  {"4:2/2", 4, T1, Sheet1}, {"6:5/4", 6, T5, Sheet1},
        {"7:3/8", 7, T6, Sheet2},  {"8:9/8", 8, T8, Sheet2}, {"0:4/4", 0, T4, Sheet1},
    };
    for (const auto& c : cases) {
        w->NoteChanged = false;
        ASSERT_TRUE(w->TCV()->SimulateContextualChoice(5, 5, c.item)) << c.item;
        EXPECT_EQ(w->timeN, c.timeN);
        EXPECT_EQ(w->TCV()->Backdrop(), c.picture());
        EXPECT_EQ(w->MCV()->Backdrop(), c.sheet());
        EXPECT_TRUE(w->NoteChanged) << c.item;
    }
    w->NoteChanged = false;
    ASSERT_TRUE(w->TCV()->SimulateContextualChoice(5, 5, "0:4/4"));
    EXPECT_FALSE(w->NoteChanged) << "the time signature it has";
    // Moves off index 0 first, so that a title item wrongly read as choice 0 would show up.
    ASSERT_TRUE(w->TCV()->SimulateContextualChoice(5, 5, "7:3/8"));
    ASSERT_TRUE(w->TCV()->SimulateContextualChoice(5, 5, "(拍子の選択)"));
    EXPECT_EQ(w->timeN, 7);
    EXPECT_EQ(w->TCV()->Backdrop(), T6());
}

// A bar stays 144 px wide in 3/4: x 160 lies in bar 160 / 144 = 1, and 160 + 116 = 276 snaps to
// 280.
TEST_F(TimeSignature, BarsKeepTheirWidth) {
    ASSERT_TRUE(w->TCV()->SimulateContextualChoice(5, 5, "2:3/4"));
    ASSERT_TRUE(DoubleClickStaff(144 + 16, 102));
    EXPECT_EQ(w->preCord[0], 1);
    EXPECT_EQ(Last()->Left(), 280);
}

// Tunings 1, 2 and 7 depend on the key and are computed again even when the same key is chosen; 0,
// 3 and 6 must leave the table alone.
TEST_F(KeySignature, KeyBasedTuningsAreComputedAgain) {
    const struct { int64_t tuning; bool recomputed; } cases[] = {
        {0, false}, {1, true}, {2, true}, {3, false}, {6, false}, {7, true},
    };
    for (const auto& c : cases) {
        w->tuningflag = c.tuning;
        // A marker planted in the table: it survives only if the choice does not recompute the
        // tuning.
        w->p[60] = 12345;
        ASSERT_TRUE(w->KCV()->SimulateContextualChoice(5, 5, "0:ハ長調"));  // the current key
        EXPECT_EQ(w->p[60] != 12345, c.recomputed) << c.tuning;
    }
    // Just intonation follows the new tonic.
    w->tuningflag = 2;
    // The loop ended on tuning 7, so the table must be filled for just intonation in C before its
    // value is kept for comparison.
    ASSERT_TRUE(w->KCV()->SimulateContextualChoice(5, 5, "0:ハ長調"));
    const int64_t inC = w->p[64];
    ASSERT_TRUE(w->KCV()->SimulateContextualChoice(5, 5, "1:#"));
    EXPECT_NE(w->p[64], inC);
}
