#pragma once
// The clock by which the staff canvas times its double clicks.

#include <cstdint>
#include <functional>

namespace kv {

// A second click on the staff within this many ticks of the first writes a note.
constexpr int64_t kStaffDoubleClickTicks = 25;

// Ticks (60 a second) as the staff reads them: plat::Ticks, unless a test has set its own.
int64_t StaffTicks();
// Replaces the staff's tick source; an empty function restores plat::Ticks.
void SetStaffTicksSource(std::function<int64_t()> source);

// The insertion point a click at canvas point (x, y) stores: the window x less 4 on the
// 8 px grid and the window y less 18 on the 3 px grid, unbounded.
struct StaffClickPoint {
    int64_t x = 0;
    int64_t top = 0;
};
StaffClickPoint SnapStaffClick(int64_t x, int64_t y);
// The bar under canvas x, counted from the left edge of the visible staff.
int64_t BarOfStaffClick(int64_t x);

}  // namespace kv
