// The tunings as pure computations: pitch and frequency tables and the panel's rows.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/text.h"
#include "sound/temperament.h"
#include "sound/tuning.h"
#include "sound/tuning_tables.h"

using namespace kv;

namespace {

// Checks tuning arithmetic against fixed numbers, in units of 256 per semitone, so that A4, key
// 69, is 17664. The key-based tunings start from a tonic chosen to put A4 at 440 Hz, fill a pitch
// and a frequency table, then take their rows from the frequencies. The historical temperaments
// instead hold C at its equal-tempered pitch and let A4 move. Tables starts at zero and belongs to
// one test, which may run several fills over it to see which entries each leaves alone.
struct Tables {
    std::vector<int64_t> p = std::vector<int64_t>(kPitchTableSize, 0);
    std::vector<double> h = std::vector<double>(kPitchTableSize, 0.0);
};

// One key-based tuning run: the tables it writes and its rows.
TuningRows RunKeyBased(const KeyTuning& tuning, int64_t keyN, Tables& t) {
    const Tonic tonic = TonicOf(tuning, keyN);
    FillKeyBased(ScaleDegrees(tuning, tonic), tonic.pitchClass, t.p, t.h);
    // The rows are worked out from the frequencies in t.h, so the fill has to come first; on a
    // fresh Tables they would be read from zeros.
    return KeyBasedRows(tuning.ratioList, tonic.pitchClass, t.h);
}

template <class F>
std::array<std::string, 12> Column(const TuningRows& rows, F f) {
    std::array<std::string, 12> out;
    for (size_t j = 0; j < 12; ++j) out[j] = f(rows[j]);
    return out;
}
std::array<std::string, 12> Ratios(const TuningRows& r) { return Column(r, [](auto& x) { return x.ratio; }); }
std::array<int64_t, 12> Cents(const TuningRows& r) {
    std::array<int64_t, 12> c{};
    for (size_t j = 0; j < 12; ++j) c[j] = r[j].cents;
    return c;
}
std::array<int64_t, 12> Sliders(const TuningRows& r) {
    std::array<int64_t, 12> c{};
    for (size_t j = 0; j < 12; ++j) c[j] = r[j].slider;
    return c;
}

}  // namespace

TEST(TuningTables, TonicsAndKeyNames) {
    // Indexed by key number. Keys 0 to 7 climb by fifths, 7 semitones modulo 12; keys 8 to 14
    // climb by fourths from 5. Keys 12, 13 and 14 therefore land on the same pitch classes as 7, 6
    // and 5.
    const std::array<int64_t, 15> tonic = {0, 7, 2, 9, 4, 11, 6, 1, 5, 10, 3, 8, 1, 6, 11};
    for (int64_t k = 0; k < 15; ++k) EXPECT_EQ(TonicPitchClass(k), tonic[static_cast<size_t>(k)]) << k;
    // A key outside 0 to 14 falls back to pitch class 0 but, further down, has an empty name
    // rather than C major's.
    EXPECT_EQ(TonicPitchClass(-1), 0);
    EXPECT_EQ(TonicPitchClass(15), 0);
    EXPECT_EQ(KeyName(0), "ハ長調/イ短調");
    EXPECT_EQ(KeyName(14), "変ハ長調/変イ短調");
    EXPECT_EQ(KeyName(15), "");
    EXPECT_EQ(KeyName(-3), "");
    EXPECT_EQ(KeyName(3, MinorKeyNameList), "嬰ヘ短調");
}

