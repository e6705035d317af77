/*
 * Turns the pattern notation into steps, and steps plus a chord's voices into positioned notes.
 * CordPatternSteps parses the whole table on its first call and afterwards hands out references to
 * the stored result; PatternNotes combines one pattern's steps with the voices and the bar number.
 * Pitches leave PatternNotes unfolded, and FoldIntoStaff is the separate step that brings them
 * into range. The canvas menu is built from the same pattern numbers, and a chosen row is turned
 * back into its number by comparing texts, so both directions share one function for the item
 * text.
 */
#include "chords/patterns.h"

#include "app/menu_tables.h"
#include "platform/text.h"
#include "score/staff_geometry.h"

namespace kv {

namespace {

// The empty string is refused, so a missing position, voice or shift makes its group unreadable
// instead of counting as 0.
bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// A code is exactly one character, 0 to 9 or capital A to F; a lower-case letter is refused.
bool IsCode(std::string_view s) {
    return s.size() == 1 && ((s[0] >= '0' && s[0] <= '9') || (s[0] >= 'A' && s[0] <= 'F'));
}

// One group "x:v&v/d"; false when it does not read so.
bool ParseGroup(std::string_view group, std::vector<PatternStep>& out) {
    const size_t colon = group.find(':');
    const size_t slash = group.rfind('/');
    // The first colon and the last slash delimit the voices, so a slash that comes before the
    // colon leaves nothing to read between them.
    if (colon == std::string_view::npos || slash == std::string_view::npos || slash < colon) return false;
    const std::string_view x = group.substr(0, colon);
    const std::string_view voices = group.substr(colon + 1, slash - colon - 1);
    const std::string_view dr = group.substr(slash + 1);
    if (!AllDigits(x) || !IsCode(dr)) return false;
    // Steps gather here and reach the caller's list only once every voice has been read, so a bad
    // voice drops its whole group and not just itself.
    std::vector<PatternStep> steps;
    size_t start = 0;
    // The <= gives an empty last voice its own turn: in "1&" the second pass starts at 2, the
    // size, finds an empty voice and rejects the group. For "1&2" start goes 0, 2, 4 and the loop
    // ends.
    while (start <= voices.size()) {
        size_t end = voices.find('&', start);
        if (end == std::string_view::npos) end = voices.size();
        std::string_view v = voices.substr(start, end - start);
        PatternStep s;
        s.position = static_cast<int64_t>(plat::Val(x));
        s.dr = std::string(dr);
        s.ve = "9";
        // The r only changes the velocity code; it is then removed, so "r1" goes on to be read as
        // voice 1.
        if (!v.empty() && v[0] == 'r') {
            s.ve = "0";
            v.remove_prefix(1);
        }
        const size_t plus = v.find('+');
        // Without a plus sign, plus is npos and substr takes the whole text. With "2+12" the voice
        // is 2 and the shift below becomes 12.
        const std::string_view voice = v.substr(0, plus);
        if (!AllDigits(voice)) return false;
        s.voice = static_cast<int64_t>(plat::Val(voice));
        if (plus != std::string_view::npos) {
            const std::string_view shift = v.substr(plus + 1);
            if (!AllDigits(shift)) return false;
            s.shift = static_cast<int64_t>(plat::Val(shift));
        }
        steps.push_back(std::move(s));
        start = end + 1;
    }
    out.insert(out.end(), steps.begin(), steps.end());
    return true;
}

}  // namespace

// clang-format off
const std::array<const char*, kChordPatterns> CordPatternTable = {
    "136:1&2&3&4&5&6/0",  // 0
    "136:1&2&3/0",  // 1
    "136:1/B 144:2/B 152:3/B 160:4/B 168:5/1",  // 2
    "136:1/2 200:2&3&4/2",  // 3
    "136:1/2 200:3/2",  // 4
    "136:1&2&3/4 168:1&2&3/4 200:1&2&3/4 232:1&2&3/4",  // 5
    "136:1/4 168:2&3/4 200:1/4 232:2&3/4",  // 6
    "136:2&3/4 168:1/4 200:2&3/4 232:1/4",  // 7
    "136:1/4 168:2/4 200:3/4 232:2/4",  // 8
    "136:1/4 168:2/4 200:3/4 232:4/4",  // 9
    "136:1/4 168:3/4 200:2/4 232:4/4",  // 10
    "136:1&2&3/1 200:1&2&3/4",  // 11
    "128:1&2&3/4 160:1&2&3/8 176:1&2&3/8 192:1&2&3/4 224:1&2&3/4",  // 12
    "128:1&2&3/4 160:1&2&3/4 192:1&2&3/4 224:1&2&3/8 240:1&2&3/8",  // 13
    "128:1/8 144:2/8 160:3/8 176:2/8 192:1/8 208:2/8 224:3/8 240:2/8",  // 14
    "128:1/8 144:3/8 160:2/8 176:3/8 192:1/8 208:3/8 224:2/8 240:3/8",  // 15
    "128:1/8 144:2/8 160:3/8 176:4/8 192:5/8 208:4/8 224:3/8 240:2/8",  // 16
    "128:1/8 144:3/8 160:4/8 176:3/8 192:5/8 208:3/8 224:4/8 240:3/8",  // 17
    "128:1/8 144:2/8 160:3/8 176:4/8 192:1/8 208:2/8 224:3/8 240:4/8",  // 18
    "128:1/8 144:2/8 160:3/8 176:4/8 192:4/2",  // 19
    "136:1/2 168:2/4 184:3/4",  // 20
    "128:1/8 144:2&3/4 176:2&3/8 192:1/8 208:2&3/8 224:1/8 240:2&3/8",  // 21
    "128:1/4 160:2&3/8 176:2&3/8 192:1/4 224:2&3/4",  // 22
    "128:2&3/8 144:1/8 160:2&3/8 176:1/8 192:2&3/8 208:1/8 224:2&3/8 240:1/8",  // 23
    "128:1/8 144:2/8 160:3/4 192:1/8 208:2/8 224:3/4",  // 24
    "136:1&2&3/3 168:1&2&3/8 184:1&2&3/4 216:1&2&3/4",  // 25
    "128:1/A 144:2/A 160:3/A 176:1/A 192:2/A 208:3/A 224:3/2",  // 26
    "136:1&2&3/4 176:1&2&3/4 216:1&2&3/4",  // 27
    "136:1&2&3/4 176:1&2&3/4 216:1&2&3/4",  // 28
    "136:1/4 176:2/4 216:3/4",  // 29
    "136:1/8 152:2/8 168:3/8 184:4/8 200:3/8 216:2/8",  // 30
    "136:1/8 152:2/8 168:3/8 184:2/8 200:3/8 216:2/8",  // 31
    "136:1/8 152:4/8 168:2/8 184:4/8 200:3/8 216:4/8",  // 32
    "136:1/8 152:2/8 168:3/8 184:1/8 200:2/8 216:3/8",  // 33
    "128:1/A 136:2/A 144:3/A 160:1/A 168:2/A 176:3/A 192:1/A 200:2/A 208:3/A",  // 34
    "132:1/8 140:2/8 148:3/8 156:4/8 164:3/8 172:2/8 180:4/8 188:3/8 196:2/8",  // 35
    "128:1&3/4 144:r1/8 160:1&3/8 176:r1/4 192:0/4 208:2/4",  // 36
    "128:1/B 136:2/B 144:3/B 152:2/B 160:3/B 168:2/B 176:1/B 184:2/B 192:3/B 200:1/B 208:2/B 216:3/B",  // 37
    "128:1/B 136:3/B 144:2/B 152:3/B 160:1/B 168:3/B 176:2/B 184:3/B 192:1/B 200:3/B 208:2/B 216:3/B 224:1/B 232:3/B 240:2/B 248:3/B",  // 38
    "128:1/8 136:3/8 144:4/8 152:2+12/8 160:3+12/8 168:4+12/8 176:3+12/8 184:2+12/8",  // 39
    "128:1/B 136:3/B 144:4/B 152:2+12/B 160:3+12/B 168:4+12/B 176:2+24/B 184:3+24/B 192:4+24/B 200:2+36/B 208:3+36/B 216:4+36/B 224:2+48/4",  // 40
};
// clang-format on

std::vector<PatternStep> ParsePatternSteps(std::string_view text) {
    std::vector<PatternStep> steps;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        // The length test skips the empty pieces that repeated blanks produce. The result of
        // ParseGroup is ignored on purpose of the notation's rule: an unreadable group adds
        // nothing and reading goes on with the next.
        if (end > start) ParseGroup(text.substr(start, end - start), steps);
        start = end + 1;
    }
    return steps;
}

