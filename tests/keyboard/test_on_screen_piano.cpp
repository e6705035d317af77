// Clicking the on-screen piano: which key a click hits, sounding and releasing it, edit-mode
// entry into the score, paging the staff and the busy guard.
#include "keyboard_fixture.h"

#include "keyboard/piano_hit_test.h"
#include "platform/radio_button.h"
#include "platform/scroll_bar.h"
#include "score/note_cv.h"

using namespace kbtest;
using kv::PianoHit;
using kv::PianoHitTest;

namespace {

struct HitCase {
    int x, y;
    PianoHit::Kind kind;
    int64_t note;
};

const HitCase kHits[] = {
    {470, 150, PianoHit::Key, 60},     // white key 14
    {1, 121, PianoHit::Key, 36},       // first pixel inside C2
    {32, 121, PianoHit::Key, 36},
    {33, 150, PianoHit::None, 0},      // a white key boundary
    {0, 150, PianoHit::None, 0},
    {34, 189, PianoHit::Key, 38},
    {30, 120, PianoHit::Key, 37},      // the band boundary: black above, white below
    {30, 121, PianoHit::Key, 36},
    {23, 0, PianoHit::Key, 37},        // black window j: 33j + 22 < x < 33j + 46, strict
    {22, 0, PianoHit::None, 0},
    {45, 60, PianoHit::Key, 37},
    {46, 60, PianoHit::None, 0},       // between the windows of j = 0 and j = 1
    {50, 60, PianoHit::None, 0},
    {56, 60, PianoHit::Key, 39},
    {100, 60, PianoHit::Gap, 0},       // j = 2: no black key between E2 and F2
    {485, 60, PianoHit::Key, 61},
    {1120, 100, PianoHit::Key, 94},
    {1150, 100, PianoHit::Gap, 0},     // j = 34: none between B6 and C7
    {1185, 30, PianoHit::Gap, 0},      // j = 35, past the last black key
    {1187, 150, PianoHit::Key, 96},
    {1188, 150, PianoHit::None, 0},    // past the top white key
    {1190, 150, PianoHit::None, 0},
};

}  // namespace

TEST(PianoHitTest, KeyWindowsAndBands) {
    for (const HitCase& c : kHits) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y);
        const PianoHit hit = PianoHitTest(c.x, c.y);
        EXPECT_EQ(hit.kind, c.kind);
        EXPECT_EQ(hit.note, c.note);
    }
}

TEST(PianoHitTest, EveryKeyOfThePianoCanBeHitOnce) {
    std::vector<int> hits(128);
    for (int x = 0; x < 1191; ++x) {
        for (int y : {60, 150}) {
            const PianoHit hit = PianoHitTest(x, y);
            if (hit.kind == PianoHit::Key && (x == 0 || PianoHitTest(x - 1, y).note != hit.note)) ++hits[hit.note];
        }
    }
    for (int n = 0; n < 128; ++n) EXPECT_EQ(hits[n], n >= 36 && n <= 96 ? 1 : 0) << n;
}

TEST_F(KeyboardWindow, AClickSoundsTheKeyUntilTheMouseIsLetGo) {
    plat::Canvas* piano = w->PianoCV();
    EXPECT_TRUE(piano->SimulateMouseDown(470, 150));
    EXPECT_EQ(w->MDPoint, 60);
    EXPECT_EQ(notes, (std::vector<Note>{{1, 60 * 256, 90}}));
    EXPECT_TRUE(Sounding(1, 60));
    EXPECT_TRUE(Shows(kv::Keys1, 463));
    piano->SimulateMouseUp(600, 10);  // released anywhere
    EXPECT_EQ(notes, (std::vector<Note>{{1, 60 * 256, 90}, {1, 60 * 256, 0}, {0, 60 * 256, 0}}));
    EXPECT_FALSE(Sounding(1, 60));
    EXPECT_TRUE(Shows(kv::Key1, 463));
    EXPECT_EQ(w->MDPoint, 60);
    EXPECT_EQ(w->ICV(1), nullptr);  // play mode writes nothing
}