TEST(TuningTables, TonicFrequenciesPutA4At440) {
    struct Case {
        int64_t key;
        double pyth, just, harm;
    };
    // Each tonic is 440 divided by the ratio of A above it, taken in the octave from C4 to B4.
    // Just C is 440 / (5/3) = 264. For B in key 5 the just ratio is 9/5, giving 244.44, which is
    // doubled to 488.89; the harmonic 7/4 gives 502.86.
    const Case cases[] = {
        {0, 260.74074074074076, 264, 264},
        {1, 391.1111111111111, 391.1111111111111, 391.1111111111111},
        {2, 293.3333333333333, 293.3333333333333, 293.3333333333333},
        {3, 440, 440, 440},
        {4, 330, 330, 330},
        {5, 495, 488.8888888888889, 502.85714285714283},
        {6, 371.25, 366.6666666666667, 366.6666666666667},
        {7, 278.4375, 275, 275},
        {8, 347.65432098765433, 352, 352},
        {9, 463.53909465020575, 469.3333333333333, 469.3333333333333},
        {10, 309.02606310013715, 312.8888888888889, 316.8},
        {11, 412.0347508001829, 412.5, 396},
        {12, 278.4375, 275, 275},
        {13, 371.25, 366.6666666666667, 366.6666666666667},
        {14, 495, 488.8888888888889, 502.85714285714283},
    };
    for (const Case& c : cases) {
        // EXPECT_EQ compares doubles exactly, so even a reordering of the multiplications and
        // divisions in TonicOf can fail here through the last bit.
        EXPECT_EQ(TonicOf(PythagoreanTuning(), c.key).hz, c.pyth) << c.key;
        EXPECT_EQ(TonicOf(JustTuning(), c.key).hz, c.just) << c.key;
        EXPECT_EQ(TonicOf(HarmonicTuning(), c.key).hz, c.harm) << c.key;
    }
}

TEST(TuningTables, EqualTemperament) {
    Tables t;
    // The 7 marks entries past key 127, so that a fill running beyond the keyboard range would
    // show.
    for (int64_t n = 128; n < kPitchTableSize; ++n) t.p[static_cast<size_t>(n)] = 7;
    FillEqualTemperament(t.p, t.h);
    for (int64_t n = 0; n <= 127; ++n) ASSERT_EQ(t.p[static_cast<size_t>(n)], 256 * n);
    for (int64_t n = 128; n < kPitchTableSize; ++n) EXPECT_EQ(t.p[static_cast<size_t>(n)], 7);
    const TuningRows rows = EqualTemperamentRows();
    // Powers of 2^(1/12) rounded to four decimals, with trailing zeros dropped: the tonic is "1",
    // not "1.0000".
    EXPECT_EQ(Ratios(rows), (std::array<std::string, 12>{"1", "1.0595", "1.1225", "1.1892", "1.2599", "1.3348",
                                                          "1.4142", "1.4983", "1.5874", "1.6818", "1.7818",
                                                          "1.8877"}));
    EXPECT_EQ(SoundingFrequencyTexts(t.p), (std::array<std::string, 12>{"261.626", "277.183", "293.665", "311.127", "329.628",
                                                         "349.228", "369.994", "391.995", "415.305", "440",
                                                         "466.164", "493.883"}));
    for (int64_t j = 0; j < 12; ++j) {
        EXPECT_EQ(rows[static_cast<size_t>(j)].cents, 100 * j);
        EXPECT_EQ(rows[static_cast<size_t>(j)].slider, 0);
    }
}

TEST(TuningTables, SoundingFrequencyOfPitches) {
    // An octave is 3072 units, so 12 · 256 more doubles the frequency. The last case lies 26
    // units, about 10 cents, under A4: 440 · 2^(−26/3072) = 437.426.
    const std::pair<int64_t, double> cases[] = {{69 * 256, 440.0},          {81 * 256, 880.0},
                                                {57 * 256, 220.0},          {60 * 256, 261.6255653005986},
                                                {68 * 256, 415.3046975799451}, {69 * 256 - 26, 437.4263054259196}};
    for (auto [pitch, hz] : cases) EXPECT_NEAR(SoundingFrequency(pitch), hz, 5e-5) << pitch;
    EXPECT_EQ(FrequencyText(SoundingFrequency(17638)), "437.426");
}

