/*
 * Finds the screen area that shares the most surface with a window, then shifts the window into
 * it. Both steps first hold position and size within the limit, so even an extreme stored number
 * gives an ordinary int position.
 */
#include "app/window_position.h"

#include <algorithm>

namespace kv {

namespace {

// Length shared by two spans: -100 with length 800 against 0 with length 1920 gives 700 - 0 = 700.
// Spans apart give a negative difference, held at 0.
int64_t Overlap(int64_t a, int64_t aLength, int64_t b, int64_t bLength) {
    return std::max<int64_t>(0, std::min(a + aLength, b + bLength) - std::max(a, b));
}

}  // namespace

int ClampWindowPosition(int64_t v) {
    return static_cast<int>(std::clamp(v, -kWindowPositionLimit, kWindowPositionLimit));
}

ScreenArea AreaOverlappedMost(int64_t left, int64_t top, int64_t width, int64_t height,
                              const std::vector<ScreenArea>& areas) {
    // Clamped first: every sum below stays far inside 64 bits.
    left = ClampWindowPosition(left);
    top = ClampWindowPosition(top);
    width = std::clamp<int64_t>(width, 0, kWindowPositionLimit);
    height = std::clamp<int64_t>(height, 0, kWindowPositionLimit);
    if (areas.empty()) return {};
    const ScreenArea* best = &areas.front();
    int64_t bestArea = -1;
    for (const ScreenArea& a : areas) {
        const int64_t common = Overlap(left, width, a.left, a.width) * Overlap(top, height, a.top, a.height);
        // Strictly greater, so a tie stays with the earlier area; KeepOnScreen lists the primary
        // screen first.
        if (common > bestArea) {
            bestArea = common;
            best = &a;
        }
    }
    return {ClampWindowPosition(best->left), ClampWindowPosition(best->top),
            std::clamp<int64_t>(best->width, 0, kWindowPositionLimit),
            std::clamp<int64_t>(best->height, 0, kWindowPositionLimit)};
}

std::pair<int, int> PositionOnScreens(int64_t left, int64_t top, int64_t width, int64_t height,
                                      const std::vector<ScreenArea>& areas) {
    left = ClampWindowPosition(left);
    top = ClampWindowPosition(top);
    width = std::clamp<int64_t>(width, 0, kWindowPositionLimit);
    height = std::clamp<int64_t>(height, 0, kWindowPositionLimit);
    if (areas.empty()) return {static_cast<int>(left), static_cast<int>(top)};
    const ScreenArea a = AreaOverlappedMost(left, top, width, height, areas);
    // On an area from 0 to 1920, a window 800 wide at 1800 moves to 1120. One 2400 wide would get
    // the upper bound -480; max raises it to 0, keeping clamp's bounds in order and the left edge
    // visible.
    const int64_t x = std::clamp(left, a.left, std::max(a.left, a.left + a.width - width));
    const int64_t y = std::clamp(top, a.top, std::max(a.top, a.top + a.height - height));
    return {static_cast<int>(x), static_cast<int>(y)};
}

}  // namespace kv
