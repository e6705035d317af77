// Writing notes and rests from the on-screen piano at the insertion point.
#include "editing_fixture.h"

#include "pictures/pictures.h"

using namespace kv;
using editing_test::EditWindow;

using PianoEntry = EditWindow;

TEST_F(PianoEntry, WhiteKeyWritesItsNaturalNoteAtTheInsertionPoint) {
    w->preNote[0] = 136;
    w->InScore(60, 0);
    ASSERT_EQ(Count(), 1);
    NoteCV* n = w->ICV(1);
    EXPECT_EQ(n->Left(), 136);
    EXPECT_EQ(n->Top(), 144);
    EXPECT_FALSE(n->position);
    EXPECT_EQ(n->Backdrop(), n4());
    EXPECT_EQ(n->sib, 0);
    EXPECT_EQ(n->noteNo(), 60);
    EXPECT_EQ(n->note(), "C494");
    EXPECT_TRUE(n->Visible());
    EXPECT_EQ(w->preNote[0], 168);
    EXPECT_EQ(w->preNote[1], 144);
    // The next key follows 32 px on, whatever noteSpace says.
    w->noteSpace = 8;
    w->InScore(62, 0);
    EXPECT_EQ(w->ICV(2)->Left(), 168);
    EXPECT_EQ(w->ICV(2)->Top(), 141);
    EXPECT_EQ(w->preNote[0], 200);
}

TEST_F(PianoEntry, AccidentalsAndSignatureOnTheWrittenNote) {
    const struct { int64_t keyN, pitch, acc, sib, sf, ks, noteNo, top; } cases[] = {
        {2, 60, 0, 3, -1, 1, 60, 144},  // natural sign against the signature
        {0, 60, 1, 1, 1, 0, 61, 144},   // lower half of C#4
        {0, 62, 2, 2, -1, 0, 61, 141},  // upper half of C#4, on the D row
        {2, 60, 1, 0, 0, 1, 61, 144},   // the signature's sharp: no sign
        {8, 71, 2, 0, 0, -1, 70, 126},
        {8, 69, 1, 1, 1, 0, 70, 129},
        {3, 67, 2, 2, -1, 1, 67, 132},  // against the signature: sounds the natural
    };
    int left = 136;
    for (const auto& c : cases) {
        w->keyN = c.keyN;
        w->preNote[0] = left;
        w->InScore(c.pitch, c.acc);
        NoteCV* n = Last();
        EXPECT_EQ(n->sib, c.sib) << c.keyN << "/" << c.pitch;
        EXPECT_EQ(n->sf(), c.sf) << c.keyN << "/" << c.pitch;
        EXPECT_EQ(n->ks(), c.ks) << c.keyN << "/" << c.pitch;
        EXPECT_EQ(n->nline(), c.pitch);
        EXPECT_EQ(n->noteNo(), c.noteNo) << c.keyN << "/" << c.pitch;
        EXPECT_EQ(n->Top(), c.top);
        left += 48;
    }
}

TEST_F(PianoEntry, FlatSpelledTokenWhenTheOffsetIsFlat) {
    w->keyN = 0;
    w->preNote[0] = 136;
    w->InScore(62, 2);
    EXPECT_EQ(w->ICV(1)->note(), w->ICV(1)->NoteStr(61) + "94");
    EXPECT_NE(w->ICV(1)->note().find('b'), std::string::npos);
}

TEST_F(PianoEntry, CollisionMovesTheNoteButKeepsItsPitch) {
    Put(136, 144);
    w->preNote[0] = 136;
    w->InScore(60, 0);
    NoteCV* n = Last();
    EXPECT_EQ(n->Top(), 150);
    EXPECT_TRUE(n->position);  // piano band 148 … 189
    EXPECT_EQ(n->Backdrop(), u4());
    EXPECT_EQ(n->nline(), 60);
    EXPECT_EQ(n->noteNo(), 60);
}

TEST_F(PianoEntry, PictureBandsOfThePiano) {
    w->preNote[0] = 136;
    w->InScore(96, 0);  // Top 81
    EXPECT_TRUE(Last()->position);
    w->InScore(84, 0);  // Top 102
    EXPECT_TRUE(Last()->position);
    w->InScore(83, 0);  // Top 105: still the piano's first band
    EXPECT_TRUE(Last()->position);
    w->InScore(81, 0);  // Top 108
    EXPECT_FALSE(Last()->position);
}

TEST_F(PianoEntry, InsertionPointBounds) {
    const struct { int64_t from, left; } cases[] = {{968, 960}, {976, 960}, {100, 120}, {256, 264}};
    for (const auto& c : cases) {
        w->preNote[0] = c.from;
        w->InScore(60 + 2 * Count(), 0);
        EXPECT_EQ(Last()->Left(), c.left) << c.from;
    }
}

TEST_F(PianoEntry, RestsFromThePiano) {
    w->preNBB = 20;
    w->noteSpace = 32;
    w->preNote[0] = 136;
    w->InScore(60, 0);
    NoteCV* high = Last();
    EXPECT_EQ(high->Top(), 136);
    // The rest keeps the key's row in nline; it sounds no key and its token is a rest's,
    // after a repaint too.
    EXPECT_EQ(high->nline(), 60);
    EXPECT_EQ(high->noteNo(), 0);
    EXPECT_EQ(high->note(), "0004");
    high->Update();
    EXPECT_EQ(high->noteNo(), 0);
    EXPECT_EQ(high->note(), "0004");
    EXPECT_TRUE(high->IsRest());
    EXPECT_EQ(high->Backdrop(), r4());
    EXPECT_EQ(high->sib, 0);
    EXPECT_EQ(w->preNote[0], 168);
    w->noteSpace = 16;
    w->InScore(59, 0);
    EXPECT_EQ(Last()->Top(), 172);
    EXPECT_EQ(Last()->nline(), 59);
    EXPECT_EQ(w->preNote[0], 184);
}

// A whole C4 held under a quarter E4, then a rest from the C4 key: the rest must not end
// the C4 in playback or in the exported file.
TEST_F(PianoEntry, RestFromAKeyLeavesThatKeySounding) {
    w->preNote[0] = 136;
    w->preNBB = 0;
    w->InScore(60, 0);
    w->preNote[0] = 136;
    w->preNBB = 4;
    w->InScore(64, 0);
    w->preNBB = 20;
    w->InScore(60, 0);
    ASSERT_EQ(Count(), 3);
    ASSERT_TRUE(Last()->IsRest());
    w->PlayNotes();
    int64_t c4Events = 0;
    for (size_t k = 1; k < w->Pnote.size(); ++k) {
        if (w->PPlace[k] == 3) {
            EXPECT_EQ(w->Pnote[k], 0);
            EXPECT_EQ(w->Pvel[k], 0);
        }
        if (w->Pnote[k] == 60) ++c4Events;
    }
    EXPECT_EQ(c4Events, 2);  // its own note-on and note-off
    const std::string events = w->MadeMidi();
    size_t c4Hex = 0;
    for (size_t at = events.find("903C"); at != std::string::npos; at = events.find("903C", at + 1)) ++c4Hex;
    EXPECT_EQ(c4Hex, 2u) << events;
    EXPECT_NE(events.find("900000"), std::string::npos) << events;
}
