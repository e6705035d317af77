// Sounding a piano key on a note player and drawing it into the on-screen piano.
#include "keyboard_fixture.h"

using namespace kbtest;
using kv::PictureAccessor;

namespace {

// One expected drawing: the note, the x at which its picture must appear in the backdrop, and the
// pictures for both states. The pictures are held as accessor functions, so filling the static
// table loads none of them.
struct DrawnKey {
    int64_t note;
    int x;
    PictureAccessor released;
    PictureAccessor pressed;
};

// Every key shape, both irregular low black keys, a regular black key of each offset, the top C.
const DrawnKey kKeys[] = {
    {36, 1, kv::Key1, kv::Keys1},     {37, 20, kv::Key7, kv::KeyS7},    {38, 34, kv::Key5, kv::Keys5},
    {39, 57, kv::Key7, kv::KeyS7},    {40, 67, kv::Key4, kv::Keys4},    {43, 133, kv::Key2, kv::Keys2},
    {45, 166, kv::Key3, kv::Keys3},   {49, 252, kv::Key7, kv::KeyS7},   {51, 292, kv::Key7, kv::KeyS7},
    {56, 388, kv::Key7, kv::KeyS7},   {60, 463, kv::Key1, kv::Keys1},   {61, 483, kv::Key7, kv::KeyS7},
    {65, 562, kv::Key1, kv::Keys1},   {71, 661, kv::Key4, kv::Keys4},   {84, 925, kv::Key1, kv::Keys1},
    {94, 1117, kv::Key7, kv::KeyS7},  {95, 1123, kv::Key4, kv::Keys4},  {96, 1156, kv::Key6, kv::Keys6},
};

}  // namespace

// The later tests tell a pressed key from a released one by its picture alone, so they would prove
// nothing if the two images were equal.
TEST_F(KeyboardWindow, PressedAndReleasedPicturesAreDifferent) {
    EXPECT_NE(kv::Key1()->image(), kv::Keys1()->image());
    EXPECT_NE(kv::Key7()->image(), kv::KeyS7()->image());
}

TEST_F(KeyboardWindow, KeyPushSoundsOnNoteplayerOneAndDrawsTheKeyAtItsPlace) {
    for (const DrawnKey& k : kKeys) {
        SCOPED_TRACE(k.note);
        // Empties the records of the previous row, since the check on notes compares the complete
        // list.
        Clear();
        w->KeyPush(k.note, 90);
        // A pitch is the note number times 256, so note 60 is sent as 15360 and the low eight bits
        // are left for fine tuning.
        EXPECT_EQ(notes, (std::vector<Note>{{1, k.note * 256, 90}}));
        EXPECT_TRUE(Sounding(1, k.note));
        // Player 0 belongs to KeyPushH, so a note from KeyPush must not turn up there.
        EXPECT_FALSE(Sounding(0, k.note));
        EXPECT_TRUE(Shows(k.pressed, k.x));
        EXPECT_FALSE(Shows(k.released, k.x));
        w->KeyPush(k.note, 0);
        // The list now holds the press and the release, so just the last entry is compared.
        EXPECT_EQ(notes.back(), (Note{1, k.note * 256, 0}));
        EXPECT_FALSE(Sounding(1, k.note));
        EXPECT_TRUE(Shows(k.released, k.x));
        EXPECT_FALSE(Shows(k.pressed, k.x));
    }
}

TEST_F(KeyboardWindow, KeyPushUsesThePitchTableAsItIsAtTheCall) {
    // Raises the entry for note 60 from 15360 to 15370. The player must receive the changed pitch,
    // while Sounding still finds it under note 60.
    w->p[60] = 60 * 256 + 10;
    w->KeyPush(60, 90);
    EXPECT_EQ(notes, (std::vector<Note>{{1, 60 * 256 + 10, 90}}));
    EXPECT_TRUE(Sounding(1, 60));
}

TEST_F(KeyboardWindow, KeysOffThePianoSoundButDrawNothing) {
    // QImage shares its pixels until one side is written to, so this copy keeps the old content
    // even if the backdrop is painted later.
    const QImage before = backdrop->image();
    w->KeyPush(0, 0);
    w->KeyPush(30, 90);
    w->KeyPush(100, 0);
    // Velocity 0 for a note that was never pressed is still passed on to the player.
    EXPECT_EQ(notes, (std::vector<Note>{{1, 0, 0}, {1, 30 * 256, 90}, {1, 100 * 256, 0}}));
    EXPECT_TRUE(draws.empty());
    EXPECT_EQ(backdrop->image(), before);
    EXPECT_TRUE(Sounding(1, 30));
}

