// The native window services: clear background, movable by background, compact control
// sizes, and the pause that lets the event loop run.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include "app/groval_module.h"
#include "platform/label.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace {

namespace GM = kv::GrovalModule;

// Exercises the window services through their visible effects on real windows, and Delay by the
// clock. Delay has two paths: zero or negative seconds run the continuation inside the call, and
// positive ones return first and resume from the event loop. The window tests apply a service
// twice where a repeat must not add up.
TEST(Delay, ZeroOrLessRunsTheContinuationAtOnce) {
    for (int64_t seconds : {0, -1, -100}) {
        bool ran = false;
        GM::Delay(seconds, [&] { ran = true; });
        EXPECT_TRUE(ran) << seconds;
    }
}

TEST(Delay, ReturnsAtOnceAndResumesAfterTheSecondsWhileEventsRun) {
    QElapsedTimer clock;
    clock.start();
    // The value -1 means not resumed yet, since an elapsed time cannot be negative.
    int64_t resumedAfterMs = -1;
    int otherEvents = 0;
    QEventLoop loop;
    GM::Delay(1, [&] {
        resumedAfterMs = clock.elapsed();
        loop.quit();
    });
    EXPECT_EQ(resumedAfterMs, -1) << "the caller goes on; nothing waits inside Delay";
    EXPECT_LT(clock.elapsed(), 1000) << "it did not sit out the pause (a busy machine may take a while)";
    QTimer other;
    QObject::connect(&other, &QTimer::timeout, [&] { ++otherEvents; });
    other.start(50);
    // If the continuation never came, this would end the loop and leave -1 for the assertion below
    // to catch.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);  // a guard, never reached
    loop.exec();
    ASSERT_GE(resumedAfterMs, 0);
    EXPECT_GE(resumedAfterMs, 1000) << "not before the second is over";
    // A 50 ms timer fires about 20 times in the second; asking for more than 5 leaves room for a
    // slow machine.
    EXPECT_GT(otherEvents, 5) << "the event loop ran during the pause";
}

TEST(WindowServices, ClearBackgroundAndAlphaKeepTheWindowWhole) {
    plat::Window w;
    w.SetBounds(0, 0, 200, 100);
    GM::MakeWindowTransparent(w);
    GM::MakeWindowTransparent(w);  // a second time changes nothing
    GM::SetAlphaValue(w, 1.0);
    w.Show();
    EXPECT_TRUE(w.frame()->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_DOUBLE_EQ(w.frame()->windowOpacity(), 1.0);
}

TEST(WindowServices, MovableByBackgroundOnceAndStillRaisesTheWindowsOwnEvents) {
    plat::Window w;
    w.SetBounds(100, 100, 300, 200);
    int ownDowns = 0, ownDrags = 0;
    // The window's own handlers are set before the service is applied, to show that it does not
    // displace them.
    w.MouseDown = [&](int, int) {
        ++ownDowns;
        return false;
    };
    w.MouseDrag = [&](int, int) { ++ownDrags; };
    GM::SetMovableWindow(w);
    GM::SetMovableWindow(w);  // applied once
    w.Show();
    // True although the window's own handler returns false, so the press is taken for moving.
    EXPECT_TRUE(w.SimulateMouseDown(10, 10));
    w.SimulateMouseDrag(25, 18);
    // The drag goes from (10, 10) to (25, 18), a step of 15 and 8, so the window moves from (100,
    // 100) to (115, 108).
    EXPECT_EQ(w.Left(), 115);
    EXPECT_EQ(w.Top(), 108);
    EXPECT_EQ(ownDowns, 1);
    EXPECT_EQ(ownDrags, 1);
}

TEST(WindowServices, ControlSizesGiveTheRegularOrTheSmallSystemFont) {
    EXPECT_DOUBLE_EQ(GM::ControlFontSize(GM::kRegularControlSize), 13.0);
    EXPECT_DOUBLE_EQ(GM::ControlFontSize(GM::kSmallControlSize), 11.0);
    EXPECT_DOUBLE_EQ(GM::ControlFontSize(GM::kMiniControlSize), 11.0) << "mini controls get the small font too";

    plat::Window w;
    auto* label = w.AddControl(std::make_unique<plat::Label>());
    // Another font first, so that the name System below must come from SetControlSize.
    label->SetFontName("Osaka");
    GM::SetControlSize(*label, GM::kMiniControlSize);
    EXPECT_EQ(label->FontName(), "System");
    EXPECT_DOUBLE_EQ(label->FontSize(), 11.0);
    // The widget's own font is read too, since the stored size alone would not prove that Qt got
    // it.
    EXPECT_EQ(label->widget()->font().pixelSize(), 11);
    GM::SetControlSize(*label, GM::kRegularControlSize);
    EXPECT_EQ(label->widget()->font().pixelSize(), 13);
}

}  // namespace
