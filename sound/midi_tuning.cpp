#include "sound/midi_tuning.h"

#include <algorithm>
#include <map>

#include "sound/midi_text.h"

namespace kv {

namespace {

constexpr int64_t kUnitsPerSemitone = 256;
constexpr int64_t kHighestPitch = 127 * kUnitsPerSemitone;
// A message's count of keys is one data byte.
constexpr size_t kKeysPerMessage = 127;
// Universal real time, all devices, MIDI tuning standard, single note tuning change,
// tuning program 0.
constexpr const char* kNoteChangeHead = "7F7F080200";
// Channel 1: tuning bank 0 (parameter 4), then tuning program 0 (parameter 3), which
// applies it; then no parameter, so that no later data entry changes either.
constexpr const char* kSelectTuning =
    "00B0650000B0640400B00600"
    "00B0650000B0640300B00600"
    "00B0657F00B0647F";

// Key, semitone and the 14-bit fraction of a semitone above it.
std::string KeyTuningHex(int64_t key, int64_t pitch) {
    const int64_t fraction = (pitch % kUnitsPerSemitone) * (16384 / kUnitsPerSemitone);
    return ByteHex(key) + ByteHex(pitch / kUnitsPerSemitone) + ByteHex(fraction >> 7) + ByteHex(fraction & 0x7F);
}

}  // namespace

std::string MidiTuningEventText(const std::vector<TunedKey>& keys) {
    std::map<int64_t, int64_t> pitchOfKey;  // one entry a key, in key order
    for (const TunedKey& k : keys)
        if (k.key >= 0 && k.key <= 127) pitchOfKey[k.key] = std::clamp<int64_t>(k.pitch, 0, kHighestPitch);
    if (std::all_of(pitchOfKey.begin(), pitchOfKey.end(),
                    [](const auto& e) { return e.second == e.first * kUnitsPerSemitone; }))
        return {};
    std::string text;
    auto it = pitchOfKey.begin();
    while (it != pitchOfKey.end()) {
        std::string entries;
        size_t count = 0;
        for (; it != pitchOfKey.end() && count < kKeysPerMessage; ++it, ++count)
            entries += KeyTuningHex(it->first, it->second);
        const std::string body = kNoteChangeHead + ByteHex(static_cast<int64_t>(count)) + entries + "F7";
        text += "00F0" + VarLenHex(static_cast<int64_t>(body.size() / 2)) + body;
    }
    return text + kSelectTuning;
}

}  // namespace kv
