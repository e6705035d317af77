#include "platform/synth_engine.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sstream>

#include <dlfcn.h>
#include <unistd.h>

#include "platform/resources.h"
#include "platform/synth_settings.h"

namespace plat {

namespace {

constexpr const char* kEnvironmentName = "KALVENDORA_FLUID";
// FluidSynth turns a voice's pitch into whole cents by truncation; half a cent added to
// every tuned key makes that a rounding, so a note sounds within half a cent of its pitch.
constexpr double kTruncationBias = 0.5;

// Audio drivers tried in turn when none is named, each with the period size and count
// it starts with unless the settings give them (frames at 48 kHz). Rendering a period
// takes under 5 % of its length with 32 notes (bench_note_player), so the audio path
// sets the period. Measured through PulseAudio 16 (null sink, 32 notes held): FluidSynth's
// PulseAudio driver keeps one period queued; 768 frames gave 16 ms of latency and no
// underrun in 50 s, 512 (10.7 ms) one underrun in about 6 s, 256 and less many.
// PipeWire is taken to be alike. ALSA could not be measured here (no sound card): it
// gets the same 16 ms as three periods of 256, two of them slack.
struct DriverDefaults {
    const char* name;
    int periodSize;
    int periods;
};
constexpr DriverDefaults kDrivers[] = {
    {"pipewire", 768, 2},
    {"pulseaudio", 768, 2},
    {"alsa", 256, 3},
};

// FluidSynth's own messages: errors are kept for the engine's problem message, the rest
// is dropped (the engine says what matters in one message of its own). The store is never
// destroyed: an engine may be deleted during static destruction and FluidSynth may log then.
struct FluidLog {
    std::mutex mutex;
    std::string lastError;
};
FluidLog& Log() {
    static FluidLog* log = new FluidLog;
    return *log;
}

void CollectFluidLog(int level, const char* message, void*) {
    if (level > FLUID_ERR || !message) return;
    std::lock_guard<std::mutex> lock(Log().mutex);
    Log().lastError = message;
}

void InstallFluidLog() {
    static std::once_flag once;
    std::call_once(once, [] {
        Log();
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, CollectFluidLog, nullptr);
    });
}

void ClearFluidError() {
    std::lock_guard<std::mutex> lock(Log().mutex);
    Log().lastError.clear();
}

std::string TakeFluidError(const char* fallback) {
    std::lock_guard<std::mutex> lock(Log().mutex);
    std::string e = Log().lastError.empty() ? fallback : Log().lastError;
    Log().lastError.clear();
    return e;
}

std::string NumberText(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// ALSA's library prints its own complaints about a missing card to standard error; the
// engine says what matters once, so they are silenced (libasound is FluidSynth's, found
// among the loaded libraries; without it there is nothing to silence).
void QuietAlsaLibrary(const char*, int, const char*, int, const char*, ...) {}
void SilenceAlsaLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        void* lib = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
        if (!lib) return;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        if (auto set = reinterpret_cast<SetHandler>(dlsym(lib, "snd_lib_error_set_handler"))) set(QuietAlsaLibrary);
        dlclose(lib);
    });
}

