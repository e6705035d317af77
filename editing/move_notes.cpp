// Transposing the score along the staff: every note moves by whole staff steps and takes
// the picture, natural note and key-signature accidental of its new row, an octave nearer
// the middle when it would sound beyond the keyboard; rests stay.
#include "editing/move_notes.h"

#include "mainwindow/mw.h"
#include "score/key_signature.h"
#include "score/note_cv.h"
#include "score/note_edit.h"
#include "score/staff_geometry.h"

namespace kv {

namespace {

constexpr int64_t kStepPixels = 3;
constexpr int64_t kOctavePixels = 21;

}  // namespace

int64_t TransposedTop(int64_t top, int64_t steps) {
    int64_t t = top + kStepPixels * steps;
    // A move of more than an octave, or a note already off the staff, may need more
    // than one octave back; every Top ends on a row with a natural note.
    while (t < kStaffTopRow) t += kOctavePixels;
    while (t > kStaffBottomRow) t -= kOctavePixels;
    return t;
}

void MW::MoveNotes(int64_t steps) {
    if (steps == 0) return;
    for (int64_t i = 1; NoteCV* n = ICV(i); ++i) {
        if (n->IsRest()) continue;
        const NoteState before = StateOf(*n);
        const int64_t top = SoundingRangeTop(TransposedTop(n->Top(), steps), n->sf(), keyN);
        n->SetTop(static_cast<int>(top));
        n->position = UsesUPictures(BandSet::Standard, top);
        n->SetBackdrop(n->position ? uNotePicture(n->dr()) : nNotePicture(n->dr()));
        const int64_t natural = NaturalNoteOfTop(top);
        n->SetPitch(natural, n->sf(), KeySignatureOffset(keyN, natural));
        n->SetVisible(true);
        MarkChangedUnlessSame(*n, before);
        n->RefreshNow();
    }
}

}  // namespace kv
