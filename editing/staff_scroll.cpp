// The staff's scroll bar: the staff moves by whole bars, and the note controls, the
// insertion point and the current bars move with it.
#include <cmath>

#include "mainwindow/mw.h"
#include "platform/canvas.h"
#include "platform/scroll_bar.h"
#include "score/staff_geometry.h"

namespace kv {

namespace {

// A bar count shifted by d pixels of whole bars.
int64_t ShiftBar(int64_t bar, int64_t d) {
    return static_cast<int64_t>(std::trunc(static_cast<double>(bar) + static_cast<double>(d) / kBarWidth));
}

}  // namespace

void MW::MSB_ValueChanged(plat::ScrollBar& s) {
    // Snapping runs this handler again inside SetValue; every step below reads the
    // value and the last handled value afresh, so the staff moves once either way.
    s.SetValue(static_cast<int>(s.Value() / kBarWidth * kBarWidth));
    const int64_t d = oldSBValue[0] - s.Value();
    plat::Canvas* mcv = MCV();
    if (d != 0) {
        preNote[0] += d;
        preCord[0] = ShiftBar(preCord[0], d);
        // The source bar of a bar paste stays on the same bar of the score.
        preCord[1] = ShiftBar(preCord[1], d);
    }
    oldSBValue[0] = s.Value();
    // Scrolling redraws the staff; the run that did not move it asks for no second drawing.
    if (mcv && d != 0) mcv->Scroll(static_cast<int>(d), 0);
}

bool MW::MSB_MouseDown(plat::ScrollBar& /*s*/, int64_t /*x*/, int64_t /*y*/) { return false; }

void MW::MSB_MouseEnter(plat::ScrollBar& s) {
    if (noteReading || playflag || repeatflag) s.SetEnabled(false);
}

void MW::MSB_MouseExit(plat::ScrollBar& s) {
    if (noteReading || playflag || repeatflag) s.SetEnabled(true);
}

void MW::MSB_Open(plat::ScrollBar& /*s*/) {}

}  // namespace kv