TEST_F(KeyboardWindow, AClickOnNoKeyReleasesNoteZero) {
    w->MDPoint = 60;
    EXPECT_TRUE(w->PianoCV()->SimulateMouseDown(33, 150));
    EXPECT_EQ(w->MDPoint, 0);
    EXPECT_TRUE(notes.empty());
    w->PianoCV()->SimulateMouseUp(33, 150);
    EXPECT_EQ(notes, (std::vector<Note>{{1, 0, 0}, {0, 0, 0}}));
    EXPECT_TRUE(draws.empty());
}

TEST_F(KeyboardWindow, AClickOnABlackGapKeepsThePreviousKey) {
    w->PianoCV()->SimulateMouseDown(485, 100);
    w->PianoCV()->SimulateMouseUp(485, 100);
    Clear();
    EXPECT_TRUE(w->PianoCV()->SimulateMouseDown(100, 60));
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(w->MDPoint, 61);
    w->PianoCV()->SimulateMouseUp(100, 60);
    EXPECT_EQ(notes, (std::vector<Note>{{1, 61 * 256, 0}, {0, 61 * 256, 0}}));
    EXPECT_TRUE(Shows(kv::Key7, 483));
}

TEST_F(KeyboardWindow, TheMouseUpAlsoEndsTheComputerKeyboardsNote) {
    w->KeyPushH(60, 90);
    ASSERT_TRUE(Sounding(0, 60));
    w->PianoCV()->SimulateMouseDown(470, 150);
    w->PianoCV()->SimulateMouseUp(470, 150);
    EXPECT_FALSE(Sounding(0, 60));
    EXPECT_FALSE(Sounding(1, 60));
}

TEST_F(KeyboardWindow, EditModeClicksWriteTheKeysNote) {
    w->RBT(1)->SetValue(true);
    struct EditCase {
        int x, y;
        int64_t sounded, noteNo, nline, sf;
    } cases[] = {
        {485, 60, 61, 61, 62, -1},   // upper half of a black key: the flat of the note above
        {485, 61, 61, 61, 60, 1},    // lower half: the sharp of the note below
        {565, 150, 65, 65, 65, 0},   // white key F4
    };
    int64_t count = 0;
    for (const EditCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y);
        Clear();
        EXPECT_TRUE(w->PianoCV()->SimulateMouseDown(c.x, c.y));
        w->PianoCV()->SimulateMouseUp(c.x, c.y);
        ASSERT_FALSE(notes.empty());
        EXPECT_EQ(notes.front(), (Note{1, c.sounded * 256, 90}));
        kv::NoteCV* written = w->ICV(++count);
        ASSERT_NE(written, nullptr);
        EXPECT_EQ(w->ICV(count + 1), nullptr);
        EXPECT_EQ(written->noteNo(), c.noteNo);
        EXPECT_EQ(written->nline(), c.nline);
        EXPECT_EQ(written->sf(), c.sf);
    }
    while (kv::NoteCV* n = w->ICV(1)) n->Close();
}

TEST_F(KeyboardWindow, AnInsertionPointPastTheStaffPagesOnBeforeTheKeySounds) {
    w->preNote[0] = 983;
    w->PianoCV()->SimulateMouseDown(33, 150);  // no key: paging does not depend on a hit
    w->PianoCV()->SimulateMouseUp(33, 150);
    EXPECT_EQ(w->MSB()->Value(), 0);
    EXPECT_EQ(w->preNote[0], 983);

    w->preNote[0] = 984;
    w->PianoCV()->SimulateMouseDown(33, 150);
    w->PianoCV()->SimulateMouseUp(33, 150);
    EXPECT_EQ(w->MSB()->Value(), 720);  // 840 further, snapped to whole bars
    EXPECT_EQ(w->preNote[0], 280);
    w->MSB()->SetValue(0);
}

TEST_F(KeyboardWindow, WhileAScoreOrTheListPlaysClicksAreRefused) {
    for (bool* busy : {&w->playflag, &w->repeatflag}) {
        *busy = true;
        w->preNote[0] = 1000;
        EXPECT_FALSE(w->PianoCV()->SimulateMouseDown(470, 150));
        w->PianoCV()->SimulateMouseUp(470, 150);  // no mouse-up follows a refused press
        EXPECT_TRUE(notes.empty());
        EXPECT_EQ(w->MSB()->Value(), 0);
        EXPECT_EQ(w->preNote[0], 1000);
        *busy = false;
    }
}
