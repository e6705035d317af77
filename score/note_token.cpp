/*
 * Translates between score text and numbers. A token is a pitch name followed by one velocity and
 * one duration character; SplitToken takes it apart, and the lookups turn each part into a value.
 * Pitch names stand in two comma lists at the position of their note number, and a code is a
 * hexadecimal digit that picks a field of a comma table. A name that is not found gives 0, and a
 * number outside a list gives an empty text.
 */
#include "score/note_token.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace kv {

using plat::NthField;

const char* const kPitchNamesSharp =
    "00,-C#,-D,-D#,-E,-F,-F#,-G,-G#,-A,-A#,-B,"
    "C0,C0#,D0,D0#,E0,F0,F0#,G0,G0#,A0,A0#,B0,C1,C1#,D1,D1#,E1,F1,F1#,G1,G1#,A1,A1#,B1,"
    "C2,C2#,D2,D2#,E2,F2,F2#,G2,G2#,A2,A2#,B2,C3,C3#,D3,D3#,E3,F3,F3#,G3,G3#,A3,A3#,B3,"
    "C4,C4#,D4,D4#,E4,F4,F4#,G4,G4#,A4,A4#,B4,C5,C5#,D5,D5#,E5,F5,F5#,G5,G5#,A5,A5#,B5,"
    "C6,C6#,D6,D6#,E6,F6,F6#,G6,G6#,A6,A6#,B6,C7,C7#,D7,D7#,E7,F7,F7#,G7,G7#,A7,A7#,B7,C8";

const char* const kPitchNamesFlat =
    "00,-Db,-D,-Eb,-E,-F,-Gb,-G,-Ab,-A,-Bb,-B,"
    "C0,D0b,D0,E0b,E0,F0,G0b,G0,A0b,A0,B0b,B0,C1,D1b,D1,E1b,E1,F1,G1b,G1,A1b,A1,B1b,B1,"
    "C2,D2b,D2,E2b,E2,F2,G2b,G2,A2b,A2,B2b,B2,C3,D3b,D3,E3b,E3,F3,G3b,G3,A3b,A3,B3b,B3,"
    "C4,D4b,D4,E4b,E4,F4,G4b,G4,A4b,A4,B4b,B4,C5,D5b,D5,E5b,E5,F5,G5b,G5,A5b,A5,B5b,B5,"
    "C6,D6b,D6,E6b,E6,F6,G6b,G6,A6b,A6,B6b,B6,C7,D7b,D7,E7b,E7,F7,G7b,G7,A7b,A7,B7b,B7,C8";

const char* const kVelocityCodeTable = "0,5,10,20,30,40,50,60,70,75,85,90,100,110,120,127";
const char* const kDurationCodeTable = "1920,1440,960,720,480,420,360,320,240,180,160,120,80,60,40,30";

