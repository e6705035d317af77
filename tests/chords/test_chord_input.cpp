// Chord input bar by bar, the notes a chord writer puts on the staff, and paging.
#include "chord_fixture.h"

#include "platform/scroll_bar.h"

using namespace chordtest;

namespace {

std::vector<int64_t> Lefts(const std::vector<kv::NoteCV*>& notes) {
    std::vector<int64_t> x;
    for (const kv::NoteCV* n : notes) x.push_back(n->Left());
    return x;
}
std::vector<int64_t> Numbers(const std::vector<kv::NoteCV*>& notes) {
    std::vector<int64_t> p;
    for (const kv::NoteCV* n : notes) p.push_back(n->noteNo());
    return p;
}

}  // namespace

TEST_F(ChordWindow, EachPressWritesTheChordIntoTheNextBarByThePattern) {
    Root(10);
    Type(2);  // G7, pattern 8 from the start
    ASSERT_EQ(w->cordPat, 8);
    for (int i = 0; i < 3; ++i) Enter();
    EXPECT_EQ(Count(), 12);
    EXPECT_EQ(w->preCord[0], 3);
    for (int64_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const auto bar = InBar(k);
        EXPECT_EQ(Lefts(bar), (std::vector<int64_t>{136 + 144 * k, 168 + 144 * k, 200 + 144 * k, 232 + 144 * k}));
        EXPECT_EQ(Numbers(bar), (std::vector<int64_t>{67, 71, 74, 71}));
        for (const kv::NoteCV* n : bar) {
            EXPECT_EQ(n->ve(), "9");
            EXPECT_EQ(n->dr(), "4");
            EXPECT_TRUE(n->Visible());
            EXPECT_NE(n->Backdrop(), nullptr);
        }
    }
    EXPECT_EQ(w->ICV(1)->note(), "G494");
    EXPECT_TRUE(w->NoteChanged);
    // They export like notes entered by hand: G4 (43) at velocity 75 (4B).
    EXPECT_NE(w->MadeMidi().find("90434B"), std::string::npos);
    // The same bar written again replaces its notes.
    w->preCord[0] = 1;
    w->pChange(1);
    Enter();
    EXPECT_EQ(Numbers(InBar(1)), (std::vector<int64_t>{67, 71, 74}));
    EXPECT_EQ(Count(), 11);
}

TEST_F(ChordWindow, PagingKeepsTheBarJustWrittenAndWritesTheNextOneAfterIt) {
    struct Case {
        int64_t scroll, bar;
        int64_t scrollAfter, barAfter;  // the scroll and current bar after the press
        int64_t writtenBar;             // where the bar just written stands then
    };
    const Case cases[] = {
        {0, 4, 0, 5, 4},        // no page yet
        {0, 5, 720, 1, 0},      // five bars on
        {0, 6, 720, 2, 1},      // written beyond the view's last whole bar
        {0, 12, 1440, 3, 2},    // far right of the view: paged until the next bar is in view
        {0, -2, 0, -1, -2},     // left of the view
        {8928, 5, 9648, 1, 0},  // near the end: the staff grows to page on
        {9504, 5, 10224, 1, 0}, // at the end of the staff too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scroll " << c.scroll << " bar " << c.bar);
        w->MSB()->SetValue(static_cast<int>(c.scroll));
        while (kv::NoteCV* n = w->ICV(1)) n->Close();
        QCoreApplication::sendPostedEvents();
        w->preCord[0] = c.bar;
        Enter();
        EXPECT_EQ(w->MSB()->Value(), c.scrollAfter);
        EXPECT_EQ(w->preCord[0], c.barAfter);
        const std::vector<kv::NoteCV*> written = InBar(c.writtenBar);
        ASSERT_EQ(written.size(), 4u);
        EXPECT_EQ(written.front()->Left(), 136 + 144 * c.writtenBar);
        // The next press leaves that bar as it is and writes the bar after it.
        Enter();
        EXPECT_EQ(Count(), 8);
        for (size_t i = 0; i < written.size(); ++i) EXPECT_EQ(w->ICV(static_cast<int64_t>(i) + 1), written[i]);
        EXPECT_EQ(w->ICV(5)->Left() - w->ICV(1)->Left(), 144);
    }
}

TEST_F(ChordWindow, EveryBarWrittenAtTheEndOfTheStaffCanBeScrolledTo) {
    w->MSB()->SetValue(w->MSB()->Maximum());
    w->preCord[0] = 5;  // the last bar
    for (int press = 0; press < 12; ++press) Enter();
    // Twelve bars from the staff's last one, each in the scroll range and written once.
    const int64_t first = 9504 / 144 + 5;
    const int64_t scroll = w->MSB()->Value();
    for (int64_t bar = first; bar < first + 12; ++bar) {
        SCOPED_TRACE(bar);
        EXPECT_LE((bar - 5) * 144, w->MSB()->Maximum());
        int64_t notes = 0;
        for (int64_t i = 1; kv::NoteCV* n = w->ICV(i); ++i)
            if (n->Left() + scroll >= 120 + 144 * bar && n->Left() + scroll < 264 + 144 * bar) ++notes;
        EXPECT_EQ(notes, 4);
    }
    EXPECT_EQ(Count(), 48);
}

