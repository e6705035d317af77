// Writing notes and rests by double-clicking the staff.
#include "editing_fixture.h"

#include "score/staff_geometry.h"

#include "pictures/pictures.h"

using namespace kv;
using editing_test::EditWindow;

using StaffEntry = EditWindow;

TEST_F(StaffEntry, DoubleClickWritesTheChosenQuarterNote) {
    EXPECT_FALSE(ClickStaff(20, 102));
    EXPECT_EQ(w->preNote[0], 136);
    EXPECT_EQ(w->preNote[1], 144);
    EXPECT_EQ(w->preCord[0], 0);
    EXPECT_EQ(Count(), 0);

    EXPECT_TRUE(ClickStaff(20, 102, 5));
    ASSERT_EQ(Count(), 1);
    NoteCV* n = w->ICV(1);
    EXPECT_EQ(n->Left(), 136);
    EXPECT_EQ(n->Top(), 144);
    EXPECT_FALSE(n->position);
    EXPECT_EQ(n->Backdrop(), n4());
    EXPECT_EQ(n->nline(), 60);
    EXPECT_EQ(n->noteNo(), 60);
    EXPECT_EQ(n->sib, 0);
    EXPECT_EQ(n->sf(), 0);
    EXPECT_EQ(n->note(), "C494");
    EXPECT_TRUE(n->Visible());
    EXPECT_EQ(w->preNote[0], 168);
    EXPECT_EQ(w->preNote[1], 144);
}

TEST_F(StaffEntry, KeySignatureGivesTheRowItsAccidental) {
    const struct { int64_t keyN, ks, noteNo; } cases[] = {{2, 1, 61}, {1, 0, 60}, {13, -1, 59}};
    for (const auto& c : cases) {
        w->keyN = c.keyN;
        now += 100;  // a fresh pair
        ASSERT_TRUE(DoubleClickStaff(20 + 144 * static_cast<int>(Count()), 102));
        EXPECT_EQ(Last()->ks(), c.ks) << c.keyN;
        EXPECT_EQ(Last()->noteNo(), c.noteNo) << c.keyN;
    }
    // B4 under one flat.
    w->keyN = 8;
    ASSERT_TRUE(DoubleClickStaff(500, 84));  // Top 126: row of 71
    EXPECT_EQ(Last()->nline(), 71);
    EXPECT_EQ(Last()->noteNo(), 70);
}

TEST_F(StaffEntry, TimingOfThePair) {
    ClickStaff(20, 102);
    EXPECT_FALSE(ClickStaff(20, 102, 25));  // too late: a new first click
    EXPECT_TRUE(ClickStaff(200, 102, 24));  // within 25 of that one, elsewhere
    EXPECT_EQ(Last()->Left(), 320);
    EXPECT_TRUE(ClickStaff(300, 102, 0));   // still within 25 of the stored first click
    EXPECT_FALSE(ClickStaff(400, 102, 1));  // 25 after it
    EXPECT_EQ(Count(), 2);
}

TEST_F(StaffEntry, BusyOrModifiersRefuseTheClickUntouched) {
    ClickStaff(20, 102);
    w->preNote = {500, 99};
    w->preCord[0] = 3;
    const int modifierKeys[] = {58, 56, 59};  // Option, Shift, Control
    for (int key : modifierKeys) {
        plat::Keyboard::SimulateKey(key, true);
        EXPECT_FALSE(ClickStaff(20, 102, 1)) << key;
        plat::Keyboard::SimulateKey(key, false);
    }
    w->playflag = true;
    EXPECT_FALSE(ClickStaff(20, 102, 1));
    w->playflag = false;
    w->noteReading = true;
    EXPECT_FALSE(ClickStaff(20, 102, 1));
    w->noteReading = false;
    w->repeatflag = true;
    EXPECT_FALSE(ClickStaff(20, 102, 1));
    w->repeatflag = false;
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(w->preNote[0], 500);
    EXPECT_EQ(w->preNote[1], 99);
    EXPECT_EQ(w->preCord[0], 3);
    // A secondary click is no refused click: it sets the insertion point and the bar that
    // the staff menu then acts on, and writes no note.
    now += 1;
    EXPECT_TRUE(w->MCV()->SimulateContextualChoice(20, 102, "(編集)"));
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(w->preNote[0], 136);
    EXPECT_EQ(w->preCord[0], 0);
}

TEST_F(StaffEntry, RestsStandAtTheirTwoHeights) {
    w->preNBB = 24;  // eighth rest
    w->noteSpace = 16;
    ASSERT_TRUE(DoubleClickStaff(100, 105));  // snapped Top 147
    NoteCV* low = Last();
    EXPECT_EQ(low->Top(), 172);
    EXPECT_EQ(low->Backdrop(), r8());
    EXPECT_EQ(low->noteNo(), 0);
    EXPECT_EQ(low->note(), "0008");
    EXPECT_EQ(w->preNote[0], low->Left() + 16);
    ASSERT_TRUE(DoubleClickStaff(300, 50));
    EXPECT_EQ(Last()->Top(), 136);
    // The same spot again: 18 px lower.
    ASSERT_TRUE(DoubleClickStaff(300, 50));
    EXPECT_EQ(Last()->Top(), 154);
}

