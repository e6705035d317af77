// The bar commands on a window: clearing, cutting, pasting and inserting a bar, repeating
// the piece, and the copies they make.
#include "editing_fixture.h"

#include <vector>

using namespace kv;
using editing_test::EditWindow;

namespace {

// Adds helpers that place notes by Left and read the Lefts back in index order, so that the
// expected lists also check the order in which notes are kept and copies are appended.
class BarOperations : public EditWindow {
protected:
    std::vector<int> Lefts() const {
        std::vector<int> lefts;
        for (int64_t i = 1; NoteCV* n = w->ICV(i); ++i) lefts.push_back(n->Left());
        return lefts;
    }
    // Notes at these Lefts, on rows one step apart.
    void PutAll(std::initializer_list<int> lefts) {
        // The step is added before use, so the first note stands at 123 and no two share a row.
        int top = 120;
        for (int left : lefts) Put(left, top += 3);
    }
};

}  // namespace

TEST_F(BarOperations, ClearDeletesEveryNoteOfTheCurrentBarOnly) {
    // Bar 1 covers Lefts 264 to 407, so 263 and 408 are its nearest outsiders. The three notes
    // inside follow each other in index order: closing one moves the next down into its index, and
    // a loop that stepped on regardless would skip it.
    PutAll({136, 263, 264, 300, 407, 408, 100});
    w->preCord[0] = 1;
    w->BarClear();
    EXPECT_EQ(Lefts(), (std::vector<int>{136, 263, 408, 100}));
    EXPECT_TRUE(w->NoteChanged);
    EXPECT_EQ(w->preCord[0], 1);
}

TEST_F(BarOperations, ClearOfAnEmptyBarChangesNothing) {
    PutAll({136, 408});
    w->preCord[0] = 1;
    w->BarClear();
    EXPECT_EQ(Lefts(), (std::vector<int>{136, 408}));
    EXPECT_FALSE(w->NoteChanged);
}

TEST_F(BarOperations, CutClosesUpTheLaterBars) {
    // In the first row, cutting bar 0 deletes 120 and 200, then 264 and 408 move left by 144 to
    // 120 and 264. Bar -1 covers -24 to 119 and is empty, so 136 goes to -8.
    const struct { int64_t bar; std::vector<int> before, after; } cases[] = {
        {0, {120, 200, 264, 408}, {120, 264}},
        {1, {136, 200, 408, 552}, {136, 200, 264, 408}},  // an empty bar: the later notes still move
        {-1, {136, 200}, {-8, 56}},                         // a bar scrolled out to the left
    };
    for (const auto& c : cases) {
        for (int left : c.before) Put(left, 144);
        w->preCord[0] = c.bar;
        w->BarDelete();
        EXPECT_EQ(Lefts(), c.after) << c.bar;
        while (NoteCV* n = w->ICV(1)) n->Close();
    }
}

TEST_F(BarOperations, PasteReplacesTheBarWithACopyOfTheSourceBar) {
    NoteCV* a = Put(136, 144);
    a->sib = 1;
    a->SetPitch(60, 1, 0);
    Put(200, 172, true);
    Put(560, 150);   // in bar 3, replaced by the paste
    Put(264, 141);   // bar 1, not copied
    // Entry 1 is the source bar and entry 0 the current bar, which receives the copy.
    w->preCord[1] = 0;
    w->preCord[0] = 3;
    w->BarCopy();
    // The note at 560 is gone, as bar 3 starts at 552. The copies lie three bars, or 432 pixels,
    // further right: 136 becomes 568 and 200 becomes 632. They come last in index order.
    EXPECT_EQ(Lefts(), (std::vector<int>{136, 200, 264, 568, 632}));
    NoteCV* copy = w->ICV(4);
    EXPECT_EQ(copy->Top(), 144);
    EXPECT_EQ(copy->sib, 1);
    EXPECT_EQ(copy->sf(), 1);
    EXPECT_EQ(copy->noteNo(), 61);
    EXPECT_EQ(copy->note(), a->note());
    EXPECT_TRUE(copy->Visible());
    NoteCV* rest = w->ICV(5);
    EXPECT_TRUE(rest->IsRest());
    EXPECT_EQ(rest->Top(), 172);
    EXPECT_EQ(rest->Backdrop(), w->rNotePicture("4"));
    EXPECT_TRUE(w->NoteChanged);
}

