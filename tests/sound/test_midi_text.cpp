// The note events as hex text: variable-length deltas, the playing order of the notes,
// start points, gate truncation, rests, and the one-token converter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sound/midi_text.h"

using kv::MidiNote;

namespace {

// The staff's template: left 120, a quarter note.
const MidiNote kTemplate{120, 60, "9", "4"};

std::vector<MidiNote> Score(std::vector<MidiNote> notes) {
    notes.insert(notes.begin(), kTemplate);
    return notes;
}

MidiNote Quarter(int64_t left, int64_t key) { return {left, key, "9", "4"}; }

}  // namespace

TEST(MidiVarLen, EncodesEachLengthAndRefusesWhatNoQuantityHolds) {
    const struct {
        int64_t n;
        const char* hex;
    } cases[] = {
        {0, "00"},          {127, "7F"},           {128, "8100"},         {240, "8170"},
        {456, "8348"},      {480, "8360"},         {1920, "8F00"},        {16383, "FF7F"},
        {16384, "818000"},  {2097151, "FFFF7F"},   {2097152, "81808000"}, {268435455, "FFFFFF7F"},
        // Beyond 28 bits or below 0 there is no quantity; never a wrapped-around one.
        {268435456, ""},    {-1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(kv::VarLenHex(c.n), c.hex) << c.n;
}

TEST(MidiEventText, LeadInStartsAndEnds) {
    const struct {
        const char* what;
        std::vector<MidiNote> notes;
        const char* hex;
    } cases[] = {
        {"no notes", {}, ""},
        {"one quarter right of the template", {Quarter(136, 60)}, "8360903C4B8348903C00"},
        {"two quarters; only the order of x counts",
         {Quarter(136, 60), Quarter(168, 62)},
         "8360903C4B8348903C0018903E4B8348903E00"},
        {"the same two far apart", {Quarter(136, 60), Quarter(900, 62)}, "8360903C4B8348903C0018903E4B8348903E00"},
        {"a quarter at the template's x has no lead-in", {Quarter(120, 60)}, "00903C4B8348903C00"},
        {"a half note at the template's x", {{120, 60, "9", "2"}}, "00903C4B8710903C00"},
        {"a chord, its quarter moving the next note on",
         {{136, 60, "9", "2"}, {136, 64, "9", "4"}, Quarter(280, 67)},
         "8360903C4B0090404B83489040001890434B8330903C0018904300"},
        {"the same chord made the other way round",
         {{136, 64, "9", "4"}, Quarter(280, 67), {136, 60, "9", "2"}},
         "8360903C4B0090404B83489040001890434B8330903C0018904300"},
        {"a rest between quarters sounds nothing but takes its time",
         {Quarter(136, 60), {168, 0, "0", "4"}, Quarter(200, 62)},
         "8360903C4B8348903C001890000083489000001890" "3E4B8348903E00"},
        {"a note below the piano (a damaged file's) is written whole octaves up into it",
         {Quarter(136, 0)},
         "836090184B8348901800"},
        {"and one above it whole octaves down", {Quarter(136, 120)}, "8360906C4B8348906C00"},
        {"a velocity code without a field writes velocity 00, not a lost byte",
         {{136, 60, "10", "4"}},
         "8360903C008348903C00"},
    };
    for (const auto& c : cases) EXPECT_EQ(kv::MidiEventText(Score(c.notes), 0.95), c.hex) << c.what;
}

TEST(MidiEventText, TiesAtOneXLookAtOneNeighbourAndTheShortestMovesOn) {
    // Duration codes 2, 5, 1 made in that order play as 2, 1, 5; the next x starts 420 later.
    const auto notes = Score({{136, 60, "9", "2"}, {136, 62, "9", "5"}, {136, 64, "9", "1"}, Quarter(200, 67)});
    EXPECT_EQ(kv::MidiNoteOrder(notes), (std::vector<size_t>{0, 1, 3, 2, 4}));
    const std::string hex = kv::MidiEventText(notes, 0.95);
    // The three start at 480 in that order; the code-5 note ends at 480 + 399 and G4
    // starts at 480 + 420, 21 ticks later.
    EXPECT_EQ(hex.substr(0, 26), "8360903C4B0090404B00903E4B");
    EXPECT_NE(hex.find("830F903E00" "1590434B"), std::string::npos) << hex;
}

TEST(MidiNoteOrder, TheTemplateStaysFirst) {
    // At the template's x with a shorter code than its quarter, and left of the template.
    EXPECT_EQ(kv::MidiNoteOrder(Score({{120, 60, "9", "2"}})), (std::vector<size_t>{0, 1}));
    EXPECT_EQ(kv::MidiNoteOrder(Score({Quarter(136, 60), Quarter(100, 62)})), (std::vector<size_t>{0, 2, 1}));
    EXPECT_EQ(kv::MidiNoteOrder(Score({Quarter(200, 60), Quarter(136, 62), {136, 64, "9", "2"}})),
              (std::vector<size_t>{0, 3, 2, 1}));
}

TEST(MidiEventText, GateCutsTheEndAndTruncates) {
    const struct {
        double gate;
        const char* endDelta;
    } cases[] = {{0.75, "16"}, {0.85, "19"}, {0.95, "1C"}};
    for (const auto& c : cases)
        EXPECT_EQ(kv::MidiEventText(Score({{120, 60, "9", "F"}}), c.gate), std::string("00903C4B") + c.endDelta + "903C00")
            << c.gate;
    // No gate (factor 0) ends each note where it starts, never before.
    EXPECT_EQ(kv::MidiEventText(Score({Quarter(120, 60)}), 0.0), "00903C4B00903C00");
    EXPECT_EQ(kv::MidiEventText(Score({Quarter(120, 60)}), -1.0), "00903C4B00903C00");
}

TEST(TokenEventText, OneTokenGivesItsStartLengthAndEnd) {
    const struct {
        const char* token;
        const char* hex;
    } cases[] = {
        {"C494", "903C4B8360903C0000"},
        {"0008", "900000817090000000"},
        {"C4#94", "903D4B8360903D0000"},
        {"D4b94", "903D4B8360903D0000"},
        {"A0b94", "90144B8360901400" "00"},
        {"C8F4", "906C7F8360906C0000"},
        {"E4#94", "90004B8360900000" "00"},  // no such key
        {"C8#94", "90004B8360900000" "00"},
        // The last two codes take their real lengths, 40 and 30 ticks.
        {"C49E", "903C4B28903C0000"},
        {"C49F", "903C4B1E903C0000"},
    };
    for (const auto& c : cases) EXPECT_EQ(kv::TokenEventText(c.token), c.hex) << c.token;
}