// FluidSynth prepares a soundfont's samples in an OpenMP loop; its idle worker threads
// then spin on every core for a while, for no gain on loading (measured: one thread loads
// FluidR3 as fast). One thread it is, on the loading thread (libgomp is FluidSynth's).
void OneLoaderThread() {
    void* lib = dlopen("libgomp.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!lib) return;
    using SetThreads = void (*)(int);
    if (auto set = reinterpret_cast<SetThreads>(dlsym(lib, "omp_set_num_threads"))) set(1);
    dlclose(lib);
}

bool Readable(const std::string& path) { return !path.empty() && access(path.c_str(), R_OK) == 0; }

void CollectOption(void* data, const char*, const char* option) {
    static_cast<std::vector<std::string>*>(data)->push_back(option);
}

std::vector<std::string> Options(fluid_settings_t* settings, const char* name) {
    std::vector<std::string> out;
    fluid_settings_foreach_option(settings, name, &out, CollectOption);
    return out;
}

std::string Join(const std::vector<std::string>& parts, const char* sep) {
    std::string out;
    for (const auto& p : parts) {
        if (!out.empty()) out += sep;
        out += p;
    }
    return out;
}

bool ParseInt(const std::string& text, long long* out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    *out = v;
    return true;
}

bool ParseNum(const std::string& text, double* out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (errno != 0 || *end != '\0') return false;
    *out = v;
    return true;
}

// Applies one setting; returns why it could not be applied, or the empty text.
std::string ApplySetting(fluid_settings_t* s, const std::string& name, const std::string& value) {
    const char* n = name.c_str();
    switch (fluid_settings_get_type(s, n)) {
        case FLUID_INT_TYPE: {
            long long v = 0;
            int lo = 0, hi = 0;
            if (!ParseInt(value, &v)) return "整数ではありません";
            if (fluid_settings_getint_range(s, n, &lo, &hi) == FLUID_OK && (v < lo || v > hi))
                return "範囲 " + std::to_string(lo) + "〜" + std::to_string(hi) + " の外です";
            if (fluid_settings_setint(s, n, static_cast<int>(v)) != FLUID_OK) return "受け付けられませんでした";
            return {};
        }
        case FLUID_NUM_TYPE: {
            double v = 0, lo = 0, hi = 0;
            if (!ParseNum(value, &v)) return "not a number";
            if (fluid_settings_getnum_range(s, n, &lo, &hi) == FLUID_OK && (v < lo || v > hi))
                return "範囲 " + NumberText(lo) + "〜" + NumberText(hi) + " の外です";
            if (fluid_settings_setnum(s, n, v) != FLUID_OK) return "受け付けられませんでした";
            return {};
        }
        case FLUID_STR_TYPE: {
            const auto options = Options(s, n);
            if (!options.empty() && std::find(options.begin(), options.end(), value) == options.end())
                return "次のいずれかにしてください: " + Join(options, ", ");
            if (fluid_settings_setstr(s, n, value.c_str()) != FLUID_OK) return "受け付けられませんでした";
            return {};
        }
        default:
            return "FluidSynth の設定名ではありません";
    }
}

int ChannelTuningBank(int channel) { return channel / 128; }
int ChannelTuningProgram(int channel) { return channel % 128; }

std::mutex g_sharedMutex;
SynthConfig g_sharedConfig;
std::shared_ptr<SynthEngine> g_shared;

}  // namespace

std::vector<std::string> DefaultSoundfonts() {
    static const char* const gm[] = {
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",
        "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/soundfonts/FluidR3_GM.sf2",
        "/usr/share/soundfonts/default.sf2",
    };
    for (const char* path : gm) {
        if (!Readable(path)) continue;
        std::vector<std::string> out{path};
        const std::string gs = "/usr/share/sounds/sf2/FluidR3_GS.sf2";
        if (std::strstr(path, "FluidR3_GM") && Readable(gs)) out.push_back(gs);
        return out;
    }
    return {};
}

SynthEngine::SynthEngine(const SynthConfig& config) {
    InstallFluidLog();
    build(config);
    if (!problem_.empty()) ReportProblemOnce(problem_);
}

SynthEngine::~SynthEngine() {
    if (driver_) delete_fluid_audio_driver(driver_);
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
}

std::shared_ptr<SynthEngine> SynthEngine::Shared() {
    std::lock_guard<std::mutex> lock(g_sharedMutex);
    if (!g_shared) g_shared = std::make_shared<SynthEngine>(g_sharedConfig);
    return g_shared;
}

void SynthEngine::ConfigureShared(const SynthConfig& config) {
    std::lock_guard<std::mutex> lock(g_sharedMutex);
    g_sharedConfig = config;
}

void SynthEngine::addProblem(const std::string& text) {
    if (!problem_.empty()) problem_ += " ";
    problem_ += text;
}

