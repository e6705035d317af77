/*
 * Edits notes together with what the main window keeps about them: the playback schedule PPlace
 * and the NoteChanged mark. Deleting one note corrects the schedule first, while its index still
 * holds, and then closes the control. To detect a change, a caller takes StateOf before its edit
 * and passes it to MarkChangedUnlessSame afterwards.
 */
#include "score/note_edit.h"

#include <algorithm>

#include "mainwindow/mw.h"
#include "platform/note_player.h"
#include "score/key_signature.h"
#include "score/note_cv.h"
#include "score/staff_geometry.h"

namespace kv {

MW* WindowOf(NoteCV& n) { return dynamic_cast<MW*>(n.TrueWindow()); }

void EndNoteSound(MW& w, int64_t noteNo) {
    if (noteNo < 0 || noteNo >= static_cast<int64_t>(w.p.size())) return;
    if (plat::NotePlayer* np = w.NP(1)) np->PlayNote(w.p[static_cast<size_t>(noteNo)], 0);
}

void DerivePitchFromPlace(NoteCV& n, int64_t keyN) {
    const int64_t nline = NaturalNoteOfTop(n.Top());
    const int64_t ks = KeySignatureOffset(keyN, nline);
    int64_t sf = n.sf();
    switch (n.sib) {
        case 1: sf = 1; break;
        case 2: sf = -1; break;
        // Where the key raises the row by 1, ks 1 gives sf -1, so noteNo is nline again.
        case 3: sf = -ks; break;
        default: break;
    }
    n.SetPitch(nline, sf, ks);
}

// Closing 4 turns 3, 5, 4 into 3, 4, -1; entries already at -1 stay, as closed is an index from 0
// up.
void ForgetClosedNote(std::vector<int64_t>& places, int64_t closed) {
    for (int64_t& place : places) {
        if (place == closed) place = kNoNoteControl;
        else if (place > closed) --place;
    }
}

void DeleteNote(NoteCV& n) {
    if (MW* w = WindowOf(n)) {
        ForgetClosedNote(w->PPlace, n.Index);
        w->NoteChanged = true;
    }
    // Closing inside the note's own event detaches it at once; it is destroyed after
    // the event returns.
    n.Close();
}

void DeleteNotesFrom(MW& w, int64_t first) {
    first = std::max<int64_t>(first, 0);
    plat::ControlArrayBase* icv = w.Array("ICV");
    // With nothing to close, the score stays unmarked.
    if (!icv || icv->LastIndex() < first) return;
    for (int64_t& place : w.PPlace)
        if (place >= first) place = kNoNoteControl;
    w.NoteChanged = true;
    w.CloseMembersFrom("ICV", first);
}

NoteState StateOf(const NoteCV& n) {
    return {n.Left(), n.Top(), n.ve(), n.dr(), n.note(), n.sib, n.sf(), n.ks(), n.nline(),
            n.position, n.Backdrop()};
}

void MarkChangedUnlessSame(NoteCV& n, const NoteState& before) {
    if (StateOf(n) == before) return;
    if (MW* w = WindowOf(n)) w->NoteChanged = true;
}

}  // namespace kv