TEST(TuningTables, JustIntonationInCMajorAtStart) {
    Tables t;
    const TuningRows rows = RunKeyBased(JustTuning(), 0, t);
    // Pitches drop their fraction. C4 at 264 Hz is 17664 + 3072 · log2(264/440) = 15400.04, stored
    // as 15400, which is why it sounds at 263.998. A5 is 20735, not 81 · 256 = 20736, as its
    // computed value lands just under the whole number.
    const std::pair<int64_t, int64_t> pitches[] = {{0, 40},        {60, 15400}, {69, 17664},
                                                   {72, 18472},    {81, 20735}, {119, 30474}};
    for (auto [n, v] : pitches) EXPECT_EQ(t.p[static_cast<size_t>(n)], v) << n;
    // A key-based fill covers ten octaves, 120 keys, upwards from the tonic's pitch class: 0 to
    // 119 in C.
    for (int64_t n = 120; n < kPitchTableSize; ++n) EXPECT_EQ(t.p[static_cast<size_t>(n)], 0) << n;
    // The frequencies that sound: the pitch table's, a little below the ratios' 264, 281.6, …
    EXPECT_EQ(SoundingFrequencyTexts(t.p),
              (std::array<std::string, 12>{"263.998", "281.595", "296.997", "316.794", "330", "351.997", "371.249",
                                           "395.996", "422.393", "440", "475.191", "494.999"}));
    EXPECT_EQ(Cents(rows), (std::array<int64_t, 12>{0, 112, 204, 316, 386, 498, 590, 702, 814, 884, 1018, 1088}));
    // A slider value is the row's cents less the equal-tempered 100 per semitone: 386 − 400 = −14
    // for E.
    EXPECT_EQ(Sliders(rows), (std::array<int64_t, 12>{0, 12, 4, 16, -14, -2, -10, 2, 14, -16, 18, -12}));
    EXPECT_EQ(Ratios(rows), (std::array<std::string, 12>{"1", "16/15", "9/8", "6/5", "5/4", "4/3", "45/32",
                                                          "3/2", "8/5", "5/3", "9/5", "15/8"}));
}

TEST(TuningTables, RatioTablesCentsAndDeviations) {
    struct Case {
        const KeyTuning* tuning;
        std::array<int64_t, 12> cents, deviation;
    };
    const Case cases[] = {
        {&PythagoreanTuning(),
         {0, 114, 204, 294, 408, 498, 612, 702, 792, 906, 996, 1110},
         {0, 14, 4, -6, 8, -2, 12, 2, -8, 6, -4, 10}},
        {&JustTuning(),
         {0, 112, 204, 316, 386, 498, 590, 702, 814, 884, 1018, 1088},
         {0, 12, 4, 16, -14, -2, -10, 2, 14, -16, 18, -12}},
        {&HarmonicTuning(),
         {0, 182, 204, 316, 386, 498, 569, 702, 814, 884, 969, 1088},
         {0, 82, 4, 16, -14, -2, -31, 2, 14, -16, -31, -12}},
    };
    for (const Case& c : cases) {
        Tables t;
        const TuningRows rows = RunKeyBased(*c.tuning, 0, t);
        EXPECT_EQ(Cents(rows), c.cents);
        EXPECT_EQ(Sliders(rows), c.deviation);
    }
}