// Pasting a bar onto itself must stop before the target is cleared, or the source notes would be
// lost. An empty source still clears the target.
TEST_F(BarOperations, PasteFromAnEmptyBarEmptiesTheBarAndOntoItsSourceKeepsIt) {
    PutAll({136, 300});
    w->preCord[0] = 1;
    w->preCord[1] = 1;
    w->BarCopy();
    EXPECT_EQ(Lefts(), (std::vector<int>{136, 300}));
    EXPECT_FALSE(w->NoteChanged);
    w->preCord[1] = 4;
    w->BarCopy();
    EXPECT_EQ(Lefts(), (std::vector<int>{136}));
}

TEST_F(BarOperations, PasteWorksAtTheCurrentScroll) {
    w->MSB()->SetValue(288);
    PutAll({136, 300});
    w->preCord[1] = 0;
    // At scroll 288, two bars, the piece's first bar has the number -2. The copy moves by -288
    // pixels, from 136 to -152.
    w->preCord[0] = -2;
    w->BarCopy();
    EXPECT_EQ(Lefts(), (std::vector<int>{136, 300, -152}));
}

TEST_F(BarOperations, InsertOpensTheCurrentBarAndStopsAtTheStaffsEnd) {
    // Bar 0 starts at 120, so 119 stays. 10224 is the greatest Left that still moves, to 10368,
    // and 10225 stays.
    PutAll({119, 10225, 500, 10224, 136});
    w->preCord[0] = 0;
    w->BarAdd();
    // A note at the limit stays; the notes after it in index order still move.
    EXPECT_EQ(Lefts(), (std::vector<int>{119, 10225, 644, 10368, 280}));
    EXPECT_TRUE(w->NoteChanged);
    w->NoteChanged = false;
    // Bar 5 starts at 840, beyond the only note. With nothing to move, the score must not be
    // marked as changed.
    w->preCord[0] = 5;
    while (NoteCV* n = w->ICV(1)) n->Close();
    PutAll({136});
    w->BarAdd();
    EXPECT_EQ(Lefts(), (std::vector<int>{136}));
    EXPECT_FALSE(w->NoteChanged);
}

TEST_F(BarOperations, RepeatCopiesThePieceAfterItsLastBar) {
    // The shift is the number of bars up to the last note times 144. In the third row the last
    // note, at 568, lies in the fourth bar, so the copies move by 576: 136 to 712, 200 to 776 and
    // 568 to 1144.
    const struct { std::vector<int> lefts; std::vector<int> after; } cases[] = {
        {{}, {}},
        {{136}, {136, 280}},
        {{136, 200, 136 + 144 * 3}, {136, 200, 568, 712, 776, 1144}},
        {{263, 120}, {263, 120, 407, 264}},
        {{136, 120 + 144 * 35 + 100}, {136, 5260, 5320, 10444}},
        {{136, 120 + 144 * 36}, {136, 5304}},  // 37 bars: too long to repeat
    };
    for (const auto& c : cases) {
        w->MSB()->SetValue(432);
        // Places the notes as they appear at scroll 432. The repeat returns the scroll to 0, so
        // the expected Lefts are unscrolled ones.
        for (int left : c.lefts) Put(left - 432, 144);
        w->BarDouble();
        EXPECT_EQ(w->MSB()->Value(), 0);
        EXPECT_EQ(Lefts(), c.after) << c.lefts.size();
        while (NoteCV* n = w->ICV(1)) n->Close();
    }
}

TEST_F(BarOperations, CopiedNoteTakesThePictureOfItsFamilyOrOfARest) {
    // Position chooses between the u and n pictures for a sounding note. A ve of 0 makes a rest,
    // whose picture is the same for both positions.
    const struct { bool position; std::string ve; plat::PicturePtr picture; } cases[] = {
        {true, "9", w->uNotePicture("2")},
        {false, "9", w->nNotePicture("2")},
        {true, "0", w->rNotePicture("2")},
        {false, "0", w->rNotePicture("2")},
    };
    for (const auto& c : cases) {
        w->CopyNote(9000, 5, c.position, 62, 62, 0, 0, 0, c.ve, "2", "");
        NoteCV* n = Last();
        EXPECT_EQ(n->Left(), 9000);   // taken as given, not bounded
        EXPECT_EQ(n->Top(), 5);
        EXPECT_EQ(n->position, c.position);
        EXPECT_EQ(n->Backdrop(), c.picture) << c.ve << c.position;
        EXPECT_TRUE(n->Visible());
    }
}
