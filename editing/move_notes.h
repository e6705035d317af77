#pragma once
// Moving every note of the score by diatonic staff steps.

#include <cstdint>

namespace kv {

// The Top of a note at `top` moved by `steps` staff steps (3 px each, down for positive
// steps), brought back onto the staff rows 60 … 213 by whole octaves (21 px).
int64_t TransposedTop(int64_t top, int64_t steps);

}  // namespace kv