namespace {

constexpr int64_t kLowestKey = 21;    // A0
constexpr int64_t kHighestKey = 108;  // C8

// Field number of a table for an index from outside: out-of-range indexes give field 0,
// which NthField answers with the empty text.
int64_t FieldOf(int64_t index, int64_t fields) { return index >= 0 && index < fields ? index + 1 : 0; }

// The names of a pitch table by note number, split once: every note read or drawn asks.
const std::vector<std::string_view>& NamesOf(const char* list) {
    auto split = [](std::string_view s) {
        std::vector<std::string_view> names;
        for (size_t start = 0;;) {
            const size_t comma = s.find(',', start);
            names.push_back(s.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
            if (comma == std::string_view::npos) return names;
            start = comma + 1;
        }
    };
    static const std::vector<std::string_view> sharp = split(kPitchNamesSharp), flat = split(kPitchNamesFlat);
    // Compares addresses, not text, so list must be one of the two constants; another pointer gets
    // the sharp names.
    return list == kPitchNamesFlat ? flat : sharp;
}

int64_t KeyOfName(std::string_view name, const char* list) {
    const std::vector<std::string_view>& names = NamesOf(list);
    // Searching from 21 keeps 0 free to mean not found, and leaves out the names with a leading
    // minus.
    for (int64_t n = kLowestKey; n <= kHighestKey; ++n)
        if (names[static_cast<size_t>(n)] == name) return n;
    return 0;
}

}  // namespace

std::string PitchName(int64_t n, bool flat) {
    const std::vector<std::string_view>& names = NamesOf(flat ? kPitchNamesFlat : kPitchNamesSharp);
    return n >= 0 && n < static_cast<int64_t>(names.size()) ? std::string(names[static_cast<size_t>(n)]) : std::string();
}

// Moves a number by whole octaves onto the keyboard. Adding 11 before dividing by 12 rounds up: 20
// becomes 32, 9 becomes 21 and 121 becomes 97.
int64_t SoundingKey(int64_t noteNo) {
    // The bound keeps the sums below from overflowing.
    noteNo = std::clamp<int64_t>(noteNo, -(int64_t(1) << 40), int64_t(1) << 40);
    if (noteNo < kLowestKey) return noteNo + 12 * ((kLowestKey - noteNo + 11) / 12);
    if (noteNo > kHighestKey) return noteNo - 12 * ((noteNo - kHighestKey + 11) / 12);
    return noteNo;
}

int64_t NotePit(std::string_view name) {
    if (name == "00") return 60;
    return KeyOfName(name, kPitchNamesSharp);
}

int64_t NoteNot(std::string_view name) {
    // B4b is not among the sharp names, so it yields 0 here and is found as 70 in the flat ones.
    if (int64_t n = KeyOfName(name, kPitchNamesSharp)) return n;
    return KeyOfName(name, kPitchNamesFlat);
}

int NoteSf(std::string_view pitchPart) {
    if (pitchPart.empty()) return 0;
    if (pitchPart.back() == '#') return 1;
    if (pitchPart.back() == 'b') return -1;
    return 0;
}

int NoteSib(std::string_view pitchPart) {
    switch (NoteSf(pitchPart)) {
        case 1: return 1;
        case -1: return 2;
        default: return 0;
    }
}

int64_t CodeValue(std::string_view code) {
    return plat::ToInteger(plat::Val("&h" + std::string(code)));
}

// Code 9 is field 10 of the table, 75: fields count from 1 and codes from 0, hence the step in
// FieldOf.
int64_t VelocityOfCode(std::string_view code) {
    return plat::ToInteger(plat::Val(NthField(kVelocityCodeTable, ",", FieldOf(CodeValue(code), 16))));
}

int64_t TicksOfCode(std::string_view code) {
    return plat::ToInteger(plat::Val(NthField(kDurationCodeTable, ",", FieldOf(CodeValue(code), 16))));
}

// Code 4 is 480 ticks, so a d of 0.5 gives 240000.
int64_t NoteDur(std::string_view code, double d) {
    double ticks = static_cast<double>(TicksOfCode(code));
    return plat::ToInteger((ticks * d) * 1000.0);
}

// Codes 1 and 3 give offset 2 plus 3, index 5, the name D4. Single-digit codes reach index 18 at
// most, within the 22 names.
std::string ScoreChange(std::string_view a, std::string_view b) {
    static const char* const kOffsets = "0,2,1,0,3,2,1,0,2,1,0,1,0,2,1,0";
    static const char* const kNames =
        "A3,A3#,B3,C4,C4#,D4,D4#,E4,F4,F4#,G4,G4#,A4,A4#,B4,C5,C5#,D5,D5#,E5,F5,F5#";
    int64_t o = plat::ToInteger(plat::Val(NthField(kOffsets, ",", FieldOf(CodeValue(a), 16))));
    int64_t index = CodeValue(b) + o;
    return NthField(kNames, ",", FieldOf(index, 22));
}

// C4#94 splits into C4#, 9 and 4. Counting from the right lets the pitch vary in length; the parts
// a short token lacks stay empty.
TokenParts SplitToken(std::string_view token) {
    TokenParts parts;
    int64_t n = plat::Len(token);
    parts.duration = plat::Right(token, 1);
    if (n >= 2) parts.velocity = plat::Mid(token, n - 1, 1);
    if (n >= 3) parts.pitch = plat::Left(token, n - 2);
    return parts;
}

std::string JoinTokensByLeft(std::vector<std::pair<int, std::string>> leftAndToken) {
    // The stable sort keeps notes with the same left in the order given.
    std::stable_sort(leftAndToken.begin(), leftAndToken.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::string out;
    for (const auto& [left, token] : leftAndToken) out += token + " ";
    return out;
}

}  // namespace kv
