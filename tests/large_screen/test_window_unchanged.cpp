// On a 1920 × 1080 screen (this folder's tests run on one) the window opens as it always
// has: at its stored position, at its full size, with nothing to scroll.

#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScrollBar>

#include "tests/stored_position_window.h"

namespace kv {
namespace {

class WindowOnALargeScreen : public StoredPositionWindowTest<WindowOnALargeScreen> {
protected:
    void SetUp() override {
        ASSERT_EQ(Screen().size(), QSize(1920, 1080)) << "run with QT_QPA_PLATFORM=offscreen:configfile=screens.json";
        ASSERT_NE(Body(), nullptr);
        ASSERT_NE(Bar(), nullptr);
    }
};

TEST_F(WindowOnALargeScreen, KeepsItsPositionAndItsSizeWithNothingToScroll) {
    EXPECT_EQ(w().Left(), kStoredLeft);
    EXPECT_EQ(w().Top(), kStoredTop);
    const int bar = Bar()->height();
    EXPECT_GT(bar, 0);
    EXPECT_EQ(w().frame()->size(), QSize(1520, 670 + bar));
    EXPECT_EQ(w().widget()->size(), QSize(1520, 670));
    EXPECT_EQ(w().widget()->mapTo(w().frame(), QPoint(0, 0)), QPoint(0, bar));
    EXPECT_EQ(Body()->viewport()->size(), QSize(1520, 670));
    EXPECT_FALSE(Body()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(Body()->verticalScrollBar()->isVisible());
    EXPECT_EQ(Body()->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(Body()->verticalScrollBar()->maximum(), 0);
}

}  // namespace
}  // namespace kv
