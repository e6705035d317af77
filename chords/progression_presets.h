#pragma once
// The songs of the chord-progression menu: for each of its 18 items, the songs that the
// draw d (0 … 5) picks, each a title, a chord-progression text and an accompaniment pattern.

#include <cstdint>
#include <span>
#include <string_view>

namespace kv {

struct ProgressionPreset {
    int64_t item;        // menu item 0 … 17
    int64_t firstDraw;   // the draws d that pick this song: firstDraw … lastDraw
    int64_t lastDraw;
    std::string_view title;
    int64_t pattern;     // accompaniment pattern 0 … 40
    std::string_view chords;  // chord-progression text, stored and shown as it stands
};

// All 48 songs, by item and draw.
std::span<const ProgressionPreset> ProgressionPresets();
// The song of `item` for the draw d, or nullptr when there is none (item outside 0 … 17,
// d outside 0 … 5).
const ProgressionPreset* PresetFor(int64_t item, int64_t d);

}  // namespace kv