void SynthEngine::build(const SynthConfig& config) {
    offline_ = config.offline;
    settings_ = new_fluid_settings();
    if (!settings_) {
        addProblem("音が出ません: シンセサイザーの設定を作れませんでした。");
        return;
    }

    // The engine's defaults, then the settings given, then the environment's.
    struct Default {
        const char* name;
        const char* value;
    };
    const Default defaults[] = {
        {"synth.sample-rate", "48000"},
        {"synth.midi-channels", "64"},
        {"synth.chorus.active", "0"},
        {"synth.reverb.active", offline_ ? "0" : "1"},
        // Only the samples of the presets selected on a channel are held in memory; a
        // preset's samples are read when a channel selects it.
        {"synth.dynamic-sample-loading", "1"},
    };
    for (const auto& d : defaults) {
        const std::string why = ApplySetting(settings_, d.name, d.value);
        if (!why.empty()) addProblem(std::string("既定の設定 ") + d.name + "=" + d.value + " は使いません: " + why + "。");
    }

    std::vector<std::string> soundfonts = config.soundfonts;
    bool soundfontsNamed = !soundfonts.empty();
    bool soundfontSettingSeen = false;
    std::vector<std::pair<std::string, std::string>> applied;
    auto applyText = [&](const std::string& text, const char* source) {
        const SettingsText parsed = ParseSettingsText(text);
        for (const auto& e : parsed.errors) addProblem(std::string(source) + ": " + e + "。この項目は使いません。");
        for (const auto& [name, value] : parsed.items) {
            if (name == "soundfont") {
                if (!soundfontSettingSeen) soundfonts.clear();
                soundfontSettingSeen = soundfontsNamed = true;
                soundfonts.push_back(value);
                continue;
            }
            const std::string why = ApplySetting(settings_, name, value);
            if (why.empty()) {
                applied.emplace_back(name, value);
            } else {
                addProblem(std::string(source) + ": 「" + name + "=" + value + "」は使いません: " + why + "。");
            }
        }
    };
    applyText(config.settings, "シンセサイザーの設定");
    if (config.readEnvironment) {
        if (const char* env = std::getenv(kEnvironmentName); env && *env) applyText(env, kEnvironmentName);
    }

    ClearFluidError();
    synth_ = new_fluid_synth(settings_);
    if (!synth_) {
        addProblem("音が出ません: シンセサイザーを作れませんでした (" + TakeFluidError("理由は不明") + ")。");
        return;
    }
    if (fluid_settings_getnum(settings_, "synth.sample-rate", &sampleRate_) != FLUID_OK) sampleRate_ = 44100;
    int channels = 16;
    if (fluid_settings_getint(settings_, "synth.midi-channels", &channels) != FLUID_OK) channels = 16;
    channelInUse_.assign(static_cast<size_t>(std::max(channels, 0)), false);

    if (!soundfontsNamed) soundfonts = DefaultSoundfonts();
    OneLoaderThread();
    for (const auto& path : soundfonts) {
        if (!Readable(path)) {
            addProblem("サウンドフォント " + path + " を読めません。");
            continue;
        }
        ClearFluidError();
        const int id = fluid_synth_sfload(synth_, path.c_str(), 0);
        if (id == FLUID_FAILED) {
            addProblem("サウンドフォント " + path + " を読み込めませんでした (" + TakeFluidError("サウンドフォントではありません") + ")。");
            continue;
        }
        soundfontIds_.push_back(id);
    }
    if (soundfontIds_.empty()) {
        if (soundfontsNamed) {
            addProblem("音が出ません: サウンドフォントを一つも読み込めませんでした。");
        } else {
            addProblem("音が出ません: General MIDI のサウンドフォントが見つかりません (探した場所: "
                       "/usr/share/sounds/sf2/FluidR3_GM.sf2)。fluid-soundfont-gm を入れるか、" +
                       std::string(kEnvironmentName) + "=\"soundfont=/path/to/file.sf2\" で指定してください。");
        }
        return;
    }

    if (offline_) {
        sounding_ = true;
        return;
    }
    sounding_ = startAudio(applied);
}

bool SynthEngine::startAudio(const std::vector<std::pair<std::string, std::string>>& userSettings) {
    auto userSet = [&](const char* name) {
        return std::any_of(userSettings.begin(), userSettings.end(), [&](const auto& kv) { return kv.first == name; });
    };
    const auto available = Options(settings_, "audio.driver");
    std::vector<DriverDefaults> tries;
    if (userSet("audio.driver")) {
        char* named = nullptr;
        if (fluid_settings_dupstr(settings_, "audio.driver", &named) == FLUID_OK && named) {
            DriverDefaults d{"", 0, 0};
            for (const auto& k : kDrivers)
                if (std::strcmp(k.name, named) == 0) d = k;
            tries.push_back(d);
            driverName_ = named;
            fluid_free(named);
        }
    } else {
        for (const auto& k : kDrivers)
            if (std::find(available.begin(), available.end(), k.name) != available.end()) tries.push_back(k);
    }

    SilenceAlsaLibrary();
    std::vector<std::string> failures;
    for (const auto& d : tries) {
        std::string name = d.name[0] ? std::string(d.name) : driverName_;
        if (d.name[0] && fluid_settings_setstr(settings_, "audio.driver", d.name) != FLUID_OK) continue;
        if (d.periodSize > 0 && !userSet("audio.period-size"))
            fluid_settings_setint(settings_, "audio.period-size", d.periodSize);
        if (d.periods > 0 && !userSet("audio.periods")) fluid_settings_setint(settings_, "audio.periods", d.periods);
        ClearFluidError();
        driver_ = new_fluid_audio_driver(settings_, synth_);
        if (driver_) {
            driverName_ = name;
            fluid_settings_getint(settings_, "audio.period-size", &periodSize_);
            fluid_settings_getint(settings_, "audio.periods", &periods_);
            return true;
        }
        failures.push_back(name + ": " + TakeFluidError("開始できません"));
    }
    driverName_.clear();
    if (tries.empty()) {
        addProblem("音が出ません: この FluidSynth にはオーディオドライバー pipewire, pulseaudio, alsa のどれもありません (あるもの: " +
                   Join(available, ", ") + ")。" + kEnvironmentName + "=\"audio.driver=名前\" で選んでください。");
    } else {
        addProblem("音が出ません: オーディオ装置を開けませんでした (" + Join(failures, "; ") + ")。" +
                   kEnvironmentName + "=\"audio.driver=名前\" で別のドライバーを選べます (" + Join(available, ", ") +
                   ")。");
    }
    return false;
}

