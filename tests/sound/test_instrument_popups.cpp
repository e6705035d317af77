// The instrument popups and note players on a real main window, and the restore of a
// score's instrument.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <string>
#include <vector>

#include "keyboard/piano_keys.h"
#include "mainwindow/mw.h"
#include "tests/window_fixture.h"
#include "platform/bevel_button.h"
#include "platform/note_player.h"
#include "platform/popup_menu.h"

using namespace kv;

// A main window of its own for each test, opened as at start-up.
class InstrumentWindow : public OpenedWindowTest {};

namespace {

void ExpectInstrument(MW& w, int64_t code) {
    EXPECT_EQ(w.inst, code);
    EXPECT_EQ(w.NP(0)->Instrument(), code);
    EXPECT_EQ(w.NP(1)->Instrument(), code);
}

}  // namespace

TEST_F(InstrumentWindow, OpensOnTheGrandPiano) {
    EXPECT_EQ(w->BBI0()->RowCount(), 18);
    EXPECT_TRUE(w->BBI0()->IsSeparator(16));
    EXPECT_EQ(w->BBI0()->List(17), "ドラムセット");
    EXPECT_EQ(w->BBI0()->Caption(), "ピアノ系");
    EXPECT_EQ(w->BBI0()->MenuValue(), 0);
    EXPECT_EQ(w->BBI1()->RowCount(), 21);
    EXPECT_EQ(w->BBI1()->Caption(), "グランドピアノ(普通の)");
    EXPECT_EQ(w->BBI1()->MenuValue(), 0);
    EXPECT_EQ(w->instgroup, "1,2,3,4,5,6,7,8,1025,2049,1026,1027,1028,1029,2053,3077,1030,2054,1031,2055,3079");
    ExpectInstrument(*w, 1);
}

TEST_F(InstrumentWindow, ChoosingAFamilyResetsTheInstrument) {
    std::vector<std::string> atStart;
    for (int64_t r = 0; r < w->BBI1()->RowCount(); ++r) atStart.push_back(w->BBI1()->List(r));
    ASSERT_TRUE(w->BBI1()->SimulateMenuChoice(19));
    EXPECT_EQ(w->BBI1()->Caption(), "(GS)チェンバロワイド");
    ExpectInstrument(*w, 2055);
    ASSERT_TRUE(w->BBI0()->SimulateMenuChoice(0));
    EXPECT_EQ(w->BBI1()->Caption(), "グランドピアノ(普通の)");
    EXPECT_EQ(w->BBI1()->MenuValue(), 0);
    ExpectInstrument(*w, 1);
    std::vector<std::string> rows;
    for (int64_t r = 0; r < w->BBI1()->RowCount(); ++r) rows.push_back(w->BBI1()->List(r));
    EXPECT_EQ(rows, atStart);

    ASSERT_TRUE(w->BBI0()->SimulateMenuChoice(17));
    EXPECT_EQ(w->BBI0()->Caption(), "ドラムセット");
    EXPECT_EQ(w->BBI1()->RowCount(), 9);
    EXPECT_EQ(w->BBI1()->Caption(), "標準的セット");
    ExpectInstrument(*w, 16385);
}

TEST_F(InstrumentWindow, ChoosingAnInstrumentLeavesTheFamily) {
    const std::string group = w->instgroup;
    ASSERT_TRUE(w->BBI1()->SimulateMenuChoice(8));
    ExpectInstrument(*w, 1025);
    EXPECT_EQ(w->BBI0()->Caption(), "ピアノ系");
    EXPECT_EQ(w->instgroup, group);
    ASSERT_TRUE(w->BBI0()->SimulateMenuChoice(15));
    EXPECT_EQ(w->BBI1()->RowCount(), 41);
    ASSERT_TRUE(w->BBI1()->SimulateMenuChoice(0));
    ExpectInstrument(*w, 121);
    EXPECT_FALSE(w->BBI0()->SimulateMenuChoice(16));  // the separator cannot be chosen
}

