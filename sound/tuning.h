#pragma once
// The tunings' computations: the pitch table p (1/256 semitone per MIDI note), the
// frequency table h (Hz per MIDI note) and the twelve rows of the tuning panel, as pure
// functions of the key and the tables. The main window's tunings write what these give.
//
// Tables p and h have entries 0 … 144; each function writes only the entries it names
// and leaves the others as they were.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sound/tuning_tables.h"

namespace kv {

inline constexpr int64_t kPitchTableSize = 145;
// The range of the panel's cent sliders.
inline constexpr int64_t kCentSliderMin = -50;
inline constexpr int64_t kCentSliderMax = 50;

// The semitone ratio 2^(1/12), as the tunings compute it.
double SemitoneRatio();

// What a tuning shows in one row (pitch class j) of the panel; the frequency column is the
// pitch table's (SoundingFrequencyTexts).
struct TuningRow {
    std::string ratio;  // ratio column
    int64_t cents = 0;  // cents column, and sent(j)
    int64_t slider = 0; // slider position: deviation from equal temperament
};
using TuningRows = std::array<TuningRow, 12>;

// "Str(Round(hz × 1000) / 1000)": a frequency shown to three decimals.
std::string FrequencyText(double hz);
// The frequency in Hz at which a pitch of the pitch table sounds (A4 = 69 × 256 at 440 Hz).
double SoundingFrequency(int64_t pitch);
// The frequency column: the frequencies at which MIDI 60 … 71 sound through p, one row each.
std::array<std::string, 12> SoundingFrequencyTexts(const std::vector<int64_t>& p);

// Equal temperament: p(n) = 256 n and h(n) = 440 q^(n − 69) for n = 0 … 127.
void FillEqualTemperament(std::vector<int64_t>& p, std::vector<double>& h);
// Rows relative to C: ratios above C, cents 100 j, sliders 0.
TuningRows EqualTemperamentRows();

// The tonic of a key-based tuning: pitch class a and the frequency of MIDI 60 + a.
struct Tonic {
    int64_t pitchClass = 0;
    double hz = 0.0;
};
// A key outside 0 … 14 is tuned as C major (no key signature): a table of tones at 0 Hz
// would put every note at the bottom of the range.
Tonic TonicOf(const KeyTuning& tuning, int64_t keyN);
// The frequencies of the twelve degrees above the tonic, in the tonic's octave.
std::array<double, 12> ScaleDegrees(const KeyTuning& tuning, const Tonic& tonic);
// Ten octave blocks from the tonic: entries a … 119 + a of p and h.
void FillKeyBased(const std::array<double, 12>& scale, int64_t a, std::vector<int64_t>& p,
                  std::vector<double>& h);
// Rows relative to the tonic a, from h as FillKeyBased left it: rows below the tonic take
// the octave below, so their cents are negative.
TuningRows KeyBasedRows(std::string_view ratioList, int64_t a, const std::vector<double>& h);

// The pitch class a cents column counts from: the tonic of a key-based tuning (the rows
// below it hold negative cents), C for every other tuning.
int64_t CentsColumnOrigin(const std::vector<int64_t>& sent);
// Where a tuning leaves slider j: its deviation from equal temperament, kept in range.
int64_t SliderStart(const std::vector<int64_t>& sent, int64_t j);
// The cents that row j shows with its slider at `value`: the tuning's cents moved by the
// slider's distance from where the tuning left it.
int64_t SliderCents(const std::vector<int64_t>& sent, int64_t j, int64_t value);

// Pitch table from twelve cents values counted from C: p(12 o + j) = cents(j) × 2.56 +
// 3072 o, truncated, for o = 0 … 11 (entries 0 … 143).
void FillFromCents(const std::array<double, 12>& cents, std::vector<int64_t>& p);
// Ratios of the shown frequencies to the tonic's row, to four decimals.
std::array<std::string, 12> RatioTextsFromFrequencies(const std::array<std::string, 12>& frequency,
                                                      int64_t tonic);

}  // namespace kv
