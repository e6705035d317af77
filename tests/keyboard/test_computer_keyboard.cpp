// The computer keyboard as a piano: the key poll turning key states into one note-on per
// press and one note-off per release on NP(0), the two layouts, and the poll's timer.
#include "keyboard_fixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QEventLoop>
#include <QTest>
#include <QWidget>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "platform/popup_menu.h"
#include "platform/page_panel.h"
#include "platform/radio_button.h"
#include "platform/text_area.h"
#include "platform/text_field.h"

using namespace kbtest;

namespace {

using plat::Keyboard::SimulateKey;

constexpr int64_t kJis[5] = {53, 36, 59, 94, 56};
constexpr int64_t kUs[5] = {50, 42, 57, 56, 94};

// The notes of the 45 entries in the order they are polled.
const std::vector<int64_t> kPollOrder = {53, 55, 57, 59, 60, 62, 64, 65, 67, 69, 71, 72, 41, 54, 56,
                                         58, 61, 63, 66, 68, 70, 43, 45, 47, 48, 50, 52, 72, 74, 76,
                                         77, 79, 81, 83, 84, 42, 44, 46, 49, 51, 73, 75, 78, 80, 82};

// Fixed keys: Mac key code and the note it plays.
const std::pair<int, int64_t> kFixedKeys[] = {
    {6, 53},  {7, 55},  {8, 57},  {9, 59},  {11, 60}, {45, 62}, {46, 64}, {43, 65}, {47, 67}, {44, 69},
    {1, 54},  {2, 56},  {3, 58},  {4, 61},  {38, 63}, {37, 66}, {41, 68}, {39, 70}, {48, 43}, {12, 45},
    {13, 47}, {14, 48}, {15, 50}, {17, 52}, {16, 72}, {32, 74}, {34, 76}, {31, 77}, {35, 79}, {33, 81},
    {30, 83}, {18, 44}, {19, 46}, {21, 49}, {23, 51}, {26, 73}, {28, 75}, {29, 78}, {27, 80}, {24, 82},
};

void RunEventLoop(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

class ComputerKeyboard : public KeyboardWindow {
protected:
    void SetUp() override {
        KeyboardWindow::SetUp();
        UseLayout(kJis);
    }
    void UseLayout(const int64_t (&codes)[5]) { std::copy(std::begin(codes), std::end(codes), w->key.begin()); }
    // The first pass arms every key that is up.
    void Arm() {
        Poll();
        Clear();
    }
    std::vector<Note> Press(int code) {
        Clear();
        SimulateKey(code, true);
        Poll();
        return notes;
    }
    std::vector<Note> Release(int code) {
        Clear();
        SimulateKey(code, false);
        Poll();
        return notes;
    }
};

}  // namespace

TEST_F(ComputerKeyboard, KeysTypedIntoATextEntryPlayNothing) {
    Arm();
    w->NPP()->SetValue(1);  // the chord page, with the chord-progression field
    plat::Control* entries[] = {w->EFC(), w->EF(0), w->EF(1)};
    for (plat::Control* entry : entries) {
        ASSERT_NE(entry, nullptr);
        SCOPED_TRACE(entry->Name);
        // The title and comment show once the window has opened, and take text once a
        // menu has chosen a pattern or a song (in play mode too).
        entry->SetVisible(true);
        entry->SetEnabled(true);
        entry->SetFocus();
        QCoreApplication::processEvents();
        ASSERT_TRUE(entry->HasFocus());
        EXPECT_TRUE(Press(6).empty());
        EXPECT_TRUE(Release(6).empty());
    }
    // Out of the text, the same key plays again.
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(Press(6), (std::vector<Note>{{0, 53 * 256, 90}}));
    Release(6);
}

TEST_F(ComputerKeyboard, TheFirstPassReleasesEveryKeyInTableOrder) {
    Poll();
    ASSERT_EQ(notes.size(), 45u);
    ASSERT_EQ(draws.size(), 45u);
    for (size_t i = 0; i < kPollOrder.size(); ++i) {
        EXPECT_EQ(notes[i], (Note{0, kPollOrder[i] * 256, 0})) << i;
        EXPECT_EQ(draws[i], (Draw{kPollOrder[i], false})) << i;
    }
    Clear();
    Poll();  // nothing changed: nothing sent
    EXPECT_TRUE(notes.empty());
    EXPECT_TRUE(draws.empty());
}

TEST_F(ComputerKeyboard, AHeldKeySoundsOnceAndEndsWhenLetGo) {
    Arm();
    EXPECT_EQ(Press(6), (std::vector<Note>{{0, 53 * 256, 90}}));  // Z: F3
    EXPECT_TRUE(Sounding(0, 53));
    EXPECT_FALSE(Sounding(1, 53));
    EXPECT_TRUE(Shows(kv::Keys1, 331));
    Clear();
    for (int i = 0; i < 5; ++i) {
        SimulateKey(6, true);  // auto-repeat reports the key down again
        Poll();
    }
    EXPECT_TRUE(notes.empty());
    EXPECT_TRUE(draws.empty());
    EXPECT_EQ(Release(6), (std::vector<Note>{{0, 53 * 256, 0}}));
    EXPECT_FALSE(Sounding(0, 53));
    EXPECT_TRUE(Shows(kv::Key1, 331));

    EXPECT_EQ(Press(29), (std::vector<Note>{{0, 78 * 256, 90}}));  // 0: F#5
    EXPECT_TRUE(Shows(kv::KeyS7, 813));
    EXPECT_EQ(Release(29), (std::vector<Note>{{0, 78 * 256, 0}}));
    EXPECT_TRUE(Shows(kv::Key7, 813));
}

TEST_F(ComputerKeyboard, EveryFixedKeyPlaysItsNote) {
    Arm();
    for (const auto& [code, note] : kFixedKeys) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Press(code), (std::vector<Note>{{0, note * 256, 90}}));
        EXPECT_EQ(draws, (std::vector<Draw>{{note, true}}));
        EXPECT_EQ(Release(code), (std::vector<Note>{{0, note * 256, 0}}));
    }
}

