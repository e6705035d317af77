// The built window: its members, their classes and indexes, parents, pages, stacking,
// pictures and start state.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "mainwindow/construction_rows.h"
#include "mainwindow/mw.h"
#include "tests/window_fixture.h"
#include "mainwindow/mw_members.h"
#include "pictures/pictures.h"
#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/group_box.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/note_player.h"
#include "platform/page_panel.h"
#include "platform/popup_menu.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/scroll_bar.h"
#include "platform/slider.h"
#include "platform/text_area.h"
#include "platform/text_field.h"
#include "platform/timer.h"
#include "score/note_cv.h"

namespace kv {
namespace {

// Adds nothing to the base; it gives these tests their own suite name and, through w(), the built
// window that they read.
class BuiltWindow : public BuiltWindowTest<BuiltWindow> {};

// Names a control for comparisons and failure messages. An array member gets its index, as in
// NBB(4), while a control whose index is kSingle keeps its bare name, as in PMS.
std::string Str(const std::string& name, int64_t index) {
    return index == kSingle ? name : name + "(" + std::to_string(index) + ")";
}

TEST_F(BuiltWindow, Holds257MembersInCreationOrder) {
    const auto controls = w().Controls();
    ASSERT_EQ(controls.size(), 257u);
    EXPECT_EQ(w().ControlCount(), 257);
    // Runs on across the steps, so the nested lists of CreationSteps are compared as one flat
    // sequence with the window's own list.
    size_t i = 0;
    for (const auto& step : CreationSteps()) {
        for (const CreationEntry& e : step) {
            // Fatal on purpose: if the steps list more entries than the window holds, the next
            // line would read past the end of controls.
            ASSERT_LT(i, controls.size());
            EXPECT_EQ(Str(controls[i]->Name, controls[i]->Index), Str(e.name, e.index)) << "place " << i;
            ++i;
        }
    }
}

TEST_F(BuiltWindow, EachMemberCarriesItsClassAndIndex) {
    for (plat::Control* c : w().Controls()) {
        const ControlInfo* info = FindControl(c->Name);
        // Also fatal, since info is dereferenced right below.
        ASSERT_NE(info, nullptr) << c->Name;
        const std::string self = Str(c->Name, c->Index);
        // Timers are tested first because their class name follows its own pattern: Ti0 must
        // report MW._wrapper_Ti0 and carry no index.
        if (info->kind == Kind::Timer) {
            EXPECT_EQ(c->ClassName, "MW._wrapper_" + c->Name) << self;
            EXPECT_EQ(c->Index, kSingle) << self;
        } else if (info->isArray) {
            // Array members are named after the window and the array, so each NBB button reports
            // MW.NBB and is told apart by its index.
            EXPECT_EQ(c->ClassName, "MW." + c->Name) << self;
            EXPECT_GE(c->Index, 0) << self;
            // Looks the control up again by its own name and index; getting the same pointer back
            // shows that no other member answers to that pair.
            EXPECT_EQ(w().ControlByNameIndex(c->Name, c->Index), c) << self;
        } else {
            EXPECT_EQ(c->Index, kSingle) << self;
            // A control outside an array has no class of its own, so its class name is simply that
            // of its kind.
            EXPECT_EQ(c->ClassName, c->KindName()) << self;
            EXPECT_EQ(w().ControlByName(c->Name), c) << self;
        }
    }
}

// Every accessor finds its own control: a table of all 52 against the registry.
TEST_F(BuiltWindow, EveryAccessorReturnsItsOwnMembersAndNullptrPastThem) {
    using Get = std::function<plat::Control*(const MW&, int64_t)>;
    // Wraps the accessors in one common signature so that a single loop can call them. Those for
    // single controls ignore the index, which is kSingle for such a control anyway.
    const std::map<std::string, Get> accessors = {
        {"DCanvas", [](const MW& m, int64_t i) { return m.DCanvas(i); }},
        {"ST", [](const MW& m, int64_t i) { return m.ST(i); }},
        {"GB", [](const MW& m, int64_t i) { return m.GB(i); }},
        {"RBT", [](const MW& m, int64_t i) { return m.RBT(i); }},
        {"ChangeBB", [](const MW& m, int64_t i) { return m.ChangeBB(i); }},
        {"NPP", [](const MW& m, int64_t) { return m.NPP(); }},
        {"NBB", [](const MW& m, int64_t i) { return m.NBB(i); }},
        {"VBB", [](const MW& m, int64_t i) { return m.VBB(i); }},
        {"CKBB", [](const MW& m, int64_t i) { return m.CKBB(i); }},
        {"CTBB", [](const MW& m, int64_t i) { return m.CTBB(i); }},
        {"PatCV", [](const MW& m, int64_t) { return m.PatCV(); }},
        {"CIBB", [](const MW& m, int64_t) { return m.CIBB(); }},
        {"CST", [](const MW& m, int64_t i) { return m.CST(i); }},
        {"MCBB", [](const MW& m, int64_t) { return m.MCBB(); }},
        {"RBN", [](const MW& m, int64_t i) { return m.RBN(i); }},
        {"EFC", [](const MW& m, int64_t) { return m.EFC(); }},
        {"RBC", [](const MW& m, int64_t i) { return m.RBC(i); }},
        {"PlayCV", [](const MW& m, int64_t i) { return m.PlayCV(i); }},
        {"SL", [](const MW& m, int64_t i) { return m.SL(i); }},
        {"PianoCV", [](const MW& m, int64_t) { return m.PianoCV(); }},
        {"BBI0", [](const MW& m, int64_t) { return m.BBI0(); }},
        {"BBI1", [](const MW& m, int64_t) { return m.BBI1(); }},
        {"Ti2", [](const MW& m, int64_t) { return m.Ti2(); }},
        {"NP", [](const MW& m, int64_t i) { return m.NP(i); }},
        {"Data0", [](const MW& m, int64_t) { return m.Data0(); }},
        {"LB0", [](const MW& m, int64_t) { return m.LB0(); }},
        {"MBB", [](const MW& m, int64_t i) { return m.MBB(i); }},
        {"EF", [](const MW& m, int64_t i) { return m.EF(i); }},
        {"CordData", [](const MW& m, int64_t i) { return m.CordData(i); }},
        {"Ti0", [](const MW& m, int64_t) { return m.Ti0(); }},
        {"Ti21", [](const MW& m, int64_t) { return m.Ti21(); }},
        {"Ti41", [](const MW& m, int64_t) { return m.Ti41(); }},
        {"SystemCV", [](const MW& m, int64_t i) { return m.SystemCV(i); }},
        {"DelayTimer", [](const MW& m, int64_t) { return m.DelayTimer(); }},
        {"SpeakerCV", [](const MW& m, int64_t) { return m.SpeakerCV(); }},
        {"PMS", [](const MW& m, int64_t) { return m.PMS(); }},
        {"PBS", [](const MW& m, int64_t) { return m.PBS(); }},
        {"SLN", [](const MW& m, int64_t i) { return m.SLN(i); }},
        {"EFN", [](const MW& m, int64_t i) { return m.EFN(i); }},
        {"EFS", [](const MW& m, int64_t i) { return m.EFS(i); }},
        {"EFF", [](const MW& m, int64_t i) { return m.EFF(i); }},
        {"EFR", [](const MW& m, int64_t i) { return m.EFR(i); }},
        {"Ti4", [](const MW& m, int64_t) { return m.Ti4(); }},
        {"BCV", [](const MW& m, int64_t) { return m.BCV(); }},
        {"HMCV", [](const MW& m, int64_t) { return m.HMCV(); }},
        {"KCV", [](const MW& m, int64_t) { return m.KCV(); }},
        {"TCV", [](const MW& m, int64_t) { return m.TCV(); }},
        {"PCV", [](const MW& m, int64_t) { return m.PCV(); }},
        {"MCV", [](const MW& m, int64_t) { return m.MCV(); }},
        {"ICV", [](const MW& m, int64_t i) { return m.ICV(i); }},
        {"MSB", [](const MW& m, int64_t) { return m.MSB(); }},
        {"RMCV", [](const MW& m, int64_t) { return m.RMCV(); }},
    };
    // A name entered twice would be dropped silently by the map, so the count also catches a
    // duplicate that hides a forgotten accessor.
    ASSERT_EQ(accessors.size(), 52u);
    for (plat::Control* c : w().Controls()) {
        // Checked before the call to at(), which would throw for a name missing from the table.
        ASSERT_TRUE(accessors.count(c->Name)) << c->Name;
        EXPECT_EQ(accessors.at(c->Name)(w(), c->Index), c) << Str(c->Name, c->Index);
    }
    // Indexes without a member.
    for (int64_t gap : {2, 14, 15, 18, 19, 29, 31, 38, -1}) EXPECT_EQ(w().ST(gap), nullptr) << gap;
    // The note buttons run from 0 to 31, so 32 is the first index past them.
    EXPECT_EQ(w().NBB(32), nullptr);
    // The design contains just ICV(0). Notes written into the score later take the indexes from 1,
    // so a new window must have none.
    EXPECT_EQ(w().ICV(1), nullptr);
    EXPECT_EQ(w().EFR(12), nullptr);
}

TEST_F(BuiltWindow, ParentsAndPagesAsDesigned) {
    // A null parent means that the control lies directly in the window.
    const struct {
        plat::Control* child;
        plat::Control* parent;
        int page;  // the panel's page from 0, -1 none
    } cases[] = {
        {w().ST(17), w().DCanvas(0), -1}, {w().ST(13), w().DCanvas(0), -1}, {w().ST(34), w().DCanvas(1), -1},
        {w().ST(26), w().DCanvas(2), -1}, {w().RBT(1), w().GB(2), -1},      {w().ST(9), w().GB(2), -1},
        {w().KCV(), w().HMCV(), -1},      {w().PCV(), w().HMCV(), -1},      {w().ICV(0), w().MCV(), -1},
        {w().NBB(31), w().NPP(), 0},      {w().RBN(0), w().NPP(), 0},       {w().PlayCV(6), w().NPP(), 0},
        {w().GB(0), w().NPP(), 0},        {w().CKBB(0), w().NPP(), 1},      {w().GB(1), w().NPP(), 1},
        {w().EFC(), w().NPP(), 1},        {w().RBC(2), w().NPP(), 1},       {w().PlayCV(0), nullptr, -1},
        {w().EFR(3), nullptr, -1},        {w().MCV(), nullptr, -1},         {w().GB(2), nullptr, -1},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.child, nullptr);
        EXPECT_EQ(c.child->Parent(), c.parent) << Str(c.child->Name, c.child->Index);
        // The page is compared only for direct children of the page panel; in the other rows the
        // -1 is a mere placeholder and is not checked.
        if (c.parent && c.parent == w().NPP()) {
            EXPECT_EQ(c.child->PanelIndex(), c.page);
        }
    }
}

// A control inside a parent still reports its place measured from the window's corner, not from
// the parent's. NBB(4) and NBB(20) show the grid: the same left edge of 321, and tops of 300 and
// 300 + 26 = 326, one button height lower.
TEST_F(BuiltWindow, PlacesAreWindowCoordinatesAlsoInsideParents) {
    const struct {
        plat::Control* c;
        int left, top, width, height;
    } cases[] = {
        {w().NBB(4), 321, 300, 24, 26},   {w().NBB(20), 321, 326, 24, 26}, {w().ST(17), 824, 282, 110, 20},
        {w().ST(5), 75, 88, 31, 16},      {w().ICV(0), 120, 60, 15, 35},   {w().CTBB(6), 296, 331, 36, 14},
        {w().RBT(0), 170, 390, 20, 20},   {w().EFF(9), 1270, 158, 63, 20}, {w().BCV(), 1413, 567, 54, 54},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.c, nullptr);
        const std::string self = Str(c.c->Name, c.c->Index);
        EXPECT_EQ(c.c->Left(), c.left) << self;
        EXPECT_EQ(c.c->Top(), c.top) << self;
        EXPECT_EQ(c.c->Width(), c.width) << self;
        EXPECT_EQ(c.c->Height(), c.height) << self;
    }
}

