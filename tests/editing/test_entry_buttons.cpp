// The duration and dynamics buttons: one pressed member each and the choice they keep.
#include "editing_fixture.h"

#include "platform/bevel_button.h"

using namespace kv;
using editing_test::EditWindow;

using EntryButtons = EditWindow;

namespace {

// Takes the accessor as a member pointer so that one loop serves both button groups. Each index
// below count must have a button, as the result is used unchecked.
int PressedCount(MW* w, int count, plat::BevelButton* (MW::*member)(int64_t) const) {
    int pressed = 0;
    for (int i = 0; i < count; ++i)
        if ((w->*member)(i)->Value()) ++pressed;
    return pressed;
}

}  // namespace

// The first note entered shows the starting choices in its token: C4, ve 9 for dynamics button 4,
// and dr 4 for duration button 4.
TEST_F(EntryButtons, StartWithAQuarterNoteAtMezzo) {
    EXPECT_EQ(w->preNBB, 4);
    EXPECT_EQ(w->noteSpace, 32);
    EXPECT_EQ(w->preVBB, 4);
    EXPECT_TRUE(w->NBB(4)->Value());
    EXPECT_TRUE(w->VBB(4)->Value());
    ASSERT_TRUE(DoubleClickStaff(20, 102));
    EXPECT_EQ(Last()->note(), "C494");
    EXPECT_EQ(w->preNote[0], 168);
}

TEST_F(EntryButtons, DurationButtonsSetTheChoiceAndSpacing) {
    // The button value is an index, not a duration. Indexes 16 apart share a spacing here: 15 and
    // 31 give 8, 3 and 19 give 48, 4 and 20 give 32.
    const struct { int button; int64_t space; } cases[] = {
        {15, 8}, {31, 8}, {3, 48}, {19, 48}, {4, 32}, {20, 32}, {0, 48}, {7, 16}, {27, 16}, {12, 8},
    };
    for (const auto& c : cases) {
        w->NBB(c.button)->SimulateClick();
        EXPECT_EQ(w->preNBB, c.button);
        EXPECT_EQ(w->noteSpace, c.space) << c.button;
        EXPECT_TRUE(w->NBB(c.button)->Value());
        EXPECT_EQ(PressedCount(w, 32, &MW::NBB), 1) << c.button;
    }
    // Clicking the pressed one keeps it pressed.
    w->NBB(12)->SimulateClick();
    EXPECT_TRUE(w->NBB(12)->Value());
    EXPECT_EQ(w->preNBB, 12);
}

TEST_F(EntryButtons, DynamicsButtonsKeepOnePressed) {
    // The repeated 8 clicks a button that is already down, which must stay down and not leave the
    // group without a choice.
    for (int i : {0, 8, 8, 3}) {
        w->VBB(i)->SimulateClick();
        EXPECT_EQ(w->preVBB, i);
        EXPECT_TRUE(w->VBB(i)->Value());
        EXPECT_EQ(PressedCount(w, 9, &MW::VBB), 1);
    }
}

TEST_F(EntryButtons, BusyLocksTheDurationsOnly) {
    // Each flag is raised alone, so every one of the three must lock the durations by itself.
    bool* flags[] = {&w->noteReading, &w->playflag, &w->repeatflag};
    for (bool* f : flags) {
        *f = true;
        w->NBB(24)->SimulateClick();
        EXPECT_EQ(w->preNBB, 4);
        EXPECT_EQ(w->noteSpace, 32);
        EXPECT_TRUE(w->NBB(4)->Value());
        EXPECT_FALSE(w->NBB(24)->Value());
        w->VBB(7)->SimulateClick();
        EXPECT_EQ(w->preVBB, 7);
        // Puts the dynamic back to its starting choice, so the next flag's click on 7 has to
        // change it again.
        w->VBB(4)->SimulateClick();
        *f = false;
    }
}

// Button 24 enters a rest, whose ve is 0 whatever the dynamic. The chosen dynamic, 6, is kept
// apart from it, so the eighth note entered afterwards gets ve B.
TEST_F(EntryButtons, RestChoiceKeepsTheDynamicForLaterNotes) {
    w->VBB(6)->SimulateClick();
    w->NBB(24)->SimulateClick();
    EXPECT_EQ(w->preVBB, 6);
    ASSERT_TRUE(DoubleClickStaff(20, 102));
    EXPECT_EQ(Last()->ve(), "0");
    w->NBB(8)->SimulateClick();
    ASSERT_TRUE(DoubleClickStaff(200, 102));
    EXPECT_EQ(Last()->ve(), "B");
    EXPECT_EQ(Last()->dr(), "8");
}
