// InScore1: one note or rest of a chord writer on the staff, a real member of ICV.
#include "chords/chord_staff.h"

#include "chords/patterns.h"
#include "editing/note_placement.h"
#include "mainwindow/mw.h"
#include "score/note_cv.h"
#include "score/staff_geometry.h"

namespace kv {

ChordNoteSigns ChordNoteSpelling(int64_t pitch, int64_t keyN) {
    int64_t row = pitch;
    int64_t sign = 0;
    if (IsBlackKey(pitch)) {
        const bool flats = keyN >= 8 && keyN <= 14;
        row = flats ? pitch + 1 : pitch - 1;
        sign = flats ? 2 : 1;
    }
    const PianoSigns s = PianoAccidental(row, sign, keyN);
    return {row, s.sib, s.sf, s.ks};
}

int64_t ChordRestLeft(int64_t x) {
    if (auto nudged = BarLineNudge(x)) return *nudged;
    return x;
}

void MW::InScore1(int64_t x, int64_t noteNumber, const std::string& ve, const std::string& dr) {
    // Nothing beyond the staff's rows is ever written or sounded.
    const int64_t pitch = FoldIntoStaff(noteNumber);
    const ChordNoteSigns signs = ChordNoteSpelling(pitch, keyN);
    NoteCV* n = NewNoteControl(*this);
    if (!n) return;
    const int64_t top = NotePosition(signs.row);
    n->SetVe(ve);
    n->SetDr(dr);
    if (ve == "0") {
        n->SetLeft(static_cast<int>(ChordRestLeft(x)));
        n->SetTop(static_cast<int>(RestTop(top)));
        // A rest sounds nothing, as a rest entered by hand.
        n->SetPitch(0, 0, 0);
        n->sib = 0;
        n->SetBackdrop(rNotePicture(dr));
    } else {
        n->SetLeft(static_cast<int>(x));
        n->SetTop(static_cast<int>(top));
        n->position = UsesUPictures(BandSet::Standard, top);
        n->SetBackdrop(n->position ? uNotePicture(dr) : nNotePicture(dr));
        n->sib = signs.sib;
        n->SetPitch(signs.row, signs.sf, signs.ks);
    }
    n->SetVisible(true);
    n->Refresh();
    NoteChanged = true;
}

}  // namespace kv
