// Chord input bar by bar: the current chord written into the current bar by an
// accompaniment pattern, the current bar moving on, the staff growing to hold it, and the
// staff paging on when the next bar lies beyond the view.
#include "chords/patterns.h"
#include "editing/staff_length.h"
#include "mainwindow/mw.h"
#include "platform/bevel_button.h"
#include "platform/scroll_bar.h"
#include "score/staff_geometry.h"

namespace kv {

namespace {

constexpr int64_t kFirstNoteOffset = 136;  // first note of bar 0
constexpr int64_t kViewEnd = 984;          // end of the last whole bar in view
constexpr int64_t kPageStep = 840;         // cut back to five bars by the scroll handling

// Empties bar preCord(0), writes pattern n of the current chord there and moves the
// current bar on by one.
void WritePatternBar(MW& w, int64_t n) {
    w.BarClear();
    const int64_t bar = w.preCord[0];
    for (const PatternNote& note : PatternNotes(n, w.kN, bar)) w.InScore1(note.x, note.pitch, note.ve, note.dr);
    w.preCord[0] = bar + 1;
}

bool NextBarBeyondView(const MW& w) { return kFirstNoteOffset + kBarWidth * w.preCord[0] >= kViewEnd; }

}  // namespace

void MW::InCord1(int64_t pattern) { WritePatternBar(*this, pattern); }

void MW::InCord(int64_t pattern) {
    WritePatternBar(*this, pattern);
    plat::ScrollBar* msb = MSB();
    // The staff holds the bar just written and a view after it, so that the bar can be
    // scrolled to and the staff pages on beyond the end of its scroll range too.
    const int64_t written = (msb ? msb->Value() / kBarWidth : 0) + preCord[0] - 1;
    LengthenStaffTo(*this, written + kBarsInView);
    // The scroll handling moves the current bar with the staff, so the next press writes
    // the bar after the one just written; the staff pages until that bar is in view or
    // the staff can go no further.
    while (msb && NextBarBeyondView(*this)) {
        const int before = msb->Value();
        msb->SetValue(before + static_cast<int>(kPageStep));
        if (msb->Value() == before) break;
    }
}

void MW::CIBB_Action(plat::BevelButton& /*b*/) {
    if (noteReading || playflag || repeatflag) return;
    InCord(cordPat);
}

}  // namespace kv
