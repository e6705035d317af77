// Notes under the mouse: a click selects and grips a note, a drag moves it, the drop puts
// it back on the staff grid with its pitch, key-signature offset, picture and token
// derived from its new place.
#include "tests/score/test_note_drag_fixture.h"

#include "pictures/pictures.h"

using namespace kv;
using namespace note_mouse_test;

namespace {
::testing::Environment* const kOfflineSynth = ::testing::AddGlobalTestEnvironment(new OfflineSynthEnvironment);
}  // namespace

TEST_F(NoteWindow, ClickSelectsAndGripsTheNoteAndDragKeepsTheGripUnderThePointer) {
    Add({});
    NoteCV* n = Add({});
    n->SetLeft(296);
    ASSERT_TRUE(n->SimulateMouseDown(7, 22));
    EXPECT_EQ(w->selectNNum, 2);
    EXPECT_EQ(n->mX, 7);
    EXPECT_EQ(n->mY, 22);
    EXPECT_EQ(n->doubleCT, now);
    EXPECT_EQ(w->preNote[0], 296);
    EXPECT_EQ(w->preNote[1], 144);
    // Pointer 20 right and 30 down: the control follows it, without limits.
    n->SimulateMouseDrag(27, 52);
    EXPECT_EQ(n->Left(), 316);
    EXPECT_EQ(n->Top(), 174);
    // The pointer is now at the grip again in the moved control: no further move.
    n->SimulateMouseDrag(7, 22);
    EXPECT_EQ(n->Left(), 316);
    n->SimulateMouseDrag(7 - 400, 22 - 200);
    EXPECT_EQ(n->Left(), -84);
    EXPECT_EQ(n->Top(), -26);
    n->SimulateMouseDrag(7 + 400 + 5, 22 + 200 + 4);  // back to (321, 178), then dropped
    n->SimulateMouseUp(0, 0);
    EXPECT_EQ(n->Left(), 320);
    EXPECT_EQ(n->Top(), 177);
    EXPECT_EQ(n->nline(), 41);  // F2
    EXPECT_EQ(n->note(), "F294");
    EXPECT_EQ(w->preNote[0], 352);
    EXPECT_EQ(w->preNote[1], 177);
    EXPECT_TRUE(w->NoteChanged);
}

TEST_F(NoteWindow, DropSnapsBoundsAndNudgesThePlaceAndDerivesPictureAndPitch) {
    struct Case {
        int left, top;           // where the drag left the control
        int wantLeft, wantTop;
        int64_t nline;
        bool position;
        plat::PicturePtr (*picture)();
        const char* token;
    } cases[] = {
        {133, 144, 136, 144, 60, false, n4, "C494"},
        {131, 144, 128, 144, 60, false, n4, "C494"},
        {4, 144, 120, 144, 60, false, n4, "C494"},
        {966, 144, 960, 144, 60, false, n4, "C494"},  // snaps to 968, bounded to 960
        {960, 144, 960, 144, 60, false, n4, "C494"},
        {247, 144, 240, 144, 60, false, n4, "C494"},  // snaps to 248, off the bar line
        {257, 144, 264, 144, 60, false, n4, "C494"},  // snaps to 256, onto the bar line
        {264, 144, 264, 144, 60, false, n4, "C494"},
        {200, 60, 200, 81, 96, true, u4, "C794"},     // the row of C8 comes down to C7
        {200, 213, 200, 186, 36, false, n4, "C294"},  // A0 goes up to C2
        {200, 101, 200, 102, 84, true, u4, "C694"},   // last row of the upper u band
        {200, 104, 200, 105, 83, false, n4, "B594"},
        {200, 146, 200, 147, 59, true, u4, "B394"},   // first row of the lower u band
        {200, 165, 200, 165, 48, true, u4, "C394"},
        {200, 167, 200, 168, 47, false, n4, "B294"},
    };
    for (const auto& c : cases) {
        NoteSetup s;
        s.left = c.left;
        s.top = c.top;
        s.nline = 62;
        NoteCV* n = Add(s);
        Click(n);
        EXPECT_EQ(n->Left(), c.wantLeft) << c.left << "," << c.top;
        EXPECT_EQ(n->Top(), c.wantTop) << c.left << "," << c.top;
        EXPECT_EQ(n->nline(), c.nline) << c.left << "," << c.top;
        EXPECT_EQ(n->noteNo(), c.nline) << c.left << "," << c.top;
        EXPECT_EQ(n->position, c.position) << c.left << "," << c.top;
        EXPECT_EQ(n->Backdrop(), c.picture()) << c.left << "," << c.top;
        EXPECT_EQ(n->note(), c.token) << c.left << "," << c.top;
        EXPECT_EQ(w->preNote[0], c.wantLeft + 32) << c.left << "," << c.top;
        EXPECT_EQ(w->preNote[1], c.wantTop) << c.left << "," << c.top;
        n->Close();
    }
}

