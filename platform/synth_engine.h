#pragma once
// The software synthesizer behind the note players: one FluidSynth synth with its
// soundfonts and, when live, its audio driver. Note players share an engine and each
// takes channels of its own.
//
// Settings come from SynthConfig and from the environment variable KALVENDORA_FLUID,
// a blank-separated list of FluidSynth settings ("audio.driver=alsa audio.periods=3"),
// a value in double quotes when it holds blanks, and "soundfont=PATH" (repeatable) in
// place of the soundfonts found by default. A setting that cannot be applied is named in
// the engine's problem message and left out; without a soundfont or an audio device the
// engine is silent, and says why once through ReportProblem.

#include <memory>
#include <string>
#include <utility>
#include <vector>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_audio_driver_t fluid_audio_driver_t;

namespace plat {

struct SynthConfig {
    // No audio driver: the owner renders with Render(). Reverb and chorus are off.
    bool offline = false;
    // Settings in the KALVENDORA_FLUID form, applied after the engine's defaults.
    std::string settings;
    // Whether KALVENDORA_FLUID is read too (after `settings`, so it wins).
    bool readEnvironment = true;
    // Soundfonts to load in place of the ones found by default (a "soundfont=" setting
    // replaces these in turn).
    std::vector<std::string> soundfonts;
};

// A preset: bank and program as the soundfont numbers them (program from 0).
struct PresetRef {
    int bank = 0;
    int program = 0;
    bool operator==(const PresetRef&) const = default;
};

class SynthEngine {
public:
    explicit SynthEngine(const SynthConfig& config);
    ~SynthEngine();
    SynthEngine(const SynthEngine&) = delete;
    SynthEngine& operator=(const SynthEngine&) = delete;

    // The process-wide engine, with the audio driver, created at first use. Holders keep
    // it alive, so it outlives every note player whatever the order of destruction.
    static std::shared_ptr<SynthEngine> Shared();
    // The configuration the shared engine is built with; no effect once it exists.
    static void ConfigureShared(const SynthConfig& config);

    // Notes are heard (live) or rendered (offline).
    bool Sounding() const { return sounding_; }
    // Why the engine is silent or what it left out; empty when all went well.
    const std::string& Problem() const { return problem_; }
    double SampleRate() const { return sampleRate_; }
    // The audio driver in use ("pulseaudio"), empty when none.
    const std::string& AudioDriver() const { return driverName_; }
    // Frames per period and number of periods the audio driver was started with.
    int PeriodSize() const { return periodSize_; }
    int Periods() const { return periods_; }

    // A melodic channel and a drum channel for one player; -1 each when none is left.
    struct Channels {
        int melodic = -1;
        int drum = -1;
    };
    Channels AcquireChannels();
    void ReleaseChannels(const Channels& channels);

    // Selects on `channel` the first of `candidates` that a loaded soundfont has.
    // Returns the preset chosen, or false when none is there (the channel keeps its own).
    bool SelectPreset(int channel, const std::vector<PresetRef>& candidates, PresetRef* chosen = nullptr);
    // Leaves `channel` without a preset, so that its samples can leave memory once no
    // channel selects them and no voice plays them; sounding notes go on.
    void ClearPreset(int channel);

    // Tunes one key of a melodic channel to `cents` (100 to the semitone, key 69 at
    // 6900 = 440 Hz). Sounding notes keep their pitch; the next note on the key takes it.
    bool TuneKey(int channel, int key, double cents);
    bool NoteOn(int channel, int key, int velocity);
    void NoteOff(int channel, int key);
    // Releases every note of the channel.
    void AllNotesOff(int channel);

    // Offline engines: renders the next `frames` frames into the two buffers.
    bool Render(float* left, float* right, int frames);
    // Voices sounding or releasing now.
    int ActiveVoices() const;

private:
    void build(const SynthConfig& config);
    bool startAudio(const std::vector<std::pair<std::string, std::string>>& userSettings);
    void addProblem(const std::string& text);

    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;
    std::vector<int> soundfontIds_;
    std::vector<bool> channelInUse_;
    bool offline_ = false;
    bool sounding_ = false;
    double sampleRate_ = 0;
    int periodSize_ = 0;
    int periods_ = 0;
    std::string driverName_;
    std::string problem_;
};

// The soundfonts looked for when none is named: Debian's FluidR3 GM and, beside it,
// its GS companion; then other usual places of a General MIDI soundfont.
std::vector<std::string> DefaultSoundfonts();

}  // namespace plat