TEST_F(ChordWindow, ChordInputMarksTheScoreFromItsFirstBarAndKeepsAnEarlierMark) {
    Type(2);
    w->NoteChanged = false;
    Enter();
    EXPECT_EQ(Count(), 4);
    EXPECT_TRUE(w->NoteChanged);
    w->ClearNotes();
    w->NoteChanged = true;  // a title typed before the first bar
    Enter();
    EXPECT_TRUE(w->NoteChanged);
}

TEST_F(ChordWindow, APressWhileBusyWritesNothingAndKeepsTheChangedFlag) {
    for (bool kv::MW::*flag : {&kv::MW::playflag, &kv::MW::repeatflag, &kv::MW::noteReading}) {
        w->*flag = true;
        Enter();
        EXPECT_EQ(Count(), 0);
        EXPECT_EQ(w->preCord[0], 0);
        EXPECT_FALSE(w->NoteChanged);
        w->*flag = false;
    }
}

TEST_F(ChordWindow, PatternsOutsideTheTableClearTheBarAndMoveOn) {
    Enter();
    for (int64_t pattern : {-1, 41}) {
        w->preCord[0] = 0;
        w->pChange(pattern);
        Enter();
        EXPECT_EQ(Count(), 0);
        EXPECT_EQ(w->preCord[0], 1);
    }
}

TEST_F(ChordWindow, TheTwinWriterNeverPagesAndItsRestsStayInTheirBar) {
    w->preCord[0] = 7;
    w->InCord1(36);
    EXPECT_EQ(w->MSB()->Value(), 0);
    EXPECT_EQ(w->preCord[0], 8);
    std::vector<int64_t> rests;
    for (kv::NoteCV* n : InBar(7))
        if (n->IsRest()) rests.push_back(n->Left());
    EXPECT_EQ(rests, (std::vector<int64_t>{144 + 1008, 176 + 1008}));
    EXPECT_EQ(InBar(7).size(), 8u);
    for (kv::NoteCV* n : InBar(7)) {
        if (!n->IsRest()) continue;
        EXPECT_EQ(n->Top(), 136);
        EXPECT_EQ(n->noteNo(), 0);
        EXPECT_EQ(n->note(), n->dr() == "8" ? "0008" : "0004");
    }
}

TEST_F(ChordWindow, NoNoteAboveTheStaffIsWrittenOrSounded) {
    w->RBC(0)->SimulateClick();
    Root(12);  // Ab, high: pattern 40 climbs past C8
    w->CKBB(12)->SimulateMouseExit();
    w->pChange(40);
    Enter();
    ASSERT_EQ(Count(), 13);
    for (int64_t i = 1; kv::NoteCV* n = w->ICV(i); ++i) {
        EXPECT_LE(n->noteNo(), 108);
        EXPECT_NE(n->Top(), 213) << i;
        EXPECT_FALSE(n->note().empty());
    }
    EXPECT_EQ(w->ICV(13)->noteNo(), 108);  // voice 2 + 48 = 132, folded to C8
    w->InScore1(136, 133, "9", "4");
    EXPECT_EQ(w->ICV(14)->noteNo(), 97);
    w->InScore1(136, 20, "9", "4");
    EXPECT_EQ(w->ICV(15)->noteNo(), 32);
}

TEST_F(ChordWindow, ANoteIsSpelledByTheKeySignature) {
    struct Case {
        int64_t keyN, pitch, nline, sib, sf, ks;
        const char* pitchPart;
        int64_t top;
    };
    const Case cases[] = {
        {0, 61, 60, 1, 1, 0, "C4#", 144},  {1, 66, 65, 0, 0, 1, "F4#", 135}, {1, 65, 65, 3, -1, 1, "F4", 135},
        {8, 70, 71, 0, 0, -1, "A4#", 126}, {8, 71, 71, 3, 1, -1, "B4", 126}, {8, 63, 64, 2, -1, 0, "E4b", 138},
        {0, 70, 69, 1, 1, 0, "A4#", 129},  {7, 64, 64, 3, -1, 1, "E4", 138},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "keyN " << c.keyN << " pitch " << c.pitch);
        w->keyN = c.keyN;
        w->InScore1(248, c.pitch, "9", "4");
        kv::NoteCV* n = w->ICV(Count());
        EXPECT_EQ(n->Left(), 248);
        EXPECT_EQ(n->nline(), c.nline);
        EXPECT_EQ(n->sib, c.sib);
        EXPECT_EQ(n->sf(), c.sf);
        EXPECT_EQ(n->ks(), c.ks);
        EXPECT_EQ(n->noteNo(), c.pitch);
        EXPECT_EQ(n->note(), std::string(c.pitchPart) + "94");
        EXPECT_EQ(n->Top(), c.top);
        EXPECT_FALSE(n->position);
    }
    // A rest on a bar line moves off it; below middle C it sits low.
    w->InScore1(248, 59, "0", "4");
    EXPECT_EQ(w->ICV(Count())->Left(), 240);
    EXPECT_EQ(w->ICV(Count())->Top(), 172);
}
