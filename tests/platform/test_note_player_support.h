#pragma once
// Offline rendering and pitch measurement for the note player's tests.

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <string>
#include <vector>

#include "platform/note_player.h"
#include "platform/synth_engine.h"

namespace np_test {

constexpr double kRate = 48000;
// Attack skipped before a measurement, and the length measured.
constexpr double kSettle = 0.15;
constexpr double kMeasure = 0.5;

inline const char* GmSoundfont() { return "/usr/share/sounds/sf2/FluidR3_GM.sf2"; }

// An offline engine on the GM soundfont, deaf to the environment.
class ReferenceSynth;
void HoldSoundfont();
inline std::shared_ptr<plat::SynthEngine> OfflineEngine(const std::string& settings = {}) {
    HoldSoundfont();
    plat::SynthConfig c;
    c.offline = true;
    c.readEnvironment = false;
    c.settings = settings;
    c.soundfonts = {GmSoundfont()};
    return std::make_shared<plat::SynthEngine>(c);
}

// Renders `seconds` and returns the left channel.
inline std::vector<float> Render(plat::SynthEngine& engine, double seconds) {
    const int frames = static_cast<int>(seconds * engine.SampleRate());
    std::vector<float> left(frames), right(frames);
    if (!engine.Render(left.data(), right.data(), frames)) return {};
    return left;
}

// Renders until every voice has died away (at most 10 s) and throws the sound away.
inline void RenderUntilQuiet(plat::SynthEngine& engine) {
    for (int i = 0; i < 100 && engine.ActiveVoices() > 0; ++i) Render(engine, 0.1);
}

inline double Peak(const std::vector<float>& x) {
    double m = 0;
    for (float v : x) m = std::max(m, static_cast<double>(std::fabs(v)));
    return m;
}

// A measured stretch of sound: Hann-windowed, with its zero-padded spectrum, for finding
// the frequency of a spectral peak to a small fraction of a cent.
class Signal {
public:
    Signal(const std::vector<float>& x, double rate) : rate_(rate), w_(x.size()) {
        const double n = static_cast<double>(x.size());
        for (size_t i = 0; i < x.size(); ++i)
            w_[i] = (0.5 - 0.5 * std::cos(2 * M_PI * static_cast<double>(i) / (n - 1))) * x[i];
        spectrum();
    }
    bool empty() const { return w_.empty(); }
    // The resolution of the unpadded window, Hz.
    double Bin() const { return rate_ / static_cast<double>(w_.size()); }

    // The exact magnitude at f Hz.
    double Magnitude(double f) const {
        const double w = 2 * M_PI * f / rate_;
        const std::complex<double> step(std::cos(w), -std::sin(w));
        std::complex<double> phase(1, 0), sum(0, 0);
        for (size_t i = 0; i < w_.size(); ++i) {
            sum += phase * w_[i];
            phase *= step;
            if ((i & 1023) == 1023) phase /= std::abs(phase);
        }
        return std::abs(sum);
    }

    // The peak within [lo, hi] Hz: the largest bin of the padded spectrum, then a
    // golden-section search on the exact magnitude within a bin of it.
    double PeakHz(double lo, double hi) const {
        if (bins_.size() < 4) return 0;
        const double bin = rate_ / (2.0 * static_cast<double>(bins_.size()));
        const size_t from = static_cast<size_t>(std::max(1.0, std::floor(lo / bin)));
        const size_t to = std::min(bins_.size() - 2, static_cast<size_t>(std::ceil(hi / bin)));
        size_t best = from;
        for (size_t i = from; i <= to; ++i)
            if (bins_[i] > bins_[best]) best = i;
        double a = (static_cast<double>(best) - 1) * bin, b = (static_cast<double>(best) + 1) * bin;
        const double g = (std::sqrt(5.0) - 1) / 2;
        double c = b - g * (b - a), d = a + g * (b - a);
        double mc = Magnitude(c), md = Magnitude(d);
        for (int i = 0; i < 30; ++i) {
            if (mc > md) {
                b = d, d = c, md = mc;
                c = b - g * (b - a);
                mc = Magnitude(c);
            } else {
                a = c, c = d, mc = md;
                d = a + g * (b - a);
                md = Magnitude(d);
            }
        }
        return (a + b) / 2;
    }

private:
    void spectrum() {
        size_t n = 1;
        while (n < 2 * w_.size()) n <<= 1;
        std::vector<std::complex<double>> a(n);
        std::copy(w_.begin(), w_.end(), a.begin());
        for (size_t i = 1, j = 0; i < n; ++i) {
            size_t bit = n >> 1;
            for (; j & bit; bit >>= 1) j ^= bit;
            j ^= bit;
            if (i < j) std::swap(a[i], a[j]);
        }
        for (size_t len = 2; len <= n; len <<= 1) {
            const double t = -2 * M_PI / static_cast<double>(len);
            for (size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> wk(std::cos(t * static_cast<double>(k)), std::sin(t * static_cast<double>(k)));
                for (size_t i = 0; i < n; i += len) {
                    const auto u = a[i + k], v = a[i + k + len / 2] * wk;
                    a[i + k] = u + v;
                    a[i + k + len / 2] = u - v;
                }
            }
        }
        bins_.resize(n / 2);
        for (size_t i = 0; i < n / 2; ++i) bins_[i] = std::abs(a[i]);
    }

