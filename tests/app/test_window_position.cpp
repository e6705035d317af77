// Where the window opens: a stored position brought onto the screens, in a wide type.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "app/window_position.h"

namespace {

TEST(WindowPosition, BroughtOntoTheScreenItOverlapsMostWithoutOverflow) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    constexpr int kIntMax = std::numeric_limits<int>::max();
    constexpr int kIntMin = std::numeric_limits<int>::min();
    const std::vector<kv::ScreenArea> two = {{0, 0, 1920, 1080}, {1920, 0, 1600, 900}};
    const struct { int64_t left, top; int x, y; } cases[] = {
        {100, 50, 100, 50},                 // on the first screen: as stored
        {2000, 100, 2000, 100},             // on the second
        {1800, 20, 1920, 20},               // over both, more on the second: onto it whole
        {3400, 500, 2000, 230},             // partly off the second: pulled back onto it
        {-5000, -5000, 0, 0},               // on no screen: onto the first
        {kIntMax, kIntMax, 400, 410},
        {kIntMin, kIntMin, 0, 0},
        {kMax, kMin, 400, 0},
        {kIntMax - 100, 10, 400, 10},
    };
    for (const auto& c : cases) {
        const auto [x, y] = kv::PositionOnScreens(c.left, c.top, 1520, 670, two);
        EXPECT_EQ(x, c.x) << c.left << ", " << c.top;
        EXPECT_EQ(y, c.y) << c.left << ", " << c.top;
    }
    // A window larger than its screen keeps its top-left corner on it.
    EXPECT_EQ(kv::PositionOnScreens(kIntMax, kIntMax, 1520, 670, {{0, 0, 800, 600}}), std::make_pair(0, 0));
    // Without screens only the toolkit's range holds.
    EXPECT_EQ(kv::PositionOnScreens(kMax, kMin, 1520, 670, {}),
              std::make_pair(int(kv::kWindowPositionLimit), int(-kv::kWindowPositionLimit)));
}

}  // namespace
