// On a 1366 × 768 screen (this folder's tests run on one) the 1520-pixel window fits the
// screen: its body scrolls under the menu bar, at the layout's own pixels, so that every
// control can be brought into view while the menu bar stays on the screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <string>

#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "tests/stored_position_window.h"

namespace kv {
namespace {

class FittedWindow : public StoredPositionWindowTest<FittedWindow> {
protected:
    void SetUp() override {
        ASSERT_EQ(Screen().size(), QSize(1366, 768)) << "run with QT_QPA_PLATFORM=offscreen:configfile=screens.json";
        ASSERT_NE(Body(), nullptr);
        ASSERT_NE(Bar(), nullptr);
    }
    void TearDown() override { Body()->horizontalScrollBar()->setValue(0); }
    // Scrolls the body until the control shows whole; true when it does, on the screen.
    bool BringIntoView(QWidget* control) {
        Body()->ensureWidgetVisible(control, 0, 0);
        const QRect shown = GlobalRect(control);
        return GlobalRect(Body()->viewport()).contains(shown) && Screen().contains(shown);
    }
};

std::string Str(const plat::Control& c) {
    return c.Index == plat::Control::kSingleIndex ? c.Name : c.Name + "(" + std::to_string(c.Index) + ")";
}

TEST_F(FittedWindow, FitsTheScreenWithTheLayoutAtItsOwnPixels) {
    const QRect frame = w().frame()->frameGeometry();
    EXPECT_TRUE(Screen().contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "×"
                                          << frame.height();
    EXPECT_EQ(frame.width(), Screen().width());
    EXPECT_TRUE(Screen().contains(GlobalRect(Bar())));
    // The stored position is brought onto the screen as far as it must, and no further.
    EXPECT_EQ(w().Left(), 0);
    EXPECT_EQ(w().Top(), Screen().bottom() + 1 - frame.height());
    // The layout keeps its size and its pictures; only the view of it scrolls.
    EXPECT_EQ(w().widget()->size(), QSize(1520, 670));
    EXPECT_EQ(w().Backdrop()->Width(), 1520);
    EXPECT_TRUE(Body()->horizontalScrollBar()->isVisible());
    EXPECT_EQ(Body()->horizontalScrollBar()->maximum(), 1520 - Body()->viewport()->width());
    EXPECT_EQ(Body()->viewport()->height(), 670) << "no room lost upright";
}

// The tuning panel's columns and sliders, the tuning name and the body-style button lie
// right of x 1366 among them.
TEST_F(FittedWindow, EveryControlCanBeBroughtIntoViewUnderTheMenuBar) {
    const QRect bar = GlobalRect(Bar());
    int seen = 0;
    for (int64_t page : {0, 1}) {
        w().ChangeBB_Action(*w().ChangeBB(page));
        for (plat::Control* c : w().Controls()) {
            QWidget* widget = c->widget();
            if (!widget || !widget->isVisibleTo(w().widget())) continue;
            ++seen;
            EXPECT_TRUE(BringIntoView(widget)) << Str(*c);
            EXPECT_EQ(GlobalRect(Bar()), bar) << "the menu bar moved to show " << Str(*c);
        }
    }
    w().ChangeBB_Action(*w().ChangeBB(0));
    EXPECT_GT(seen, 200);
    ASSERT_NE(w().BCV(), nullptr);
    EXPECT_TRUE(BringIntoView(w().BCV()->widget()));
    EXPECT_GT(Body()->horizontalScrollBar()->value(), 0);
}

// Through the window system, as the pointer gives them: a scrolled control gets its own
// coordinates, and the background its window coordinates.
TEST_F(FittedWindow, ClicksOnTheScrolledBodyReachWhatShowsThere) {
    plat::Canvas* bcv = w().BCV();
    ASSERT_NE(bcv, nullptr);
    ASSERT_TRUE(BringIntoView(bcv->widget()));
    QWindow* window = w().frame()->windowHandle();
    ASSERT_NE(window, nullptr);
    auto at = [&](QWidget* widget, QPoint local) { return window->mapFromGlobal(widget->mapToGlobal(local)); };

    const auto own = bcv->MouseDown;
    QPoint got(-1, -1);
    bcv->MouseDown = [&](int x, int y) {
        got = QPoint(x, y);
        return false;
    };
    QTest::mouseClick(window, Qt::LeftButton, {}, at(bcv->widget(), QPoint(10, 20)));
    bcv->MouseDown = own;
    EXPECT_EQ(got, QPoint(10, 20));

    // The background at the right end, below the body-style button.
    Body()->horizontalScrollBar()->setValue(Body()->horizontalScrollBar()->maximum());
    const QPoint background(1500, 650);
    ASSERT_EQ(w().widget()->childAt(background), nullptr);
    ASSERT_TRUE(GlobalRect(Body()->viewport()).contains(w().widget()->mapToGlobal(background)));
    w().XX = w().YY = -1;
    QTest::mouseClick(window, Qt::LeftButton, {}, at(w().widget(), background));
    EXPECT_EQ(w().XX, background.x());
    EXPECT_EQ(w().YY, background.y());
}

// The body has nothing to scroll upright: a wheel turned over the background scrolls across.
TEST_F(FittedWindow, TheWheelOverTheBackgroundScrollsAcross) {
    QScrollBar* across = Body()->horizontalScrollBar();
    ASSERT_EQ(Body()->verticalScrollBar()->maximum(), 0);
    const QPoint background(1000, 645);  // right of the body-style caption, below the piano
    ASSERT_EQ(w().widget()->childAt(background), nullptr);
    // Where the background passes the wheel on to (the toolkit passes on only the window
    // system's own events).
    QWidget* view = Body()->viewport();
    const QPoint global = w().widget()->mapToGlobal(background);
    auto turn = [&](int delta) {
        QWheelEvent wheel(view->mapFromGlobal(global), global, QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
    };
    turn(-120);  // towards the user: on to the right
    EXPECT_GT(across->value(), 0);
    const int right = across->value();
    turn(120);
    EXPECT_LT(across->value(), right);
}

}  // namespace
}  // namespace kv
