// The chord-progression menu on a real window, and the random progression's two texts.
#include <gtest/gtest.h>

#include "chord_text_fixture.h"
#include "chords/chord_symbols.h"
#include "chords/progression_presets.h"
#include "chords/random_progression.h"
#include "platform/bevel_button.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/page_panel.h"
#include "platform/text_area.h"
#include "platform/text_field.h"

using namespace kv;

namespace chord_text_test {
namespace {

using ProgressionMenu = ChordTextWindow;

// Old title, composer, key, time and chord text are set to values that differ from the expected
// ones, so each check proves that the menu action wrote the field.
TEST_F(ProgressionMenu, AnItemResetsTheScoreAndShowsItsDrawnSong) {
    w->ChangeNuvik("C494 D494");
    w->EF(1)->SetText("作曲家");
    w->keyN = 3;
    w->timeN = 2;
    w->NPP()->SetValue(0);
    FixNextDraw(6, 0);
    EXPECT_FALSE(w->_cordpatt_Action(0));
    EXPECT_EQ(w->EF(0)->Text(), "メジャースリー(聖者の行進)");
    EXPECT_EQ(w->EF(1)->Text(), "");
    EXPECT_EQ(w->EFC()->Text(), "C C C C C C C G7 G7 C C F F C G7 C ");
    EXPECT_EQ(w->keyN, 0);
    EXPECT_EQ(w->timeN, 0);
    EXPECT_EQ(w->NPP()->Value(), 1);
    EXPECT_FALSE(w->ChangeBB(0)->Value());
    EXPECT_TRUE(w->ChangeBB(1)->Value());
    EXPECT_TRUE(w->EF(0)->Enabled());
    EXPECT_TRUE(w->EF(1)->Enabled());
    EXPECT_TRUE(w->EFC()->Enabled());
    // Note indexes start at 1 and the first null ends the loop. Looking for the old token, not for
    // an empty score, lets the test pass whether or not the new song has put notes of its own.
    for (int64_t i = 1; NoteCV* n = w->ICV(i); ++i) ASSERT_NE(n->note(), "C494");

    FixNextDraw(6, 5);
    w->_cordpatt_Action(16);
    EXPECT_EQ(w->EF(0)->Text(), "名曲のコード進行05(サニー)");
    EXPECT_EQ(w->EFC()->Text(), PresetFor(16, 5)->chords);
    EXPECT_TRUE(w->cordpatt(16)->Checked);
    EXPECT_FALSE(w->cordpatt(0)->Checked);
    // Entry 4 of mIndex keeps the chosen item, in step with the one check mark that moved from 0
    // to 16.
    EXPECT_EQ(w->mIndex[4], 16);
}

TEST_F(ProgressionMenu, ItemsOfOneSongLoadItForEveryDraw) {
    // Each of these items has a single song spanning draws 0 to 5, so the preset for draw 0 is the
    // right answer for all six.
    for (int64_t item : {3, 4, 5, 7, 9})
        for (int64_t d = 0; d < 6; ++d) {
            FixNextDraw(6, d);
            w->_cordpatt_Action(item);
            EXPECT_EQ(w->EFC()->Text(), PresetFor(item, 0)->chords) << item << "/" << d;
        }
}

TEST_F(ProgressionMenu, DoesNothingWhileAScoreLoadsPlaysOrRepeats) {
    w->ChangeNuvik("C494 D494");
    w->EF(0)->SetText("題");
    w->Rn->SetSeed(99);
    // One flag is raised at a time and lowered again, which proves that each blocks the menu
    // alone. Item 6 is used because item 0 is already checked.
    for (bool MW::*flag : {&MW::noteReading, &MW::playflag, &MW::repeatflag}) {
        w->*flag = true;
        EXPECT_FALSE(w->_cordpatt_Action(6));
        w->*flag = false;
    }
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(w->EF(0)->Text(), "題");
    EXPECT_EQ(w->mIndex[4], 0);
    EXPECT_TRUE(w->cordpatt(0)->Checked);
    EXPECT_FALSE(w->cordpatt(6)->Checked);
    plat::Random probe;  // no draw was made
    probe.SetSeed(99);
    // Equal seeds give equal first values only if the window's generator has not been used since
    // SetSeed. The wide range makes a chance match very unlikely.
    EXPECT_EQ(w->Rn->InRange(0, 1 << 30), probe.InRange(0, 1 << 30));
}

TEST_F(ProgressionMenu, RandomProgressionFillsTitleAndChordTextOnly) {
    w->ChangeNuvik("C494");
    const int64_t pattern = w->cordPat;
    for (int64_t seed : {3, 41, 2026}) {
        w->Rn->SetSeed(seed);
        w->MakeCordMusic();
        plat::Random probe;
        probe.SetSeed(seed);
        // Replays the window's draws from a second generator with the same seed. InRange includes
        // both ends, so a request for k choices becomes 0 to k - 1.
        const RandomProgression expected = DrawRandomProgression(
            [&](int64_t k) { return probe.InRange(0, k - 1); },
            [&](int64_t list) { return w->CordData(list)->Text(); });
        EXPECT_EQ(w->EF(0)->Text(), expected.title);
        EXPECT_EQ(w->EFC()->Text(), expected.chords);
        EXPECT_GE(ChordSymbolFields(w->EFC()->Text()).size(), 12u);
    }
    // The note of C494 and the chord pattern survive: this command writes text fields and leaves
    // the score alone.
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(w->cordPat, pattern);
}

}  // namespace
}  // namespace chord_text_test