TEST_F(KeyboardWindow, KeysOutsideThePitchTableAreRefused) {
    const QImage before = backdrop->image();
    w->KeyPush(-1, 90);
    w->KeyPush(145, 90);
    // KeyPushH needs the same range check as KeyPush; both must return before sounding or drawing
    // anything.
    w->KeyPushH(-5, 0);
    w->KeyPushH(1000, 90);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(backdrop->image(), before);
}

TEST_F(KeyboardWindow, StopReleasesEveryKeyOnNoteplayerOneOnly) {
    for (int64_t n = 21; n <= 108; ++n) w->KeyPush(n, 0);
    // Notes 21 to 108 give 108 - 21 + 1 = 88 releases, but the drawn piano spans just 36 to 96,
    // which gives the 96 - 36 + 1 = 61 draws checked below.
    ASSERT_EQ(notes.size(), 88u);
    for (size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i], (Note{1, static_cast<int64_t>(21 + i) * 256, 0}));
    }
    ASSERT_EQ(draws.size(), 61u);
    EXPECT_EQ(draws.front(), (Draw{36, false}));
    EXPECT_EQ(draws.back(), (Draw{96, false}));
}

TEST_F(KeyboardWindow, TwoPressesAndOneReleaseLeaveTheKeyReleasedAndSilent) {
    w->KeyPush(64, 90);
    w->KeyPush(64, 90);
    // Presses are not counted: a single release ends both.
    w->KeyPush(64, 0);
    EXPECT_EQ(notes, (std::vector<Note>{{1, 64 * 256, 90}, {1, 64 * 256, 90}, {1, 64 * 256, 0}}));
    EXPECT_FALSE(Sounding(1, 64));
    EXPECT_TRUE(Shows(kv::Key4, 529));
}

TEST_F(KeyboardWindow, KeyPushHSoundsOnNoteplayerZeroAndDrawsTheSameKeys) {
    for (const DrawnKey& k : kKeys) {
        SCOPED_TRACE(k.note);
        Clear();
        w->KeyPushH(k.note, 90);
        EXPECT_EQ(notes, (std::vector<Note>{{0, k.note * 256, 90}}));
        EXPECT_TRUE(Sounding(0, k.note));
        EXPECT_FALSE(Sounding(1, k.note));
        EXPECT_TRUE(Shows(k.pressed, k.x));
        w->KeyPushH(k.note, 0);
        EXPECT_FALSE(Sounding(0, k.note));
        EXPECT_TRUE(Shows(k.released, k.x));
    }
    // The loop's last row left its records behind, and the next check expects exactly one note.
    Clear();
    w->KeyPushH(60, -1);  // a negative velocity is a press
    EXPECT_EQ(notes, (std::vector<Note>{{0, 60 * 256, -1}}));
    EXPECT_TRUE(Shows(kv::Keys1, 463));
}

TEST_F(KeyboardWindow, WithoutABackdropTheNoteStillSounds) {
    // Takes away the picture the keys are drawn into; both push methods must skip the drawing and
    // still reach their player.
    w->PianoCV()->SetBackdrop(nullptr);
    w->KeyPush(60, 90);
    w->KeyPushH(62, 90);
    EXPECT_TRUE(Sounding(1, 60));
    EXPECT_TRUE(Sounding(0, 62));
    EXPECT_TRUE(draws.empty());
}

TEST(PianoPicture, TheBuiltPianoDrawsIntoTheSharedPianoPicture) {
    plat::PicturePtr shared = kv::pianoB();
    ASSERT_NE(shared, nullptr);
    // A deep copy, because the window below paints into this same picture object, which outlives
    // it.
    const QImage saved = shared->image().copy();
    {
        kv::MW fresh;
        ASSERT_EQ(fresh.PianoCV()->Backdrop(), shared);
        fresh.KeyPush(60, 90);
        EXPECT_NE(shared->image(), saved);
        fresh.KeyPush(60, 0);
    }
    // Delivers events still queued after the window's destruction before the picture is put back.
    QCoreApplication::sendPostedEvents();
    // Paints the saved pixels back from the top left corner, so later tests in this process find
    // the piano unchanged.
    shared->graphics().DrawPicture(std::make_shared<plat::Picture>(saved), 0, 0);
    EXPECT_EQ(shared->image(), saved);
}