TEST(TuningTables, PythagoreanInGMajor) {
    Tables t;
    // A mark that no pitch in this run equals, so untouched entries can be told from written ones.
    // With G as tonic the 120 keys run from 7 to 126.
    for (auto& v : t.p) v = -1;
    const TuningRows rows = RunKeyBased(PythagoreanTuning(), 1, t);
    for (int64_t n = 0; n < 7; ++n) EXPECT_EQ(t.p[static_cast<size_t>(n)], -1) << n;
    for (int64_t n = 127; n < kPitchTableSize; ++n) EXPECT_EQ(t.p[static_cast<size_t>(n)], -1) << n;
    EXPECT_NE(t.p[126], -1);
    EXPECT_EQ(t.p[69], 17664);
    // The quotient of the logarithms falls just below the whole number: one unit lower.
    for (auto [n, v] : {std::pair{81, 20735}, {93, 23807}, {105, 26879}, {117, 29951}})
        EXPECT_EQ(t.p[static_cast<size_t>(n)], v) << n;
    // Rows stay in order from C, so with G as tonic the C row lies below it: the fourth 4/3 is
    // lowered an octave to 2/3, or −702 cents. Its slider compares that with −700, seven semitones
    // down, and gives −2.
    EXPECT_EQ(rows[0].ratio, "2/3");
    EXPECT_EQ(rows[0].cents, -702);
    EXPECT_EQ(rows[0].slider, -2);
    EXPECT_EQ(rows[7].ratio, "1");
    EXPECT_EQ(rows[7].cents, 0);
    EXPECT_EQ(rows[7].slider, 0);
}

TEST(TuningTables, PythagoreanCMajorTruncatesTowardZero) {
    Tables t;
    RunKeyBased(PythagoreanTuning(), 0, t);
    // The Pythagorean C tonic puts key 0 at about −15.01. Truncation gives −15 where rounding down
    // would give −16, so pitches can be negative and the direction of rounding matters.
    EXPECT_EQ(t.p[0], -15);
}

TEST(TuningTables, A4Is440InEveryKeyAndTuning) {
    for (const KeyTuning* tuning : {&PythagoreanTuning(), &JustTuning(), &HarmonicTuning()}) {
        for (int64_t key = 0; key < 15; ++key) {
            Tables t;
            const TuningRows rows = RunKeyBased(*tuning, key, t);
            // Exact, unlike the octaves above it: A4 must not lose a unit to truncation in any
            // key.
            EXPECT_EQ(t.p[69], 17664) << key;
            EXPECT_NEAR(t.h[69], 440.0, 1e-9) << key;
            EXPECT_EQ(SoundingFrequencyTexts(t.p)[9], "440") << key;
            EXPECT_EQ(rows[static_cast<size_t>(TonicPitchClass(key))].cents, 0) << key;
        }
    }
}

TEST(TuningTables, JustIntonationKeepsEqualTemperamentAboveItsRange) {
    Tables t;
    // Order matters: the just run overwrites keys 0 to 119 only, so 120 to 127 keep what equal
    // temperament wrote before it.
    FillEqualTemperament(t.p, t.h);
    RunKeyBased(JustTuning(), 0, t);
    for (int64_t n = 120; n <= 127; ++n) EXPECT_EQ(t.p[static_cast<size_t>(n)], 256 * n);
}

TEST(TuningTables, HarmonicSemitoneIsAWholeToneWide) {
    Tables t;
    const TuningRows rows = RunKeyBased(HarmonicTuning(), 0, t);
    EXPECT_EQ(rows[1].ratio, "10/9");
    EXPECT_EQ(rows[1].cents, 182);
    // The row holds the full deviation, 182 − 100 = 82, beyond the 50 at which SliderStart stops.
    EXPECT_EQ(rows[1].slider, 82);
}

TEST(TuningTables, KeyOutsideTheSignaturesTunesAsCMajor) {
    // These keys take pitch class 0 and so give the same pitches as key 0.
    for (int64_t key : {-1, 15, 99}) {
        Tables t;
        const TuningRows rows = RunKeyBased(JustTuning(), key, t);
        EXPECT_EQ(t.p[60], 15400) << key;
        EXPECT_EQ(t.p[69], 17664) << key;
        EXPECT_EQ(rows[0].cents, 0) << key;
        EXPECT_EQ(SoundingFrequencyTexts(t.p)[0], "263.998") << key;
    }
}