SynthEngine::Channels SynthEngine::AcquireChannels() {
    Channels c;
    if (!synth_) return c;
    int found[2] = {-1, -1};
    int k = 0;
    for (size_t i = 0; i < channelInUse_.size() && k < 2; ++i)
        if (!channelInUse_[i]) found[k++] = static_cast<int>(i);
    if (k < 2) {
        ReportProblemOnce("音が出ません: シンセサイザーのチャンネル " + std::to_string(channelInUse_.size()) +
                          " 個がすべて使われていて、これ以上の演奏用の音源を置けません。");
        return c;
    }
    const int melodic = found[0], drum = found[1];
    const int bank = ChannelTuningBank(melodic), prog = ChannelTuningProgram(melodic);
    if (fluid_synth_set_channel_type(synth_, melodic, CHANNEL_TYPE_MELODIC) != FLUID_OK ||
        fluid_synth_set_channel_type(synth_, drum, CHANNEL_TYPE_DRUM) != FLUID_OK ||
        fluid_synth_activate_key_tuning(synth_, bank, prog, "key slots", nullptr, 0) != FLUID_OK ||
        fluid_synth_activate_tuning(synth_, melodic, bank, prog, 0) != FLUID_OK) {
        ReportProblemOnce("音が出ません: 演奏用の音源のチャンネルを設定できませんでした。");
        return c;
    }
    channelInUse_[melodic] = channelInUse_[drum] = true;
    c.melodic = melodic;
    c.drum = drum;
    return c;
}

void SynthEngine::ReleaseChannels(const Channels& channels) {
    if (!synth_) return;
    for (int ch : {channels.melodic, channels.drum}) {
        if (ch < 0 || ch >= static_cast<int>(channelInUse_.size())) continue;
        fluid_synth_all_notes_off(synth_, ch);
        fluid_synth_unset_program(synth_, ch);
        channelInUse_[ch] = false;
    }
}

bool SynthEngine::SelectPreset(int channel, const std::vector<PresetRef>& candidates, PresetRef* chosen) {
    if (!synth_) return false;
    for (const auto& c : candidates) {
        for (int id : soundfontIds_) {
            fluid_sfont_t* sfont = fluid_synth_get_sfont_by_id(synth_, id);
            if (!sfont || !fluid_sfont_get_preset(sfont, c.bank, c.program)) continue;
            if (fluid_synth_program_select(synth_, channel, id, c.bank, c.program) != FLUID_OK) continue;
            if (chosen) *chosen = c;
            return true;
        }
    }
    return false;
}

void SynthEngine::ClearPreset(int channel) {
    if (synth_ && channel >= 0) fluid_synth_unset_program(synth_, channel);
}

bool SynthEngine::TuneKey(int channel, int key, double cents) {
    if (!synth_) return false;
    const int keys[1] = {key};
    const double pitches[1] = {cents + kTruncationBias};
    return fluid_synth_tune_notes(synth_, ChannelTuningBank(channel), ChannelTuningProgram(channel), 1, keys,
                                  pitches, 0) == FLUID_OK;
}

bool SynthEngine::NoteOn(int channel, int key, int velocity) {
    if (!synth_) return false;
    return fluid_synth_noteon(synth_, channel, key, velocity) == FLUID_OK;
}

void SynthEngine::NoteOff(int channel, int key) {
    // FLUID_FAILED here only means the note has already died away.
    if (synth_) fluid_synth_noteoff(synth_, channel, key);
}

void SynthEngine::AllNotesOff(int channel) {
    if (synth_ && channel >= 0) fluid_synth_all_notes_off(synth_, channel);
}

bool SynthEngine::Render(float* left, float* right, int frames) {
    if (!synth_ || !offline_ || frames < 0) return false;
    return fluid_synth_write_float(synth_, frames, left, 0, 1, right, 0, 1) == FLUID_OK;
}

int SynthEngine::ActiveVoices() const { return synth_ ? fluid_synth_get_active_voice_count(synth_) : 0; }

}  // namespace plat