TEST_F(NoteWindow, AClickWithoutMovingKeepsAGridNoteAsItWasAndTheScoreUnchanged) {
    NoteSetup s;
    s.left = 328;
    s.top = 135;
    s.nline = 65;
    s.sf = 1;
    s.sib = 1;
    NoteCV* n = Add(s);
    const std::string token = n->note();
    Click(n);
    EXPECT_EQ(n->Left(), 328);
    EXPECT_EQ(n->Top(), 135);
    EXPECT_EQ(n->noteNo(), 66);
    EXPECT_EQ(n->note(), token);
    EXPECT_EQ(w->preNote[0], 360);
    EXPECT_FALSE(w->NoteChanged);
}

TEST_F(NoteWindow, DropAppliesTheKeySignatureAndTheShownSign) {
    struct Case {
        int64_t keyN;
        int top;      // the row dropped on
        int64_t sib, sf;  // sign shown and written accidental before the drop
        int64_t ks, wantSf, noteNo;
        const char* token;
    } cases[] = {
        {2, 135, 0, 0, +1, 0, 66, "F4#94"},   // F of D major
        {2, 135, 3, 0, +1, -1, 65, "F494"},   // the natural cancels it
        {2, 144, 0, 0, +1, 0, 61, "C4#94"},
        {2, 132, 0, 0, 0, 0, 67, "G494"},     // G is not in the signature
        {2, 135, 0, 1, +1, 1, 67, "G494"},    // no sign: the written accidental stays
        {8, 126, 0, 0, -1, 0, 70, "A4#94"},   // B flat, spelled by sf
        {8, 126, 3, 0, -1, +1, 71, "B494"},
        {8, 126, 2, 0, -1, -1, 69, "A494"},
        {14, 135, 0, 0, -1, 0, 64, "E494"},   // F flat
        {0, 135, 1, 0, 0, +1, 66, "F4#94"},
        {0, 135, 2, 0, 0, -1, 64, "E494"},
        {0, 135, 3, 1, 0, 0, 65, "F494"},
        {15, 135, 0, 0, 0, 0, 65, "F494"},    // no such key: nothing altered
        {-1, 126, 0, 0, 0, 0, 71, "B494"},
    };
    for (const auto& c : cases) {
        w->keyN = c.keyN;
        NoteSetup s;
        s.top = c.top;
        s.nline = 0;
        s.sib = c.sib;
        s.sf = c.sf;
        NoteCV* n = Add(s);
        Click(n);
        EXPECT_EQ(n->ks(), c.ks) << c.keyN << " " << c.top << " " << c.sib;
        EXPECT_EQ(n->sf(), c.wantSf) << c.keyN << " " << c.top << " " << c.sib;
        EXPECT_EQ(n->noteNo(), c.noteNo) << c.keyN << " " << c.top << " " << c.sib;
        EXPECT_EQ(n->note(), c.token) << c.keyN << " " << c.top << " " << c.sib;
        n->Close();
    }
}

TEST_F(NoteWindow, DraggingAcrossRowsRederivesTheKeyOffset) {
    w->keyN = 1;  // F sharp
    NoteSetup s;
    s.top = 135;
    s.nline = 65;
    s.ks = 1;
    NoteCV* n = Add(s);
    DragBy(n, 0, -3);  // up to G
    EXPECT_EQ(n->nline(), 67);
    EXPECT_EQ(n->ks(), 0);
    EXPECT_EQ(n->note(), "G494");
    DragBy(n, 0, 3);  // back to F
    EXPECT_EQ(n->ks(), 1);
    EXPECT_EQ(n->note(), "F4#94");
}

TEST_F(NoteWindow, ANoteDroppedOnAnotherStepsDownUntilFreeAndStopsAtTheLowestRow) {
    Add({.left = 424, .top = 141});
    Add({.left = 424, .top = 147});
    Add({.left = 432, .top = 141});
    NoteCV* n = Add({.left = 376, .top = 117});
    DragBy(n, 48, 24);  // onto (424, 141)
    EXPECT_EQ(n->Left(), 424);
    EXPECT_EQ(n->Top(), 153);
    EXPECT_EQ(n->nline(), 55);
    EXPECT_EQ(n->position, true);
    EXPECT_EQ(n->Backdrop(), u4());

    // The lowest row taken, and the rows above it: the note stays on the lowest row.
    Add({.left = 600, .top = 180});
    Add({.left = 600, .top = 186});
    NoteCV* low = Add({.left = 600, .top = 100});
    DragBy(low, 0, 80);  // onto (600, 180)
    EXPECT_EQ(low->Top(), 186);
    EXPECT_EQ(low->nline(), 36);

    // The hidden template at (120, 117) is not a note: nothing steps off it.
    NoteCV* t = w->ICV(0);
    ASSERT_EQ(t->Left(), 120);
    ASSERT_EQ(t->Top(), 117);
    NoteCV* atTemplate = Add({.left = 120, .top = 117});
    Click(atTemplate);
    EXPECT_EQ(atTemplate->Top(), 117);
}

