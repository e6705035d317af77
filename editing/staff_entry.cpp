// The staff canvas's mouse: every click moves the insertion point and the current bar,
// and a second click within 25 ticks of a first writes the chosen note or rest there.
#include <cmath>

#include "editing/note_placement.h"
#include "editing/staff_clicks.h"
#include "mainwindow/mw.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "score/staff_geometry.h"

namespace kv {

namespace {

std::function<int64_t()>& TicksSource() {
    static std::function<int64_t()> source;
    return source;
}

}  // namespace

int64_t StaffTicks() { return TicksSource() ? TicksSource()() : plat::Ticks(); }

void SetStaffTicksSource(std::function<int64_t()> source) { TicksSource() = std::move(source); }

StaffClickPoint SnapStaffClick(int64_t x, int64_t y) {
    return {RoundHalfAway((static_cast<double>(x) + 116.0) / 8.0) * 8,
            RoundHalfAway((static_cast<double>(y) + 42.0) / 3.0) * 3};
}

int64_t BarOfStaffClick(int64_t x) { return static_cast<int64_t>(std::trunc(static_cast<double>(x) / 144.0)); }

bool MW::MCV_MouseDown(plat::Canvas& c, int64_t x, int64_t y) {
    if (noteReading || playflag || repeatflag) return false;
    if (plat::Keyboard::OptionKey() || plat::Keyboard::ShiftKey() || plat::Keyboard::AsyncControlKey())
        return false;
    const StaffClickPoint at = SnapStaffClick(x, y);
    preNote[0] = at.x;
    preNote[1] = at.top;
    preCord[0] = BarOfStaffClick(x);
    // A secondary click opens the staff menu on the bar it set; it writes nothing and
    // is no first click of a pair.
    if (c.IsContextualClick()) return false;
    if (StaffTicks() - dCT >= kStaffDoubleClickTicks) {
        dCT = StaffTicks();
        return false;
    }
    WriteEntry(*this, {EntryPath::StaffClick, at.x, at.top});
    return true;
}

void MW::MCV_MouseDrag(plat::Canvas& /*c*/, int64_t /*x*/, int64_t /*y*/) {}
void MW::MCV_MouseUp(plat::Canvas& /*c*/, int64_t /*x*/, int64_t /*y*/) {}
void MW::MCV_MouseEnter(plat::Canvas& /*c*/) {}

}  // namespace kv