// These checks compare picture pointers, not pixels: a control must hold the very object that the
// accessor returns. An equal copy would fail, and drawing into a shared picture such as the
// piano's depends on this.
TEST_F(BuiltWindow, PicturesAreTheAccessorsOwn) {
    EXPECT_EQ(w().DCanvas(0)->Backdrop(), Display());
    EXPECT_EQ(w().PlayCV(2)->Backdrop(), RepeatButton());
    EXPECT_EQ(w().PlayCV(5)->Backdrop(), MidiToAiff0());
    EXPECT_EQ(w().PatCV()->Backdrop(), PT09());
    EXPECT_EQ(w().MCV()->Backdrop(), Sheet1());
    EXPECT_EQ(w().NBB(10)->Icon(), nA());
    EXPECT_EQ(w().NBB(31)->Icon(), rF());
    EXPECT_EQ(w().Backdrop(), PianoBack0());
    // This button shows no picture, so its icon must be null and not some empty picture.
    EXPECT_EQ(w().VBB(0)->Icon(), nullptr);
}

TEST_F(BuiltWindow, StartStateOfTheSelectingControls) {
    // Exactly one pressed or selected member in each group.
    auto pressed = [](int n, auto get) {
        // Collects the index of each member that is on, instead of stopping at the first. A group
        // with two members on gives a longer list and one with none an empty list, so both fail
        // against the single expected index.
        std::vector<int> on;
        for (int i = 0; i < n; ++i)
            if (get(i)->Value()) on.push_back(i);
        return on;
    };
    EXPECT_EQ(pressed(32, [&](int i) { return w().NBB(i); }), std::vector<int>{4});
    EXPECT_EQ(pressed(9, [&](int i) { return w().VBB(i); }), std::vector<int>{4});
    EXPECT_EQ(pressed(17, [&](int i) { return w().CKBB(i); }), std::vector<int>{0});
    EXPECT_EQ(pressed(29, [&](int i) { return w().CTBB(i); }), std::vector<int>{0});
    EXPECT_EQ(pressed(7, [&](int i) { return w().MBB(i); }), std::vector<int>{0});
    EXPECT_EQ(pressed(2, [&](int i) { return w().ChangeBB(i); }), std::vector<int>{0});
    EXPECT_EQ(pressed(3, [&](int i) { return w().RBN(i); }), std::vector<int>{2});
    // The chosen member is not always the first one: here it is the middle of three, and for RBN
    // the last.
    EXPECT_EQ(pressed(3, [&](int i) { return w().RBC(i); }), std::vector<int>{1});
    EXPECT_EQ(pressed(2, [&](int i) { return w().RBT(i); }), std::vector<int>{0});

    EXPECT_EQ(w().SL(0)->Value(), 5);
    EXPECT_EQ(w().SL(0)->Maximum(), 9);
    EXPECT_EQ(w().SL(1)->Value(), 7);
    EXPECT_EQ(w().SL(1)->Maximum(), 15);
    // This slider reaches below zero, unlike the volume and tempo sliders, which step between 0
    // and their maximum.
    EXPECT_EQ(w().SLN(4)->Minimum(), -50);
    // Neighbouring sliders of one array can differ in their settings, 10 here and 1 for SLN(10),
    // so a value applied to the whole array would be caught.
    EXPECT_EQ(w().SLN(11)->PageStep(), 10);
    EXPECT_EQ(w().SLN(10)->PageStep(), 1);
    // The range is a whole number of line steps, 9504 = 66 * 144, so stepping from 0 ends exactly
    // on the maximum.
    EXPECT_EQ(w().MSB()->Maximum(), 9504);
    EXPECT_EQ(w().MSB()->LineStep(), 144);
    EXPECT_EQ(w().NPP()->PanelCount(), 2);
    // Pages count from 0, so the panel opens on the first of its two pages.
    EXPECT_EQ(w().NPP()->Value(), 0);
}

