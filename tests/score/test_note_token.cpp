/*
 * Checks the text form of notes, in which a token is a pitch name followed by one velocity
 * character and one duration character. The tests go from the parts to the whole: names to MIDI
 * numbers and back, codes to velocities and times, then splitting, transposing and joining. Most
 * run a table of inputs through one function, with malformed or out-of-range input beside the
 * normal cases. No test prepares state for another.
 */
#include <gtest/gtest.h>

#include "platform/text.h"
#include "score/note_token.h"

using namespace kv;

TEST(PitchNameTable, SpellsEveryMidiNumberInBothLists) {
    struct Case { int64_t n; const char* sharp; const char* flat; } cases[] = {
        {0, "00", "00"},   {1, "-C#", "-Db"}, {2, "-D", "-D"},    {11, "-B", "-B"},
        {12, "C0", "C0"},  {13, "C0#", "D0b"}, {21, "A0", "A0"},  {60, "C4", "C4"},
        {61, "C4#", "D4b"}, {63, "D4#", "E4b"}, {66, "F4#", "G4b"}, {70, "A4#", "B4b"},
        {71, "B4", "B4"},  {106, "A7#", "B7b"}, {108, "C8", "C8"}, {109, "", ""},
        {-1, "", ""},      {INT64_MIN, "", ""}};
    for (auto c : cases) {
        EXPECT_EQ(PitchName(c.n, false), c.sharp) << c.n;
        EXPECT_EQ(PitchName(c.n, true), c.flat) << c.n;
    }
    // The lists cover 0 to 108, hence 109 fields; numbers outside give an empty name.
    EXPECT_EQ(plat::CountFields(kPitchNamesSharp, ","), 109);
    EXPECT_EQ(plat::CountFields(kPitchNamesFlat, ","), 109);
}

TEST(PitchNameTable, ListsDifferOnlyAtBlackKeys) {
    for (int64_t n = 0; n <= 108; ++n) {
        // The string marks the black keys of an octave starting at C: 61 % 12 is 1, a black key.
        bool black = n > 0 && std::string("010100101010")[n % 12] == '1';
        EXPECT_EQ(PitchName(n, false) != PitchName(n, true), black) << n;
    }
}

// Flats, lower case and keys outside A0 to C8 give 0, but the rest "00" gives 60.
TEST(NotePit, KnowsOnlySharpPianoKeysAndTheRest) {
    struct Case { const char* name; int64_t want; } cases[] = {
        {"00", 60}, {"A0", 21}, {"A0#", 22}, {"B0", 23}, {"C1", 24}, {"C4", 60}, {"C8", 108},
        {"D4b", 0}, {"G0#", 0}, {"C0", 0}, {"-C#", 0}, {"", 0}, {"c4", 0}, {"C9", 0}};
    for (auto c : cases) EXPECT_EQ(NotePit(c.name), c.want) << c.name;
}

// Unlike NotePit, this accepts flats and gives 0 for the rest.
TEST(NoteNot, KnowsBothSpellingsOfPianoKeys) {
    struct Case { const char* name; int64_t want; } cases[] = {
        {"A0#", 22}, {"B0b", 22}, {"A0", 21}, {"B7", 107}, {"C8", 108}, {"D4b", 61}, {"C4#", 61},
        {"00", 0}, {"C0", 0}, {"", 0}};
    for (auto c : cases) EXPECT_EQ(NoteNot(c.name), c.want) << c.name;
}

TEST(NoteSfAndSib, ReadTheLastCharacter) {
    struct Case { const char* part; int sf; int sib; } cases[] = {
        {"C4#", 1, 1}, {"D4b", -1, 2}, {"00", 0, 0}, {"C4", 0, 0}, {"", 0, 0}, {"-Db", -1, 2}};
    for (auto c : cases) {
        EXPECT_EQ(NoteSf(c.part), c.sf) << c.part;
        EXPECT_EQ(NoteSib(c.part), c.sib) << c.part;
    }
}