TEST_F(ComputerKeyboard, TheLayoutKeysFollowTheKeyCodeTable) {
    struct LayoutCase {
        const int64_t (&codes)[5];
        std::vector<std::pair<int, int64_t>> keys;
    } layouts[] = {
        {kJis, {{53, 42}, {36, 84}, {59, 41}, {94, 71}, {56, 72}}},  // Esc, Return, Control, JIS key, Shift
        {kUs, {{50, 42}, {42, 84}, {57, 41}, {56, 71}}},             // grave, backslash, Caps Lock, Shift
    };
    Arm();
    for (const LayoutCase& layout : layouts) {
        UseLayout(layout.codes);  // takes effect at the next pass
        for (const auto& [code, note] : layout.keys) {
            SCOPED_TRACE(code);
            EXPECT_EQ(Press(code), (std::vector<Note>{{0, note * 256, 90}}));
            EXPECT_EQ(Release(code), (std::vector<Note>{{0, note * 256, 0}}));
        }
    }
    EXPECT_TRUE(Press(36).empty());  // Return is no piano key on the US layout
}

TEST_F(ComputerKeyboard, AKeyTappedBetweenTwoPassesIsNeverSeen) {
    Arm();
    SimulateKey(6, true);
    SimulateKey(6, false);
    Poll();
    EXPECT_TRUE(notes.empty());
    EXPECT_TRUE(draws.empty());
}

TEST_F(ComputerKeyboard, AKeyDownAtTheFirstPassSoundsOnlyAfterItsRelease) {
    SimulateKey(6, true);
    Poll();
    EXPECT_EQ(std::count(notes.begin(), notes.end(), Note{0, 53 * 256, 0}), 0);
    EXPECT_EQ(notes.size(), 44u);
    Clear();
    Poll();
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(Release(6), (std::vector<Note>{{0, 53 * 256, 0}}));
    EXPECT_EQ(Press(6), (std::vector<Note>{{0, 53 * 256, 90}}));
}