TEST(TuningTables, MinorVariantRatios) {
    Tables t;
    const KeyTuning& minor = MinorJustTuning();
    // The steps of RunKeyBased are spelled out because the tonic itself is checked: 440 · 16/27 =
    // 260.74, the same as the Pythagorean C.
    const Tonic tonic = TonicOf(minor, 0);
    EXPECT_EQ(tonic.hz, 260.74074074074076);
    FillKeyBased(ScaleDegrees(minor, tonic), tonic.pitchClass, t.p, t.h);
    const TuningRows rows = KeyBasedRows(minor.ratioList, tonic.pitchClass, t.h);
    EXPECT_EQ(rows[1].ratio, "81/80");
    EXPECT_EQ(rows[3].ratio, "5/4");
}

TEST(TuningTables, HistoricalTemperamentColumns) {
    struct Case {
        int64_t table;
        std::array<int64_t, 12> slider, offset;
        int64_t a4;
        const char* a4Hz;  // what A4 sounds at, with C at its equal-tempered pitch
    };
    // The two columns agree through 2.56 units per cent, truncated. In table 1, C♯ is 100 − 24 =
    // 76 cents, 194.56 units, stored as 194; A is 890 cents, 2278.4 units, so A4 is 15360 + 2278 =
    // 17638.
    const Case cases[] = {
        {1, {0, -24, -7, 10, -14, 3, -21, -3, -27, -10, 7, -17},
         {0, 194, 494, 793, 988, 1287, 1482, 1784, 1978, 2278, 2577, 2772}, 17638, "437.426"},
        {2, {0, -10, -8, -6, -10, -2, -12, -4, -8, -12, -4, -8},
         {0, 230, 491, 752, 998, 1274, 1505, 1781, 2027, 2273, 2549, 2795}, 17633, "436.933"},
        {3, {0, -10, -7, -6, -14, -2, -10, -3, -8, -10, -4, -12},
         {0, 230, 494, 752, 988, 1274, 1510, 1784, 2027, 2278, 2549, 2785}, 17638, "437.426"},
        {4, {0, -10, -4, -6, -8, -2, -12, -2, -8, -6, -4, -10},
         {0, 230, 501, 752, 1003, 1274, 1505, 1786, 2027, 2288, 2549, 2790}, 17648, "438.414"},
    };
    for (const Case& c : cases) {
        const HistoricalTemperament* t = HistoricalTemperamentTable(c.table);
        // Tables are numbered 1 to 4 and other numbers give null, so the test has to stop here
        // before the pointer is used.
        ASSERT_NE(t, nullptr);
        const TuningRows rows = TemperamentRows(*t);
        EXPECT_EQ(Sliders(rows), c.slider) << c.table;
        EXPECT_EQ(rows[0].ratio, "1");
        std::vector<int64_t> p(kPitchTableSize, -1);
        FillTemperament(*t, p);
        EXPECT_EQ(SoundingFrequencyTexts(p)[0], "261.626") << c.table;
        EXPECT_EQ(SoundingFrequencyTexts(p)[9], c.a4Hz) << c.table;
        for (size_t j = 0; j < 12; ++j) EXPECT_EQ(p[60 + j] - 15360, c.offset[j]) << c.table << " " << j;
        EXPECT_EQ(p[69], c.a4) << c.table;
        // Temperaments fill keys 0 to 143, further than the key-based tunings; entry 144 keeps its
        // mark.
        EXPECT_EQ(p[144], -1);
    }
    EXPECT_EQ(HistoricalTemperamentTable(0), nullptr);
    EXPECT_EQ(HistoricalTemperamentTable(5), nullptr);
}

TEST(TuningTables, MeantonePitches) {
    std::vector<int64_t> p(kPitchTableSize, 0);
    FillTemperament(*HistoricalTemperamentTable(1), p);
    for (auto [n, v] : {std::pair{60, 15360}, {61, 15554}, {67, 17144}, {69, 17638}, {72, 18432}, {143, 36564}})
        EXPECT_EQ(p[static_cast<size_t>(n)], v) << n;
    const TuningRows rows = TemperamentRows(*HistoricalTemperamentTable(1));
    EXPECT_EQ(rows[7].ratio, "1.4956");
    EXPECT_EQ(rows[4].ratio, "5/4");
}

