#pragma once
// The tempo steps, the volume steps and the gate factors of the tempo and volume sliders
// and the gate buttons.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kv {

// One step of the tempo slider. Its metronome number N is the tempo: playback plays a
// quarter note (480 ticks) in 60,000,000 / N microseconds, and the MIDI file's tempo is the
// integer part of that quotient.
struct TempoStep {
    std::string microseconds;  // per quarter note, six hex digits as the MIDI tempo takes them
    double d = 1.0;            // milliseconds per tick in playback: 125 / N
    std::string shown;         // metronome number N on the staff head
    std::string name;          // tempo name
};

// The tempo of step 0 … 15; nothing for any other step.
std::optional<TempoStep> TempoOfStep(int64_t step);

// The set-tempo event text of a tempo step: "00FF5103" and its six digits.
std::string TempoEventText(const TempoStep& step);

// The system volume step 0 … 7 of volume slider value 0 … 9; -1 for any other value.
int64_t VolumeStepOfValue(int64_t value);

// The gate factor of gate button 0 (staccato), 1 (normal) or 2 (legato); nothing for
// any other index.
std::optional<double> GateFactorOfButton(int64_t index);

// Hands the system volume step (args[0], 0 … 7) to the resource folder's SetVolume script,
// in the background (RunSetVolume); any other step is kept and runs nothing.
void SetVolume(const std::vector<int64_t>& args);
// The step last handed to SetVolume; -1 before the first.
int64_t LastVolumeStep();

}  // namespace kv
