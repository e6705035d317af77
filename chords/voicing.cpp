/*
 * Turns a chord type, root and octave position into eight voices by table lookup, maps the
 * position button to its octave, and picks sharp or flat by membership in a short list.
 */
#include "chords/voicing.h"

#include <algorithm>

#include "chords/chord_tables.h"

namespace kv {

namespace {

constexpr int64_t kFlatTypes[] = {1, 4, 5, 6, 10, 12, 16, 17, 22, 24, 25};

}  // namespace

ChordVoices CordVoicing(int64_t type, int64_t root, int64_t fP) {
    ChordVoices w{};
    if (type >= 0 && type < kChordTypes)
        for (size_t i = 0; i < w.size(); ++i) w[i] = root + CordVoicingTable[static_cast<size_t>(type)][i];
    // Runs for an unknown type too, over the zeros of w{}.
    for (int64_t& v : w) v += 12 * fP;
    return w;
}

int64_t CordPositionOctave(int64_t button) {
    switch (button) {
        case 0: return 1;
        case 2: return -1;
        default: return 0;
    }
}

int64_t CordTypeAccidental(int64_t type) {
    return std::find(std::begin(kFlatTypes), std::end(kFlatTypes), type) != std::end(kFlatTypes) ? -1 : 1;
}

}  // namespace kv
