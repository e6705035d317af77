#pragma once
// The constant tables of the tunings: the tonic of each key signature, the key names,
// and the ratio tables and ratio lists of the key-based tunings.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// Field keyN + 1: the pitch class (0 = C … 11 = B) of the major tonic of key signature keyN.
inline constexpr std::string_view TonicPitchClassTable = "0,7,2,9,4,11,6,1,5,10,3,8,1,6,11";

// Field keyN + 1: the name of key signature keyN, its major key and its relative minor.
inline constexpr std::string_view KeyNameList =
    "ハ長調/イ短調,ト長調/ホ短調,ニ長調/ロ短調,イ長調/嬰ヘ短調,ホ長調/嬰ハ短調,ロ長調/嬰ト短調,"
    "嬰ヘ長調/嬰ニ短調,嬰ハ長調/嬰イ短調,ヘ長調/ニ短調,変ロ長調/ト短調,変ホ長調/ハ短調,"
    "変イ長調/ヘ短調,変ニ長調/変ロ短調,変ト長調/変ホ短調,変ハ長調/変イ短調";

// The key names of the minor-key variant of just intonation.
inline constexpr std::string_view MinorKeyNameList =
    "イ短調,ホ短調,ロ短調,嬰ヘ短調,嬰ハ短調,嬰ト短調,嬰ニ短調,嬰イ短調,ニ短調,ト短調,ハ短調,"
    "ヘ短調,変ロ短調,変ホ短調,変イ短調";

// Ratio list of equal temperament; field m is the interval of m − 12 semitones.
inline constexpr std::string_view EqualTemperamentRatioList =
    "0.5298,0.5613,0.5946,0.6300,0.6674,0.7071,0.7492,0.7937,0.8409,0.8909,0.9439,1,"
    "1.0595,1.1225,1.1892,1.2599,1.3348,1.4142,1.4983,1.5874,1.6818,1.7818,1.8877";

inline constexpr int64_t kKeySignatureCount = 15;  // 0 none, 1 … 7 sharps, 8 … 14 flats

struct Ratio {
    double num, den;
};

// A tuning by fixed ratios from the tonic of the key.
struct KeyTuning {
    std::array<Ratio, 12> ratio;                     // by degree k semitones above the tonic
    std::string_view ratioList;                      // 23 fields, field m for m − 12 semitones
    std::array<double, kKeySignatureCount> tonicHz;  // frequency of MIDI 60 + tonic, by keyN
    std::string_view keyNames;                       // field keyN + 1 names the key
};

const KeyTuning& PythagoreanTuning();
const KeyTuning& JustTuning();
const KeyTuning& HarmonicTuning();
// Just intonation with minor-key ratios; no control runs it.
const KeyTuning& MinorJustTuning();

bool IsKeySignature(int64_t keyN);
// Pitch class of the tonic of keyN; C (0) for a key outside 0 … 14.
int64_t TonicPitchClass(int64_t keyN);
// Field keyN + 1 of a key-name list; empty for a key outside 0 … 14.
std::string KeyName(int64_t keyN, std::string_view list = KeyNameList);

}  // namespace kv
