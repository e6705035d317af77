/*
 * Turns a click into a MIDI note from its coordinates alone. The y value picks a band, x picks a
 * window in it, and the window's index looks up the note. At x 60 the index is 1 in both bands,
 * giving note 39 in the upper one and 38 in the lower.
 */
#include "keyboard/piano_hit_test.h"

#include <array>

namespace kv {

namespace {

constexpr std::array<int64_t, 36> kWhiteKeys = {
    36, 38, 40, 41, 43, 45, 47, 48, 50, 52, 53, 55, 57, 59, 60, 62, 64, 65,
    67, 69, 71, 72, 74, 76, 77, 79, 81, 83, 84, 86, 88, 89, 91, 93, 95, 96};
// The black key between white keys j and j + 1; 0 where none lies.
constexpr std::array<int64_t, 35> kBlackKeys = {
    37, 39, 0, 42, 44, 46, 0, 49, 51, 0, 54, 56, 58, 0, 61, 63, 0, 66,
    68, 70, 0, 73, 75, 0, 78, 80, 82, 0, 85, 87, 0, 90, 92, 94, 0};
constexpr int64_t kKeyWidth = 33;
constexpr int64_t kWindows = 36;

}  // namespace

int64_t PianoWhiteKeyNote(int64_t w) {
    return w >= 0 && w < static_cast<int64_t>(kWhiteKeys.size()) ? kWhiteKeys[w] : 0;
}

int64_t PianoBlackKeyNote(int64_t j) {
    return j >= 0 && j < static_cast<int64_t>(kBlackKeys.size()) ? kBlackKeys[j] : 0;
}

PianoHit PianoHitTest(int64_t x, int64_t y) {
    PianoHit hit;
    if (y <= kPianoBlackBandBottom) {
        for (int64_t j = 0; j < kWindows; ++j) {
            if (kKeyWidth * j + 22 < x && x < kKeyWidth * j + 46) {
                hit.index = j;
                hit.note = PianoBlackKeyNote(j);
                hit.kind = hit.note ? PianoHit::Key : PianoHit::Gap;
                return hit;
            }
        }
        // Between two windows, as at x 50, a click in this band stays None rather than falling to
        // the white key beneath.
        return hit;
    }
    for (int64_t w = 0; w < kWindows; ++w) {
        // Strict bounds leave the border itself, such as x 33, to no key.
        if (kKeyWidth * w < x && x < kKeyWidth * w + kKeyWidth) {
            hit.index = w;
            hit.note = PianoWhiteKeyNote(w);
            hit.kind = PianoHit::Key;
            return hit;
        }
    }
    return hit;
}

}  // namespace kv
