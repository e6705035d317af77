// A dense score for the benchmarks: chords of nine notes a third apart, a quarter each.
#pragma once

#include <string>

#include "files/score_line.h"

namespace kvbench {

// `tempoStep` 7 is 110 quarters a minute, 15 is 210.
inline std::string ChordScore(int notes, int64_t tempoStep = 7) {
    kv::NoteFileText s;
    s.title = "bench";
    s.tempo = tempoStep;
    s.tuning = 2;
    for (int i = 0; i < notes; ++i) {
        const int64_t key = 48 + (i % 9) * 3;
        s.notes.push_back({136 + 32 * (i / 9), 117, "0", key, key, 0, 0, 0, "9", "4", "C494"});
    }
    return kv::WriteNoteFileText(s);
}

}  // namespace kvbench
