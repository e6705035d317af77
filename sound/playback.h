#pragma once
// The playback schedule: the notes of the staff as a time-ordered list of note-on and
// note-off events, and the clock and the pause through which the playback timers play it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kv {

class MW;

// One note control as the schedule reads it: its x, duration and velocity codes, its
// sounding MIDI note and its index in ICV.
struct ScheduleNote {
    int64_t left = 120;
    std::string dr = "4";
    std::string ve = "9";
    int64_t noteNo = 0;
    int64_t place = 0;
};

// The four parallel arrays of the schedule. Index 0 holds 0 in each and is never an
// event; events are 1 … size - 1.
struct PlaySchedule {
    std::vector<double> time = std::vector<double>(1);
    std::vector<int64_t> note = std::vector<int64_t>(1);
    std::vector<int64_t> vel = std::vector<int64_t>(1);
    std::vector<int64_t> place = std::vector<int64_t>(1);
    int64_t Count() const { return static_cast<int64_t>(time.size()) - 1; }
};

// The order in which the notes sound: positions into `notes`, whose entry 0 is the staff's
// template and stays first. Later x comes later; at one x each new note is placed against
// its one neighbour so that the last of the x has the highest duration code.
std::vector<size_t> NoteOrder(const std::vector<ScheduleNote>& notes);

// The schedule of `notes` (entry 0 the template, which gives the lead-in and makes no
// events) at gate factor tGT. Times count 1000 per tick; the playback timers play an event
// once time × d microseconds have passed, d being the milliseconds of a tick at the tempo
// in force, so a tempo change rescales the rest of a pass at once.
PlaySchedule BuildPlaySchedule(const std::vector<ScheduleNote>& notes, double tGT);

// The microsecond clock of playback: plat::Microseconds unless a clock is set.
double PlaybackMicroseconds();
// Sets the clock of playback; an empty function restores plat::Microseconds.
void SetPlaybackClock(std::function<double()> clock);

// Wakes the running playback timers for a pass now: the tempo factor changed, so the next
// event may be due sooner than they sleep.
void WakePlayback(MW& w);

// The five-second pause of play-mode playback: runs `then` once, five seconds later, from
// the event loop (GrovalModule::Delay), unless a pause is set.
void PlaybackPause(std::function<void()> then);
// Sets the pause; an empty function restores the five-second one.
void SetPlaybackPause(std::function<void(std::function<void()>)> pause);

}  // namespace kv
