// Member classes of the control arrays, timer members and the window's start values.

#include <gtest/gtest.h>

#include <memory>

#include "mainwindow/mw.h"
#include "mainwindow/mw_members.h"
#include "platform/bevel_button.h"
#include "platform/label.h"
#include "platform/timer.h"

namespace kv {
namespace {

// Member classes are compared by address: every lookup of "NBB" has to give the one shared object,
// &members::NBB. NBB and VBB have the same kind, so only that identity separates two arrays of
// bevel buttons.
TEST(MemberClasses, ArraysOfOneKindHaveDistinctClassesAndTheCastTellsThemApart) {
    ASSERT_EQ(LookupMemberClass("NBB"), &members::NBB);
    EXPECT_EQ(LookupMemberClass("NBB"), LookupMemberClass("NBB"));
    EXPECT_NE(LookupMemberClass("NBB"), LookupMemberClass("VBB"));
    EXPECT_EQ(members::NBB.kind, members::VBB.kind);
    EXPECT_EQ(LookupMemberClass("NPP"), nullptr);  // single controls have none

    ArrayMember<plat::BevelButton> nbb(members::NBB, 5);
    ArrayMember<plat::BevelButton> vbb(members::VBB, 5);
    EXPECT_EQ(MemberIndex(nbb, members::NBB), 5);
    // Both controls are BevelButton members with index 5, so nothing but the member class can make
    // this cast fail. Without the check, a handler for one array would accept a member of the
    // other and use its index.
    EXPECT_THROW(MemberIndex(vbb, members::NBB), plat::CastError);
    // A null control passes through the cast as null, while a control of the wrong class throws.
    EXPECT_EQ(CastToMemberClass(nullptr, members::NBB), nullptr);
    plat::BevelButton plain;  // a single control is no member of any array
    EXPECT_THROW(MemberIndex(plain, members::NBB), plat::CastError);
}

// The index, name and class name must come from the constructor alone, since no window has been
// attached here; TrueWindow() stays null.
TEST(MemberClasses, AMemberKnowsItsIndexBeforeItJoinsAWindow) {
    auto m = std::make_unique<ArrayMember<plat::Label>>(members::ST, 37);
    EXPECT_EQ(m->Index, 37);
    EXPECT_EQ(m->Name, "ST");
    EXPECT_EQ(m->ClassName, "MW.ST");
    EXPECT_EQ(m->TrueWindow(), nullptr);
}

// A TimerMember has two separate indexes. _SetIndex changes only the value read by _Index(), which
// starts at 0, while the control's own Index stays kSingleIndex.
TEST(TimerMembers, IndexAndWeakWindow) {
    TimerMember t(members::Ti2);
    EXPECT_EQ(t._Index(), 0);
    EXPECT_EQ(t.Window(), nullptr);
    t._SetIndex(5);
    EXPECT_EQ(t._Index(), 5);
    EXPECT_EQ(t.Index, plat::Control::kSingleIndex);  // still a single control to the registry

    auto first = std::make_unique<plat::Window>();
    auto second = std::make_unique<plat::Window>();
    t._SetWindow(*first);
    EXPECT_EQ(t.Window(), first.get());
    t._SetWindow(*second);
    EXPECT_EQ(t.Window(), second.get());
    // The timer has already been pointed at the second window, so destroying the first must not
    // clear the link.
    first.reset();
    EXPECT_EQ(t.Window(), second.get());
    second.reset();
    EXPECT_EQ(t.Window(), nullptr);  // gone, without an error
}

// The inner scope makes the timer die before its window. The link must not own the window, or the
// calls after the scope would touch a destroyed object; the count of 0 also shows that _SetWindow
// does not add the timer to the window's controls.
TEST(TimerMembers, DestroyingAMemberLeavesItsWindowAlone) {
    plat::Window window;
    {
        TimerMember t(members::DelayTimer);
        t._SetWindow(window);
    }
    window.SetTitle("still here");
    EXPECT_EQ(window.ControlCount(), 0);
}

// Sizes are element counts, so a size of 145 allows indexes 0 to 144. The table keeps the name
// beside each pair, so that a failure tells which array has the wrong length.
TEST(MainWindow, StartValuesBeforeAnyOpenEvent) {
    MW w;
    const struct {
        const char* name;
        size_t size, want;
    } sizes[] = {
        {"p", w.p.size(), 145},           {"h", w.h.size(), 145},           {"flag", w.flag.size(), 100},
        {"key", w.key.size(), 10},        {"mIndex", w.mIndex.size(), 7},   {"kN", w.kN.size(), 8},
        {"sent", w.sent.size(), 12},      {"scale", w.scale.size(), 12},    {"preNote", w.preNote.size(), 2},
        {"oldSBValue", w.oldSBValue.size(), 2}, {"preClick", w.preClick.size(), 2},
        {"preCord", w.preCord.size(), 2}, {"PPlace", w.PPlace.size(), 1},   {"Pcha", w.Pcha.size(), 1},
        {"Ptime", w.Ptime.size(), 1},     {"Pnote", w.Pnote.size(), 1},     {"Pvel", w.Pvel.size(), 1},
        {"desktopPictures", w.desktopPictures.size(), 0}, {"mX", w.mX.size(), 10},
        {"offP", w.offP.size(), 10},      {"startTick", w.startTick.size(), 3}, {"note", w.note.size(), 6},
    };
    for (const auto& s : sizes) EXPECT_EQ(s.size, s.want) << s.name;
    for (bool f : w.flag) EXPECT_FALSE(f);
    EXPECT_FALSE(w.NoteChanged);
    EXPECT_TRUE(w.tempo.empty());
    EXPECT_EQ(w.d, 0.0);
    EXPECT_EQ(w.Rn, nullptr);
    EXPECT_EQ(w.cordPat, 0);
    EXPECT_EQ(MWInstance(), &w);
}

TEST(MainWindow, TheInstanceIsTheOneBeingBuiltAndGoesWithIt) {
    {
        MW w;
        EXPECT_EQ(&TheMW(), &w);  // never a second window while one exists
    }
    // The inner scope has destroyed the window, so the instance pointer must be cleared rather
    // than left dangling.
    EXPECT_EQ(MWInstance(), nullptr);
}

TEST(MainWindow, WindowDesign) {
    MW w;
    EXPECT_EQ(w.Width(), 1520);
    EXPECT_EQ(w.Height(), 670);
    EXPECT_NE(w.GetMenuBar(), nullptr);
}

}  // namespace
}  // namespace kv
