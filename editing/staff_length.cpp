// The staff's length follows the score: its scroll range grows for bars beyond the
// design's 72 and comes back to it when the score is cleared or replaced.
#include "editing/staff_length.h"

#include <algorithm>

#include "mainwindow/mw.h"
#include "platform/scroll_bar.h"
#include "score/note_cv.h"
#include "score/staff_geometry.h"

namespace kv {

namespace {

void SetStaffBars(MW& w, int64_t bars) {
    plat::ScrollBar* msb = w.MSB();
    if (!msb) return;
    bars = std::clamp<int64_t>(bars, kStaffScrollRange / kBarWidth + kBarsInView, kLongestStaffBars);
    msb->SetMaximum(static_cast<int>((bars - kBarsInView) * kBarWidth));
}

}  // namespace

int64_t StaffBars(const MW& w) {
    const plat::ScrollBar* msb = w.MSB();
    return (msb ? msb->Maximum() : kStaffScrollRange) / kBarWidth + kBarsInView;
}

void LengthenStaffTo(MW& w, int64_t bars) {
    if (bars > StaffBars(w)) SetStaffBars(w, bars);
}

void FitStaffToScore(MW& w) {
    const plat::ScrollBar* msb = w.MSB();
    const int64_t scroll = msb ? msb->Value() : 0;
    int64_t last = 0;
    for (int64_t i = 1; const NoteCV* n = w.ICV(i); ++i) last = std::max(last, n->Left() + scroll);
    const int64_t bars = last > kStaffLeft ? (last - kStaffLeft) / kBarWidth + 1 : 0;
    SetStaffBars(w, std::max(bars, scroll / kBarWidth + kBarsInView));
}

}  // namespace kv
