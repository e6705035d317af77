#pragma once
// Which notes a bar command touches and where it puts them. A bar is 144 px of window x
// at the current scroll: bar k runs from 120 + 144k (inclusive) to 264 + 144k (exclusive).

#include <cstdint>
#include <optional>

namespace kv {

// A note whose Left is this or more stays where it is when a bar is inserted.
constexpr int64_t kInsertLimitLeft = 10225;
// The longest piece (in bars) that is repeated after itself: twice that fills the staff.
constexpr int64_t kMaxRepeatBars = 36;

// The window x where bar k begins.
int64_t BarStart(int64_t bar);
// Whether a note at `left` lies in bar k.
bool InBar(int64_t left, int64_t bar);
// Where a cut of bar k moves a note at `left` that is not in bar k: the later bars close
// up by one bar, the earlier ones stay.
int64_t LeftAfterCut(int64_t left, int64_t bar);
// Where an insert at bar k moves a note at `left`: bar k and the later bars one bar to
// the right, the earlier ones and those at the insert limit or beyond stay.
int64_t LeftAfterInsert(int64_t left, int64_t bar);
// The number of bars a piece whose last note stands at `maxLeft` (scroll 0) spans, by
// which its repeat is shifted; nothing for an empty piece or one longer than
// kMaxRepeatBars.
std::optional<int64_t> RepeatShiftBars(bool hasNotes, int64_t maxLeft);

}  // namespace kv