    double rate_;
    std::vector<double> w_;
    std::vector<double> bins_;
};

inline double EqualTemperedHz(double key) { return 440.0 * std::pow(2.0, (key - 69.0) / 12.0); }
inline double Cents(double f, double ref) { return 1200.0 * std::log2(f / ref); }

// The strongest of the first four partials of a sound of `key` (kept under 10 kHz).
inline double StrongestPartial(const Signal& x, int key) {
    const double f0 = EqualTemperedHz(key);
    double best = f0, bestMag = -1;
    for (int h = 1; h <= 4 && f0 * h < 10000; ++h) {
        const double f = x.PeakHz(f0 * h * 0.98, f0 * h * 1.02);
        const double m = x.Magnitude(f);
        if (m > bestMag) {
            bestMag = m;
            best = f;
        }
    }
    return best;
}

// The pitch of `x` in cents above `ref`, a render of the same key, measured on the
// reference's strongest partial; `expected` (cents) says where to look.
inline double CentsAbove(const Signal& x, const Signal& ref, int key, double expected) {
    const double fr = StrongestPartial(ref, key);
    const double guess = fr * std::pow(2.0, expected / 1200.0);
    return Cents(x.PeakHz(guess - 2 * x.Bin(), guess + 2 * x.Bin()), fr);
}

// The part of a render that is measured: after the attack, kMeasure seconds.
inline std::vector<float> Window(const std::vector<float>& x, double rate) {
    const size_t from = static_cast<size_t>(kSettle * rate);
    const size_t n = static_cast<size_t>(kMeasure * rate);
    if (x.size() < from + n) return {};
    return std::vector<float>(x.begin() + static_cast<long>(from), x.begin() + static_cast<long>(from + n));
}

// Untuned renders of single keys straight from FluidSynth (no key tuning at all), for
// the soundfont's own tuning of each key's sample to cancel out.
class ReferenceSynth {
public:
    explicit ReferenceSynth(int bank = 0, int program = 0) {
        settings_ = new_fluid_settings();
        fluid_settings_setnum(settings_, "synth.sample-rate", kRate);
        fluid_settings_setint(settings_, "synth.reverb.active", 0);
        fluid_settings_setint(settings_, "synth.chorus.active", 0);
        synth_ = new_fluid_synth(settings_);
        const int id = synth_ ? fluid_synth_sfload(synth_, GmSoundfont(), 1) : FLUID_FAILED;
        ok_ = id != FLUID_FAILED && fluid_synth_program_select(synth_, 0, id, bank, program) == FLUID_OK;
    }
    ~ReferenceSynth() {
        if (synth_) delete_fluid_synth(synth_);
        if (settings_) delete_fluid_settings(settings_);
    }
    bool ok() const { return ok_; }

    // The measured window of key `key` played alone at velocity 100.
    std::vector<float> RenderKey(int key) {
        fluid_synth_noteon(synth_, 0, key, 100);
        std::vector<float> x = render(kSettle + kMeasure);
        fluid_synth_noteoff(synth_, 0, key);
        for (int i = 0; i < 100 && fluid_synth_get_active_voice_count(synth_) > 0; ++i) render(0.1);
        return Window(x, kRate);
    }

private:
    std::vector<float> render(double seconds) {
        const int frames = static_cast<int>(seconds * kRate);
        std::vector<float> l(frames), r(frames);
        fluid_synth_write_float(synth_, frames, l.data(), 0, 1, r.data(), 0, 1);
        return l;
    }
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    bool ok_ = false;
};

// Keeps the soundfont's samples in FluidSynth's cache for the whole test run, so that
// each further engine loads in a few milliseconds.
inline void HoldSoundfont() { static ReferenceSynth keeper; }

}  // namespace np_test
