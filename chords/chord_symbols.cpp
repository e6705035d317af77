// Reading chord symbols by the chord page's root names and the chord types' quality texts.
#include "chords/chord_symbols.h"

#include <algorithm>
#include <cctype>

#include "chords/chord_tables.h"

namespace kv {

namespace {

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
    for (int64_t i = 0; i < kChordRoots; ++i)
        if (SameIgnoringCase(root, CordRootName(i))) return CordRootNote(i);
    return 60;
}

int64_t ChordTypeCode(std::string_view quality) {
    for (int64_t code = 0; code < kChordTypes; ++code) {
        if (!SameIgnoringCase(quality, CordQualityText(code))) continue;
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
