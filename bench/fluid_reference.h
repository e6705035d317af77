// FluidSynth's own MIDI file player as the benchmarks' reference: the same events played
// through a synthesizer of its own, whose file driver renders one millisecond a period in
// real time (to /dev/null), timed by the player itself; each note-on's lateness is the time
// its callback runs against the player's start plus the event's time.
#pragma once

#include <fluidsynth.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace kvbench {

struct TimedEvent {
    double us = 0;  // from the start
    int64_t key = 0;
    int64_t velocity = 0;  // 0: a note-off
};

// A type-0 Standard MIDI File of the events, one tick a microsecond.
inline std::string MidiFileOf(const std::vector<TimedEvent>& events) {
    std::string track;
    auto varLen = [&](uint32_t v) {
        char bytes[5];
        int n = 0;
        bytes[n++] = static_cast<char>(v & 0x7F);
        while (v >>= 7) bytes[n++] = static_cast<char>(0x80 | (v & 0x7F));
        while (n > 0) track.push_back(bytes[--n]);
    };
    varLen(0);
    track += std::string("\xFF\x51\x03\x00\x03\xE8", 6);  // 1000 µs a quarter of 1000 ticks
    double last = 0;
    for (const TimedEvent& e : events) {
        const double at = std::max(e.us, last);
        varLen(static_cast<uint32_t>(at - last + 0.5));
        last = at;
        const auto key = static_cast<char>(std::clamp<int64_t>(e.key, 0, 127));
        const auto vel = static_cast<char>(std::clamp<int64_t>(e.velocity, 0, 127));
        track += e.velocity > 0 ? std::string{'\x90', key, vel} : std::string{'\x80', key, '\x40'};
    }
    varLen(0);
    track += std::string("\xFF\x2F\x00", 3);
    auto be32 = [](uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    return std::string("MThd") + be32(6) + std::string("\x00\x00\x00\x01\x03\xE8", 6) + "MTrk" +
           be32(static_cast<uint32_t>(track.size())) + track;
}

class FluidReference {
public:
    FluidReference() {
        settings_ = new_fluid_settings();
        fluid_settings_setstr(settings_, "audio.driver", "file");
        fluid_settings_setstr(settings_, "audio.file.name", "/dev/null");
        fluid_settings_setnum(settings_, "synth.sample-rate", 48000.0);
        fluid_settings_setint(settings_, "audio.period-size", 48);
        fluid_settings_setint(settings_, "synth.reverb.active", 0);
        fluid_settings_setint(settings_, "synth.chorus.active", 0);
        synth_ = new_fluid_synth(settings_);
        driver_ = new_fluid_audio_driver(settings_, synth_);
    }
    ~FluidReference() {
        Stop();
        if (driver_) delete_fluid_audio_driver(driver_);
        delete_fluid_synth(synth_);
        delete_fluid_settings(settings_);
    }
    FluidReference(const FluidReference&) = delete;
    FluidReference& operator=(const FluidReference&) = delete;

    bool Ready() const { return driver_ != nullptr; }

    // Starts playing the events now.
    void Play(const std::vector<TimedEvent>& events) {
        Stop();
        due_.clear();
        for (const TimedEvent& e : events)
            if (e.velocity > 0) due_.push_back(e.us);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            on_.clear();
            on_.reserve(due_.size());
        }
        file_ = MidiFileOf(events);
        player_ = new_fluid_player(synth_);
        fluid_player_set_playback_callback(player_, &FluidReference::Event, this);
        fluid_player_add_mem(player_, file_.data(), file_.size());
        start_ = plat::Microseconds();
        fluid_player_play(player_);
    }

    void Stop() {
        if (!player_) return;
        fluid_player_stop(player_);
        fluid_player_join(player_);
        // The driver's thread runs the player's timer: it ends before the player goes.
        if (driver_) delete_fluid_audio_driver(driver_);
        delete_fluid_player(player_);
        player_ = nullptr;
        fluid_synth_all_notes_off(synth_, -1);
        driver_ = new_fluid_audio_driver(settings_, synth_);
    }

    // The lateness of each note-on heard so far, in microseconds.
    std::vector<double> Lateness() {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<double> late;
        for (size_t i = 0; i < on_.size() && i < due_.size(); ++i) late.push_back(on_[i] - start_ - due_[i]);
        return late;
    }

private:
    static int Event(void* data, fluid_midi_event_t* event) {
        auto* self = static_cast<FluidReference*>(data);
        if (fluid_midi_event_get_type(event) == 0x90 && fluid_midi_event_get_velocity(event) > 0) {
            std::lock_guard<std::mutex> lock(self->mutex_);
            self->on_.push_back(plat::Microseconds());
        }
        return fluid_synth_handle_midi_event(self->synth_, event);
    }

    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;
    fluid_player_t* player_ = nullptr;
    std::string file_;
    std::vector<double> due_;
    std::vector<double> on_;
    std::mutex mutex_;
    double start_ = 0;
};

}  // namespace kvbench
