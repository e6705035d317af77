// The note's own contextual menu: its items and check marks, and what each choice does
// to a note or a rest.
#include "tests/score/test_note_drag_fixture.h"

#include <functional>
#include <vector>

#include "keyboard/piano_keys.h"
#include "pictures/pictures.h"
#include "platform/menu.h"

using namespace kv;
using namespace note_mouse_test;

namespace {

// The position of an item equals its velocity code, and its text begins with that code as a
// hexadecimal digit: index 10 is "A:mf". The lists are compared whole, so order and spacing count.
const std::vector<std::string> kVelocityItems = {
    "0:休符", "1: - -", "2: - -", "3:ppp", "4: - -", "5:pp", "6: - -", "7:p",
    "8:mp", "9:m", "A:mf", "B:f", "C: - -", "D:ff", "E: - -", "F:fff"};
// Sixteen duration codes in order, followed by a separator and the switch between note and rest,
// neither of which carries a code.
const std::vector<std::string> kDurationItems = {
    "0:全音符", "1:点2音符", "2:2音符", "3:点4音符", "4:4音符", "5:点点8音符", "6:点8音符", "7:3連2音符",
    "8:8音符", "9:点16音符", "A:3連4音符", "B:16音符", "C:3連8音符", "D:32音符", "E:3連16音符", "F:64音符",
    "-", "音符/休符変換"};
// The position is the note's sib value. The two blanks after "0:" belong to the text, and the
// tests that choose this item pass them too.
const std::vector<std::string> kAccidentalItems = {"0:  ", "1:#", "2:b", "3:n"};

// Menu items are numbered from 0, unlike the note controls, which ICV numbers from 1.
std::vector<std::string> Texts(const plat::MenuItem& m) {
    std::vector<std::string> out;
    for (int64_t i = 0; i < m.Count(); ++i) out.push_back(m.Item(i)->Text);
    return out;
}

// The texts of the checked items of a submenu.
std::vector<std::string> Checked(const plat::MenuItem& m) {
    // Collecting every checked item, not just the first, lets a comparison with a one-element list
    // also catch a second check mark.
    std::vector<std::string> out;
    for (int64_t i = 0; i < m.Count(); ++i)
        if (m.Item(i)->Checked) out.push_back(m.Item(i)->Text);
    return out;
}

}  // namespace

TEST_F(NoteWindow, TheMenuHoldsThreeSubmenusWithTheNotesCodesChecked) {
    struct Case {
        NoteSetup note;
        std::vector<std::string> velocity, duration, accidental;
    } cases[] = {
        {{.ve = "9", .dr = "4"}, {"9:m"}, {"4:4音符"}, {"0:  "}},
        {{.sib = 3, .ve = "0", .dr = "F"}, {"0:休符"}, {"F:64音符"}, {"3:n"}},
        {{.sib = 1, .ve = "a", .dr = "c"}, {"A:mf"}, {"C:3連8音符"}, {"1:#"}},  // letters in either case
        {{.sib = 7, .ve = "", .dr = "G"}, {}, {}, {}},                          // nothing matches
    };
    for (const auto& c : cases) {
        NoteCV* n = Add(c.note);
        plat::MenuItem base;
        EXPECT_TRUE(n->Event_ConstructContextualMenu(base, 0, 0));
        // This must hold before the test goes on, because the submenus are fetched by position 0,
        // 2 and 4, with separators between them.
        ASSERT_EQ(Texts(base), (std::vector<std::string>{"音量の変更", "-", "音長の変更", "-", "臨時符号", "-"}));
        EXPECT_EQ(Texts(*base.Item(0)), kVelocityItems);
        EXPECT_EQ(Texts(*base.Item(2)), kDurationItems);
        EXPECT_EQ(Texts(*base.Item(4)), kAccidentalItems);
        EXPECT_EQ(Checked(*base.Item(0)), c.velocity) << c.note.ve;
        EXPECT_EQ(Checked(*base.Item(2)), c.duration) << c.note.dr;
        EXPECT_EQ(Checked(*base.Item(4)), c.accidental) << c.note.sib;
        EXPECT_EQ(w->selectNNum, n->Index);
        n->Close();
    }
}

