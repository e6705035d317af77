// A dense score for the benchmarks: chords of nine notes a third apart, a quarter each.
#pragma once

#include <string>

#include "files/score_line.h"

namespace kvbench {

inline std::string ChordScore(int notes) {
    kv::NoteFileText s;
    s.title = "bench";
    s.tempo = 7;
    s.tuning = 2;
    for (int i = 0; i < notes; ++i) {
        const int64_t key = 48 + (i % 9) * 3;
        s.notes.push_back({136 + 32 * (i / 9), 117, "0", key, key, 0, 0, 0, "9", "4", "C494"});
    }
    return kv::WriteNoteFileText(s);
}

}  // namespace kvbench
