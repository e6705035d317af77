#pragma once
// The 41 accompaniment patterns by which a chord becomes the notes of one bar.
//
// Each pattern is written as groups "x:v&v/d" separated by blanks: at position x (the x in
// bar 0; bar k adds 144 × k) one step per listed voice v of the chord, in the order listed,
// all with duration code d. "v+n" raises voice v by n semitones; "r1" is a rest step
// (velocity code "0") placed by voice 1. Every other step has velocity code "9".

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

constexpr int64_t kChordPatterns = 41;

struct PatternStep {
    int64_t position = 0;   // x in bar 0
    int64_t voice = 0;      // index into the chord's voices
    int64_t shift = 0;      // semitones added to the voice
    std::string ve;         // velocity code, "0" for a rest
    std::string dr;         // duration code
    bool operator==(const PatternStep&) const = default;
};

// The patterns in the notation above, pattern n at index n.
extern const std::array<const char*, kChordPatterns> CordPatternTable;

// The steps of one pattern text, in creation order; a group that does not read as the
// notation above is left out.
std::vector<PatternStep> ParsePatternSteps(std::string_view text);
// The steps of pattern n; none for n outside 0 … 40.
const std::vector<PatternStep>& CordPatternSteps(int64_t n);

// The highest and lowest pitches the staff writes (C8, A0).
constexpr int64_t kChordHighestPitch = 108;
constexpr int64_t kChordLowestPitch = 21;
// A pitch moved by octaves into kChordLowestPitch … kChordHighestPitch: what a chord
// writer puts on the staff for it.
int64_t FoldIntoStaff(int64_t pitch);

// One note (or rest) a pattern writes.
struct PatternNote {
    int64_t x = 0;
    int64_t pitch = 0;
    std::string ve;
    std::string dr;
    bool operator==(const PatternNote&) const = default;
};
// The notes of pattern n for the chord `voices` in bar `bar`, in creation order: each
// step at x = position + 144 × bar with its voice's note plus its shift (InScore1 folds
// it into the staff's range as it writes it). A step whose voice the chord lacks writes nothing; a pattern outside
// 0 … 40 writes nothing.
std::vector<PatternNote> PatternNotes(int64_t n, std::span<const int64_t> voices, int64_t bar);

// The pattern canvas's menu, top to bottom: the title "伴奏パターン", separators "-" and the
// 41 pattern items "00：コード" … "40：アルペジオ2" (item 04 ends in a blank).
const std::vector<std::string>& PatternCanvasMenu();
// The pattern whose canvas item has exactly that text; -1 for any other text.
int64_t PatternOfCanvasItem(const std::string& text);

}  // namespace kv