TEST_F(BuiltWindow, HiddenAtStart) {
    std::vector<plat::Control*> hidden = {w().NPP(), w().GB(0), w().GB(1), w().GB(2), w().ST(17), w().ST(7),
                                          w().ST(13), w().EF(0), w().EF(1), w().ICV(0), w().Data0()};
    // Adds the twelve SLN sliders and the eight CordData members to the list by index.
    for (int i = 0; i < 12; ++i) hidden.push_back(w().SLN(i));
    for (int k = 0; k < 8; ++k) hidden.push_back(w().CordData(k));
    for (plat::Control* c : hidden) EXPECT_FALSE(c->Visible()) << Str(c->Name, c->Index);
    // Visible reports a control's own setting, not whether it can be seen: the radio buttons'
    // group GB(2) is hidden, yet RBT(0) must answer true. The casts give the braced list one
    // element type, which the compiler could not deduce from mixed pointer types.
    for (plat::Control* c : {(plat::Control*)w().MCV(), (plat::Control*)w().NBB(0), (plat::Control*)w().SL(0),
                             (plat::Control*)w().RBT(0), (plat::Control*)w().LB0()})
        EXPECT_TRUE(c->Visible()) << Str(c->Name, c->Index);
    // Enabled is a separate setting from Visible. EF(0) starts with both off, while EFC is ready
    // for typing.
    EXPECT_FALSE(w().EF(0)->Enabled());
    EXPECT_FALSE(w().CordData(3)->Enabled());
    EXPECT_TRUE(w().EFC()->Enabled());
}

