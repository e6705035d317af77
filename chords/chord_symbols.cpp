// Reading chord symbols: the root names and the quality texts in the chord-type order.
#include "chords/chord_symbols.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace kv {

namespace {

struct RootName {
    std::string_view name;
    int64_t note;
};

// The roots as the chord-root buttons hold them: A, A# and B lie below C.
constexpr std::array<RootName, 17> kRootNames{{
    {"C", 60},  {"C#", 61}, {"Db", 61}, {"D", 62},  {"D#", 63}, {"Eb", 63},
    {"E", 64},  {"F", 65},  {"F#", 66}, {"Gb", 66}, {"G", 67},  {"G#", 68},
    {"Ab", 68}, {"A", 57},  {"A#", 58}, {"Bb", 58}, {"B", 59},
}};

// Quality text of chord-type code i (field i).
constexpr std::array<std::string_view, 29> kQualities{
    "",      "m",      "7",      "M7",     "m7",    "mM7",    "m7(-5)", "7(-5)",
    "7(+5)", "6",      "m6",     "add9",   "madd9", "sus4",   "7sus4",  "aug",
    "dim",   "dim7",   "7(9)",   "7(-9)",  "7(+9)", "M7(9)",  "m7(9)",  "6(9)",
    "m6(9)", "m7(11)", "7(+11)", "7(13)",  "7(-13)"};

constexpr int64_t kMinor = 1, kMajorSeventh = 3, kMinorSeventh = 4;
constexpr int64_t kMajorSeventhNinth = 21, kMinorSeventhNinth = 22;

constexpr std::string_view kFullWidthSmallM = "\xEF\xBD\x8D";  // "ｍ"

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string WithAsciiM(std::string_view symbol) {
    std::string s(symbol);
    for (size_t at = s.find(kFullWidthSmallM); at != std::string::npos; at = s.find(kFullWidthSmallM, at))
        s.replace(at, kFullWidthSmallM.size(), "m");
    return s;
}

}  // namespace

std::vector<std::string> ChordSymbolFields(std::string_view text) {
    const size_t end = text.find_last_not_of(' ');
    std::vector<std::string> fields;
    if (end == std::string_view::npos) return fields;
    text = text.substr(0, end + 1);
    for (size_t from = 0;;) {
        const size_t blank = text.find(' ', from);
        fields.emplace_back(text.substr(from, blank == std::string_view::npos ? blank : blank - from));
        if (blank == std::string_view::npos) return fields;
        from = blank + 1;
    }
}

int64_t ChordRootNote(std::string_view root) {
    for (const RootName& r : kRootNames)
        if (SameIgnoringCase(root, r.name)) return r.note;
    return 60;
}

int64_t ChordTypeCode(std::string_view quality) {
    for (int64_t code = 0; code < static_cast<int64_t>(kQualities.size()); ++code) {
        if (!SameIgnoringCase(quality, kQualities[code])) continue;
        // A capital M alone or before 7 is major; "m" in any other case minor.
        if (code == kMinor) return quality == "M" ? 0 : kMinor;
        if (code == kMajorSeventh) return quality == "M7" ? kMajorSeventh : kMinorSeventh;
        if (code == kMajorSeventhNinth) return quality == "M7(9)" ? kMajorSeventhNinth : kMinorSeventhNinth;
        return code;
    }
    return 0;
}

ChordSymbol ReadChordSymbol(std::string_view text) {
    const std::string symbol = WithAsciiM(text);
    const bool accidental = symbol.size() >= 2 && (symbol[1] == '#' || symbol[1] == 'b' || symbol[1] == 'B');
    const size_t rootLength = std::min<size_t>(symbol.size(), accidental ? 2 : 1);
    const std::string_view s(symbol);
    return {ChordRootNote(s.substr(0, rootLength)), ChordTypeCode(s.substr(rootLength))};
}

std::vector<ChordSymbol> ReadChordProgression(std::string_view text) {
    std::vector<ChordSymbol> chords;
    for (const std::string& field : ChordSymbolFields(text)) chords.push_back(ReadChordSymbol(field));
    return chords;
}

}  // namespace kv
