#include "score/key_signature.h"

#include <algorithm>

#include "score/staff_geometry.h"

namespace kv {

namespace {

constexpr int kSharpOrder[7] = {5, 0, 7, 2, 9, 4, 11};  // F C G D A E B
constexpr int kFlatOrder[7] = {11, 4, 9, 2, 7, 0, 5};   // B E A D G C F

struct KeyRow {
    int offset;
    int count;  // how many of its order the signature holds
};
constexpr KeyRow kKeys[15] = {
    {0, 0},
    {+1, 1}, {+1, 2}, {+1, 3}, {+1, 4}, {+1, 5}, {+1, 6}, {+1, 7},
    {-1, 1}, {-1, 2}, {-1, 3}, {-1, 4}, {-1, 5}, {-1, 6}, {-1, 7},
};

}  // namespace

KeySignatureAlteration KeySignatureAccidentals(int64_t keyN) {
    if (keyN < 0 || keyN >= 15) return {};
    const KeyRow& row = kKeys[keyN];
    const int* order = row.offset > 0 ? kSharpOrder : kFlatOrder;
    return {row.offset, std::span<const int>(order, static_cast<size_t>(row.count))};
}

int64_t KeySignatureOffset(int64_t keyN, int64_t pitch) {
    const KeySignatureAlteration a = KeySignatureAccidentals(keyN);
    const int pc = static_cast<int>(((pitch % 12) + 12) % 12);
    return std::find(a.pitchClasses.begin(), a.pitchClasses.end(), pc) != a.pitchClasses.end() ? a.offset : 0;
}

int64_t SoundingRangeTop(int64_t top, int64_t sf, int64_t keyN) {
    constexpr int64_t kOctavePixels = 21;
    constexpr int64_t kLowestKey = 21;    // A0
    constexpr int64_t kHighestKey = 108;  // C8
    // An octave keeps the pitch class, so sf and the key's offset stay what they are.
    const auto sounding = [&](int64_t t) {
        const int64_t natural = NaturalNoteOfTop(t);
        return natural + sf + KeySignatureOffset(keyN, natural);
    };
    while (sounding(top) > kHighestKey && top + kOctavePixels <= kStaffBottomRow) top += kOctavePixels;
    while (sounding(top) < kLowestKey && top - kOctavePixels >= kStaffTopRow) top -= kOctavePixels;
    return top;
}

}  // namespace kv
