// Chord symbols into roots and chord types, and a text into its symbols.
#include <gtest/gtest.h>

#include "chords/chord_symbols.h"
#include "chords/chord_tables.h"

namespace kv {
namespace {

struct SymbolCase {
    const char* symbol;
    int64_t root;
    int64_t type;
};

TEST(ChordSymbols, ReadsRootAndTypeByTheTables) {
    const SymbolCase cases[] = {
        {"C", 60, 0},        {"Am", 57, 1},        {"Dm7", 62, 4},      {"G7", 67, 2},
        {"AM7", 57, 3},      {"Am7", 57, 4},       {"CM7(9)", 60, 21},  {"Cm7(9)", 60, 22},
        {"cm7(9)", 60, 22},  {"Bm7(-5)", 59, 6},   {"F#dim", 66, 16},   {"EbDIM7", 63, 17},
        {"Bb", 58, 0},       {"BB", 58, 0},        {"ab", 68, 0},       {"C#m", 61, 1},
        {"DbmM7", 61, 5},    {"Gsus4", 67, 13},    {"Csus4", 60, 13},   {"C7sus4", 60, 14},
        {"Caug", 60, 15},    {"Cadd9", 60, 11},    {"Amadd9", 57, 12},  {"C6(9)", 60, 23},
        {"Am6(9)", 57, 24},  {"Am7(11)", 57, 25},  {"C7(+11)", 60, 26}, {"G7(13)", 67, 27},
        {"G7(-13)", 67, 28}, {"E7(+9)", 64, 20},   {"G7(-9)", 67, 19},  {"D7(9)", 62, 18},
        {"C7(+5)", 60, 8},   {"C7(-5)", 60, 7},    {"C6", 60, 9},       {"Am6", 57, 10},
        // A capital M after the root reads as major; a small one as minor.
        {"CM", 60, 0},       {"Cm", 60, 1},        {"AM6", 57, 9},      {"Am6", 57, 10},
        {"CMadd9", 60, 11},  {"Cmadd9", 60, 12},   {"CMM7", 60, 3},     {"CmM7", 60, 5},
        {"CMaug", 60, 15},   {"CM6(9)", 60, 23},   {"CMM7(9)", 60, 21}, {"CMADD9", 60, 11},
        // Full-width letters, digits and signs read as their ASCII forms.
        {"Dｍ", 62, 1},      {"Bｍ7(-5)", 59, 6},  {"Ｃ", 60, 0},       {"Ａｍ", 57, 1},
        {"Ｄｍ７", 62, 4},   {"Ｇ７", 67, 2},      {"Ｆ＃ｍ７（－５）", 66, 6}, {"ＢｂＭ７", 58, 3},
        // What the tables lack: the root reads as C, the quality as major.
        {"", 60, 0},         {"|", 60, 0},         {"Cmaj7", 60, 0},    {"Amaug", 57, 0},
        {"add9", 57, 0},     {"Cb", 60, 0},        {"Fb", 60, 0},       {"E#", 60, 0},
        {"B#7", 60, 2},      {"H7", 60, 2},        {"E9", 64, 0},       {"CMaj7", 60, 0},
        {"CM7(-5)", 60, 0},  {"CMm7", 60, 0},      {"CM7(13)", 60, 0},  {"CMsus4", 60, 0},
        {"Am7🎵", 57, 0},    {"C♯", 60, 0},
    };
    for (const SymbolCase& c : cases) {
        EXPECT_EQ(ReadChordSymbol(c.symbol), (ChordSymbol{c.root, c.type})) << '"' << c.symbol << '"';
    }
}

TEST(ChordSymbols, TextSplitsAtSingleBlanksWithoutTrailingOnes) {
    using Fields = std::vector<std::string>;
    EXPECT_EQ(ChordSymbolFields("C Am Dm7 G7"), (Fields{"C", "Am", "Dm7", "G7"}));
    EXPECT_EQ(ChordSymbolFields("C  F"), (Fields{"C", "", "F"}));
    EXPECT_EQ(ChordSymbolFields("C F   "), (Fields{"C", "F"}));
    EXPECT_EQ(ChordSymbolFields(" C"), (Fields{"", "C"}));
    EXPECT_EQ(ChordSymbolFields(""), Fields{});
    EXPECT_EQ(ChordSymbolFields("   "), Fields{});
    // A run of n blanks gives n - 1 empty symbols.
    EXPECT_EQ(ChordSymbolFields("C" + std::string(19, ' ') + "G7").size(), 20u);
}

TEST(ChordSymbols, FullWidthBlanksSeparateAndTheRestReadsAsTyped) {
    using Fields = std::vector<std::string>;
    EXPECT_EQ(ChordSymbolFields("Ｃ Ａｍ Ｄｍ７ Ｇ７"), (Fields{"C", "Am", "Dm7", "G7"}));
    EXPECT_EQ(ChordSymbolFields("C　Am　F"), (Fields{"C", "Am", "F"}));
    EXPECT_EQ(ChordSymbolFields("Ｃ　　Ｆ　"), (Fields{"C", "", "F"}));
    EXPECT_EQ(ChordSymbolFields("　 　"), Fields{});
    // Only the full-width forms and the ideographic blank change.
    EXPECT_EQ(AsciiChordText("！Ａｚ～ ド♯♭　ｍ"), "!Az~ ド♯♭ m");
}

TEST(ChordSymbols, UnreadSymbolsAreThoseReadOnlyByTheirDefaults) {
    using Fields = std::vector<std::string>;
    EXPECT_EQ(UnreadChordSymbols("Cmaj7 Xyz H7 Am7🎵 C  Am | add9 CM6 Ｃｍａｊ７ Cb"),
              (Fields{"Cmaj7", "Xyz", "H7", "Am7🎵", "|", "add9", "Cmaj7", "Cb"}));
    EXPECT_EQ(UnreadChordSymbols(" C  Am7 Bm7(-5) E7(+9) F#mM7 Gsus4 Ｄｍ７ "), Fields{});
    EXPECT_EQ(UnreadChordSymbols(""), Fields{});
    // Every chord of the page, by its root names and quality texts, reads.
    for (int64_t root = 0; root < kChordRoots; ++root)
        for (int64_t type = 0; type < kChordTypes; ++type) {
            const std::string symbol = CordRootName(root) + CordQualityText(type);
            EXPECT_TRUE(ChordSymbolRead(symbol)) << symbol;
            EXPECT_EQ(ReadChordSymbol(symbol), (ChordSymbol{RootNoteByIndex(root), type})) << symbol;
        }
}

TEST(ChordSymbols, ProgressionGivesOneChordPerField) {
    EXPECT_EQ(ReadChordProgression("C  F "),
              (std::vector<ChordSymbol>{{60, 0}, {60, 0}, {65, 0}}));
    EXPECT_EQ(ReadChordProgression(" Am E7"),
              (std::vector<ChordSymbol>{{60, 0}, {57, 1}, {64, 2}}));
}

}  // namespace
}  // namespace kv
