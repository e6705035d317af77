// One chord note or rest written at x, its black keys spelled by the chord type's
// preference keySF rather than by the key signature's direction.
#include "chords/spelled_note.h"
#include "mainwindow/mw.h"
#include "score/note_cv.h"
#include "score/staff_geometry.h"

namespace kv {

void MW::InScore2(int64_t x, int64_t noteNumber, const std::string& ve, const std::string& dr) {
    NoteCV* n = NewNoteControl(*this);
    if (!n) return;
    n->SetLeft(static_cast<int>(x));
    n->SetVe(ve);
    n->SetDr(dr);
    if (n->IsRest()) {
        // A rest sounds nothing: its token's pitch part is "00".
        n->SetTop(static_cast<int>(RestTop(kv::NotePosition(noteNumber))));
        n->SetBackdrop(rNotePicture(dr));
    } else {
        const SpelledNote s = SpellChordNote(noteNumber, keySF, keyN);
        n->SetPitch(s.nline, s.sf, s.ks);
        n->sib = s.sib;
        n->SetTop(static_cast<int>(kv::NotePosition(s.nline)));
        n->position = UsesUPictures(BandSet::Standard, n->Top());
        n->SetBackdrop(n->position ? uNotePicture(dr) : nNotePicture(dr));
    }
    n->SetVisible(true);
    n->RefreshNow();
    NoteChanged = true;
}

}  // namespace kv