// Whether a timer runs depends on its mode, not on TimerEnabled, which is true for all six. Ti0
// alone has mode 2; the others wait in mode 0 until something starts them, DelayTimer with its
// period of 1500 already set.
TEST_F(BuiltWindow, TimersCarryTheirDesignAndOnlyKeyPollingRuns) {
    const struct {
        plat::Timer* t;
        int mode, period;
    } cases[] = {{w().Ti2(), 0, 0},  {w().Ti0(), 2, 0},   {w().Ti21(), 0, 0},
                 {w().Ti41(), 0, 0}, {w().DelayTimer(), 0, 1500}, {w().Ti4(), 0, 0}};
    for (const auto& c : cases) {
        ASSERT_NE(c.t, nullptr);
        EXPECT_EQ(c.t->Mode(), c.mode) << c.t->Name;
        EXPECT_EQ(c.t->Period(), c.period) << c.t->Name;
        EXPECT_TRUE(c.t->TimerEnabled()) << c.t->Name;
        // The cast gives null unless the object really is a TimerMember, so a plain platform timer
        // in its place would fail here.
        EXPECT_NE(dynamic_cast<TimerMember*>(c.t), nullptr) << c.t->Name;
    }
}

TEST_F(BuiltWindow, NotePlayersAreIndexedAndOffScreen) {
    for (int i = 0; i < 2; ++i) {
        plat::NotePlayer* np = w().NP(i);
        ASSERT_NE(np, nullptr);
        EXPECT_EQ(np->Index, i);
        EXPECT_EQ(np->ClassName, "MW.NP");
        // A note player makes sound but has nothing to show, so it has no widget. Code that walks
        // the controls and uses their widgets has to allow for null.
        EXPECT_EQ(np->widget(), nullptr);
        EXPECT_EQ(np->Instrument(), 1);
    }
}

