// The staff's context menu and the Edit menu's bar items: the items, the commands they
// run, the busy guard and the two delete-all commands.
#include "editing_fixture.h"

#include <vector>

#include "editing/delete_dialog.h"
#include "editing/staff_menu.h"
#include "files/file_io.h"
#include "platform/menu.h"
#include "platform/text_area.h"
#include "platform/text_field.h"

using namespace kv;
using editing_test::EditWindow;

namespace {

// Stands in for the user: each dialog hook counts its calls and returns a reply that a test can
// change beforehand, so tests can check both whether a question came and how often.
class StaffMenu : public EditWindow {
protected:
    void SetUp() override {
        EditWindow::SetUp();
        DeleteAllDialog::Answer = [this](const std::string&, const std::string&) {
            ++asked;
            return answer;
        };
        FileDialogs::AskSave = [this](const std::string&, const std::string&) {
            ++saveAsked;
            return saveAnswer;
        };
    }
    void TearDown() override {
        // The hooks capture this but are not members of the fixture, so left in place they would
        // point at a destroyed object.
        DeleteAllDialog::Answer = {};
        FileDialogs::AskSave = {};
        EditWindow::TearDown();
    }
    // Hands the item straight to the action handler, with no click and no menu opened. The bar
    // acted on is therefore whatever preCord[0] already holds, and tests set that first.
    bool Choose(const std::string& text) {
        plat::MenuItem item(text);
        return w->MCV_ContextualMenuAction(*w->MCV(), item);
    }
    // Walks from index 1 until ICV gives null, so the result is in control order, not sorted by
    // position.
    std::vector<int> Lefts() const {
        std::vector<int> lefts;
        for (int64_t i = 1; NoteCV* n = w->ICV(i); ++i) lefts.push_back(n->Left());
        return lefts;
    }
    int asked = 0;
    bool answer = true;
    int saveAsked = 0;
    FileDialogs::SaveAnswer saveAnswer = FileDialogs::SaveAnswer::DontSave;
};

}  // namespace

TEST_F(StaffMenu, ContextMenuListsTheThirteenItems) {
    plat::MenuItem base;
    EXPECT_TRUE(w->MCV_ConstructContextualMenu(*w->MCV(), base, 10, 10));
    const std::vector<std::string> expected = {
        "(編集)", "-", "0:小節カット", "1:小節コピー", "2:小節ペースト", "3:小節クリア", "4:小節挿入",
        "-", "5:全音符を2倍にする", "6:全音符を削除", "-", "7:楽譜を開く", "8:楽譜を保存",
    };
    // An ASSERT, as the loop below indexes expected by the menu's own count and would run past its
    // end if the menu had more items.
    ASSERT_EQ(base.Count(), 13);
    for (int64_t i = 0; i < base.Count(); ++i) {
        EXPECT_EQ(base.Item(i)->Text, expected[i]) << i;
        EXPECT_TRUE(base.Item(i)->Enabled);
        EXPECT_FALSE(base.Item(i)->Checked);
    }
}

