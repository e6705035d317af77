#include "chords/chord_tables.h"

#include "platform/text.h"

namespace kv {

namespace {

constexpr int kRootNotes[kChordRoots] = {60, 61, 61, 62, 63, 63, 64, 65, 66, 66, 67, 68, 68, 57, 58, 58, 59};

constexpr int kRootButtonLefts[kChordRoots] = {173, 192, 211, 230, 249, 266, 285, 304, 323,
                                               342, 359, 378, 397, 416, 435, 454, 473};
constexpr ChordButtonPlace kTypeButtons[kChordTypes] = {
    {173, 331, 20, 26}, {192, 331, 20, 26}, {211, 331, 20, 26}, {230, 331, 22, 14}, {251, 331, 22, 14},
    {272, 331, 26, 14}, {296, 331, 36, 14}, {331, 331, 28, 14}, {359, 331, 31, 14}, {389, 331, 22, 14},
    {410, 331, 22, 14}, {431, 331, 30, 14}, {460, 331, 34, 14}, {493, 331, 28, 14}, {520, 331, 31, 14},
    {550, 331, 24, 14}, {573, 331, 25, 14}, {230, 344, 28, 13}, {257, 344, 26, 13}, {281, 344, 28, 13},
    {308, 344, 31, 13}, {338, 344, 33, 13}, {370, 344, 33, 13}, {402, 344, 26, 13}, {427, 344, 34, 13},
    {460, 344, 39, 13}, {498, 344, 37, 13}, {534, 344, 31, 13}, {564, 344, 34, 13},
};

bool ValidType(int64_t type) { return type >= 0 && type < kChordTypes; }
bool ValidRoot(int64_t root) { return root >= 0 && root < kChordRoots; }

}  // namespace

const char* const CordRootTable = "C,C#,Db,D,D#,Eb,E,F,F#,Gb,G,G#,Ab,A,A#,Bb,B";

const char* const CordTypeTable =
    ",m,7,M7,m7,mM7,m7,7,7,6,m6,add9,madd9,sus4,7sus4,aug,dim,dim7,7,7,7,M7,m7,6,m6,m7,7,7,7";
const char* const CordTensionTable =
    ",,,,,,(-5),(-5),(+5),,,,,,,,,,(9),(-9),(+9),(9),(9),(9),(9),(11),(+11),(13),(-13)";

std::string CordRootName(int64_t rootIndex) {
    return ValidRoot(rootIndex) ? plat::NthField(CordRootTable, ",", rootIndex + 1) : std::string();
}

int64_t RootNoteByIndex(int64_t rootIndex) { return ValidRoot(rootIndex) ? kRootNotes[rootIndex] : 0; }

std::string CordTypeText(int64_t type) {
    return ValidType(type) ? plat::NthField(CordTypeTable, ",", type + 1) : std::string();
}

std::string CordTensionText(int64_t type) {
    return ValidType(type) ? plat::NthField(CordTensionTable, ",", type + 1) : std::string();
}

std::string CordQualityText(int64_t type) { return CordTypeText(type) + CordTensionText(type); }

ChordButtonPlace CordRootButtonPlace(int64_t rootIndex) {
    if (!ValidRoot(rootIndex)) return {};
    return {kRootButtonLefts[rootIndex], 306, 20, 24};
}

std::string CordTypeCaption(int64_t type) {
    if (type == 0) return "M";
    if (type == 13) return "Sus4";
    return CordQualityText(type);
}

ChordButtonPlace CordTypeButtonPlace(int64_t type) { return ValidType(type) ? kTypeButtons[type] : ChordButtonPlace{}; }

// clang-format off
const std::array<std::array<int8_t, kChordVoices>, kChordTypes> CordVoicingTable = {{
    {-5, 0, 4, 7, 12, 16, 19, 24},  // 0 M
    {-5, 0, 3, 7, 12, 15, 19, 24},  // 1 m
    {-5, 0, 4, 7, 10, 12, 16, 19},  // 2 7
    {-5, 0, 4, 7, 11, 12, 16, 19},  // 3 M7
    {-5, 0, 3, 7, 10, 12, 15, 19},  // 4 m7
    {-5, 0, 3, 7, 11, 12, 15, 19},  // 5 mM7
    {-6, 0, 3, 6, 10, 12, 15, 18},  // 6 m7(-5)
    {-6, 0, 4, 6, 10, 12, 16, 18},  // 7 7(-5)
    {-4, 0, 4, 8, 10, 12, 16, 20},  // 8 7(+5)
    {-5, 0, 4, 7, 9, 12, 16, 19},  // 9 6
    {-5, 0, 3, 7, 9, 12, 15, 19},  // 10 m6
    {-5, 0, 4, 7, 14, 12, 16, 19},  // 11 add9
    {-5, 0, 3, 7, 14, 12, 15, 19},  // 12 madd9
    {-5, 0, 5, 7, 12, 17, 19, 24},  // 13 Sus4
    {-5, 0, 5, 7, 10, 12, 17, 19},  // 14 7sus4
    {-4, 0, 4, 8, 12, 16, 20, 24},  // 15 aug
    {-6, 0, 3, 6, 12, 15, 18, 24},  // 16 dim
    {-6, 0, 3, 6, 9, 12, 15, 18},  // 17 dim7
    {-5, 0, 4, 7, 10, 14, 16, 19},  // 18 7(9)
    {-5, 0, 4, 7, 10, 13, 16, 19},  // 19 7(-9)
    {-5, 0, 4, 7, 10, 15, 16, 19},  // 20 7(+9)
    {-5, 0, 4, 7, 11, 14, 16, 19},  // 21 M7(9)
    {-5, 0, 3, 7, 10, 14, 15, 19},  // 22 m7(9)
    {-5, 0, 4, 7, 9, 14, 16, 19},  // 23 6(9)
    {-5, 0, 3, 7, 9, 14, 15, 19},  // 24 m6(9)
    {-5, 0, 3, 7, 10, 14, 17, 22},  // 25 m7(11)
    {-5, 0, 4, 7, 10, 14, 18, 22},  // 26 7(+11)
    {-5, 0, 4, 7, 10, 14, 21, 22},  // 27 7(13)
    {-5, 0, 4, 7, 10, 14, 20, 22},  // 28 7(-13)
}};

const std::array<const char*, kChordTypes> CordSpellingTable = {
    "C E G,C# F G#,Db F Ab,D F# A,D# G A#,Eb G Bb,E G# B,F A C,F# A# C#,Gb Bb Db,G B D,G# C D#,Ab C Eb,A C# E,A# D F,Bb D F,B D# F#",  // 0 M
    "C Eb G,C# E G#,Db E Ab,D F A,D# F# A#,Eb Gb Bb,E G B,F Ab C,F# A C#,Gb A Db,G Bb D,G# B D#,Ab B Eb,A C E,A# C# F,Bb Db F,B D Gb",  // 1 m
    "C E G Bb,C# F G# B,Db F Ab B,D F# A C,D# G A# C#,Eb G Bb Db,E G# B D,F A C Eb,F# A# C# E,Gb Bb Db E,G B D F,G# C D# F#,Ab C Eb Gb,A C# E G,A# D F G#,Bb D F Ab,B D# F# A",  // 2 7
    "C E G B,C# F G# C,Db F Ab C,D F# A C#,D# G A# D,Eb G Bb D,E G# B D#,F A C E,F# A# C# F,Gb Bb Db F,G B D F#,G# C D# G,Ab C Eb G,A C# E G#,A# D F A,Bb D F A,B D# F# A#",  // 3 M7
    "C Eb G Bb,C# E G# B,Db E Ab B,D F A C,D# F# A# C#,Eb Gb Bb Db,E G B D,F Ab C Eb,F# A C# E,Gb A Db E,G Bb D F,G# B D# F#,Ab B Eb Gb,A C E G,A# C# F G#,Bb Db F Ab,B D Gb A",  // 4 m7
    "C Eb G B,C# E G# C,Db E Ab C,D F A Db,D# F# A# D,Eb Gb Bb D,E G B Eb,F Ab C E,F# A C# F,Gb A Db F,G Bb D Gb,G# B D# G,Ab B Eb G,A C E Ab,A# C# F A,Bb Db F A,B D Gb Bb",  // 5 mM7
    "C Eb Gb Bb,C# E G B,Db E G B,D F Ab C,D# F# A C#,Eb Gb A Db,E G Bb D,F Ab B Eb,F# A C E,Gb A C E,G Bb Db F,G# B D F#,Ab B D Gb,A C Eb G,A# C# E G#,Bb Db E Ab,B D F A",  // 6 m7(-5)
    "C E Gb Bb,C# F G B,Db F G B,D F# Ab C,D# G A C#,Eb G A Db,E G# Bb D,F A B Eb,F# A# C E,Gb Bb C E,G B Db F,G# C D F#,Ab C D Gb,A C# Eb G,A# D E G#,Bb D E Ab,B D# F A",  // 7 7(-5)
    "C E G# Bb,C# F A B,Db F A B,D F# A# C,D# G B C#,Eb G B Db,E G# C D,F A C# Eb,F# A# D E,Gb Bb D E,G B D# F,G# C E F#,Ab C E Gb,A C# E# G,A# D F# G#,Bb D F# Ab,B D# G A",  // 8 7(+5)
    "C E G A,C# F G# A#,Db F Ab Bb,D F# A B,D# G A# C,Eb G Bb C,E G# B C#,F A C D,F# A# C# D#,Gb Bb Db Eb,G B D E,G# C D# F,Ab C Eb F,A C# E F#,A# D F G,Bb D F G,B D# F# G#",  // 9 6
    "C Eb G A,C# E G# A#,Db E Ab Bb,D F A B,D# F# A# C,Eb Gb Bb C,E G B C#,F Ab C D,F# A C# D#,Gb A Db Eb,G Bb D E,G# B D# F,Ab B Eb F,A C E F#,A# C# F G,Bb Db F G,B D Gb Ab",  // 10 m6
    "C E G D,C# F G# D#,Db F Ab Eb,D F# A E,D# G A# F,Eb G Bb F,E G# B F#,F A C G,F# A# C# G#,Gb Bb Db Ab,G B D A,G# C D# A#,Ab C Eb Bb,A C# E B,A# D F C,Bb D F C,B D# F# C#",  // 11 add9
    "C Eb G D,C# E G# D#,Db E Ab Eb,D F A E,D# Gb A# F,Eb Gb Bb F,E G B F#,F Ab C G,F# A C# G#,Gb A Db Ab,G Bb D A,G# B D# A#,Ab B Eb Bb,A C E B,A# Db F C,Bb Db F C,B D F# C#",  // 12 madd9
    "C F G,C# F# G#,Db Gb Ab,D G A,D# G# A#,Eb Ab Bb,E A B,F A# C,F# B C#,Gb B Db,G C D,G# C# D#,Ab Db Eb,A D E,A# D# F,Bb Eb F,B E F#",  // 13 Sus4
    "C F G Bb,C# F# G# B,Db Gb Ab B,D G A C,D# G# A# C#,Eb Ab Bb Db,E A B D,F A# C D#,F# B C# E,Gb B Db E,G C D F,G# C# D# F#,Ab Db Eb Gb,A D E G,A# D# F G#,Bb Eb F Ab,B E F# A",  // 14 7sus4
    "C E G#,C# F A,Db F A,D F# A#,D# G B,Eb G B,E G# C,F A C#,F# A# D,Gb Bb D,G B D#,G# C E,Ab C E,A C# F,A# D F#,Bb D Gb,B D# G",  // 15 aug
    "C Eb Gb,C# E G,Db E G,D F Ab,D# F# A,Eb Gb A,E G Bb,F Ab B,F# A C,Gb A C,G Bb Db,G# B D,Ab B D,A C Eb,A# C# E,Bb Db E,B D F",  // 16 dim
    "C Eb Gb A,C# E G A#,Db E G Bb,D F Ab B,D# F# A C,Eb Gb A C,E G Bb Db,F Ab B D,F# A C D#,Gb A C Eb,G Bb Db E,G# B D F,Ab B D F,A C Eb Gb,A# C# E G,Bb Db E G,B D F Ab",  // 17 dim7
    "C E G Bb D,C# F G# B D#,Db F Ab B Eb,D F# A C E,D# G A# C# F,Eb G Bb Db F,E G# B D F#,F A C Eb G,F# A# C# E G#,Gb Bb Db E Ab,G B D F A,G# C D# F# A#,Ab C Eb Gb Bb,A C# E G B,A# D F G# C,Bb D F Ab C,B D# F# A C#",  // 18 7(9)
    "C E G Bb Db,C# F G# B D,Db F Ab B D,D F# A C D#,D# G A# C# E,Eb G Bb Db E,E G# B D F,F A C Eb F#,F# A# C# E G,Gb Bb Db E G,G B D F Ab,G# C D# F# A,Ab C Eb Gb A,A C# E G A#,A# D F G# B,Bb D F Ab B,B D# F# A C",  // 19 7(-9)
    "C E G Bb Eb,C# F G# B E,Db F Ab B E,D F# A C E#,D# G A# C# F#,Eb G Bb Db Gb,E G# B D G,F A C Eb Ab,F# A# C# E A,Gb Bb Db E A,G B D F A#,G# C D# F# B,Ab C Eb Gb B,A C# E G C,A# D F G# C#,Bb D F Ab Db,B D# F# A D",  // 20 7(+9)
    "C E G B D,C# F G# C D#,Db F Ab C Eb,D F# A C# E,D# G A# D F,Eb G Bb D F,E G# B D# F#,F A C E G,F# A# C# F G#,Gb Bb Db F Ab,G B D F# A,G# C D# G A#,Ab C Eb G Bb,A C# E G# B,A# D F A C,Bb D F A C,B D# F# A# C#",  // 21 M7(9)
    "C Eb G Bb D,C# E G# B D#,Db E Ab B Eb,D F A C E,D# F# A# C# F,Eb Gb Bb Db F,E G B D F#,F Ab C Eb G,F# A C# E G#,Gb A Db E Ab,G Bb D F A,G# B D# F# A#,Ab B Eb Gb Bb,A C E G B,A# C# F G# C,Bb Db F Ab C,B D Gb A Db",  // 22 m7(9)
    "C E G A D,C# F G# A# D#,Db F Ab Bb Eb,D F# A B E,D# G A# C F,Eb G Bb C F,E G# B C# F#,F A C D G,F# A# C# D# G#,Gb Bb Db Eb Ab,G B D E A,G# C D# F A#,Ab C Eb F Bb,A C# E F# B,A# D F G C,Bb D F G C,B D# F# G# C#",  // 23 6(9)
    "C Eb G A D,C# E G# A# D#,Db E Ab Bb Eb,D F A B E,D# F# A# C F,Eb Gb Bb C F,E G B C# F#,F Ab C D G,F# A C# D# G#,Gb A Db Eb Ab,G Bb D E A,G# B D# F A#,Ab B Eb F Bb,A C E F# B,A# C# F G C,Bb Db F G C,B D Gb Ab Db",  // 24 m6(9)
    "C Eb G Bb D F,C# E G# B D# F#,Db E Ab B Eb Gb,D F A C E G,D# F# A# C# F G#,Eb Gb Bb Db F Ab,E G B D F# A,F Ab C Eb G Bb,F# A C# E G# B,Gb A Db E Ab B,G Bb D F A C,G# B D# F# A# C#,Ab B Eb Gb Bb Db,A C E G B D,A# C# F G# C D#,Bb Db F Ab C Eb,B D Gb A Db E",  // 25 m7(11)
    "C E G Bb D Gb,C# F G# B D# G,Db F Ab B Eb G,D F# A C E G#,D# G A# C# F A,Eb G Bb Db F A,E G# B D F# A#,F A C Eb G B,F# A# C# E G# C,Gb Bb Db E Ab C,G B D F A C#,G# C D# F# A# D,Ab C Eb Gb Bb D,A C# E G B D#,A# D F G# C E,Bb D F Ab C E,B D# F# A C# F",  // 26 7(+11)
    "C E G Bb D A,C# F G# B D# A#,Db F Ab B Eb Bb,D Gb A C E B,D# G Bb C# F C,Eb G Bb Db F C,E Ab B D Gb Db,F A C Eb G D,F# A# C# E G# D#,Gb Bb Db E Ab Eb,G B D F A E,G# C D# F# A# F,Ab C Eb Gb Bb F,A Db E G B Gb,A# D F G# C G,Bb D F Ab C G,B Eb Gb A Db Ab",  // 27 7(13)
    "C E G Bb D Ab,C# F G# B D# A,Db F Ab B Eb A,D Gb A C E Bb,D# G A# C# F B,Eb G Bb Db F B,E Ab B D Gb C,F A C Eb G Db,F# A# C# E G# D,Gb Bb Db E Ab D,G B D F A Eb,G# C D# F# A# E,Ab C Eb Gb Bb E,A Db E G B F,A# D F G# C F#,Bb D F Ab C Gb,B Eb Gb A Db G",  // 28 7(-13)
};
// clang-format on

std::string CordSpellingRow(int64_t type) { return ValidType(type) ? CordSpellingTable[type] : std::string(); }

std::string CordSpellingCell(const std::string& row, int64_t rootIndex) {
    return ValidRoot(rootIndex) ? plat::NthField(row, ",", rootIndex + 1) : std::string();
}

}  // namespace kv
