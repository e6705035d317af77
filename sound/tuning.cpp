// Pitch and frequency tables of the tunings, computed in Double in the order that keeps
// the tables' exact values (truncation toward zero throughout).

#include "sound/tuning.h"

#include <algorithm>
#include <cmath>

#include "platform/text.h"

namespace kv {

namespace {

int64_t T(double v) { return plat::ToInteger(v); }
size_t At(int64_t i) { return static_cast<size_t>(i); }

}  // namespace

double SemitoneRatio() { return std::pow(2.0, 0.08333333333333333); }

std::string FrequencyText(double hz) { return plat::Str(std::round(hz * 1000.0) / 1000.0); }

double SoundingFrequency(int64_t pitch) {
    return 440.0 * std::pow(2.0, static_cast<double>(pitch - 69 * 256) / (12.0 * 256.0));
}

std::array<std::string, 12> SoundingFrequencyTexts(const std::vector<int64_t>& p) {
    std::array<std::string, 12> text;
    for (size_t j = 0; j < 12; ++j) text[j] = 60 + j < p.size() ? FrequencyText(SoundingFrequency(p[60 + j])) : "";
    return text;
}

void FillEqualTemperament(std::vector<int64_t>& p, std::vector<double>& h) {
    p.resize(std::max<size_t>(p.size(), kPitchTableSize));
    h.resize(std::max<size_t>(h.size(), kPitchTableSize));
    const double q = SemitoneRatio();
    for (int64_t n = 0; n <= 127; ++n) {
        p[At(n)] = 256 * n;
        h[At(n)] = 440.0 * std::pow(q, static_cast<double>(n - 69));
    }
}

TuningRows EqualTemperamentRows() {
    TuningRows rows;
    for (int64_t j = 0; j < 12; ++j) {
        TuningRow& r = rows[At(j)];
        r.ratio = plat::NthField(EqualTemperamentRatioList, ",", j + 12);
        r.cents = 100 * j;
        r.slider = 0;
    }
    return rows;
}

Tonic TonicOf(const KeyTuning& tuning, int64_t keyN) {
    if (!IsKeySignature(keyN)) keyN = 0;
    return {TonicPitchClass(keyN), tuning.tonicHz[At(keyN)]};
}

std::array<double, 12> ScaleDegrees(const KeyTuning& tuning, const Tonic& tonic) {
    std::array<double, 12> scale{};
    scale[0] = tonic.hz;
    for (size_t k = 1; k < 12; ++k) scale[k] = tonic.hz * tuning.ratio[k].num / tuning.ratio[k].den;
    return scale;
}

void FillKeyBased(const std::array<double, 12>& scale, int64_t a, std::vector<int64_t>& p,
                  std::vector<double>& h) {
    p.resize(std::max<size_t>(p.size(), kPitchTableSize));
    h.resize(std::max<size_t>(h.size(), kPitchTableSize));
    const double logQ = std::log(SemitoneRatio());
    for (int64_t i = 0; i <= 9; ++i) {
        const double octave = std::pow(2.0, static_cast<double>(i - 5));
        for (int64_t k = 0; k < 12; ++k) h[At(12 * i + a + k)] = scale[At(k)] * octave;
        for (int64_t k = 0; k < 12; ++k)
            p[At(12 * i + a + k)] = T((std::log(scale[At(k)] * octave / 440.0) / logQ + 69.0) * 256.0);
    }
}

TuningRows KeyBasedRows(std::string_view ratioList, int64_t a, const std::vector<double>& h) {
    TuningRows rows;
    const double tonicHz = h[At(60 + a)];
    for (int64_t j = 0; j < 12; ++j) {
        TuningRow& r = rows[At(j)];
        const double hz = h[At(60 + j)];
        r.ratio = plat::NthField(ratioList, ",", j - a + 12);
        r.cents = T(std::round(1200.0 * std::log(hz / tonicHz) / std::log(2.0)));
        r.slider = r.cents - 100 * (j - a);
    }
    return rows;
}

int64_t CentsColumnOrigin(const std::vector<int64_t>& sent) {
    int64_t origin = 0;
    while (origin < 11 && origin < static_cast<int64_t>(sent.size()) && sent[At(origin)] < 0) ++origin;
    return origin;
}

int64_t SliderStart(const std::vector<int64_t>& sent, int64_t j) {
    const int64_t deviation = sent[At(j)] - 100 * (j - CentsColumnOrigin(sent));
    return std::clamp(deviation, kCentSliderMin, kCentSliderMax);
}

int64_t SliderCents(const std::vector<int64_t>& sent, int64_t j, int64_t value) {
    return sent[At(j)] + value - SliderStart(sent, j);
}

void FillFromCents(const std::array<double, 12>& cents, std::vector<int64_t>& p) {
    p.resize(std::max<size_t>(p.size(), kPitchTableSize));
    for (int64_t o = 0; o <= 11; ++o)
        for (int64_t j = 0; j < 12; ++j)
            p[At(12 * o + j)] = T(cents[At(j)] * 2.56 + 3072.0 * static_cast<double>(o));
}

std::array<std::string, 12> RatioTextsFromFrequencies(const std::array<std::string, 12>& frequency,
                                                      int64_t tonic) {
    std::array<std::string, 12> text;
    const double base = plat::Val(frequency[At(std::clamp<int64_t>(tonic, 0, 11))]);
    for (size_t j = 0; j < 12; ++j)
        text[j] = plat::Str(std::round(plat::Val(frequency[j]) / base * 10000.0) / 10000.0);
    return text;
}

}  // namespace kv