TEST_F(ComputerKeyboard, BothCFiveKeysActAlone) {
    Arm();
    EXPECT_EQ(Press(16), (std::vector<Note>{{0, 72 * 256, 90}}));  // Y
    EXPECT_EQ(Press(56), (std::vector<Note>{{0, 72 * 256, 90}}));  // Shift on the JIS layout
    EXPECT_EQ(Release(16), (std::vector<Note>{{0, 72 * 256, 0}}));
    EXPECT_TRUE(Shows(kv::Key1, 694));  // shown released while Shift still holds C5
    EXPECT_EQ(Release(56), (std::vector<Note>{{0, 72 * 256, 0}}));
    EXPECT_FALSE(Sounding(0, 72));
}

// The harmonic tuning puts C#, 10/9 above C, 82 cents above its equal-tempered pitch; a
// tuning or key change while C# is held moves its pitch by more than half a semitone.
TEST_F(ComputerKeyboard, AReleaseEndsTheNoteItsPressStartedWhateverThePitchTableDid) {
    struct Retuning {
        const char* name;
        std::function<void(kv::MW&)> retune;
    } retunings[] = {
        {"tuning popup", [](kv::MW& m) { m.PMS()->SetListIndex(0); }},
        {"key signature", [](kv::MW& m) { m.keyN = 2; m.HarmonicScale(); }},
        {"pitch table", [](kv::MW& m) { m.p[61] += 3 * 256; }},
    };
    for (const Retuning& r : retunings) {
        SCOPED_TRACE(r.name);
        w->keyN = 0;
        w->PMS()->SetListIndex(7);  // harmonic, in C
        Arm();
        const int64_t cSharp = Press(4).at(0).pitch;  // H: C#4
        const int64_t fSharp = Press(1).at(0).pitch;  // S: F#3
        w->KeyPush(61, 90);                            // C#4 of the on-screen piano
        ASSERT_EQ(notes.back(), (Note{1, cSharp, 90}));
        r.retune(*w);
        const int64_t d = Press(45).at(0).pitch;  // N: D4, in the new tuning
        EXPECT_EQ(Release(4), (std::vector<Note>{{0, cSharp, 0}}));
        // In D the harmonic tuning puts D exactly where C# was in C: only D sounds there now.
        EXPECT_EQ(w->NP(0)->SoundingKey(cSharp) >= 0, d == cSharp);
        EXPECT_GE(w->NP(0)->SoundingKey(fSharp), 0);  // the other held keys sound on
        EXPECT_GE(w->NP(0)->SoundingKey(d), 0);
        w->KeyPush(61, 0);
        EXPECT_EQ(notes.back(), (Note{1, cSharp, 0}));
        EXPECT_EQ(w->NP(1)->SoundingKey(cSharp), -1);
        Release(1);
        Release(45);
        for (int64_t pitch : {cSharp, fSharp, d}) EXPECT_EQ(w->NP(0)->SoundingKey(pitch), -1);
    }
}

// The keys play while the window is the active one: a popup menu over it keeps a held key
// sounding, a key held when another window of the program comes to the front (the save
// dialog) ends, keys typed there play nothing, and a key still held from there when the
// window returns plays only when pressed anew.
TEST_F(ComputerKeyboard, TheKeysPlayOnlyWhileTheWindowIsActive) {
    plat::Keyboard::Install();
    Arm();
    ASSERT_EQ(Press(6), (std::vector<Note>{{0, 53 * 256, 90}}));  // Z held
    {
        QWidget menu(nullptr, Qt::Popup);  // a popup menu opened meanwhile keeps Z sounding
        menu.show();
        QTest::qWait(20);
        // However slowly the loop runs, the menu has the focus before the key is looked at.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == menu.windowHandle(); }));
        Clear();
        Poll();
        EXPECT_TRUE(notes.empty());
    }
    QTest::qWait(20);
    // The menu gone, the focus comes back or goes nowhere.
    ASSERT_TRUE(QTest::qWaitFor([] {
        const QWindow* focus = QGuiApplication::focusWindow();
        return !focus || focus->type() != Qt::Popup;
    }));
    Poll();
    EXPECT_TRUE(notes.empty());
    QWidget dialog;
    dialog.show();
    ASSERT_TRUE(Activate(&dialog));
    Clear();
    Poll();
    EXPECT_EQ(notes, (std::vector<Note>{{0, 53 * 256, 0}}));
    EXPECT_FALSE(Sounding(0, 53));
    EXPECT_TRUE(Shows(kv::Key1, 331));

    Clear();
    QTest::keyPress(&dialog, Qt::Key_X);  // G3 typed into the dialog
    ASSERT_TRUE(plat::Keyboard::AsyncKeyDown(7));
    Poll();
    QTest::keyRelease(&dialog, Qt::Key_X);
    QTest::keyPress(&dialog, Qt::Key_C);  // A3, still held when the dialog closes
    Poll();
    EXPECT_TRUE(notes.empty());
    EXPECT_TRUE(draws.empty());

    dialog.close();
    ASSERT_TRUE(Activate(w->frame()));
    Poll();
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(Press(9), (std::vector<Note>{{0, 59 * 256, 90}}));  // V plays again
    Release(9);
    SimulateKey(8, false);
}

