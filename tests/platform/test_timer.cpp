#include <gtest/gtest.h>

#include <QTimer>

#include <algorithm>
#include <ctime>
#include <stdexcept>
#include <vector>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "platform_test_util.h"

using namespace plat;
using plat_test::RunFor;
using plat_test::RunUntil;

namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

}  // namespace

TEST(Timer, ModeOneFiresOnceAndIsThenOff) {
    Timer t;
    int fired = 0;
    t.Action = [&] { ++fired; };
    t.SetPeriod(20);
    t.SetMode(1);
    RunFor(150);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(t.Mode(), 0);
    EXPECT_EQ(t.RunMode(), 0);
    // A single shot with period 0 fires on the next pass.
    t.SetPeriod(0);
    t.SetRunMode(1);
    RunFor(30);
    EXPECT_EQ(fired, 2);
}

TEST(Timer, ModeTwoRepeatsAndModeZeroStops) {
    Timer t;
    int fired = 0;
    t.Action = [&] { ++fired; };
    t.SetPeriod(10);
    const double start = Microseconds();
    t.SetMode(2);
    // A busy machine runs the loop late and fires fewer periods: at least five of them, and
    // never more than the time taken allows.
    RunFor(200);
    EXPECT_TRUE(RunUntil([&] { return fired >= 5; })) << fired;
    EXPECT_LE(fired, (Microseconds() - start) / 10000 + 1);
    t.SetMode(0);
    int atStop = fired;
    RunFor(50);
    EXPECT_EQ(fired, atStop);
    // Out-of-range modes are off; a disabled timer does not fire.
    t.SetMode(7);
    EXPECT_EQ(t.Mode(), 0);
    t.SetMode(2);
    t.SetTimerEnabled(false);
    RunFor(40);
    EXPECT_EQ(fired, atStop);
}

TEST(Timer, PeriodZeroPassesWhenStartedOrWokenAndOtherwiseSleeps) {
    Timer t;
    std::vector<double> at;
    t.Action = [&] { at.push_back(Microseconds()); };
    t.SetPeriod(0);
    double cpu0 = CpuSeconds();
    double wall0 = Microseconds();
    t.SetMode(2);
    RunFor(60);
    EXPECT_EQ(at.size(), 1u) << "one pass when started, then asleep";
    t.Wake();
    t.Wake();
    RunFor(20);
    EXPECT_EQ(at.size(), 2u) << "wakes before a pass make one pass";
    // A timed wake comes at its time, never before; the earliest one asked for holds.
    double asked = Microseconds();
    t.WakeIn(60000);
    t.WakeIn(30000);
    // A loop timer due with it measures how late a busy machine runs the loop.
    double loopAt = 0;
    QTimer::singleShot(30, Qt::PreciseTimer, [&] { loopAt = Microseconds(); });
    RunFor(120);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_GE(at[2] - asked, 30000);
    EXPECT_LT(at[2] - asked, 55000 + std::max(0.0, loopAt - asked - 30000));
    // A timer that is off takes no wake.
    t.SetMode(0);
    t.Wake();
    RunFor(20);
    EXPECT_EQ(at.size(), 3u);
    double cpu = CpuSeconds() - cpu0;
    double wall = (Microseconds() - wall0) * 1e-6;
    EXPECT_LT(cpu / wall, 0.2) << "CPU " << cpu << " s over " << wall << " s";
}

TEST(Timer, AKeyChangeWakesATimerThatWatchesTheKeyboard) {
    Keyboard::ReleaseAll();
    Timer t;
    std::vector<bool> seen;  // whether Z was down at each pass
    t.Action = [&] { seen.push_back(Keyboard::AsyncKeyDown(6)); };
    t.SetPeriod(0);
    t.SetWakeOnKeyChange(true);
    t.SetMode(2);
    RunFor(20);
    Keyboard::SimulateKey(6, true);
    RunFor(20);
    Keyboard::SimulateKey(6, true);  // no change: no pass
    RunFor(20);
    Keyboard::ReleaseAll();
    RunFor(20);
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
    t.SetWakeOnKeyChange(false);
    Keyboard::SimulateKey(6, true);
    RunFor(20);
    Keyboard::ReleaseAll();
    EXPECT_EQ(seen.size(), 3u);
}

TEST(Timer, ModeSetFromInsideTheActionTakesEffect) {
    Timer t;
    int fired = 0;
    t.SetPeriod(1);
    t.Action = [&] {
        if (++fired == 3) t.SetMode(0);
    };
    t.SetMode(2);
    EXPECT_TRUE(RunUntil([&] { return fired >= 3; }));
    RunFor(20);
    EXPECT_EQ(fired, 3);
    // A single shot that arms itself again, as a pause-and-resume does.
    int shots = 0;
    Timer once;
    once.SetPeriod(5);
    once.Action = [&] {
        if (++shots < 3) once.SetMode(1);
    };
    once.SetMode(1);
    EXPECT_TRUE(RunUntil([&] { return shots >= 3; }));
    RunFor(20);
    EXPECT_EQ(shots, 3);
    EXPECT_EQ(once.Mode(), 0);
}

TEST(Timer, ATimerClosedInItsOwnActionStopsAndGoesAfterwards) {
    Window w;
    auto timer = std::make_unique<Timer>();
    timer->Name = "Ti2";
    Timer* t = w.AddControl(std::move(timer));
    int fired = 0;
    t->SetPeriod(0);
    t->Action = [&] {
        ++fired;
        t->Close();
    };
    t->SetMode(2);
    RunFor(50);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(w.ControlByName("Ti2"), nullptr);
}

TEST(Timer, CallLaterRunsOnceAfterItsDelayAndReportsFailures) {
    plat_test::ProblemLog problems;
    std::vector<int> order;
    double start = Microseconds(), ranAt = 0;
    CallLater(40, [&] {
        order.push_back(40);
        ranAt = Microseconds();
    });
    CallLater(0, [&] { order.push_back(0); });
    CallLater(10, [] { throw std::runtime_error("call later test failure"); });
    RunFor(120);
    EXPECT_EQ(order, (std::vector<int>{0, 40}));
    EXPECT_GE(ranAt - start, 39000);
    ASSERT_EQ(problems.Messages().size(), 1u);
    EXPECT_NE(problems.Messages()[0].find("call later test failure"), std::string::npos);
}

TEST(Timer, AnActionThatThrowsIsReportedAndTheTimerKeepsRunning) {
    plat_test::ProblemLog problems;
    Timer t;
    int fired = 0;
    t.SetPeriod(1);
    t.Action = [&] {
        ++fired;
        throw std::runtime_error("timer test failure");
    };
    t.SetMode(2);
    EXPECT_TRUE(RunUntil([&] { return fired >= 5; })) << fired;
    t.SetMode(0);
    EXPECT_EQ(problems.Messages().size(), 1u);
}
