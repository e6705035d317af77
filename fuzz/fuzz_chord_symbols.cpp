// The chord-symbol reader with the conversion to notes: every symbol of any text reads as
// a chord, and every bar the accompaniment patterns write from it stands on the staff's
// keys (21 … 108) in every octave position and key signature, spelled so that it sounds
// the note written.
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "chords/chord_staff.h"
#include "chords/chord_symbols.h"
#include "chords/patterns.h"
#include "chords/voicing.h"
#include "editing/staff_length.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kv;
    const std::vector<ChordSymbol> chords = ReadChordProgression(kvfuzz::Text(data, size));
    // The conversion writes one bar per symbol, up to the longest staff; the notes of a
    // chord do not depend on its bar, so each chord is written once in every pattern.
    const size_t bars = std::min(chords.size(), static_cast<size_t>(kLongestStaffBars));
    const int64_t keyN = static_cast<int64_t>(size % 15);
    std::set<std::pair<int64_t, int64_t>> written;
    for (size_t bar = 0; bar < bars; ++bar) {
        const ChordSymbol& c = chords[bar];
        kvfuzz::Check(c.type >= 0 && c.type <= 28, "a symbol reads as one of the chord types");
        kvfuzz::Check(c.root >= 57 && c.root <= 68, "a symbol's root is one of the twelve");
        if (!written.insert({c.type, c.root}).second) continue;
        for (int64_t octave : {1, 0, -1}) {
            const ChordVoices voices = CordVoicing(c.type, c.root, octave);
            for (int64_t pattern = 0; pattern < kChordPatterns; ++pattern) {
                for (const PatternNote& n : PatternNotes(pattern, voices, static_cast<int64_t>(bar))) {
                    // What the staff's chord writer puts down for the note.
                    const int64_t pitch = FoldIntoStaff(n.pitch);
                    kvfuzz::Check(pitch >= 21 && pitch <= 108, "every note written lies within 21 … 108");
                    kvfuzz::Check((pitch - n.pitch) % 12 == 0, "a note is written in its own pitch class");
                    if (n.ve == "0") continue;
                    const ChordNoteSigns s = ChordNoteSpelling(pitch, keyN);
                    kvfuzz::Check(s.row + s.sf + s.ks == pitch, "a written note is spelled as the pitch it sounds");
                    kvfuzz::Check(s.row >= 21 && s.row <= 108, "a written note stands on a row of the staff");
                }
            }
        }
    }
    return 0;
}
