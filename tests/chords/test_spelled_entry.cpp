// Chord notes written one by one, spelled by the chord type's preference.
#include <gtest/gtest.h>

#include "chord_text_fixture.h"
#include "score/note_pictures.h"

using namespace kv;

namespace chord_text_test {
namespace {

using SpelledEntry = ChordTextWindow;

// One written note with its expected fields. In each row nline + sf + ks equals pitch: the staff
// row, the note's own sign and the key signature's share add up to what sounds.
struct EntryCase {
    int64_t pitch, keySF, keyN;
    int64_t nline, sf, ks, sib;
    const char* token;
};

TEST_F(SpelledEntry, NotesStandOnTheRowOfTheirSpellingAndShowItsSign) {
    // With one sharp in the key, 66 stands on row 65 with ks +1 and needs no sign, while 65 stands
    // on the same row with sf -1 to cancel it: 65 - 1 + 1 = 65. The token names the sounding
    // pitch, so 70 on the B row under a flat key reads A4#.
    const EntryCase cases[] = {
        {61, +1, 0, 60, +1, 0, 1, "C4#98"},
        {61, -1, 0, 62, -1, 0, 2, "D4b98"},
        {66, +1, 1, 65, 0, +1, 0, "F4#98"},
        {70, -1, 8, 71, 0, -1, 0, "A4#98"},
        {65, +1, 1, 65, -1, +1, 3, "F498"},
        {61, -1, 4, 60, 0, +1, 0, "C4#98"},
        {85, +1, 0, 84, +1, 0, 1, "C6#98"},
    };
    for (const EntryCase& c : cases) {
        w->keySF = c.keySF;
        w->keyN = c.keyN;
        w->InScore2(300, c.pitch, "9", "8");
        // The note just written has the highest index, which equals the count.
        NoteCV* n = w->ICV(Count());
        ASSERT_NE(n, nullptr);
        SCOPED_TRACE(c.token);
        EXPECT_EQ(n->nline(), c.nline);
        EXPECT_EQ(n->sf(), c.sf);
        EXPECT_EQ(n->ks(), c.ks);
        EXPECT_EQ(n->sib, c.sib);
        EXPECT_EQ(n->noteNo(), c.pitch);
        EXPECT_EQ(n->Top(), w->NotePosition(c.nline));
        EXPECT_EQ(n->note(), c.token);
        EXPECT_EQ(n->Left(), 300);
        EXPECT_TRUE(n->Visible());
    }
    EXPECT_EQ(w->ICV(1)->Top(), 144);
    EXPECT_FALSE(w->ICV(1)->position);  // C4's row takes the n pictures
    EXPECT_TRUE(w->ICV(7)->position);   // C6's row, 102, the u pictures
}

// For a rest the pitch only chooses the height: 60 gives Top 136 and 59 gives 172, while the
// stored note number is 0. Lefts are kept as passed, even when they run backwards.
TEST_F(SpelledEntry, RestsAndPlacesAreWrittenAsGiven) {
    const int64_t insertion = w->preNote[0];
    w->InScore2(50, 60, "0", "4");
    w->InScore2(965, 59, "0", "4");
    w->InScore2(248, 64, "9", "4");
    EXPECT_EQ(w->ICV(1)->Top(), 136);
    EXPECT_EQ(w->ICV(2)->Top(), 172);
    EXPECT_EQ(w->ICV(1)->Left(), 50);
    EXPECT_EQ(w->ICV(2)->Left(), 965);
    EXPECT_EQ(w->ICV(3)->Left(), 248);
    EXPECT_EQ(w->ICV(1)->noteNo(), 0);
    EXPECT_EQ(w->ICV(1)->note(), "0004");
    EXPECT_EQ(w->ICV(1)->sib, 0);
    // InScore2 leaves the insertion point where it was, unlike entry by double click.
    EXPECT_EQ(w->preNote[0], insertion);
    EXPECT_TRUE(w->NoteChanged);
}

}  // namespace
}  // namespace chord_text_test
