// Deleting a note by a second mouse-down within 30 ticks, and what the deletion leaves
// behind: the insertion point, the changed score and the playback schedule.
#include "tests/score/test_note_drag_fixture.h"

#include "score/note_edit.h"

using namespace kv;
using namespace note_mouse_test;

// A click stamps the note's doubleCT with the current tick, and the next mouse-down compares its
// own tick with that stamp. The window is half open: a gap of 29 deletes the note, a gap of 30
// counts as a new single click. The return value of SimulateMouseDown is false when the press
// deleted the note.
TEST_F(NoteWindow, ASecondMouseDownWithin29TicksDeletesTheNote) {
    struct Case { int64_t gap; bool deletes; } cases[] = {{0, true}, {1, true}, {29, true}, {30, false}, {300, false}};
    for (const auto& c : cases) {
        Add({.left = 136});
        // The note under test sits between two others, so closing it must renumber the one behind
        // it: third moves from Index 3 to 2.
        NoteCV* n = Add({.left = 168});
        NoteCV* third = Add({.left = 200});
        Click(n);
        const int64_t clickedAt = n->doubleCT;
        now += c.gap;
        // Both values are cleared so that the 168 and the change flag expected below can come from
        // this mouse-down alone.
        w->preNote = {0, 0};
        w->NoteChanged = false;
        const bool took = n->SimulateMouseDown(kGripX, kGripY);
        EXPECT_EQ(took, !c.deletes) << c.gap;
        if (c.deletes) {
            EXPECT_TRUE(n->IsClosed()) << c.gap;
            EXPECT_EQ(w->ICV(2), third) << c.gap;
            EXPECT_EQ(third->Index, 2) << c.gap;
            EXPECT_EQ(Count(), 2) << c.gap;
            EXPECT_EQ(w->preNote[0], 168) << c.gap;
            EXPECT_EQ(n->doubleCT, clickedAt) << c.gap;
            EXPECT_TRUE(w->NoteChanged) << c.gap;
        } else {
            n->SimulateMouseUp(kGripX, kGripY);
            EXPECT_FALSE(n->IsClosed()) << c.gap;
            EXPECT_EQ(Count(), 3) << c.gap;
            // A press that comes too late to delete restarts the timing from its own tick, whereas
            // the deleting press leaves the old stamp in place.
            EXPECT_EQ(n->doubleCT, now) << c.gap;
            EXPECT_FALSE(w->NoteChanged) << c.gap;
        }
        QCoreApplication::sendPostedEvents();
        while (NoteCV* m = w->ICV(1)) m->Close();
        now += 1000;
    }
}

TEST_F(NoteWindow, TheFirstClickOnANoteIsASingleClickEvenJustAfterStartUp) {
    // If an unclicked note counted as last clicked at tick 0, this first press would be only 3
    // ticks later and would delete the note.
    now = 3;
    NoteCV* n = Add({});
    EXPECT_TRUE(n->SimulateMouseDown(kGripX, kGripY));
    n->SimulateMouseUp(kGripX, kGripY);
    EXPECT_EQ(Count(), 1);
    now = 0;  // a click at tick 0 still starts a double click
    NoteCV* m = Add({.left = 400});
    ASSERT_TRUE(m->SimulateMouseDown(kGripX, kGripY));
    m->SimulateMouseUp(kGripX, kGripY);
    now = 20;
    EXPECT_FALSE(m->SimulateMouseDown(kGripX, kGripY));
    EXPECT_TRUE(m->IsClosed());
}

TEST_F(NoteWindow, AContextualClickSoonAfterAClickOpensTheMenuAndDeletesNothing) {
    Add({});
    NoteCV* n = Add({.left = 300});
    Click(n);
    const int64_t clickedAt = n->doubleCT;
    // Ten ticks lie inside the double-click window, so an ordinary mouse-down here would delete
    // the note.
    now += 10;
    w->selectNNum = 0;
    EXPECT_TRUE(n->SimulateContextualChoice(kGripX, kGripY, "5:pp"));
    EXPECT_FALSE(n->IsClosed());
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(n->ve(), "5");
    EXPECT_EQ(w->selectNNum, 2);
    // The contextual click is no click of a double click: the single click's timing stands.
    EXPECT_EQ(n->doubleCT, clickedAt);
    EXPECT_FALSE(n->SimulateMouseDown(kGripX, kGripY));
    EXPECT_TRUE(n->IsClosed());
}

TEST_F(NoteWindow, DeletingANoteLeavesEveryScheduledEventOnItsOwnNoteOrOnNone) {
    for (int i = 0; i < 4; ++i) Add({.left = 136 + 32 * i});
    // Events of a hand-filled schedule: note-on and note-off of each note, out of order.
    w->PPlace = {1, 2, 1, 3, 2, 4, 3, 4};
    // Resolves each scheduled place to its control. Pointers are compared because a deletion
    // changes the numbers while the surviving controls stay the same.
    auto controls = [&] {
        std::vector<NoteCV*> out;
        for (int64_t place : w->PPlace) out.push_back(w->ICV(place));
        return out;
    };
    std::vector<NoteCV*> before = controls();
    NoteCV* doomed = w->ICV(2);
    Click(doomed);
    now += 5;
    EXPECT_FALSE(doomed->SimulateMouseDown(kGripX, kGripY));
    std::vector<NoteCV*> after = controls();
    for (size_t k = 0; k < before.size(); ++k)
        EXPECT_EQ(after[k], before[k] == doomed ? nullptr : before[k]) << "event " << k;
    // Note 2 is gone, so its two events are void; 3 becomes 2, 4 becomes 3, and 1 stays.
    EXPECT_EQ(w->PPlace, (std::vector<int64_t>{1, kNoNoteControl, 1, 2, kNoNoteControl, 3, 2, 3}));

    // Backspace deletes through the same path.
    before = controls();
    // Three notes remain, so this is the one that was added fourth. Events voided earlier must
    // stay void.
    NoteCV* last = w->ICV(3);
    EXPECT_TRUE(last->SimulateKeyDown("\b"));
    after = controls();
    for (size_t k = 0; k < before.size(); ++k)
        EXPECT_EQ(after[k], before[k] == last ? nullptr : before[k]) << "event " << k;
    EXPECT_TRUE(w->NoteChanged);
}

// Closing 2 voids both entries of 2, turns 3 into 2 and 5 into 4, and leaves 0 and 1 alone. An
// entry that is already void must not be shifted like a number.
TEST(ForgetClosedNote, VoidsTheClosedMembersEventsAndMovesTheHigherOnesDown) {
    std::vector<int64_t> places = {0, 1, 2, 3, 5, kNoNoteControl, 2};
    ForgetClosedNote(places, 2);
    EXPECT_EQ(places, (std::vector<int64_t>{0, 1, kNoNoteControl, 2, 4, kNoNoteControl, kNoNoteControl}));
    std::vector<int64_t> none;
    ForgetClosedNote(none, 1);
    EXPECT_TRUE(none.empty());
}
