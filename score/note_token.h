#pragma once
// The note token ("C494": pitch part, velocity code, duration code) and the three code
// tables behind it. Every conversion answers for any input: text that matches nothing
// gives 0, a code without a field gives 0, a MIDI number without a name gives "".

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kv {

// Field n + 1 of the sharp or flat pitch-name list: "00" for 0, "-C#" … "-B" for 1 … 11,
// "C0" … "C8" for 12 … 108 with the sign after the octave digit ("C4#", "D4b").
extern const char* const kPitchNamesSharp;
extern const char* const kPitchNamesFlat;
// MIDI velocity of velocity code c is field c + 1; code 0 marks a rest.
extern const char* const kVelocityCodeTable;
// Length in ticks (480 to the quarter note) of duration code c is field c + 1.
extern const char* const kDurationCodeTable;

// The pitch part of MIDI number n, flat-spelled when `flat`; "" outside 0 … 108.
std::string PitchName(int64_t n, bool flat);

// The key a sounding note plays and is exported on: its own MIDI number within the piano's
// 21 … 108, or else that number moved by whole octaves into it (a damaged file's note).
int64_t SoundingKey(int64_t noteNo);

// Sharp-spelled piano key name ("A0" … "C8") → 21 … 108; "00" → 60; anything else → 0.
int64_t NotePit(std::string_view name);
// Piano key name in either spelling ("A0#" or "B0b") → 21 … 108; anything else, "00" too → 0.
int64_t NoteNot(std::string_view name);
// By the last character of a pitch part: "#" → +1, "b" → -1, else 0.
int NoteSf(std::string_view pitchPart);
// By the last character of a pitch part: "#" → 1 (sharp), "b" → 2 (flat), else 0.
int NoteSib(std::string_view pitchPart);

// A code read as a hexadecimal number ("A" is 10, "10" is 16); not hexadecimal reads 0.
int64_t CodeValue(std::string_view code);
// MIDI velocity of a velocity code; 0 for a code without a field.
int64_t VelocityOfCode(std::string_view code);
// Ticks of a duration code; 0 for a code without a field.
int64_t TicksOfCode(std::string_view code);
// Duration in microseconds at tempo factor d: (ticks × d) × 1000, truncated toward zero.
int64_t NoteDur(std::string_view code, double d);

// Two hexadecimal codes a, b → the sharp name of MIDI number 57 + b + offset(a).
std::string ScoreChange(std::string_view a, std::string_view b);

struct TokenParts {
    std::string pitch;     // all that precedes the two codes
    std::string velocity;  // next-to-last character
    std::string duration;  // last character
};
// Splits a token from its end.
TokenParts SplitToken(std::string_view token);

// The token list of a staff: tokens ordered by left edge (equal edges keep their order),
// each followed by one blank.
std::string JoinTokensByLeft(std::vector<std::pair<int, std::string>> leftAndToken);

}  // namespace kv
