// Mouse events of the note control: a click selects the note and grips it, a second
// mouse-down within 30 ticks deletes it, a drag moves it, and the release drops it onto
// the staff grid with its pitch, picture and token derived anew from its place.
#include <algorithm>

#include "mainwindow/mw.h"
#include "platform/clock.h"
#include "score/note_cv.h"
#include "score/note_edit.h"
#include "score/note_mouse.h"
#include "score/staff_geometry.h"

namespace kv {

namespace {

std::function<int64_t()>& TicksSource() {
    static std::function<int64_t()> source;
    return source;
}

// Lowest place of a dropped note (the row of C2) and how far a note steps off another.
constexpr int64_t kDropLowest = 186;
constexpr int64_t kCollisionStep = 6;

// Moves the note down off every other note at its place, two staff rows at a time, as
// far as the lowest drop row; there it stays, even on top of another note.
void StepOffOtherNotes(NoteCV& n, MW& w) {
    bool moved = true;
    while (moved) {
        moved = false;
        for (int64_t i = 1; NoteCV* other = w.ICV(i); ++i) {
            if (other == &n || other->Left() != n.Left() || other->Top() != n.Top()) continue;
            const int64_t top = std::min<int64_t>(n.Top() + kCollisionStep, kDropLowest);
            if (top == n.Top()) return;  // no free place below
            n.SetTop(static_cast<int>(top));
            moved = true;
            break;
        }
    }
}

}  // namespace

int64_t NoteTicks() { return TicksSource() ? TicksSource()() : plat::Ticks(); }

void SetNoteTicksSource(std::function<int64_t()> source) { TicksSource() = std::move(source); }

bool NoteCV::Event_MouseDown(int x, int y) {
    // A contextual click opens the note menu, however soon it follows a click.
    if (IsContextualClick()) return false;
    MW* w = WindowOf(*this);
    const int64_t now = NoteTicks();
    // doubleCT 0: never clicked.
    if (doubleCT > 0 && now >= doubleCT && now - doubleCT < kNoteDoubleClickTicks) {
        if (w) w->preNote[0] = Left();
        DeleteNote(*this);
        return false;
    }
    if (w) w->selectNNum = Index;
    doubleCT = std::max<int64_t>(NoteTicks(), 1);
    mX = x;
    mY = y;
    if (w) {
        w->preNote[0] = Left();
        w->preNote[1] = Top();
    }
    return true;
}

void NoteCV::Event_MouseDrag(int x, int y) {
    SetLeft(static_cast<int>(Left() + (x - mX)));
    SetTop(static_cast<int>(Top() + (y - mY)));
    MW* w = WindowOf(*this);
    if (!w) return;
    // Held still at its pick-up place for longer than a double click: silence it.
    if (NoteTicks() - doubleCT > kNoteDoubleClickTicks && Left() == w->preNote[0] && Top() == w->preNote[1])
        EndNoteSound(*w, noteNo());
}

void NoteCV::Event_MouseUp(int /*x*/, int /*y*/) {
    MW* w = WindowOf(*this);
    // The place it was picked up from counts as its state before the drop.
    NoteState before = StateOf(*this);
    if (w) {
        before.left = static_cast<int>(w->preNote[0]);
        before.top = static_cast<int>(w->preNote[1]);
    }
    const StaffPlace place = DropPlace(Left(), Top(), IsRest());
    SetLeft(static_cast<int>(place.left));
    SetTop(static_cast<int>(place.top));
    if (IsRest() || !w) {
        MarkChangedUnlessSame(*this, before);
        Refresh();
        return;
    }
    StepOffOtherNotes(*this, *w);
    if (UsesUPictures(BandSet::Drop, Top())) {
        position = true;
        SetBackdrop(uNotePicture(dr()));
    } else {
        position = false;
        SetBackdrop(nNotePicture(dr()));
    }
    EndNoteSound(*w, noteNo());
    DerivePitchFromPlace(*this, w->keyN);
    w->preNote[0] = Left() + 32;
    w->preNote[1] = Top();
    MarkChangedUnlessSame(*this, before);
    Refresh();
}

}  // namespace kv
