#pragma once
// Where a note control writes its velocity digit (text size 11): on the side of the head
// away from the stem, so that the digit never covers the head. An n note's stem goes up,
// so its digit stands below the head; a u note's stem goes down, so its digit stands above.
// The head's ink fills rows 16 … 21 of every note picture.

#include <vector>

namespace kv {

constexpr int kVelocityDigitSize = 11;
constexpr int kVelocityDigitX = 7;

// The digit's baseline in the control for a note whose `position` is `u`.
constexpr int VelocityDigitBaseline(bool u) { return u ? 14 : 32; }

// Rows of the control the digit may ink: above the head for a u note, below it for an n note.
constexpr int VelocityDigitFirstRow(bool u) { return u ? 0 : 23; }
constexpr int VelocityDigitLastRow(bool u) { return u ? 14 : 34; }
constexpr int kHeadFirstRow = 16;
constexpr int kHeadLastRow = 21;

// Whether the digit of a note whose control's top is `top` stands clear of the heads of
// the other notes of its chord (their controls' tops, at the same x), with a row to spare
// on either side of each head. In a chord only the outer notes of each stem direction
// keep their digit: below the lowest stem-up head, above the highest stem-down head.
inline bool VelocityDigitClear(int top, bool u, const std::vector<int>& chordTops) {
    const int first = top + VelocityDigitFirstRow(u);
    const int last = top + VelocityDigitLastRow(u);
    for (int other : chordTops) {
        if (other == top) continue;
        if (other + kHeadFirstRow - 1 <= last && other + kHeadLastRow + 1 >= first) return false;
    }
    return true;
}

}  // namespace kv