TEST_F(NoteWindow, OpeningTheMenuEndsTheNotesHoverSound) {
    if (!SynthHeard()) GTEST_SKIP() << "the synthesizer is silent here";
    NoteCV* n = Add({.nline = 64});
    // The sound is started directly on the player, without a mouse-enter. The fixture fills the
    // pitch table with 256 per key, so key 64 sounds at 16384, the same value the note's own entry
    // holds.
    Sound(64);
    plat::MenuItem base;
    n->Event_ConstructContextualMenu(base, 0, 0);
    EXPECT_FALSE(Sounding(64));
}

// The key that hovering a note lights goes out, and its sound ends, however the hover ends:
// the pointer leaving, the note's menu chosen from or dismissed (the pointer may have left
// the note meanwhile, and no exit follows), or the note deleted under the pointer.
TEST_F(NoteWindow, EveryPathThatEndsAHoverReleasesItsKey) {
    if (!SynthHeard()) GTEST_SKIP() << "the synthesizer is silent here";
    // Each path gets a note that is already hovered and sounding, and ends the hover in its own
    // way. The checks afterwards are the same for all.
    struct Path {
        const char* name;
        std::function<void(NoteCV*)> end;
    } paths[] = {
        {"pointer leaves", [](NoteCV* n) { n->SimulateMouseExit(); }},
        {"menu dismissed", [](NoteCV* n) { EXPECT_FALSE(n->SimulateContextualChoice(kGripX, kGripY, "")); }},
        {"menu chosen from", [](NoteCV* n) { EXPECT_TRUE(n->SimulateContextualChoice(kGripX, kGripY, "9:m")); }},
        {"double click deletes", [this](NoteCV* n) {
             // Click moves the clock on by 100 first, so it is a single click; the press 10 ticks
             // later completes the double click. The count of 0 proves that the note really was
             // deleted.
             Click(n);
             now += 10;
             n->SimulateMouseDown(kGripX, kGripY);
             EXPECT_EQ(Count(), 0);
         }},
    };
    std::vector<std::pair<int64_t, bool>> drawn;
    // Records key drawings in order as key and pressed state, so the last entry tells how the key
    // was left on the keyboard.
    kv::PianoDrawTrace = [&](int64_t note, bool pressed) { drawn.push_back({note, pressed}); };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.name);
        NoteCV* n = Add({.nline = 64});
        drawn.clear();
        n->SimulateMouseEnter();
        ASSERT_EQ(drawn, (std::vector<std::pair<int64_t, bool>>{{64, true}}));
        ASSERT_TRUE(Sounding(64));
        p.end(n);
        // Only the final drawing matters, since a path may redraw the key on its way.
        EXPECT_EQ(drawn.back(), (std::pair<int64_t, bool>{64, false}));
        EXPECT_FALSE(Sounding(64));
        // The deleting path leaves no note behind, so there may be nothing to close.
        if (w->ICV(1)) w->ICV(1)->Close();
        QCoreApplication::sendPostedEvents();
    }
    kv::PianoDrawTrace = nullptr;
}