// The top row under a key that sharpens C would sound 109: the note is written an
// octave down; the bottom row under seven flats likewise an octave up.
TEST_F(StaffEntry, TheNoteWrittenIsAKeyOfTheKeyboard) {
    const struct { int64_t keyN; int y, top; int64_t noteNo; } cases[] = {
        {2, 10, 81, 97}, {0, 10, 60, 108}, {14, 200, 192, 32}, {9, 200, 213, 21},
    };
    int x = 20;
    for (const auto& c : cases) {
        w->keyN = c.keyN;
        ASSERT_TRUE(DoubleClickStaff(x, c.y));
        x += 144;
        EXPECT_EQ(Last()->Top(), c.top) << c.keyN;
        EXPECT_EQ(Last()->noteNo(), c.noteNo) << c.keyN;
        EXPECT_EQ(Last()->nline(), NaturalNoteOfTop(c.top)) << c.keyN;
    }
}

TEST_F(StaffEntry, CollisionMovesOnAndTakesTheNewRow) {
    ASSERT_TRUE(DoubleClickStaff(20, 102));
    ASSERT_TRUE(DoubleClickStaff(20, 102));
    NoteCV* second = Last();
    EXPECT_EQ(second->Top(), 150);
    EXPECT_EQ(second->nline(), 57);  // A3, the row where it ends
    EXPECT_TRUE(second->position);   // band 145 … 183
    EXPECT_EQ(second->Backdrop(), u4());
}

TEST_F(StaffEntry, CollisionRescansFromTheFirstNoteAndWrapsAtTheBottom) {
    // 213 and 171 taken; 177 is listed before the note that holds 171.
    Put(136, 177);
    Put(136, 213);
    Put(136, 171);
    ASSERT_TRUE(DoubleClickStaff(20, 187));  // snapped 228, clamped to 213
    EXPECT_EQ(Last()->Top(), 183);
}

TEST_F(StaffEntry, CollisionDeadEndLeavesTheNoteAtItsLastSpot) {
    for (int top = 171; top <= 213; top += 6) Put(136, top);
    ASSERT_TRUE(DoubleClickStaff(20, 171 - 42));  // snapped 171
    NoteCV* n = Last();
    EXPECT_GE(n->Top(), 171);
    EXPECT_LE(n->Top(), 213);
    EXPECT_EQ(Count(), 9);
}

TEST_F(StaffEntry, TemplateSpotIsNotOccupied) {
    // ICV(0) stands at Left 120, Top 117 hidden.
    ASSERT_TRUE(DoubleClickStaff(0, 75));  // snapped (120, 117)
    EXPECT_EQ(Last()->Left(), 120);
    EXPECT_EQ(Last()->Top(), 117);
}

TEST_F(StaffEntry, BarAndEdgesOfTheStaff) {
    ClickStaff(864, 10);
    EXPECT_EQ(w->preCord[0], 6);
    EXPECT_EQ(w->preNote[0], 984);
    EXPECT_EQ(w->preNote[1], 51);
    ASSERT_TRUE(ClickStaff(864, 10, 1));
    EXPECT_EQ(Last()->Left(), 960);
    EXPECT_EQ(Last()->Top(), 60);
    ASSERT_TRUE(ClickStaff(852, 10, 1));  // snapped 968
    EXPECT_EQ(Last()->Left(), 960);
    EXPECT_EQ(Last()->Top(), 66);  // 60 is taken
}

TEST_F(StaffEntry, DynamicsAndDurationFromTheButtons) {
    w->preVBB = 8;
    w->preNBB = 10;
    w->noteSpace = 16;
    ASSERT_TRUE(DoubleClickStaff(20, 102 - 42));  // Top 102: band 1 on the staff
    EXPECT_EQ(Last()->ve(), "F");
    EXPECT_EQ(Last()->dr(), "A");
    EXPECT_TRUE(Last()->position);
    ASSERT_TRUE(DoubleClickStaff(60, 102 - 39));  // Top 105: band 2 on the staff
    EXPECT_FALSE(Last()->position);
    EXPECT_EQ(Last()->Backdrop(), nA());
}

TEST_F(StaffEntry, ChangedMarkCountsTheNewNoteAndSurvivesClicks) {
    for (int i = 0; i < 19; ++i) Put(136 + 16 * i, 100);
    w->NoteChanged = false;
    ClickStaff(20, 102);
    EXPECT_FALSE(w->NoteChanged);  // 19 notes: a small score does not count
    ASSERT_TRUE(ClickStaff(20, 102, 5));
    EXPECT_TRUE(w->NoteChanged);   // the 20th note counts at once
}

TEST_F(StaffEntry, ClickKeepsTheMarkOfAnEarlierEdit) {
    Put(136, 144);
    w->NoteChanged = true;  // e.g. a typed title
    ClickStaff(300, 102);
    EXPECT_TRUE(w->NoteChanged);
    w->NoteChanged = false;
    ClickStaff(300, 102);
    EXPECT_FALSE(w->NoteChanged);
}