TEST_F(BuiltWindow, CaptionsAndTextsSample) {
    EXPECT_EQ(w().ChangeBB(0)->Caption(), "N");
    EXPECT_EQ(w().ChangeBB(1)->Caption(), "C");
    EXPECT_EQ(w().VBB(5)->Caption(), "mf/A");
    EXPECT_EQ(w().CKBB(12)->Caption(), "Ab");
    EXPECT_EQ(w().CTBB(13)->Caption(), "Sus4");
    EXPECT_EQ(w().MBB(3)->Caption(), "03：クラシック(後期ロマン派/国民楽派)");
    EXPECT_EQ(w().BBI1()->Caption(), "グランドピアノ");
    EXPECT_EQ(w().PBS()->Caption(), "音律作成");
    // The ideographic space is written as an escape because it could not be told from ordinary
    // spaces in the source; the two plain spaces and the trailing one also count in the
    // comparison.
    EXPECT_EQ(w().ST(13)->Text(), "楽譜\u3000演奏中  ! ! ");
    EXPECT_EQ(w().CST(3)->Text(), "C E G");
    EXPECT_EQ(w().ST(26)->Text(), "ステージ");
    EXPECT_EQ(w().PMS()->ListIndex(), 0);
    // The list's headings show although it has no rows.
    EXPECT_EQ(w().LB0()->ColumnCount(), 2);
    EXPECT_EQ(w().LB0()->Heading(0), "No");
    EXPECT_EQ(w().LB0()->Heading(1), "曲名");
}

