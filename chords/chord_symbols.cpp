// Reading chord symbols by the chord page's root names and the chord types' quality texts.
#include "chords/chord_symbols.h"

#include <algorithm>
#include <cctype>

#include "chords/chord_tables.h"

namespace kv {

namespace {

constexpr int64_t kMajorSeventh = 3, kMinorSeventh = 4;
constexpr int64_t kMajorSeventhNinth = 21, kMinorSeventhNinth = 22;
constexpr int64_t kDefaultRoot = 60, kMajor = 0;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The type of a quality as the table spells it, without regard to case except for the
// major and minor sevenths.
std::optional<int64_t> TableQuality(std::string_view quality) {
    for (int64_t code = 0; code < kChordTypes; ++code) {
        if (!SameIgnoringCase(quality, CordQualityText(code))) continue;
        if (code == kMajorSeventh) return quality == "M7" ? kMajorSeventh : kMinorSeventh;
        if (code == kMajorSeventhNinth) return quality == "M7(9)" ? kMajorSeventhNinth : kMinorSeventhNinth;
        return code;
    }
    return std::nullopt;
}

// A chord with a major third and no minor seventh, by its voicing.
bool MajorChord(int64_t type) {
    const auto& row = CordVoicingTable[static_cast<size_t>(type)];
    const bool majorThird = std::find(row.begin(), row.end(), 4) != row.end();
    const bool minorSeventh = std::any_of(row.begin(), row.end(), [](int8_t v) { return (v + 24) % 12 == 10; });
    return majorThird && !minorSeventh;
}

struct SymbolParts {
    std::string_view root, quality;
};

SymbolParts SplitSymbol(std::string_view s) {
    const bool accidental = s.size() >= 2 && (s[1] == '#' || s[1] == 'b' || s[1] == 'B');
    const size_t rootLength = std::min<size_t>(s.size(), accidental ? 2 : 1);
    return {s.substr(0, rootLength), s.substr(rootLength)};
}

}  // namespace

std::string AsciiChordText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto b = [&](size_t k) { return static_cast<unsigned char>(text[i + k]); };
        if (i + 2 < text.size()) {
            // U+FF01 … U+FF3F is EF BC 81 … BF, U+FF40 … U+FF5E is EF BD 80 … 9E.
            if (b(0) == 0xEF && b(1) == 0xBC && b(2) >= 0x81 && b(2) <= 0xBF) {
                out += static_cast<char>(0x21 + (b(2) - 0x81));
                i += 2;
                continue;
            }
            if (b(0) == 0xEF && b(1) == 0xBD && b(2) >= 0x80 && b(2) <= 0x9E) {
                out += static_cast<char>(0x60 + (b(2) - 0x80));
                i += 2;
                continue;
            }
            if (b(0) == 0xE3 && b(1) == 0x80 && b(2) == 0x80) {  // U+3000
                out += ' ';
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::vector<std::string> ChordSymbolFields(std::string_view original) {
    const std::string ascii = AsciiChordText(original);
    std::string_view text(ascii);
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

std::optional<int64_t> RootNoteByName(std::string_view root) {
    for (int64_t i = 0; i < kChordRoots; ++i)
        if (SameIgnoringCase(root, CordRootName(i))) return RootNoteByIndex(i);
    return std::nullopt;
}

std::optional<int64_t> ChordTypeCode(std::string_view quality) {
    const bool majorMark = !quality.empty() && quality[0] == 'M' && quality != "M7" && quality != "M7(9)";
    if (!majorMark) return TableQuality(quality);
    const std::optional<int64_t> rest = TableQuality(quality.substr(1));
    if (rest && MajorChord(*rest)) return rest;
    return std::nullopt;
}

ChordSymbol ReadChordSymbol(std::string_view text) {
    const std::string symbol = AsciiChordText(text);
    const SymbolParts parts = SplitSymbol(symbol);
    return {RootNoteByName(parts.root).value_or(kDefaultRoot), ChordTypeCode(parts.quality).value_or(kMajor)};
}

bool ChordSymbolRead(std::string_view text) {
    const std::string symbol = AsciiChordText(text);
    const SymbolParts parts = SplitSymbol(symbol);
    return RootNoteByName(parts.root) && ChordTypeCode(parts.quality);
}

std::vector<ChordSymbol> ReadChordProgression(std::string_view text) {
    std::vector<ChordSymbol> chords;
    for (const std::string& field : ChordSymbolFields(text)) chords.push_back(ReadChordSymbol(field));
    return chords;
}

std::vector<std::string> UnreadChordSymbols(std::string_view text) {
    std::vector<std::string> unread;
    for (const std::string& field : ChordSymbolFields(text))
        if (!field.empty() && !ChordSymbolRead(field)) unread.push_back(field);
    return unread;
}

}  // namespace kv
