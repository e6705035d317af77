// Figures of the note player on FluidSynth, rendered offline: how soon a note sounds after
// PlayNote, and what rendering costs with 8 and 32 notes sounding. One line per figure.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/note_player.h"
#include "platform/synth_engine.h"

using Clock = std::chrono::steady_clock;

namespace {

std::shared_ptr<plat::SynthEngine> Engine(const char* settings) {
    plat::SynthConfig c;
    c.offline = true;
    c.readEnvironment = false;
    c.settings = settings;
    return std::make_shared<plat::SynthEngine>(c);
}

void RenderFrames(plat::SynthEngine& engine, int frames, std::vector<float>& l, std::vector<float>& r) {
    l.resize(static_cast<size_t>(frames));
    r.resize(static_cast<size_t>(frames));
    engine.Render(l.data(), r.data(), frames);
}

// Frames from PlayNote to the first frame above -80 dB, for notes starting at `trials`
// different offsets within the synthesizer's 64-frame blocks.
void Latency(int64_t instrument, const char* name) {
    auto engine = Engine("");
    plat::NotePlayer player(engine);
    player.SetInstrument(instrument);
    std::vector<float> l, r;
    std::vector<int> frames;
    double callMicros = 0;
    const int trials = 64;
    for (int t = 0; t < trials; ++t) {
        RenderFrames(*engine, 1000 + t, l, r);  // moves the block phase by one frame a trial
        const auto start = Clock::now();
        player.PlayNote(60 * 256 + 7, 100);
        callMicros += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        RenderFrames(*engine, 4096, l, r);
        int first = -1;
        for (size_t i = 0; i < l.size() && first < 0; ++i)
            if (std::fabs(l[i]) > 1e-4f || std::fabs(r[i]) > 1e-4f) first = static_cast<int>(i);
        frames.push_back(first);
        player.PlayNote(60 * 256 + 7, 0);
        for (int i = 0; i < 200 && engine->ActiveVoices() > 0; ++i) RenderFrames(*engine, 4800, l, r);
    }
    std::sort(frames.begin(), frames.end());
    const double rate = engine->SampleRate();
    auto us = [&](int f) { return f * 1e6 / rate; };
    const int lo = frames.front(), mid = frames[frames.size() / 2], hi = frames.back();
    std::printf("note-on to first sound, %s, best of %d: %d frames = %.0f us at %.0f Hz\n", name, trials, lo, us(lo), rate);
    std::printf("note-on to first sound, %s, median: %d frames = %.0f us\n", name, mid, us(mid));
    std::printf("note-on to first sound, %s, worst: %d frames = %.0f us\n", name, hi, us(hi));
    std::printf("PlayNote call, %s: %.1f us\n", name, callMicros / trials);
}

// Wall time to render audio in periods of `period` frames with `notes` notes held, per
// second of audio: the best of three runs of `seconds`, after a second of warming up
// (the samples' pages come into memory).
double RenderCost(const char* settings, int notes, int period, double seconds, int* voices) {
    auto engine = Engine(settings);
    plat::NotePlayer player(engine);
    player.SetInstrument(49);  // strings: every note holds
    for (int i = 0; i < notes; ++i) player.PlayNote((48 + i) * 256 + 11, 90);
    std::vector<float> l, r;
    RenderFrames(*engine, static_cast<int>(engine->SampleRate()), l, r);
    *voices = engine->ActiveVoices();
    const int periods = static_cast<int>(seconds * engine->SampleRate() / period);
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        const auto start = Clock::now();
        for (int i = 0; i < periods; ++i) RenderFrames(*engine, period, l, r);
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        best = std::min(best, wall / (periods * period / engine->SampleRate()));
    }
    return best;
}

}  // namespace

int main() {
    Latency(1, "piano");
    Latency(128 * 8 + 81, "sine");
    for (const char* settings : {"", "synth.reverb.active=1"}) {
        const char* label = settings[0] ? "reverb on" : "reverb off";
        for (int notes : {8, 32}) {
            int voices = 0;
            const double cost = RenderCost(settings, notes, 256, 1.0, &voices);
            std::printf("render cost, %d notes (%d voices), %s: %.2f ms per second of audio (%.0fx real time)\n", notes,
                        voices, label, cost * 1000, 1 / cost);
        }
    }
    // What a period costs to render against how long it lasts: the margin a driver has.
    for (int period : {64, 128, 256}) {
        int voices = 0;
        const double cost = RenderCost("synth.reverb.active=1", 32, period, 1.0, &voices);
        std::printf("period of %d frames (%.2f ms), 32 notes, reverb on: rendered in %.1f%% of its length\n", period,
                    period * 1000.0 / 48000, cost * 100);
    }
    return 0;
}
