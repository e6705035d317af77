// Emptying the score: the notes only, or everything back to a blank C-major 4/4 score.
#include "editing/key_change.h"
#include "editing/staff_length.h"
#include "mainwindow/mw.h"
#include "pictures/pictures.h"
#include "platform/canvas.h"
#include "platform/scroll_bar.h"
#include "platform/text_area.h"
#include "platform/text_field.h"
#include "score/note_cv.h"
#include "score/note_edit.h"

namespace kv {

namespace {

// Closes every note, keeping the playback schedule on live notes; deleted notes mark
// the score changed.
void EmptyStaff(MW& w) {
    if (plat::ScrollBar* msb = w.MSB()) msb->SetValue(0);
    DeleteNotesFrom(w, 1);
    FitStaffToScore(w);
}

}  // namespace

void MW::ClearNotes() {
    EmptyStaff(*this);
    preNote[0] = 136;
    preCord[0] = 0;
}

void MW::ClearNotes2() {
    EmptyStaff(*this);
    if (plat::TextArea* title = EF(0)) title->SetText("");
    if (plat::TextArea* comment = EF(1)) comment->SetText("");
    if (plat::TextField* chords = EFC()) chords->SetText("");
    preNote[0] = 136;
    preCord[0] = 0;
    keyN = 0;
    if (plat::Canvas* kcv = KCV()) kcv->SetBackdrop(S0());
    // The key's name and a key-based tuning follow the new key, as a key choice makes them.
    FollowKey(*this);
    timeN = 0;
    if (plat::Canvas* tcv = TCV()) tcv->SetBackdrop(T4());
    if (plat::Canvas* mcv = MCV()) mcv->SetBackdrop(Sheet1());
    // A blank score holds nothing to save.
    NoteChanged = false;
}

}  // namespace kv