TEST_F(NoteWindow, MenuChoicesChangeTheNoteInPlace) {
    using Pic = plat::PicturePtr (*)();
    // One row is a starting note, the key setting, the chosen item and the full state expected
    // afterwards, including the fields the choice must leave alone.
    struct Case {
        const char* what;
        NoteSetup note;
        // Goes into the window's keyN before the choice. It matters when a rest becomes a note:
        // the row at 136 gives 65 with 0, but 66 with 1.
        int64_t keyN;
        const char* item;
        // afterwards
        const char* ve;
        const char* dr;
        // Turning a note into a rest moves it to a rest row: the C4 rows end at 136, the A3 row at
        // 172. The other choices keep the height, even when a rest becomes a note.
        int top;
        // In these rows noteNo is the line's pitch plus sf plus the key offset ks. The natural on
        // 71 with ks -1 needs sf 1 to cancel it: 71 + 1 - 1 = 71. A sharp also has sf 1, so sib 3
        // is what tells the natural apart.
        int64_t sib, sf, noteNo;
        bool position;
        // Kept as a function and called only when the row is checked, then compared with the
        // note's backdrop.
        Pic picture;
        // Pitch name, velocity code, duration code: "C454" is C4 with velocity 5 and duration 4. A
        // rest has "00" as its pitch.
        const char* token;
        // True unless a row says otherwise; the exceptions are choices that leave a rest as it
        // was.
        bool changed = true;
    } cases[] = {
        {"velocity of a note", {}, 0, "5:pp", "5", "4", 144, 0, 0, 60, false, n4, "C454"},
        {"velocity of a u note", {.position = true}, 0, "F:fff", "F", "4", 144, 0, 0, 60, true, u4, "C4F4"},
        {"duration of an n note", {}, 0, "8:8音符", "9", "8", 144, 0, 0, 60, false, n8, "C498"},
        {"duration of a u note", {.top = 150, .nline = 57, .position = true}, 0, "0:全音符", "9", "0", 150, 0, 0, 57,
         true, u0, "A390"},
        {"sharp", {}, 0, "1:#", "9", "4", 144, 1, 1, 61, false, n4, "C4#94"},
        {"flat", {.nline = 64}, 0, "2:b", "9", "4", 144, 2, -1, 63, false, n4, "E4b94"},
        {"natural against a flat key", {.nline = 71, .ks = -1}, 8, "3:n", "9", "4", 144, 3, 1, 71, false, n4, "B494"},
        {"natural without a key offset", {.sf = 1, .sib = 1}, 0, "3:n", "9", "4", 144, 3, 0, 60, false, n4, "C494"},
        {"no sign", {.sf = -1, .sib = 2}, 0, "0:  ", "9", "4", 144, 0, 0, 60, false, n4, "C494"},
        {"rest by velocity, high", {.sf = 1, .sib = 1}, 0, "0:休符", "0", "4", 136, 0, 0, 0, false, r4, "0004"},
        {"rest by velocity, low", {.top = 150, .nline = 57}, 0, "0:休符", "0", "4", 172, 0, 0, 0, false, r4, "0004"},
        {"rest by the switch", {.sf = 1, .sib = 1, .dr = "8"}, 0, "音符/休符変換", "0", "8", 136, 0, 0, 0, false, r8,
         "0008"},
        {"rest placed again", {.top = 172, .nline = 0, .ve = "0"}, 0, "0:休符", "0", "4", 172, 0, 0, 0, false, r4,
         "0004", false},
        {"duration of a rest", {.top = 136, .nline = 0, .ve = "0"}, 0, "B:16音符", "0", "B", 136, 0, 0, 0, false, rB,
         "000B"},
        {"no sign on a rest", {.top = 136, .nline = 0, .ve = "0"}, 0, "1:#", "0", "4", 136, 0, 0, 0, false, r4, "0004",
         false},
        // A rest turned into a note takes the pitch of its height.
        {"high rest to note", {.top = 136, .nline = 0, .ve = "0"}, 0, "音符/休符変換", "9", "4", 136, 0, 0, 65, false,
         n4, "F494"},
        {"high rest to note in G", {.top = 136, .nline = 0, .ve = "0"}, 1, "音符/休符変換", "9", "4", 136, 0, 0, 66,
         false, n4, "F4#94"},
        {"low rest to note", {.top = 172, .nline = 0, .ve = "0"}, 0, "音符/休符変換", "9", "4", 172, 0, 0, 45, true, u4,
         "A294"},
        {"rest given a velocity", {.top = 136, .nline = 0, .ve = "0", .dr = "2"}, 0, "7:p", "7", "2", 136, 0, 0, 65,
         false, n2, "F472"},
        {"lowest rest to note", {.top = 200, .nline = 0, .ve = "0"}, 0, "音符/休符変換", "9", "4", 200, 0, 0, 29, false,
         n4, "F194"},
    };
    for (const auto& c : cases) {
        w->keyN = c.keyN;
        // Add clears NoteChanged as its last step, so the flag checked below reflects the menu
        // choice and not the setup.
        NoteCV* n = Add(c.note);
        EXPECT_TRUE(n->SimulateContextualChoice(kGripX, kGripY, c.item)) << c.what;
        EXPECT_EQ(n->ve(), c.ve) << c.what;
        EXPECT_EQ(n->dr(), c.dr) << c.what;
        EXPECT_EQ(n->Top(), c.top) << c.what;
        EXPECT_EQ(n->Left(), c.note.left) << c.what;
        EXPECT_EQ(n->sib, c.sib) << c.what;
        EXPECT_EQ(n->sf(), c.sf) << c.what;
        EXPECT_EQ(n->noteNo(), c.noteNo) << c.what;
        EXPECT_EQ(n->position, c.position) << c.what;
        EXPECT_EQ(n->Backdrop(), c.picture()) << c.what;
        EXPECT_EQ(n->note(), c.token) << c.what;
        EXPECT_EQ(w->NoteChanged, c.changed) << c.what;
        n->Close();
    }
}

