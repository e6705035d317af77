// The bar commands of the staff: clear, cut, paste and insert a bar at the current scroll,
// and repeat the whole piece after itself. Bars are stretches of window x; the notes are
// the members ICV(1) … ICV(n), and a deletion renumbers the members above it.
#include <cstdint>
#include <optional>

#include "editing/bar_rules.h"
#include "mainwindow/mw.h"
#include "platform/scroll_bar.h"
#include "score/note_cv.h"
#include "score/note_edit.h"
#include "score/staff_geometry.h"

namespace kv {

namespace {

// Deletes every note of bar k; the index of a deleted note is examined again.
void ClearBar(MW& w, int64_t bar) {
    int64_t i = 1;
    while (NoteCV* n = w.ICV(i)) {
        if (InBar(n->Left(), bar)) DeleteNote(*n);
        else ++i;
    }
}

// Gives every note the Left that `rule` makes of it; marks the score changed when one moved.
template <typename Rule>
void MoveLefts(MW& w, Rule rule) {
    for (int64_t i = 1; NoteCV* n = w.ICV(i); ++i) {
        const int64_t left = rule(static_cast<int64_t>(n->Left()));
        if (left == n->Left()) continue;
        n->SetLeft(static_cast<int>(left));
        w.NoteChanged = true;
    }
}

// A copy of note n at x.
void CopyAt(MW& w, const NoteCV& n, int64_t x) {
    w.CopyNote(x, n.Top(), n.position, n.noteNo(), n.nline(), n.sf(), n.sib, n.ks(), n.ve(), n.dr(),
               n.note());
}

}  // namespace

void MW::BarClear() { ClearBar(*this, preCord[0]); }

void MW::BarDelete() {
    const int64_t bar = preCord[0];
    ClearBar(*this, bar);
    MoveLefts(*this, [bar](int64_t left) { return LeftAfterCut(left, bar); });
}

void MW::BarCopy() {
    const int64_t bar = preCord[0];
    const int64_t source = preCord[1];
    // Pasting a bar onto itself leaves it as it is.
    if (bar == source) return;
    const int64_t offset = kBarWidth * (bar - source);
    ClearBar(*this, bar);
    for (int64_t i = 1; NoteCV* n = ICV(i); ++i)
        if (InBar(n->Left(), source)) CopyAt(*this, *n, n->Left() + offset);
}

void MW::BarAdd() {
    const int64_t bar = preCord[0];
    MoveLefts(*this, [bar](int64_t left) { return LeftAfterInsert(left, bar); });
}

void MW::BarDouble() {
    if (plat::ScrollBar* msb = MSB()) msb->SetValue(0);
    int64_t count = 0;
    int64_t maxLeft = 0;
    for (int64_t i = 1; NoteCV* n = ICV(i); ++i) {
        ++count;
        if (n->Left() > maxLeft) maxLeft = n->Left();
    }
    const std::optional<int64_t> bars = RepeatShiftBars(count > 0, maxLeft);
    if (!bars) return;
    for (int64_t i = 1; i <= count; ++i)
        if (NoteCV* n = ICV(i)) CopyAt(*this, *n, n->Left() + kBarWidth * *bars);
}

void MW::CopyNote(int64_t x, int64_t top, bool position, int64_t noteNumber, int64_t nline,
                  int64_t sf, int64_t sib, int64_t ks, const std::string& ve,
                  const std::string& dr, const std::string& /*token*/) {
    NoteCV* n = NewNoteControl(*this);
    if (!n) return;
    n->SetLeft(static_cast<int>(x));
    n->SetTop(static_cast<int>(top));
    // The token and the sounding number follow from these fields; for a copy of a note
    // they are the source's own.
    (void)noteNumber;
    n->SetVe(ve);
    n->SetDr(dr);
    n->SetPitch(nline, sf, ks);
    n->sib = sib;
    n->position = position;
    if (ve == "0") n->SetBackdrop(rNotePicture(dr));
    else n->SetBackdrop(position ? uNotePicture(dr) : nNotePicture(dr));
    n->SetVisible(true);
    n->RefreshNow();
    NoteChanged = true;
}

}  // namespace kv