TEST_F(NoteWindow, ARestDropsOnOneOfItsTwoPlacesAndKeepsEverythingElse) {
    struct Case { int top, want; } cases[] = {{144, 135}, {100, 135}, {147, 171}, {213, 171}, {172, 171}, {136, 135}};
    for (const auto& c : cases) {
        NoteCV* rest = AddRest(200, c.top, "8");
        AddRest(200, c.want, "8");  // another rest where it lands: rests do not step
        const std::string token = rest->note();
        w->preNote = {500, 99};
        Click(rest);
        EXPECT_EQ(rest->Top(), c.want) << c.top;
        EXPECT_EQ(rest->Left(), 200) << c.top;
        EXPECT_EQ(rest->note(), token) << c.top;
        EXPECT_EQ(rest->nline(), 0) << c.top;
        EXPECT_EQ(rest->sib, 0) << c.top;
        EXPECT_EQ(rest->Backdrop(), r8()) << c.top;
        // The insertion point stays at its pick-up place.
        EXPECT_EQ(w->preNote[0], 200) << c.top;
        EXPECT_EQ(w->preNote[1], c.top) << c.top;
        EXPECT_EQ(w->NoteChanged, c.top != c.want) << c.top;
        while (NoteCV* m = w->ICV(1)) m->Close();
    }
}

TEST_F(NoteWindow, DroppingANoteElsewhereMarksTheScoreChanged) {
    NoteCV* n = Add({.left = 200, .top = 144});
    DragBy(n, 0, 0);
    EXPECT_FALSE(w->NoteChanged);
    DragBy(n, 16, 0);
    EXPECT_TRUE(w->NoteChanged);
    w->NoteChanged = false;
    DragBy(n, -16, 0);  // back to where it was before: still an edit of this drag
    EXPECT_TRUE(w->NoteChanged);
}

TEST_F(NoteWindow, HoldingStillForMoreThan30TicksSilencesTheNoteAtItsPickUpPlace) {
    if (!SynthHeard()) GTEST_SKIP() << "the synthesizer is silent here";
    NoteCV* n = Add({.top = 144});
    Sound(60);
    ASSERT_TRUE(n->SimulateMouseDown(kGripX, kGripY));
    now += 30;
    n->SimulateMouseDrag(kGripX, kGripY);
    EXPECT_TRUE(Sounding(60));
    now += 1;
    n->SimulateMouseDrag(kGripX, kGripY);
    EXPECT_FALSE(Sounding(60));
    // Moved away from its pick-up place it is not silenced.
    Sound(60);
    n->SimulateMouseDrag(kGripX + 8, kGripY);
    n->SimulateMouseDrag(kGripX + 8, kGripY);
    EXPECT_TRUE(Sounding(60));
    n->SimulateMouseUp(0, 0);
}

TEST_F(NoteWindow, TheDropEndsTheOldPitchAndSoundsNoNewOne) {
    if (!SynthHeard()) GTEST_SKIP() << "the synthesizer is silent here";
    NoteCV* n = Add({.top = 144});
    Sound(60);
    DragBy(n, 0, -6);
    EXPECT_EQ(n->noteNo(), 64);
    EXPECT_FALSE(Sounding(60));
    EXPECT_FALSE(Sounding(64));
    // A rest's drop sounds and silences nothing.
    NoteCV* rest = AddRest(300, 136);
    Sound(rest->noteNo());
    DragBy(rest, 0, 40);
    EXPECT_TRUE(Sounding(rest->noteNo()));
}

TEST_F(NoteWindow, NotesOutsideThePitchTableAreDroppedWithoutReadingIt) {
    // A short pitch table: the notes' numbers have no entry.
    w->p.resize(40);
    NoteCV* high = Add({.top = 144});
    Click(high);
    EXPECT_EQ(high->noteNo(), 60);
    NoteCV* below = Add({.left = 300, .top = 144, .nline = 0, .sf = -1});
    ASSERT_EQ(below->noteNo(), -1);
    ASSERT_TRUE(below->SimulateMouseDown(kGripX, kGripY));
    now += 40;
    below->SimulateMouseDrag(kGripX, kGripY);
    below->SimulateMouseUp(0, 0);
    EXPECT_EQ(below->noteNo(), 59);  // C4 written flat
    EXPECT_EQ(below->note(), "B394");
}
