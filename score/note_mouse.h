#pragma once
// The clock by which a note control times its double clicks and held notes.

#include <cstdint>
#include <functional>

namespace kv {

// A second mouse-down on a note within this many ticks of its single click deletes it;
// holding it still for longer ends its sound.
constexpr int64_t kNoteDoubleClickTicks = 30;

// Ticks (60 a second) as the note control reads them: plat::Ticks, unless a test has set
// its own source.
int64_t NoteTicks();
// Replaces the note control's tick source; an empty function restores plat::Ticks.
void SetNoteTicksSource(std::function<int64_t()> source);

}  // namespace kv