TEST_F(NoteWindow, ANoteTurnedIntoARestAndBackKeepsItsRowAndPlaysTheRestsRow) {
    // Note at C4 to a rest (Top 136), back to a note: the row of 136 is F4.
    NoteCV* n = Add({});
    ASSERT_TRUE(n->SimulateContextualChoice(0, 0, "音符/休符変換"));
    ASSERT_TRUE(n->IsRest());
    ASSERT_TRUE(n->SimulateContextualChoice(0, 0, "音符/休符変換"));
    EXPECT_FALSE(n->IsRest());
    // The original 60 is not remembered: the rest's height alone decides the new pitch.
    EXPECT_EQ(n->nline(), 65);
    EXPECT_EQ(n->note(), "F494");
    // Dropped, it lands on the row of its height.
    Click(n);
    // A rest's 136 is one unit off the F4 row, so even a click without movement shifts the note to
    // 135, and the token stays the same.
    EXPECT_EQ(n->Top(), 135);
    EXPECT_EQ(n->note(), "F494");
}

TEST_F(NoteWindow, ChoosingWhatIsAlreadyThereLeavesTheScoreUnchanged) {
    for (const char* item : {"9:m", "4:4音符", "0:  "}) {
        NoteCV* n = Add({});
        const std::string token = n->note();
        // The result tells that the item was found and handled, not that anything changed. An
        // unknown text, as at the end of this test, gives false.
        EXPECT_TRUE(n->SimulateContextualChoice(0, 0, item)) << item;
        EXPECT_EQ(n->note(), token) << item;
        EXPECT_FALSE(w->NoteChanged) << item;
        n->Close();
    }
    NoteCV* rest = AddRest(200, 136);
    EXPECT_TRUE(rest->SimulateContextualChoice(0, 0, "0:休符"));
    EXPECT_FALSE(w->NoteChanged);
    EXPECT_FALSE(rest->SimulateContextualChoice(0, 0, "G:nothing"));
    EXPECT_FALSE(w->NoteChanged);
}

TEST_F(NoteWindow, TheMenuOfANoteOutsideThePitchTableReadsNoEntry) {
    // Ten entries cover indices 0 to 9 only, while the default note has pitch 60. The choice must
    // still work without reading the table there.
    w->p.resize(10);
    NoteCV* n = Add({});
    EXPECT_TRUE(n->SimulateContextualChoice(0, 0, "2:2音符"));
    EXPECT_EQ(n->dr(), "2");
    // Pitch 0 with sf -1 gives -1, below the table. Choosing the sharp replaces sf with 1 instead
    // of adding to it, hence 0 + 1 = 1 below.
    NoteCV* m = Add({.left = 300, .nline = 0, .sf = -1});
    ASSERT_EQ(m->noteNo(), -1);
    EXPECT_TRUE(m->SimulateContextualChoice(0, 0, "1:#"));
    EXPECT_EQ(m->noteNo(), 1);
}
