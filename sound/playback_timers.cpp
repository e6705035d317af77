// The four playback timers: Ti2 (one score, play mode), Ti21 (one score, edit mode), Ti41
// (the score list, edit mode) and Ti4 (the score list, play mode). A pass fires every event
// of the schedule whose time × d has passed since the start of the pass, so the notes of a
// chord go out together, and then sleeps until the next event is due.

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "mainwindow/mw.h"
#include "pictures/pictures.h"
#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/resources.h"
#include "platform/scroll_bar.h"
#include "platform/timer.h"
#include "score/note_cv.h"
#include "sound/playback.h"

namespace kv {

namespace {

constexpr int kPagingThreshold = 983;  // a note right of this reaches past the visible staff
constexpr int kPagingStep = 840;

// A page turn is made this long before the note that needs it, so that moving and redrawing
// the staff does not hold up the note.
constexpr double kPageAheadUs = 60000.0;

// An empty score of the list waits this long before the list moves on.
constexpr double kEmptyScoreWaitUs = 480000.0;

bool Due(double scheduled, double d, double start) { return scheduled * d <= PlaybackMicroseconds() - start; }

// Fires, through `fire(k)`, every event from the cursor on whose time × d has passed since
// `start`, advancing the cursor past each; true when the cursor has passed the last event.
template <typename Fire>
bool FireDueEvents(int64_t& cursor, int64_t count, const std::vector<double>& times, const double& d,
                   const double& start, Fire fire) {
    while (cursor <= count) {
        if (!Due(times[static_cast<size_t>(cursor)], d, start)) return false;
        fire(cursor);
        ++cursor;
    }
    return true;
}

// Sleeps the timer until the event at the cursor is due.
void SleepUntilEvent(plat::Timer& t, int64_t cursor, int64_t count, const std::vector<double>& times, double d,
                     double start) {
    if (t.Mode() != 2 || cursor < 1 || cursor > count) return;
    t.WakeIn(times[static_cast<size_t>(cursor)] * d - (PlaybackMicroseconds() - start));
}

// The note control of an event; nothing for a deleted note.
NoteCV* ControlOf(const MW& w, int64_t place) { return place >= 0 ? w.ICV(place) : nullptr; }

// True when the note of event k lies past the visible staff, so that sounding it pages.
bool EventPages(const MW& w, int64_t k) {
    const NoteCV* n = ControlOf(w, w.PPlace[static_cast<size_t>(k)]);
    return n && n->Left() > kPagingThreshold;
}

void PageOn(MW& w) {
    if (plat::ScrollBar* msb = w.MSB()) msb->SetValue(msb->Value() + kPagingStep);
}

// The first event from the cursor on, due within kPageAheadUs of the cursor's event, whose
// note lies past the visible staff; 0 for none.
int64_t NextPageTurn(const MW& w, int64_t cursor, int64_t count, double d) {
    const double horizon = w.Ptime[static_cast<size_t>(cursor)] * d + kPageAheadUs;
    for (int64_t k = cursor; k <= count && w.Ptime[static_cast<size_t>(k)] * d <= horizon; ++k)
        if (EventPages(w, k)) return k;
    return 0;
}

// Edit mode: turns the page kPageAheadUs before the event that needs it, so that moving and
// redrawing the staff is over before that note is due; sleeps until the next event or turn.
void PageAheadAndSleep(MW& w, plat::Timer& t, int64_t cursor, int64_t count, double d, double start) {
    if (t.Mode() != 2 || cursor < 1 || cursor > count) return;
    if (const int64_t k = NextPageTurn(w, cursor, count, d)) {
        const double elapsed = PlaybackMicroseconds() - start;
        const double turnAt = w.Ptime[static_cast<size_t>(k)] * d - kPageAheadUs;
        if (turnAt > elapsed) {
            t.WakeIn(std::min(turnAt, w.Ptime[static_cast<size_t>(cursor)] * d) - elapsed);
            return;
        }
        PageOn(w);
    }
    SleepUntilEvent(t, cursor, count, w.Ptime, d, start);
}

void SetScroll(MW& w, int value) {
    if (plat::ScrollBar* msb = w.MSB()) msb->SetValue(value);
}

void RefreshPiano(MW& w) {
    if (plat::Canvas* piano = w.PianoCV()) piano->Refresh();
}

void ShowPlaying(MW& w, bool visible) {
    if (plat::Label* label = w.ST(13)) label->SetVisible(visible);
}

// The staff's side of the edit-mode event at cursor k: paging, and the note lit.
void ShowEditModeEvent(MW& w, int64_t k) {
    const size_t i = static_cast<size_t>(k);
    if (EventPages(w, k)) PageOn(w);
    NoteCV* n = ControlOf(w, w.PPlace[i]);
    if (NoteCV* prev = ControlOf(w, w.PPlace[i - 1])) {
        prev->nOnFlag = false;
        prev->Refresh();
    }
    if (w.Pvel[i] != 0 && n) {
        n->nOnFlag = true;
        n->Refresh();
    }
}

// Edit mode: the keys of every due event go out first, then the staff follows them, so that
// neither a page turn nor a lit note holds up a note due in the same pass.
bool FireDueEditModeEvents(MW& w, int64_t& cursor) {
    const int64_t first = cursor;
    const bool done = FireDueEvents(cursor, w.noteCount, w.Ptime, w.d, w.PlaybackStart(), [&w](int64_t k) {
        w.KeyPush(w.Pnote[static_cast<size_t>(k)], w.Pvel[static_cast<size_t>(k)]);
    });
    for (int64_t k = first; k < cursor; ++k) ShowEditModeEvent(w, k);
    return done;
}

// Selects the next row of the score list, row 0 after the last.
void SelectNextRow(MW& w) {
    plat::ListBox* lb = w.LB0();
    if (!lb) return;
    lb->SetListIndex(lb->ListCount() == lb->ListIndex() + 1 ? 0 : lb->ListIndex() + 1);
}

// Loads the selected score of the list; false, with a message, when it cannot be read.
bool LoadSelectedScore(MW& w) {
    try {
        w.SetNotes();
        return true;
    } catch (const std::exception& e) {
        plat::ReportProblem(std::string("次の楽譜を読み込めません: ") + e.what());
    }
    return false;
}

// The play-mode event at cursor k: the key alone.
void FirePlayModeEvent(MW& w, int64_t k) {
    const size_t i = static_cast<size_t>(k);
    w.KeyPush(w.Pnote[i], w.Pvel[i]);
}

}  // namespace

void WakePlayback(MW& w) {
    for (plat::Timer* t : {w.Ti2(), w.Ti21(), w.Ti41(), w.Ti4()})
        if (t) t->Wake();
}

void MW::Ti2_Action(plat::Timer& t) {
    if (noteCount < 1) return;
    if (noteNo < 1) noteNo = 1;
    if (!FireDueEvents(noteNo, noteCount, Ptime, d, startT, [this](int64_t k) { FirePlayModeEvent(*this, k); })) {
        SleepUntilEvent(t, noteNo, noteCount, Ptime, d, startT);
        return;
    }
    noteNo = 1;
    SetScroll(*this, 0);
    t.SetMode(0);
    RefreshPiano(*this);
    PlaybackPause([this, alive = AliveFlag()] {
        if (!*alive || !playflag) return;  // stopped during the pause
        plat::Timer* timer = Ti2();
        if (!timer || timer->Mode() != 0) return;  // started again meanwhile
        timer->SetMode(2);
        startT = PlaybackMicroseconds();
    });
}

void MW::Ti21_Action(plat::Timer& t) {
    if (noteCount < 1) return;
    if (noteNo < 1) noteNo = 1;
    // The lit notes and the paged staff redraw themselves; the rest of the staff is unchanged.
    if (FireDueEditModeEvents(*this, noteNo)) {
        if (NoteCV* last = ControlOf(*this, PPlace[static_cast<size_t>(noteCount)])) last->Refresh();
        noteNo = 1;
        SetScroll(*this, 0);
        startT = PlaybackMicroseconds();
    }
    PageAheadAndSleep(*this, t, noteNo, noteCount, d, startT);
}

void MW::Ti41_Action(plat::Timer& t) {
    if (noteNo < 1) noteNo = 1;
    // An empty score of the list moves on to the next one.
    if (noteCount < 1 || FireDueEditModeEvents(*this, noteNo)) {
        // The lead-in of the next score counts from here, not from the end of its load.
        const double begun = PlaybackMicroseconds();
        SelectNextRow(*this);
        if (!LoadSelectedScore(*this)) {
            t.SetMode(0);
            return;
        }
        PlayNotes();
        startT = begun;
        if (noteCount < 1) t.WakeIn(kEmptyScoreWaitUs);
    }
    PageAheadAndSleep(*this, t, noteNo, noteCount, d, startT);
}

void MW::Ti4_Action(plat::Timer& t) {
    if (noteNo < 1) noteNo = 1;
    if (noteCount >= 1 && !FireDueEvents(noteNo, noteCount, Ptime, d, startT, [this](int64_t k) { FirePlayModeEvent(*this, k); })) {
        SleepUntilEvent(t, noteNo, noteCount, Ptime, d, startT);
        return;
    }
    t.SetMode(0);
    if (plat::Canvas* piano = PianoCV()) {
        piano->SetBackdrop(pianoB());
        piano->Refresh();
    }
    PlaybackPause([this, alive = AliveFlag()] {
        if (!*alive || !repeatflag) return;  // stopped during the pause
        plat::Timer* timer = Ti4();
        if (!timer || timer->Mode() != 0) return;  // started again meanwhile
        timer->SetMode(2);
        startT = PlaybackMicroseconds();
        SelectNextRow(*this);
        ShowPlaying(*this, false);
        ReadNote(1);
        const double begun = startT;  // the lead-in counts from the end of the pause, not of the load
        const bool loaded = LoadSelectedScore(*this);
        if (loaded) {
            PlayNotes();
            startT = begun;
        }
        ReadNote(0);
        if (!loaded) {
            timer->SetMode(0);
            return;
        }
        ShowPlaying(*this, true);
    });
}

}  // namespace kv
