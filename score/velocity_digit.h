#pragma once
// Where a note control writes its velocity digit (text size 11): on the side of the head
// away from the stem, so that the digit never covers the head. An n note's stem goes up,
// so its digit stands below the head; a u note's stem goes down, so its digit stands above.
// The head's ink fills rows 16 … 21 of every note picture.

namespace kv {

constexpr int kVelocityDigitSize = 11;
constexpr int kVelocityDigitX = 7;

// The digit's baseline in the control for a note whose `position` is `u`.
constexpr int VelocityDigitBaseline(bool u) { return u ? 14 : 32; }

}  // namespace kv