// Only a single hexadecimal digit counts; longer codes give 0, however large.
TEST(VelocityCodes, ReadHexadecimalAndGiveZeroWithoutAField) {
    struct Case { const char* code; int64_t want; } cases[] = {
        {"0", 0}, {"1", 5}, {"9", 75}, {"A", 85}, {"a", 85}, {"C", 100}, {"F", 127},
        {"10", 0}, {"", 0}, {"G", 0}, {"FFFFFFFFFFFFFFFF", 0}, {"99999999999999999999", 0}};
    for (auto c : cases) EXPECT_EQ(VelocityOfCode(c.code), c.want) << c.code;
}

// Whole octaves are added or removed until the key fits 21 to 108: 20 becomes 32, and 200 loses
// eight octaves to reach 104.
TEST(SoundingKey, KeepsPianoKeysAndFoldsOthersByOctavesIntoThem) {
    const int64_t cases[][2] = {{21, 21},  {60, 60}, {108, 108}, {20, 32},  {9, 21},   {0, 24},
                                {-1, 23},  {109, 97}, {120, 108}, {200, 104}, {INT64_MAX, 100}, {INT64_MIN, 32}};
    for (const auto& c : cases) EXPECT_EQ(kv::SoundingKey(c[0]), c[1]) << c[0];
}

// 1.4 has no exact binary form and lies slightly low, so the product falls just short of 2016000
// and truncates to 2015999. An empty or unknown single code lasts as long as code 0.
TEST(NoteDur, MicrosecondsAtTheTempoFactorTruncated) {
    struct Case { const char* code; double d; int64_t want; } cases[] = {
        {"4", 1.0, 480000}, {"0", 1.0, 1920000}, {"F", 1.0, 30000}, {"4", 1.5, 720000},
        {"1", 1.4, 2015999}, {"", 1.0, 1920000}, {"", 0.6, 1152000}, {"7", 1.0, 320000},
        {"10", 1.0, 0}, {"Z", 1.0, 1920000}};
    for (auto c : cases) EXPECT_EQ(NoteDur(c.code, c.d), c.want) << c.code << " at " << c.d;
    EXPECT_EQ(TicksOfCode("A"), 160);
}

// Pitch names vary in length, so the last two characters are taken off first: "E4b98" leaves
// "E4b".
TEST(SplitToken, SplitsFromTheEnd) {
    struct Case { const char* token; const char* pitch; const char* vel; const char* dur; } cases[] = {
        {"E4b98", "E4b", "9", "8"}, {"C494", "C4", "9", "4"}, {"0008", "00", "0", "8"},
        {"-C#94", "-C#", "9", "4"}, {"94", "", "9", "4"}, {"4", "", "", "4"}, {"", "", "", ""}};
    for (auto c : cases) {
        auto p = SplitToken(c.token);
        EXPECT_EQ(p.pitch, c.pitch) << c.token;
        EXPECT_EQ(p.velocity, c.vel) << c.token;
        EXPECT_EQ(p.duration, c.dur) << c.token;
    }
}

TEST(ScoreChange, OffsetsThePitchByTheFirstCode) {
    EXPECT_EQ(ScoreChange("0", "0"), "A3");
    // 57 + 15 + 3 = 75, which is D5#.
    EXPECT_EQ(ScoreChange("4", "F"), "D5#");
    EXPECT_EQ(ScoreChange("1", "3"), "D4");  // MIDI 57 + 3 + 2
    EXPECT_EQ(ScoreChange("4", "FF"), "");
    EXPECT_EQ(ScoreChange("", ""), "A3");
}

// Each token is followed by a blank, including the last.
TEST(JoinTokensByLeft, OrdersByLeftAndKeepsTiesInIndexOrder) {
    EXPECT_EQ(JoinTokensByLeft({{200, "E494"}, {136, "C494"}, {200, "G494"}, {168, "D494"}}),
              "C494 D494 E494 G494 ");
    EXPECT_EQ(JoinTokensByLeft({}), "");
}
