// The key-based tunings' ratio tables. Their tonic frequencies follow one rule: A4 comes
// out at exactly 440 Hz in every key.

#include "sound/tuning_tables.h"

#include "platform/text.h"

namespace kv {

namespace {

// The tonic's frequency in the octave of MIDI 60 + a: A (9 − a semitones above the tonic,
// or the octave above it for the tonics A♯ and B) sounds at 440 Hz.
std::array<double, kKeySignatureCount> TonicFrequencies(const std::array<Ratio, 12>& r) {
    std::array<double, kKeySignatureCount> hz{};
    for (int64_t key = 0; key < kKeySignatureCount; ++key) {
        const int64_t a = TonicPitchClass(key);
        const Ratio toA = r[static_cast<size_t>(((9 - a) % 12 + 12) % 12)];
        hz[static_cast<size_t>(key)] = 440.0 * toA.den / toA.num * (a >= 10 ? 2.0 : 1.0);
    }
    return hz;
}

KeyTuning Make(std::array<Ratio, 12> r, std::string_view list) {
    return {r, list, TonicFrequencies(r), KeyNameList};
}

}  // namespace

const KeyTuning& PythagoreanTuning() {
    static const KeyTuning t = Make(
        {{{1, 1}, {2187, 2048}, {9, 8}, {32, 27}, {81, 64}, {4, 3}, {729, 512}, {3, 2}, {128, 81},
          {27, 16}, {16, 9}, {243, 128}}},
        "2187/4096,9/16,16/27,81/128,2/3,729/1024,3/4,64/81,27/32,8/9,243/256,1,"
        "2187/2048,9/8,32/27,81/64,4/3,729/512,3/2,128/81,27/16,16/9,243/128");
    return t;
}

const KeyTuning& JustTuning() {
    static const KeyTuning t = Make(
        {{{1, 1}, {16, 15}, {9, 8}, {6, 5}, {5, 4}, {4, 3}, {45, 32}, {3, 2}, {8, 5}, {5, 3}, {9, 5},
          {15, 8}}},
        "8/15,9/16,3/5,5/8,2/3,45/64,3/4,4/5,5/6,9/10,15/16,1,"
        "16/15,9/8,6/5,5/4,4/3,45/32,3/2,8/5,5/3,9/5,15/8");
    return t;
}

const KeyTuning& HarmonicTuning() {
    static const KeyTuning t = Make(
        {{{1, 1}, {10, 9}, {9, 8}, {6, 5}, {5, 4}, {4, 3}, {25, 18}, {3, 2}, {8, 5}, {5, 3}, {7, 4},
          {15, 8}}},
        "5/9,9/16,3/5,5/8,2/3,25/36,3/4,4/5,5/6,7/8,15/16,1,"
        "10/9,9/8,6/5,5/4,4/3,25/18,3/2,8/5,5/3,7/4,15/8");
    return t;
}

const KeyTuning& MinorJustTuning() {
    static const KeyTuning t{
        {{{1, 1}, {81, 80}, {9, 8}, {5, 4}, {6, 5}, {45, 32}, {27, 20}, {3, 2}, {5, 3}, {27, 16},
          {15, 8}, {9, 5}}},
        "81/160,9/16,5/8,6/10,45/64,27/40,3/4,5/6,27/32,15/16,9/10,1,"
        "81/80,9/8,5/4,6/5,45/32,27/20,3/2,5/3,27/16,15/8,9/5",
        {260.74074074074076, 391.1111111111111, 293.3333333333333, 440, 312.8888888888889,
         469.3333333333333, 352, 264, 366.6666666666667, 488.8888888888889, 325.9259259259259,
         434.5679012345679, 264, 352, 469.3333333333333},
        MinorKeyNameList};
    return t;
}

bool IsKeySignature(int64_t keyN) { return keyN >= 0 && keyN < kKeySignatureCount; }

int64_t TonicPitchClass(int64_t keyN) {
    if (!IsKeySignature(keyN)) return 0;
    return plat::ToInteger(plat::Val(plat::NthField(TonicPitchClassTable, ",", keyN + 1)));
}

std::string KeyName(int64_t keyN, std::string_view list) {
    if (!IsKeySignature(keyN)) return {};
    return plat::NthField(list, ",", keyN + 1);
}

}  // namespace kv