TEST_F(InstrumentWindow, ScoreRestoresFamilyAndInstrument) {
    struct Case {
        int64_t group, row;
        std::string family, instrument;
        int64_t code;
    };
    const Case cases[] = {
        {0, 0, "ピアノ系", "グランドピアノ(普通の)", 1},
        {17, 4, "ドラムセット", "(GS)ドラムマシンセット", 16410},
        {2, 8, "オルガン系", "(GS)電子オルガン(調子外れ)", 1041},
        {2, 11, "オルガン系", "(GS)電子オルガン(調子外れ)", 1042},
        {2, 10, "オルガン系", "(GS)電子オルガン(バリエーション)", 4113},
        {2, 12, "オルガン系", "(GS)電子オルガン(バリエーション)", 4114},
        {15, 40, "効果音(SFX)系", "(GS)爆発", 512},
    };
    for (const Case& c : cases) {
        w->BBI0Action(c.group);
        w->BBI1Action(c.row);
        EXPECT_EQ(w->BBI0()->Caption(), c.family);
        EXPECT_EQ(w->BBI1()->Caption(), c.instrument);
        ExpectInstrument(*w, c.code);
        // What the score writer stores gives back the same state.
        const int64_t g = w->BBI0()->MenuValue(), r = w->BBI1()->MenuValue();
        w->BBI0Action(0);
        w->BBI1Action(0);
        w->BBI0Action(g);
        w->BBI1Action(r);
        EXPECT_EQ(w->BBI1()->Caption(), c.instrument);
        ExpectInstrument(*w, c.code);
    }
}

TEST_F(InstrumentWindow, FamilyRestoreAloneLeavesThePlayers) {
    w->BBI0Action(5);
    EXPECT_EQ(w->BBI1()->RowCount(), 9);
    EXPECT_EQ(w->BBI1()->Caption(), "グランドピアノ(普通の)");
    EXPECT_EQ(w->inst, 41);
    EXPECT_EQ(w->NP(0)->Instrument(), 1);
    EXPECT_EQ(w->NP(1)->Instrument(), 1);
}

TEST_F(InstrumentWindow, DamagedStoredValuesRestoreFirstRows) {
    // A group without a family restores family 0; a row the family lacks, its first row.
    for (int64_t group : {16, -1, 18, 99}) {
        w->BBI0Action(3);
        w->BBI1Action(2);
        w->BBI0Action(group);
        EXPECT_EQ(w->BBI0()->Caption(), "ピアノ系") << group;
        EXPECT_EQ(w->BBI0()->MenuValue(), 0) << group;
        EXPECT_EQ(w->BBI1()->RowCount(), 21) << group;
        w->BBI1Action(2);
        ExpectInstrument(*w, 3);
    }
    for (int64_t row : {9, -1, 100}) {
        w->BBI0Action(5);
        w->BBI1Action(row);
        EXPECT_EQ(w->BBI1()->Caption(), "バイオリン") << row;
        EXPECT_EQ(w->BBI1()->MenuValue(), 0) << row;
        ExpectInstrument(*w, 41);
    }
}

// A drum key picks its drum: with a drum set chosen every key of the on-screen piano and
// of the computer keyboard plays the drum of its own number (the key's own pitch, which
// the note player sounds as that drum), in every tuning and key; the harmonic tuning puts
// C# of C near D, and A-flat major moves most keys off their own pitch.
TEST_F(InstrumentWindow, ADrumKeyPlaysItsOwnDrumWhateverTheTuning) {
    ASSERT_TRUE(w->BBI0()->SimulateMenuChoice(17));
    std::vector<int64_t> sent;
    kv::PianoNoteTrace = [&](int64_t, int64_t pitch, int64_t) { sent.push_back(pitch); };
    w->PMS()->SetListIndex(7);  // harmonic, in C
    w->KeyPush(61, 90);
    EXPECT_EQ(w->NP(1)->SoundingKey(61 * 256), 61);  // C#4 plays drum 61
    w->KeyPush(61, 0);
    for (int64_t keyN : {0, 11}) {  // C major, A-flat major
        w->keyN = keyN;
        for (int64_t tuning = 0; tuning < 8; ++tuning) {
            w->PMS()->SetListIndex(tuning);
            for (int64_t key = 36; key <= 96; ++key) {
                SCOPED_TRACE(testing::Message() << "key " << key << " tuning " << tuning << " keyN " << keyN);
                sent.clear();
                w->KeyPush(key, 90);
                w->KeyPush(key, 0);
                w->KeyPushH(key, 90);
                w->KeyPushH(key, 0);
                EXPECT_EQ(sent, std::vector<int64_t>(4, key * 256));
            }
        }
    }

    ASSERT_TRUE(w->BBI0()->SimulateMenuChoice(0));  // a melodic instrument plays the tuning
    w->KeyPush(61, 90);
    w->KeyPush(61, 0);
    EXPECT_EQ(sent.back(), w->p[61]);
    EXPECT_NE(w->p[61], 61 * 256);
    kv::PianoNoteTrace = nullptr;
}