TEST_F(StaffMenu, TextsAreMatchedWhole) {
    const struct { const char* text; int64_t command; } cases[] = {
        {"0:小節カット", 0}, {"3:小節クリア", 3}, {"8:楽譜を保存", 8}, {"(編集)", -1},
        {"-", -1}, {"小節カット", -1}, {"3:小節クリアー", -1}, {"", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(StaffMenuCommand(c.text), c.command) << c.text;
}

TEST_F(StaffMenu, BothMenusRunTheSameBarCommands) {
    // Bar 1 holds the note at 300, and a bar is 144 wide. Cutting it moves 408 to 264, clearing it
    // leaves 408 alone, inserting moves 300 and 408 to 444 and 552, and doubling repeats the three
    // bars 432 further on, so 136 comes back as 568.
    const struct { const char* text; int64_t index; std::vector<int> after; } cases[] = {
        {"0:小節カット", 0, {136, 264}},
        {"3:小節クリア", 3, {136, 408}},
        {"4:小節挿入", 4, {136, 444, 552}},
        {"5:全音符を2倍にする", 5, {136, 300, 408, 568, 732, 840}},
        {"(編集)", -1, {136, 300, 408}},
    };
    for (bool editMenu : {false, true}) {
        for (const auto& c : cases) {
            if (editMenu && c.index < 0) continue;
            for (int left : {136, 300, 408}) Put(left, 144);
            w->preCord[0] = 1;
            // The results are fixed per menu, even for the heading row, and do not tell whether a
            // command ran. Only the positions below do.
            if (editMenu) EXPECT_FALSE(w->_EditBar_Action(c.index));
            else EXPECT_TRUE(Choose(c.text));
            EXPECT_EQ(Lefts(), c.after) << c.text << " " << editMenu;
            while (NoteCV* n = w->ICV(1)) n->Close();
        }
    }
}

// Copy stores just the bar's number in preCord[1]. Paste reads that bar's notes when it runs and
// shifts them by the distance between the bars: from bar 0 to bar 2 that is 288, so 136 and 200
// reappear at 424 and 488.
TEST_F(StaffMenu, CopyRemembersTheBarAndPasteCopiesItAsItStandsThen) {
    for (bool editMenu : {false, true}) {
        Put(136, 144);
        w->preCord[0] = 0;
        if (editMenu) w->_EditBar_Action(1);
        else Choose("1:小節コピー");
        EXPECT_EQ(w->preCord[1], 0);
        EXPECT_EQ(w->ICV(2), nullptr);
        Put(200, 150);                     // written after the copy, pasted all the same
        ClickStaff(2 * 144 + 50, 100);     // a single click on an empty spot of bar 2
        ASSERT_EQ(w->preCord[0], 2);
        if (editMenu) w->_EditBar_Action(2);
        else Choose("2:小節ペースト");
        EXPECT_EQ(Lefts(), (std::vector<int>{136, 200, 424, 488})) << editMenu;
        while (NoteCV* n = w->ICV(1)) n->Close();
    }
}

TEST_F(StaffMenu, ASecondaryClickSetsTheBarItsCommandActsOn) {
    for (int left : {136, 300, 444}) Put(left, 144);  // bars 0, 1 and 2
    ClickStaff(20, 100);                              // a left click in bar 0 first
    ASSERT_EQ(w->preCord[0], 0);
    now += 100;
    ASSERT_TRUE(w->MCV()->SimulateContextualChoice(144 + 60, 100, "3:小節クリア"));
    EXPECT_EQ(w->preCord[0], 1);
    EXPECT_EQ(Lefts(), (std::vector<int>{136, 444})) << "the bar under the secondary click is cleared";
    EXPECT_EQ(Count(), 2) << "a secondary click writes nothing";
    // Nor does it arm a double click: a left click right after it is a first click.
    EXPECT_FALSE(ClickStaff(144 + 60, 100, 3));
    EXPECT_EQ(Count(), 2);
    // A Control-click is held by a modifier: the menu opens on the bar as it was.
    plat::Keyboard::SimulateKey(59, true);
    ASSERT_TRUE(w->MCV()->SimulateContextualChoice(2 * 144 + 60, 100, "1:小節コピー"));
    plat::Keyboard::ReleaseAll();
    // Bar 1, chosen by the secondary click before, and not bar 2, where this click fell.
    EXPECT_EQ(w->preCord[1], 1);
}

TEST_F(StaffMenu, NothingRunsWhileAScoreLoadsOrPlays) {
    // Pointers to members let one body run under each flag in turn. Each is lowered again before
    // the next pass, so a pass tests one flag alone.
    bool MW::* const flags[] = {&MW::noteReading, &MW::playflag, &MW::repeatflag};
    for (bool MW::* flag : flags) {
        Put(136, 144);
        Put(300, 144);
        w->preCord[0] = 0;
        w->*flag = true;
        EXPECT_TRUE(Choose("0:小節カット"));
        EXPECT_FALSE(w->_EditBar_Action(0));
        Choose("6:全音符を削除");
        w->_EditBar_Action(6);
        w->_EditNote_Action();
        EXPECT_EQ(Lefts(), (std::vector<int>{136, 300}));
        // The guard comes before the confirmation, so a busy window does not even ask.
        EXPECT_EQ(asked, 0);
        plat::MenuItem base;
        EXPECT_TRUE(w->MCV_ConstructContextualMenu(*w->MCV(), base, 0, 0));
        EXPECT_EQ(base.Count(), 13);
        w->*flag = false;
        while (NoteCV* n = w->ICV(1)) n->Close();
    }
}

TEST_F(StaffMenu, StaffDeleteAllAsksToSaveOnlyAChangedScoreAndKeepsTheSettings) {
    const struct { int notes; bool changed; int saveAsked; } cases[] = {{5, false, 0}, {3, true, 1}};
    for (const auto& c : cases) {
        saveAsked = 0;
        for (int i = 0; i < c.notes; ++i) Put(136 + 16 * i, 144);
        w->keyN = 9;
        w->EF(0)->SetText("曲");
        // Set after the notes and the title, since writing a text can itself mark the score.
        w->NoteChanged = c.changed;
        Choose("6:全音符を削除");
        EXPECT_EQ(saveAsked, c.saveAsked) << c.notes;
        EXPECT_EQ(asked, 0) << "the save question stands in for the confirmation";
        EXPECT_EQ(w->ICV(1), nullptr) << c.notes;
        EXPECT_TRUE(w->NoteChanged) << "the deleted notes are unsaved";
        EXPECT_EQ(w->keyN, 9);
        EXPECT_EQ(w->EF(0)->Text(), "曲");
    }
}

TEST_F(StaffMenu, StaffDeleteAllCancelledKeepsTheNotes) {
    saveAnswer = FileDialogs::SaveAnswer::Cancel;
    Put(136, 144);
    w->NoteChanged = true;
    Choose("6:全音符を削除");
    EXPECT_EQ(saveAsked, 1);
    EXPECT_NE(w->ICV(1), nullptr);
    EXPECT_TRUE(w->NoteChanged);
}

TEST_F(StaffMenu, EditMenuDeleteAllAlwaysAsksAndResetsTheScore) {
    for (int i = 0; i < 3; ++i) Put(136 + 16 * i, 144);
    w->keyN = 9;
    w->timeN = 2;
    w->EF(0)->SetText("曲");
    w->EF(1)->SetText("解説");
    w->EFC()->SetText("C");
    // Unmarked, yet the confirmation still comes once, where the staff's own command would delete
    // without a question. Afterwards the score is blank and counts as unchanged.
    w->NoteChanged = false;
    EXPECT_FALSE(w->_EditBar_Action(6));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(saveAsked, 0);
    EXPECT_EQ(w->ICV(1), nullptr);
    EXPECT_FALSE(w->NoteChanged);
    EXPECT_EQ(w->keyN, 0);
    EXPECT_EQ(w->timeN, 0);
    EXPECT_EQ(w->EF(0)->Text(), "");
    EXPECT_EQ(w->EF(1)->Text(), "");
    EXPECT_EQ(w->EFC()->Text(), "");
}

TEST_F(StaffMenu, IndexesWithoutACommandRunNothing) {
    Put(136, 144);
    w->preCord[0] = 0;
    // The commands end at 8, so 9 is the first index past them.
    for (int64_t index : {-1, 9, 100}) EXPECT_FALSE(w->_EditBar_Action(index));
    EXPECT_EQ(Lefts(), (std::vector<int>{136}));
}

TEST_F(StaffMenu, EditNoteReplacesTheScoreWithTwentyFourBlankControls) {
    Put(136, 144);
    EXPECT_FALSE(w->_EditNote_Action());
    std::vector<int> expected;
    // Steps of 32 with 16 more after every fourth control: the fourth is at 176, the fifth at 224,
    // the last at 896. Four controls thus fill one bar of 144. The old note's 136 is not in the
    // series, so an exact match also shows that it went.
    for (int i = 0; i < 24; ++i) expected.push_back(80 + 32 * i + 16 * (i / 4));
    EXPECT_EQ(Lefts(), expected);
    EXPECT_TRUE(w->ICV(24)->Visible());
}