TEST_F(ComputerKeyboard, WithoutABackdropTheKeysStillSound) {
    w->PianoCV()->SetBackdrop(nullptr);
    Arm();
    EXPECT_EQ(Press(6), (std::vector<Note>{{0, 53 * 256, 90}}));
    EXPECT_TRUE(draws.empty());
    EXPECT_TRUE(Sounding(0, 53));
}

TEST_F(ComputerKeyboard, PlayModeRunsThePollAndEditModeStopsIt) {
    w->RBT(1)->SetValue(true);
    EXPECT_EQ(w->Ti0()->Mode(), 0);
    w->RBT(0)->SetValue(true);
    EXPECT_EQ(w->Ti0()->Mode(), 2);
    EXPECT_EQ(w->Ti0()->Period(), 0);
    RunEventLoop(30);
    Clear();
    SimulateKey(6, true);
    for (int i = 0; i < 50 && notes.empty(); ++i) RunEventLoop(10);
    EXPECT_EQ(notes, (std::vector<Note>{{0, 53 * 256, 90}}));
    SimulateKey(6, false);
    for (int i = 0; i < 50 && notes.size() < 2; ++i) RunEventLoop(10);
    EXPECT_EQ(notes.back(), (Note{0, 53 * 256, 0}));

    w->RBT(1)->SetValue(true);
    Clear();
    SimulateKey(7, true);
    RunEventLoop(50);
    EXPECT_TRUE(notes.empty());
    EXPECT_TRUE(draws.empty());
}

TEST_F(ComputerKeyboard, TheRunningPollPassesOnlyWhenAKeyChanges) {
    int passes = 0;
    kv::MW::HandlerTrace = [&](std::string_view h, plat::Control&) { passes += h == "Ti0_Action"; };
    w->RBT(1)->SetValue(true);
    w->RBT(0)->SetValue(true);
    RunEventLoop(20);
    EXPECT_EQ(passes, 1);  // the first pass when play mode starts
    RunEventLoop(100);
    EXPECT_EQ(passes, 1) << "no key changed: the poll sleeps";
    SimulateKey(6, true);
    SimulateKey(7, true);  // two changes before the loop turns: one pass sees both
    RunEventLoop(20);
    EXPECT_EQ(passes, 2);
    SimulateKey(6, false);
    RunEventLoop(20);
    EXPECT_EQ(passes, 3);
    kv::MW::HandlerTrace = nullptr;
    SimulateKey(7, false);
}

TEST_F(ComputerKeyboard, EditModeEndsTheNotesOfHeldKeys) {
    w->RBT(0)->SetValue(true);  // the poll running
    w->Ti0()->SetMode(2);
    Arm();
    Press(6);
    ASSERT_TRUE(Sounding(0, 53));
    Clear();
    w->RBT(1)->SetValue(true);
    EXPECT_NE(std::find(notes.begin(), notes.end(), Note{0, 53 * 256, 0}), notes.end());
    EXPECT_FALSE(Sounding(0, 53));
    EXPECT_TRUE(Shows(kv::Key1, 331));
    // Z still held when play mode returns: it does not sound again until pressed anew.
    w->RBT(0)->SetValue(true);
    w->Ti0()->SetMode(0);
    Clear();
    Poll();
    EXPECT_TRUE(notes.empty());
    Release(6);
    EXPECT_EQ(Press(6), (std::vector<Note>{{0, 53 * 256, 90}}));
}
