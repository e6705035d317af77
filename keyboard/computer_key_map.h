#pragma once
// The 45 computer keys that play the piano in play mode, in the order they are polled.

#include <array>
#include <cstdint>

namespace kv {

struct ComputerKey {
    int code;            // Mac virtual key code; -1 when the layout table gives it
    int layoutIndex;     // index into the window's key-code table `key`, or -1
    int64_t note;        // MIDI note it sounds
    int flagIndex;       // its element of the window's `flag` array
};

extern const std::array<ComputerKey, 45> ComputerKeyMap;

}  // namespace kv