// A design value that a kind has no setting for would be lost without notice. Only the
// settings this layer does not model may stay unapplied: anchoring (the window is never
// resized), focus-ring and tab details, text-input extras the program never turns on, and
// list settings whose designed values are the list's only behaviour.
TEST(DesignValues, NoValueIsLostExceptTheUnmodelledSettings) {
    // A name in this set is excused for every kind of control, so adding one here also hides its
    // loss on kinds that could support it.
    const std::set<std::string> unmodelled = {
        "lockLeft", "lockTop", "lockRight", "lockBottom", "tabStop", "allowAutoDeactivate", "fontUnit",
        "allowFocusRing", "allowTabs", "doubleBuffer", "format", "validationMask", "password", "hint",
        "allowSpellChecking", "allowStyledText", "hideSelection", "lineHeight", "lineSpacing",
        "unicodeMode", "maximumCharactersAllowed", "allowAutoHideScrollbars", "allowExpandableRows",
        "headingIndex", "requiresSelection", "rowSelectionType",
        "transparent",  // opaque popups, push buttons and scroll bars: their only look
    };
    MW window;
    // Maps each lost setting to the kinds that drop it. A set keeps a kind once, so thirty buttons
    // losing the same value produce one entry rather than thirty.
    std::map<std::string, std::set<std::string>> lost;
    for (plat::Control* c : window.Controls()) {
        const ControlInfo* info = FindControl(c->Name);
        const ConstructionRow* row = FindConstructionRow(c->Name, c->Index);
        // Combines the defaults of the kind with the values of the control's own row, so a default
        // that is not applied is reported as well.
        const Design d = Merge(KindDefaults(info->kind), row->design);
        for (const std::string& field : DesignValuesNotApplied(*c, info->kind, d))
            if (!unmodelled.count(field)) lost[field].insert(KindName(info->kind));
    }
    for (const auto& [field, kinds] : lost) {
        std::string list;
        for (const auto& k : kinds) list += " " + k;
        // Does not stop the test, so one run lists each lost setting with its kinds.
        ADD_FAILURE() << field << " is not applied to:" << list;
    }
}

}  // namespace
}  // namespace kv
