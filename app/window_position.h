#pragma once
// Where the main window opens: a stored position brought onto the screens present,
// computed in a wide type so that no stored number can overflow on the way.

#include <cstdint>
#include <utility>
#include <vector>

namespace kv {

// A screen's usable area in screen coordinates.
struct ScreenArea {
    int64_t left = 0;
    int64_t top = 0;
    int64_t width = 0;
    int64_t height = 0;
};

// Window coordinates are held within ±kWindowPositionLimit before they reach the toolkit,
// whose own geometry arithmetic is plain int.
inline constexpr int64_t kWindowPositionLimit = int64_t(1) << 24;
int ClampWindowPosition(int64_t v);

// The area a window of that size at (left, top) overlaps most (the first when it overlaps
// none), its numbers held within the toolkit's range; an empty area without areas.
ScreenArea AreaOverlappedMost(int64_t left, int64_t top, int64_t width, int64_t height,
                              const std::vector<ScreenArea>& areas);

// The origin of a window of that size at (left, top), moved onto the area it overlaps
// most (the first area when it overlaps none) so that as much of it as fits shows, its
// top-left corner first. Without areas the position is only clamped.
std::pair<int, int> PositionOnScreens(int64_t left, int64_t top, int64_t width, int64_t height,
                                      const std::vector<ScreenArea>& areas);

}  // namespace kv