const std::vector<PatternStep>& CordPatternSteps(int64_t n) {
    // A function-local static is initialised once, on the first call, and lives until the program
    // ends, so the returned references stay valid and callers may keep them.
    static const std::vector<std::vector<PatternStep>> parsed = [] {
        std::vector<std::vector<PatternStep>> all;
        for (const char* text : CordPatternTable) all.push_back(ParsePatternSteps(text));
        return all;
    }();
    // The function returns a reference, so an out-of-range n needs a lasting empty vector to refer
    // to.
    static const std::vector<PatternStep> none;
    return n >= 0 && n < kChordPatterns ? parsed[static_cast<size_t>(n)] : none;
}

// Whole octaves keep the note's name: 109 becomes 97 and 20 becomes 32. The range is wider than an
// octave, so a pitch lowered by the first loop cannot fall below the second loop's limit.
int64_t FoldIntoStaff(int64_t pitch) {
    while (pitch > kChordHighestPitch) pitch -= 12;
    while (pitch < kChordLowestPitch) pitch += 12;
    return pitch;
}

std::vector<PatternNote> PatternNotes(int64_t n, std::span<const int64_t> voices, int64_t bar) {
    std::vector<PatternNote> notes;
    for (const PatternStep& s : CordPatternSteps(n)) {
        // The negative test must come first, because the cast would turn a negative voice into a
        // huge index. A skipped step leaves its position empty; later steps do not move up.
        if (s.voice < 0 || static_cast<size_t>(s.voice) >= voices.size()) continue;
        // With voices {48, 60, 64, 67}, the step "152:2+12/8" in bar 1 gives x = 152 + 144 = 296
        // and pitch 64 + 12 = 76.
        notes.push_back({s.position + kBarWidth * bar, voices[static_cast<size_t>(s.voice)] + s.shift, s.ve, s.dr});
    }
    return notes;
}

namespace {

// A pattern's item in the canvas menu: its menu-bar item, item 04 with a trailing blank.
std::string CanvasItemText(int64_t n) { return PatternItemText(n) + (n == 4 ? " " : ""); }

}  // namespace

// The title and the separators take up rows too, so a row's index is not its pattern number:
// pattern 5 stands at index 8.
const std::vector<std::string>& PatternCanvasMenu() {
    static const std::vector<std::string> rows = [] {
        // Groups of the canvas menu begin at these patterns.
        constexpr int64_t kGroupStarts[] = {5, 12, 27, 30, 35};
        std::vector<std::string> r = {"伴奏パターン", "-"};
        for (int64_t n = 0; n < kChordPatterns; ++n) {
            for (int64_t start : kGroupStarts)
                if (n == start) r.push_back("-");
            r.push_back(CanvasItemText(n));
        }
        return r;
    }();
    return rows;
}

// The comparison is exact, so item 04 is found only with its trailing blank. The title and the
// separators give -1, which callers can use to tell them from patterns.
int64_t PatternOfCanvasItem(const std::string& text) {
    for (int64_t n = 0; n < kChordPatterns; ++n)
        if (text == CanvasItemText(n)) return n;
    return -1;
}

}  // namespace kv
