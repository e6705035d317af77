#pragma once
// The example of each of the 36 scales of the scale menu: a token list climbing from C4 to
// C5, an eighth rest, and back down to C4, written on C.

#include <cstdint>

namespace kv {

constexpr int64_t kScaleExampleCount = 36;

// The token list of scale `index` (0 … 35); "" for any other index.
const char* ScaleExampleTable(int64_t index);

}  // namespace kv
