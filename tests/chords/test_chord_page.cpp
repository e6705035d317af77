// The chord page's buttons: the current chord, its labels, and the preview.
#include "chord_fixture.h"

#include "chords/chord_tables.h"
#include "platform/label.h"
#include "platform/radio_button.h"

using namespace chordtest;

namespace {

std::vector<int64_t> Voices(const kv::MW& w) { return w.kN; }

}  // namespace

TEST_F(ChordWindow, PageOpensOnCMajorInTheMiddle) {
    EXPECT_EQ(Voices(*w), (std::vector<int64_t>{55, 60, 64, 67, 72, 76, 79, 84}));
    EXPECT_EQ(w->preNNBB, 60);
    EXPECT_EQ(w->CordString, kv::CordSpellingRow(0));
    EXPECT_EQ(w->keySF, 1);
    EXPECT_EQ(w->fP, 0);
    // The type buttons' captions are the quality texts, but for "M" and "Sus4".
    for (int64_t t = 0; t < kv::kChordTypes; ++t) {
        if (t == 0 || t == 13) continue;
        EXPECT_EQ(w->CTBB(t)->Caption(), kv::CordQualityText(t)) << t;
    }
    for (int64_t r = 0; r < kv::kChordRoots; ++r) EXPECT_EQ(w->CKBB(r)->Caption(), kv::CordRootName(r)) << r;
}

TEST_F(ChordWindow, RootAndTypeChooseTheChordShowItAndSoundIt) {
    Root(10);  // G
    EXPECT_TRUE(w->CKBB(10)->Value());
    EXPECT_FALSE(w->CKBB(0)->Value());
    EXPECT_EQ(w->CST(0)->Text(), "G");
    EXPECT_EQ(w->CST(3)->Text(), "G B D");
    EXPECT_EQ(sent, (std::vector<Sent>{{67, 50}, {71, 50}, {74, 50}, {79, 50}}));
    w->CKBB(10)->SimulateMouseExit();
    sent.clear();

    Type(2);  // 7
    EXPECT_TRUE(w->CTBB(2)->Value());
    EXPECT_FALSE(w->CTBB(0)->Value());
    EXPECT_EQ(Voices(*w), (std::vector<int64_t>{62, 67, 71, 74, 77, 79, 83, 86}));
    EXPECT_EQ(w->CST(0)->Text(), "G");
    EXPECT_EQ(w->CST(1)->Text(), "7");
    EXPECT_EQ(w->CST(2)->Text(), "");
    EXPECT_EQ(w->CST(3)->Text(), "G B D F");
    EXPECT_EQ(sent, (std::vector<Sent>{{67, 50}, {71, 50}, {74, 50}, {77, 50}}));
    w->CTBB(2)->SimulateMouseExit();

    // A minor-type chord prefers flats and shows its tension raised; then a new root.
    Type(6);
    EXPECT_EQ(w->keySF, -1);
    EXPECT_EQ(w->CST(1)->Text(), "m7");
    EXPECT_EQ(w->CST(2)->Text(), "(-5)");
    Root(16);
    EXPECT_EQ(w->CST(3)->Text(), "B D F A");
    EXPECT_EQ(w->CST(1)->Text(), "m7");
    // Enharmonic roots voice alike and read apart.
    Type(0);
    Root(1);
    const std::vector<int64_t> sharp = w->kN;
    EXPECT_EQ(w->CST(3)->Text(), "C# F G#");
    Root(2);
    EXPECT_EQ(w->kN, sharp);
    EXPECT_EQ(w->CST(0)->Text(), "Db");
    EXPECT_EQ(w->CST(3)->Text(), "Db F Ab");
    // Clicking the pressed button keeps it pressed.
    Root(2);
    EXPECT_TRUE(w->CKBB(2)->Value());
}

TEST_F(ChordWindow, PositionMovesTheChordByAnOctaveWithoutASound) {
    Root(13);  // A
    w->CKBB(13)->SimulateMouseExit();
    sent.clear();
    w->RBC(0)->SimulateClick();
    EXPECT_EQ(w->fP, 1);
    EXPECT_EQ(Voices(*w), (std::vector<int64_t>{64, 69, 73, 76, 81, 85, 88, 93}));
    EXPECT_TRUE(sent.empty());
    w->RBC(2)->SimulateClick();
    EXPECT_EQ(w->kN[1], 45);
    Root(0);
    EXPECT_EQ(sent, (std::vector<Sent>{{48, 50}, {52, 50}, {55, 50}, {60, 50}}));
}

TEST_F(ChordWindow, WhileBusyClicksChangeNothingYetTheExitStillEndsThePreview) {
    Root(10);
    sent.clear();
    for (bool kv::MW::*flag : {&kv::MW::playflag, &kv::MW::repeatflag, &kv::MW::noteReading}) {
        w->*flag = true;
        Root(3);
        Type(4);
        EXPECT_TRUE(w->CKBB(10)->Value());
        EXPECT_FALSE(w->CKBB(3)->Value());
        EXPECT_EQ(w->preCNBB, 0);
        EXPECT_EQ(w->CST(0)->Text(), "G");
        w->RBC(0)->SimulateClick();
        EXPECT_FALSE(w->RBC(0)->Value());
        EXPECT_EQ(w->fP, 0);
        w->*flag = false;
    }
    EXPECT_TRUE(sent.empty());
    w->playflag = true;
    w->CKBB(3)->SimulateMouseExit();
    EXPECT_EQ(sent, (std::vector<Sent>{{67, 0}, {71, 0}, {74, 0}, {79, 0}}));
}

TEST_F(ChordWindow, PreviewReleasesOnlyTheNotesItSounded) {
    // A note held elsewhere on the same player (a playing score, a held piano key).
    w->KeyPush(50, 90);
    sent.clear();
    w->CTBB(5)->SimulateMouseExit();
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(Sounding(50));

    Root(0);
    Root(0);  // twice: two note-ons each, released once each
    w->CKBB(0)->SimulateMouseExit();
    const std::vector<Sent> on = {{60, 50}, {64, 50}, {67, 50}, {72, 50}};
    std::vector<Sent> expected = on;
    expected.insert(expected.end(), on.begin(), on.end());
    for (int64_t n : {60, 64, 67, 72}) expected.push_back({n, 0});
    EXPECT_EQ(sent, expected);
    EXPECT_TRUE(Sounding(50));
    for (int64_t n : {60, 64, 67, 72}) EXPECT_FALSE(Sounding(n));

    // The chord changes under a sounding preview: the notes it sounded are released.
    sent.clear();
    Root(0);
    w->RBC(0)->SimulateClick();
    w->CKBB(0)->SimulateMouseExit();
    EXPECT_EQ(std::vector<Sent>(sent.end() - 4, sent.end()),
              (std::vector<Sent>{{60, 0}, {64, 0}, {67, 0}, {72, 0}}));
    sent.clear();
    w->CKBB(0)->SimulateMouseExit();
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(Sounding(50));
}