TEST(TuningTables, CentsColumnToPitchesFrequenciesAndRatios) {
    std::array<double, 12> cents{};
    for (size_t j = 0; j < 12; ++j) cents[j] = 100.0 * static_cast<double>(j);
    std::vector<int64_t> p(kPitchTableSize, -1);
    FillFromCents(cents, p);
    for (int64_t n = 0; n <= 143; ++n) ASSERT_EQ(p[static_cast<size_t>(n)], 256 * n);
    EXPECT_EQ(p[144], -1);
    const auto freq = SoundingFrequencyTexts(p);
    EXPECT_EQ(freq[9], "440");
    // The ratios are computed back from the displayed texts, each divided by the one at the given
    // pitch class. Counted from G, C is 261.626 / 391.995, about 0.667, hence below 1.
    const auto ratio = RatioTextsFromFrequencies(freq, 0);
    EXPECT_EQ(ratio[0], "1");
    EXPECT_EQ(ratio[1], "1.0595");
    EXPECT_EQ(ratio[7], "1.4983");
    const auto inG = RatioTextsFromFrequencies(freq, 7);
    EXPECT_EQ(inG[7], "1");
    EXPECT_LT(plat::Val(inG[0]), 1.0);

    cents[1] = 50;  // a quarter tone above C
    // The second fill overwrites the first: 50 cents are 128 units, so key 61 becomes 15360 + 128.
    FillFromCents(cents, p);
    EXPECT_EQ(p[61], 15488);
}

TEST(TuningTables, SliderMovesTheCentsFromWhereTheTuningLeftThem) {
    // Equal temperament: cents 100 j + the slider.
    std::vector<int64_t> sent(12);
    for (int64_t j = 0; j < 12; ++j) sent[static_cast<size_t>(j)] = 100 * j;
    EXPECT_EQ(SliderCents(sent, 1, -50), 50);
    EXPECT_EQ(SliderCents(sent, 1, 0), 100);
    // Meantone: the C♯ slider starts at −24 with 76 cents.
    const TuningRows mean = TemperamentRows(*HistoricalTemperamentTable(1));
    for (size_t j = 0; j < 12; ++j) sent[j] = mean[j].cents;
    EXPECT_EQ(SliderStart(sent, 1), -24);
    EXPECT_EQ(SliderCents(sent, 1, -24), 76);
    // The result is the sent cents plus the slider's distance from its start: 76 + (−23 − (−24)) =
    // 77.
    EXPECT_EQ(SliderCents(sent, 1, -23), 77);
    EXPECT_EQ(SliderCents(sent, 1, 0), 100);
    // Harmonic C major: the C♯ slider stops at 50, the row's 182 cents move from there.
    Tables t;
    const TuningRows harm = RunKeyBased(HarmonicTuning(), 0, t);
    for (size_t j = 0; j < 12; ++j) sent[j] = harm[j].cents;
    EXPECT_EQ(SliderStart(sent, 1), 50);
    // With the slider still at its start the distance is zero and the 182 cents survive, though
    // 100 + 50 would be 150. Counting from the start keeps a row beyond the slider's reach from
    // jumping at the first move.
    EXPECT_EQ(SliderCents(sent, 1, 50), 182);
    EXPECT_EQ(SliderCents(sent, 1, 49), 181);
    // Just intonation in G major: the column counts from G.
    const TuningRows g = RunKeyBased(JustTuning(), 1, t);
    for (size_t j = 0; j < 12; ++j) sent[j] = g[j].cents;
    // The origin is recovered from the cents alone. Without it C's −702 would be measured from 0
    // rather than from −700, and its slider would not start at −2.
    EXPECT_EQ(CentsColumnOrigin(sent), 7);
    // The rows' own slider values can be compared directly because just intonation strays by at
    // most 18 cents, well inside the limit of 50.
    for (int64_t j = 0; j < 12; ++j) EXPECT_EQ(SliderStart(sent, j), g[static_cast<size_t>(j)].slider) << j;
}
