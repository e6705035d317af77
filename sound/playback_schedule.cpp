// The playback schedule built from the note controls of the staff.

#include <utility>

#include "app/groval_module.h"
#include "mainwindow/mw.h"
#include "platform/clock.h"
#include "score/note_cv.h"
#include "score/note_token.h"
#include "sound/playback.h"

namespace kv {

namespace {

std::function<double()>& ClockSlot() {
    static std::function<double()> clock;
    return clock;
}

std::function<void(std::function<void()>)>& PauseSlot() {
    static std::function<void(std::function<void()>)> pause;
    return pause;
}

// Inserts note i at position `at` of the order; never before the template (entry 0).
void InsertAt(std::vector<size_t>& order, size_t at, size_t i) {
    // When the template is the only entry at a note's x and has the higher code, the callers pass
    // 0 here; the clamp still puts the note behind it.
    if (at < 1) at = 1;
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), i);
}

// Appends an event in time order: after every event of a time not above its own.
void InsertEvent(PlaySchedule& s, double time, int64_t note, int64_t vel, int64_t place) {
    // Slot 0 is never compared or passed. Equal times keep their call order: with a gate factor of
    // 1 a note's end is already in the list when the next note starts at that same time, so a
    // repeated key is released before it is struck again.
    size_t at = s.time.size();
    while (at > 1 && s.time[at - 1] > time) --at;
    const auto pos = static_cast<std::ptrdiff_t>(at);
    s.time.insert(s.time.begin() + pos, time);
    s.note.insert(s.note.begin() + pos, note);
    s.vel.insert(s.vel.begin() + pos, vel);
    s.place.insert(s.place.begin() + pos, place);
}

}  // namespace

std::vector<size_t> NoteOrder(const std::vector<ScheduleNote>& notes) {
    std::vector<size_t> order;
    if (notes.empty()) return order;
    order.push_back(0);
    for (size_t i = 1; i < notes.size(); ++i) {
        const int64_t left = notes[i].left;
        const int64_t code = CodeValue(notes[i].dr);
        const size_t last = order.size() - 1;
        const ScheduleNote& lastNote = notes[order[last]];
        if (lastNote.left < left) {
            order.push_back(i);
        } else if (lastNote.left == left) {
            // Only the neighbour is compared, so a chord is not fully sorted. Code values 4, 5,
            // then 3 at one x end up as 4, 3, 5: the last is the highest, which is what the step
            // to the next x in BuildPlaySchedule relies on.
            if (CodeValue(lastNote.dr) <= code) order.push_back(i);
            else InsertAt(order, last, i);
        } else {
            // From the end towards the front: the first entry not right of the note.
            size_t e = last;
            while (e > 0 && notes[order[e]].left > left) --e;
            // The scan also stops at entry 0 without testing it, so the entry found may still lie
            // right of the note.
            const ScheduleNote& en = notes[order[e]];
            if (en.left > left) InsertAt(order, 1, i);  // left of the template
            else if (en.left < left || CodeValue(en.dr) <= code) InsertAt(order, e + 1, i);
            else InsertAt(order, e, i);
        }
    }
    return order;
}

PlaySchedule BuildPlaySchedule(const std::vector<ScheduleNote>& notes, double tGT) {
    constexpr double d = 1.0;  // one millisecond a tick: the timers apply the tempo
    PlaySchedule s;
    const std::vector<size_t> order = NoteOrder(notes);
    double sum = 0.0;
    for (size_t j = 1; j < order.size(); ++j) {
        const ScheduleNote& n = notes[order[j]];
        const ScheduleNote& prev = notes[order[j - 1]];
        // Time moves on only when x changes, by the duration of the last note at the previous x;
        // notes at one x share a start. For j = 1 the previous entry is the template, so a first
        // note at the template's own x starts at 0, without lead-in.
        if (n.left != prev.left) sum += static_cast<double>(NoteDur(prev.dr, d));
        // The gate shortens the note, not the step: a duration of 480000 at a gate of 0.5 ends
        // 240000 after its start, while the next x still starts 480000 after it.
        const double off = sum + static_cast<double>(NoteDur(n.dr, d)) * tGT;
        const int64_t velocity = VelocityOfCode(n.ve);
        const int64_t key = velocity > 0 ? SoundingKey(n.noteNo) : n.noteNo;
        InsertEvent(s, sum, key, velocity, n.place);
        InsertEvent(s, off, key, 0, n.place);
    }
    return s;
}

double PlaybackMicroseconds() {
    const std::function<double()>& clock = ClockSlot();
    return clock ? clock() : plat::Microseconds();
}

void SetPlaybackClock(std::function<double()> clock) { ClockSlot() = std::move(clock); }

void PlaybackPause(std::function<void()> then) {
    if (const auto& pause = PauseSlot()) pause(std::move(then));
    else GrovalModule::Delay(5, std::move(then));
}

void SetPlaybackPause(std::function<void(std::function<void()>)> pause) { PauseSlot() = std::move(pause); }

void MW::PlayNotes() {
    std::vector<ScheduleNote> notes(1);
    // Without a control 0 the default entry stays, so the lead-in is that of code "4" from x 120.
    if (NoteCV* t = ICV(0)) notes[0] = {t->Left(), t->dr(), t->ve(), t->noteNo(), 0};
    // The first missing control ends the staff; i goes along as the place, by which the timers
    // find the control again.
    for (int64_t i = 1; NoteCV* n = ICV(i); ++i) notes.push_back({n->Left(), n->dr(), n->ve(), n->noteNo(), i});
    PlaySchedule s = BuildPlaySchedule(notes, tGT);
    Ptime = std::move(s.time);
    Pnote = std::move(s.note);
    Pvel = std::move(s.vel);
    PPlace = std::move(s.place);
    startT = PlaybackMicroseconds();
    noteNo = 1;
    // Counted from Ptime because s has been moved from; an empty staff gives 0, which the timers
    // test for.
    noteCount = static_cast<int64_t>(Ptime.size()) - 1;
}

}  // namespace kv
