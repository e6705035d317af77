// Transposing the score by staff steps: the octave wrap, the picture bands, the pitch of
// the new row under the key signature, and what rests and accidentals keep.
#include "editing_fixture.h"

#include "editing/move_notes.h"
#include "platform/menu.h"
#include "score/key_signature.h"
#include "score/note_token.h"
#include "score/staff_geometry.h"

using namespace kv;
using editing_test::EditWindow;

TEST(TransposedTop, MovesByThreePixelsAStepAndWrapsByOctaves) {
    const struct { int64_t top, steps, expected; } cases[] = {
        {144, -4, 132}, {144, 4, 156}, {60, -1, 78}, {213, 1, 195}, {63, -7, 63},
        {60, 0, 60}, {213, 0, 213}, {63, 7, 84},
        // Beyond one octave, and a note already off the staff, still end on a row.
        {204, 11, 195}, {213, 11, 204}, {60, -11, 69}, {57, -7, 78}, {216, 0, 195},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TransposedTop(c.top, c.steps), c.expected) << c.top << " " << c.steps;
}

using MoveNotes = EditWindow;

TEST_F(MoveNotes, ZeroStepsTouchesNothing) {
    NoteCV* n = Put(136, 144);
    n->SetTop(150);  // a Top whose fields were never derived
    const plat::PicturePtr picture = n->Backdrop();
    w->MoveNotes(0);
    EXPECT_EQ(n->Top(), 150);
    EXPECT_EQ(n->nline(), 60);
    EXPECT_EQ(n->Backdrop(), picture);
    EXPECT_FALSE(w->NoteChanged);
}

TEST_F(MoveNotes, NotesTakeTheRowPictureAndTokenOfTheirNewHeight) {
    const struct { int top; int64_t steps; int newTop; int64_t pitch; bool u; } cases[] = {
        {144, -4, 132, 67, false}, {144, 4, 156, 53, true}, {60, -1, 78, 98, true},
        {213, 1, 195, 31, false},  {108, -1, 105, 83, true}, {111, -1, 108, 81, false},
        {150, -1, 147, 59, false}, {153, -1, 150, 57, true}, {192, -1, 189, 35, true},
        {195, -1, 192, 33, false},
    };
    for (const auto& c : cases) {
        NoteCV* n = Put(200, c.top);
        w->MoveNotes(c.steps);
        EXPECT_EQ(n->Top(), c.newTop) << c.top;
        EXPECT_EQ(n->nline(), c.pitch) << c.top;
        EXPECT_EQ(n->noteNo(), c.pitch) << c.top;
        EXPECT_EQ(n->note(), PitchName(c.pitch, false) + "94") << c.top;
        EXPECT_EQ(n->position, c.u) << c.top;
        EXPECT_EQ(n->Backdrop(), c.u ? w->uNotePicture("4") : w->nNotePicture("4")) << c.top;
        EXPECT_EQ(n->Left(), 200);
        EXPECT_TRUE(n->Visible());
        EXPECT_TRUE(w->NoteChanged);
        n->Close();
        w->NoteChanged = false;
    }
}

TEST_F(MoveNotes, RestsStayAndEveryNoteMoves) {
    NoteCV* rest = Put(136, 172, true);
    const plat::PicturePtr restPicture = rest->Backdrop();
    const std::string restToken = rest->note();
    NoteCV* a = Put(136, 63);
    NoteCV* b = Put(136, 84);
    w->MoveNotes(-7);
    EXPECT_EQ(rest->Top(), 172);
    EXPECT_EQ(rest->note(), restToken);
    EXPECT_EQ(rest->Backdrop(), restPicture);
    // Both notes land on one spot; nothing separates them.
    EXPECT_EQ(a->Top(), 63);
    EXPECT_EQ(b->Top(), 63);
    EXPECT_EQ(a->noteNo(), 107);
    EXPECT_EQ(b->noteNo(), 107);
}

TEST_F(MoveNotes, AccidentalsOfTheNoteStayAndTheKeyOfTheNewRowApplies) {
    // A sharp C4 in C major moved up one step sounds D#4.
    NoteCV* sharp = Put(136, 144);
    sharp->sib = 1;
    sharp->SetPitch(60, 1, 0);
    w->MoveNotes(-1);
    EXPECT_EQ(sharp->sib, 1);
    EXPECT_EQ(sharp->sf(), 1);
    EXPECT_EQ(sharp->noteNo(), 63);
    sharp->Close();

    // A natural F written in G major, moved into D major and into C major.
    const struct { int64_t keyN, steps; int top; int64_t ks, noteNo; } cases[] = {
        {2, 3, 144, 1, 60}, {0, 4, 147, 0, 58},
    };
    for (const auto& c : cases) {
        NoteCV* f = Put(136, 135);
        f->sib = 3;
        f->SetPitch(65, -1, 1);
        w->keyN = c.keyN;
        w->MoveNotes(c.steps);
        EXPECT_EQ(f->Top(), c.top) << c.keyN;
        EXPECT_EQ(f->ks(), c.ks) << c.keyN;
        EXPECT_EQ(f->sf(), -1) << c.keyN;
        EXPECT_EQ(f->sib, 3) << c.keyN;
        EXPECT_EQ(f->noteNo(), c.noteNo) << c.keyN;
        f->Close();
    }
}

