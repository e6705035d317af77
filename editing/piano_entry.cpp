// Writing from the on-screen piano: one note (or the chosen rest) at the insertion point.
#include "editing/note_placement.h"
#include "mainwindow/mw.h"

namespace kv {

void MW::InScore(int64_t pitch, int64_t accidental) {
    WriteEntry(*this, {EntryPath::Piano, preNote[0], NotePosition(pitch), pitch, accidental});
}

}  // namespace kv
