#pragma once
// The note events of an exported MIDI track as text: uppercase hexadecimal digits, two
// per byte. Times are ticks of 480 to the quarter note, straight from the duration codes;
// each note ends early by the gate factor, and the notes keep the order and the start
// points of the playback schedule.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// Largest number a variable-length quantity holds (four bytes of seven bits).
inline constexpr int64_t kMaxVarLen = 0x0FFFFFFF;

// n as a MIDI variable-length quantity, 2, 4, 6 or 8 hex digits; "" when n lies outside
// 0 … kMaxVarLen (no quantity can hold it).
std::string VarLenHex(int64_t n);

// n (0 … 255) as two uppercase hex digits.
std::string ByteHex(int64_t n);

// What the event text needs of one note control.
struct MidiNote {
    int64_t left = 0;     // x on the staff; only order and equality count
    int64_t noteNo = 0;   // sounding MIDI note, 0 for a rest
    std::string ve;       // velocity code
    std::string dr;       // duration code
};

// Indices into `notes` in playing order. notes[0] is the staff's template: it stays first
// and its duration is the lead-in before the first x position.
std::vector<size_t> MidiNoteOrder(const std::vector<MidiNote>& notes);

// The note events of notes[1] … notes[n] ("" when there are none): for each event its
// delta as a variable-length quantity, the status 90 (note on, channel 1), the note
// number and the velocity (00 ends a note).
std::string MidiEventText(const std::vector<MidiNote>& notes, double gate);

// The keys that notes[1] … notes[n] sound in those events, each once, in ascending order.
std::vector<int64_t> MidiSoundingKeys(const std::vector<MidiNote>& notes);

// The event text of one note token ("C494"): its start, the full length as the end's
// delta, its end and a delta of 0.
std::string TokenEventText(std::string_view token);

}  // namespace kv
