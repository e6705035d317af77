// Bar membership and the moves of the bar commands.
#include "editing/bar_rules.h"

#include <algorithm>

#include "score/staff_geometry.h"

namespace kv {

namespace {

// Floor division for the bar of an x left of the staff.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

int64_t BarStart(int64_t bar) { return kStaffLeft + kBarWidth * bar; }

bool InBar(int64_t left, int64_t bar) {
    return BarStart(bar) <= left && left < BarStart(bar + 1);
}

int64_t LeftAfterCut(int64_t left, int64_t bar) {
    return left >= BarStart(bar + 1) ? left - kBarWidth : left;
}

int64_t LeftAfterInsert(int64_t left, int64_t bar) {
    if (left >= kInsertLimitLeft) return left;
    return left >= BarStart(bar) ? left + kBarWidth : left;
}

std::optional<int64_t> RepeatShiftBars(bool hasNotes, int64_t maxLeft) {
    if (!hasNotes) return std::nullopt;
    const int64_t bars = std::max<int64_t>(1, FloorDiv(maxLeft - kStaffLeft, kBarWidth) + 1);
    if (bars > kMaxRepeatBars) return std::nullopt;
    return bars;
}

}  // namespace kv