TEST_F(MoveNotes, LongKeyMovesKeepEveryNoteOnAPitchOfTheTable) {
    for (int top = 60; top <= 213; top += 3) {
        Put(136, top)->SetPitch(NaturalNoteOfTop(top), -1, 0);
    }
    w->keyN = 8;
    for (int64_t steps : {11, -14, 14, -11}) {
        w->MoveNotes(steps);
        for (int64_t i = 1; NoteCV* n = w->ICV(i); ++i) {
            EXPECT_GE(n->Top(), 60);
            EXPECT_LE(n->Top(), 213);
            EXPECT_GT(n->nline(), 0);
            EXPECT_GE(n->noteNo(), 21);
            EXPECT_LE(n->noteNo(), 108);
        }
    }
}

TEST_F(MoveNotes, KeyMenuTransposesIntoTheNewKey) {
    NoteCV* c4 = Put(136, 144);
    NoteCV* b3 = Put(152, 147);
    plat::MenuItem item("1:#");
    w->KCV_ContextualMenuAction(*w->KCV(), item);
    // C major to G major: every note up a fifth, a note on the F row takes the sharp.
    EXPECT_EQ(c4->Top(), 132);
    EXPECT_EQ(c4->noteNo(), 67);
    EXPECT_EQ(b3->Top(), 135);
    EXPECT_EQ(b3->ks(), 1);
    EXPECT_EQ(b3->noteNo(), 66);
    plat::MenuItem down("16:オクターブ下");
    w->KCV_ContextualMenuAction(*w->KCV(), down);
    EXPECT_EQ(c4->Top(), 153);
    EXPECT_EQ(c4->noteNo(), 55);
}

// A note that the new key would raise above C8 or lower below A0 goes an octave inward,
// keeping its pitch class and signs.
TEST(SoundingRangeTop, FoldsByAnOctaveIntoTheKeyboard) {
    const struct { int64_t top, sf, keyN, expected; } cases[] = {
        {60, 0, 7, 81},    // C8 under seven sharps: C#7
        {60, 0, 2, 81},    // C8 under two sharps
        {60, 0, 1, 60},    // C8 in G major stays
        {60, -1, 7, 60},   // C8 with its natural sign stays
        {60, 1, 0, 81},    // a sharp C8
        {213, 0, 14, 192}, // A0 under seven flats: Ab1
        {213, 0, 9, 213},  // A0 under two flats stays
        {213, -1, 0, 192}, // a flat A0
        {144, 0, 7, 144},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SoundingRangeTop(c.top, c.sf, c.keyN), c.expected) << c.top << " " << c.sf << " " << c.keyN;
}

TEST_F(MoveNotes, AKeyChangeKeepsTheEndsOfTheKeyboardOnIt) {
    const struct { const char* key; int top; int64_t pitch, startKey; int newTop; int64_t noteNo; const char* token; } cases[] = {
        // C7 up an octave into C# major (seven sharps) lands on C8 and would sound 109.
        {"7:#######", 81, 96, 0, 81, 97, "C7#94"},
        // A1 down an octave into Cb major (seven flats) lands on A0 and would sound 20.
        {"14:bbbbbbb", 192, 33, 0, 192, 32, "G1#94"},
    };
    for (const auto& c : cases) {
        w->keyN = c.startKey;
        NoteCV* n = Put(136, c.top);
        n->SetPitch(c.pitch, 0, 0);
        plat::MenuItem item(c.key);
        w->KCV_ContextualMenuAction(*w->KCV(), item);
        EXPECT_GE(n->noteNo(), 21) << c.key;
        EXPECT_LE(n->noteNo(), 108) << c.key;
        EXPECT_EQ(n->noteNo(), c.noteNo) << c.key;
        EXPECT_EQ(n->note(), c.token) << c.key;
        EXPECT_EQ(n->Top(), c.newTop) << c.key;
        EXPECT_EQ(n->nline(), NaturalNoteOfTop(c.newTop)) << c.key;
        n->Close();
    }
}
