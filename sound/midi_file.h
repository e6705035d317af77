#pragma once
// A Standard MIDI File of format 0: one track, 480 ticks to the quarter note, holding
// General MIDI System On, a text event, the tempo, the program change of the current
// instrument on channel 1, the note events and the end of track. The file is composed
// as hex text (two uppercase digits per byte) and turned into bytes as a whole.

#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// Header chunk (MThd, length 6, format 0, one track, division 480) and the tag MTrk.
extern const char* const kMidiHeaderHex;
// Delta 0 and General MIDI System On; delta 240 and the text event "created by Terrowind".
extern const char* const kMidiOpeningHex;
// The file type name given to the save dialog.
extern const char* const kMidiFileType;

// The program byte of an instrument code as two hex digits: (code − 1) mod 128, so a GS
// variation or a drum kit gives its program number less one; a code below 1 gives "00".
std::string MidiProgramHex(int64_t inst);

// True for the empty text or a set-tempo event "00FF5103" with six hex digits.
bool IsTempoEventHex(std::string_view tempo);

// The whole file as hex text around the note events `events` (hex text as made by
// MidiEventText), the tempo event `tempo` (left out when empty), the instrument code and
// the tuning events `tuning` (MidiTuningEventText, after the program change; none when
// empty). False with a message when the tempo, the tuning or the events are not
// well-formed hex text.
bool MidiFileHex(std::string_view events, std::string_view tempo, int64_t inst, std::string_view tuning,
                 std::string& hex, std::string& error);

// The path of the MIDI file to write for the name the user gave: ".mid" is added unless
// the name already ends in ".mid" or ".midi" (in any case), so a title such as "Op. 9"
// gets it too.
std::string WithMidiExtension(const std::string& path);

// Hex text (pairs of digits) as bytes; false for an odd length or a digit that is not hex.
bool HexToBytes(std::string_view hex, std::string& bytes);

}  // namespace kv
