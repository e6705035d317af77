// Event wiring of the built window: every wired event reaches its handler with the member
// that raised it, building raises no handler, and a handler given a member of another
// class fails its cast before doing anything.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <functional>
#include <string>
#include <vector>

#include "mainwindow/construction_rows.h"
#include "mainwindow/mw.h"
#include "mainwindow/mw_members.h"
#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/radio_button.h"
#include "platform/slider.h"
#include "platform/text_field.h"
#include "platform/timer.h"

namespace kv {
namespace {

struct Call {
    std::string handler;
    plat::Control* member;
};

// Records every handler call while it lives.
class Trace {
public:
    Trace() {
        MW::HandlerTrace = [this](std::string_view h, plat::Control& m) { calls.push_back({std::string(h), &m}); };
    }
    ~Trace() { MW::HandlerTrace = nullptr; }
    std::vector<Call> calls;
};

TEST(Events, BuildingTheWindowRaisesNoHandler) {
    Trace trace;
    MW window;
    EXPECT_TRUE(trace.calls.empty()) << trace.calls.front().handler << " ran while building";
    // Nothing queued by the build reaches a handler either (the key-polling timer aside).
    QCoreApplication::processEvents();
    for (const Call& c : trace.calls) EXPECT_EQ(c.handler, "Ti0_Action");
}

TEST(Events, EveryWiredEventReachesItsHandlerWithTheMemberThatRaisedIt) {
    MW window;
    window.Ti0()->SetMode(0);  // keep the key polling out of the record
    Trace trace;
    int wirings = 0;
    // The members the window was built with: handlers fired below may add notes (two staff
    // clicks within the double-click time write one), which are not part of the construction.
    const std::vector<plat::Control*> built = window.Controls();
    for (const EventWire& w : EventWiring()) {
        for (plat::Control* member : built) {
            if (member->Name != w.control) continue;
            trace.calls.clear();
            ASSERT_TRUE(w.fire(*member)) << w.handler << " is not attached to " << member->Name;
            // The handler comes first; what it does may raise further events.
            ASSERT_GE(trace.calls.size(), 1u) << w.handler;
            EXPECT_EQ(trace.calls[0].handler, w.handler);
            EXPECT_EQ(trace.calls[0].member, member) << w.handler << " got another member";
            ++wirings;
        }
    }
    EXPECT_EQ(wirings, 439);
}

TEST(Events, AUserClickReachesTheArrayHandlerWithTheClickedMember) {
    MW window;
    window.Ti0()->SetMode(0);
    Trace trace;
    auto reached = [&](const std::string& handler, plat::Control* member) {
        for (const Call& c : trace.calls)
            if (c.handler == handler && c.member == member) return true;
        return false;
    };
    window.NBB(5)->SimulateClick();
    EXPECT_TRUE(reached("NBB_Action", window.NBB(5)));
    window.RBC(2)->SimulateClick();
    EXPECT_TRUE(reached("RBC_MouseDown", window.RBC(2)));
    EXPECT_TRUE(reached("RBC_Action", window.RBC(2)));
    window.PlayCV(1)->SimulateMouseEnter();
    EXPECT_TRUE(reached("PlayCV_MouseEnter", window.PlayCV(1)));
    for (const Call& c : trace.calls) EXPECT_NE(c.member, window.NBB(4)) << c.handler;
}

TEST(Events, ATimerHandsItselfToItsHandler) {
    MW window;
    window.Ti0()->SetMode(0);
    Trace trace;
    for (plat::Timer* t : {window.Ti2(), window.Ti0(), window.Ti21(), window.Ti41(), window.DelayTimer(), window.Ti4()}) {
        trace.calls.clear();
        ASSERT_TRUE(t->Action);
        t->Action();
        ASSERT_GE(trace.calls.size(), 1u) << t->Name;
        EXPECT_EQ(trace.calls[0].handler, t->Name + "_Action");
        EXPECT_EQ(trace.calls[0].member, t);
    }
}

// Observable state that a handler run on the wrong member would touch.
struct Snapshot {
    int64_t preNBB, preVBB, preKNBB, preCNBB;
    std::string selectDB;
    bool NoteChanged;
    bool operator==(const Snapshot&) const = default;
};
Snapshot Take(const MW& w) { return {w.preNBB, w.preVBB, w.preKNBB, w.preCNBB, w.selectDB, w.NoteChanged}; }

TEST(Events, AHandlerGivenAMemberOfAnotherClassFailsItsCastAndChangesNothing) {
    MW window;
    window.Ti0()->SetMode(0);
    const struct {
        const char* what;
        std::function<void(MW&)> call;
    } cases[] = {
        {"NBB member to VBB_Action", [](MW& m) { m.VBB_Action(*m.NBB(5)); }},
        {"VBB member to NBB_Action", [](MW& m) { m.NBB_Action(*m.VBB(2)); }},
        {"CTBB member to CKBB_Action", [](MW& m) { m.CKBB_Action(*m.CTBB(3)); }},
        {"CKBB member to CTBB_Action", [](MW& m) { m.CTBB_Action(*m.CKBB(3)); }},
        {"ChangeBB member to MBB_Action", [](MW& m) { m.MBB_Action(*m.ChangeBB(1)); }},
        {"single CIBB to ChangeBB_Action", [](MW& m) { m.ChangeBB_Action(*m.CIBB()); }},
        {"SL member to SLN_ValueChanged", [](MW& m) { m.SLN_ValueChanged(*m.SL(0)); }},
        {"SystemCV member to PlayCV_MouseDown", [](MW& m) { m.PlayCV_MouseDown(*m.SystemCV(0), 1, 1); }},
        {"RBC member to RBN_Action", [](MW& m) { m.RBN_Action(*m.RBC(0)); }},
        {"EFN member to EFS_Open", [](MW& m) { m.EFS_Open(*m.EFN(3)); }},
    };
    const Snapshot before = Take(window);
    for (const auto& c : cases) {
        EXPECT_THROW(c.call(window), plat::CastError) << c.what;
        EXPECT_EQ(Take(window), before) << c.what;
    }
}

}  // namespace
}  // namespace kv
