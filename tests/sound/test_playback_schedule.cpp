// The playback schedule: note order, event times from the duration table and the gate
// factor, and PlayNotes on a real window.
#include <gtest/gtest.h>

#include <vector>

#include "sound/playback.h"
#include "test_playback_fixture.h"

using kv::BuildPlaySchedule;
using kv::NoteOrder;
using kv::PlaySchedule;
using kv::ScheduleNote;

namespace {

// The template at Left 120 with code "4", then the notes; places are their positions.
std::vector<ScheduleNote> Score(std::vector<ScheduleNote> notes) {
    // The template takes index 0 and place 0, so notes[i] lands at index i + 1; the orders
    // expected below are indexes into this vector.
    std::vector<ScheduleNote> all{{120, "4", "9", 60, 0}};
    for (size_t i = 0; i < notes.size(); ++i) {
        notes[i].place = static_cast<int64_t>(i + 1);
        all.push_back(notes[i]);
    }
    return all;
}

struct Event {
    double time;
    int64_t note, vel, place;
    bool operator==(const Event&) const = default;
};

// Starts at 1 because entry 0 of the schedule's arrays is a filler with time 0 and place 0; the
// first real event is entry 1.
std::vector<Event> Events(const PlaySchedule& s) {
    std::vector<Event> out;
    for (size_t i = 1; i < s.time.size(); ++i) out.push_back({s.time[i], s.note[i], s.vel[i], s.place[i]});
    return out;
}

// GoogleTest finds this through argument-dependent lookup, so it must stay in the same namespace
// as Event.
void PrintTo(const Event& e, std::ostream* os) {
    *os << "{" << e.time << ", " << e.note << ", " << e.vel << ", " << e.place << "}";
}

}  // namespace

// A quarter is 480000 units and sounds for the gate's share: 480000 × 0.95 = 456000, so a note-on
// at 480000 ends at 936000. Notes right of the template's x wait out its quarter; notes at its x
// start at 0. In the chord the half ends at 480000 + 912000 = 1392000, yet the next x starts at
// 960000, because the quarter comes last in the order. Pitches move by octaves: 0 + 24 = 24 and
// 200 - 96 = 104.
TEST(PlaySchedule, EventsOfTheExamples) {
    const struct {
        const char* what;
        std::vector<ScheduleNote> notes;
        double gate;
        std::vector<Event> events;
    } cases[] = {
        {"no notes", {}, 0.95, {}},
        {"one quarter", {{136, "4", "9", 60}}, 0.95, {{480000, 60, 75, 1}, {936000, 60, 0, 1}}},
        {"two quarters",
         {{136, "4", "9", 60}, {168, "4", "9", 62}},
         0.95,
         {{480000, 60, 75, 1}, {936000, 60, 0, 1}, {960000, 62, 75, 2}, {1416000, 62, 0, 2}}},
        {"notes beyond the piano (a damaged file's) play whole octaves inside it",
         {{136, "4", "9", 0}, {168, "4", "9", 200}},
         0.95,
         {{480000, 24, 75, 1}, {936000, 24, 0, 1}, {960000, 104, 75, 2}, {1416000, 104, 0, 2}}},
        {"distance does not matter",
         {{136, "4", "9", 60}, {712, "4", "9", 62}},
         0.95,
         {{480000, 60, 75, 1}, {936000, 60, 0, 1}, {960000, 62, 75, 2}, {1416000, 62, 0, 2}}},
        {"at the template's x", {{120, "4", "9", 60}}, 0.95, {{0, 60, 75, 1}, {456000, 60, 0, 1}}},
        {"half at the template's x", {{120, "2", "9", 60}}, 0.95, {{0, 60, 75, 1}, {912000, 60, 0, 1}}},
        {"chord then a note",
         {{136, "2", "9", 60}, {136, "4", "9", 64}, {280, "4", "9", 67}},
         0.95,
         {{480000, 60, 75, 1},
          {480000, 64, 75, 2},
          {936000, 64, 0, 2},
          {960000, 67, 75, 3},
          {1392000, 60, 0, 1},
          {1416000, 67, 0, 3}}},
        {"chord made the other way round",
         {{136, "4", "9", 64}, {136, "2", "9", 60}, {280, "4", "9", 67}},
         0.95,
         {{480000, 60, 75, 2},
          {480000, 64, 75, 1},
          {936000, 64, 0, 1},
          {960000, 67, 75, 3},
          {1392000, 60, 0, 2},
          {1416000, 67, 0, 3}}},
        {"rest between notes",
         {{136, "4", "9", 60}, {168, "4", "0", 0}, {200, "4", "9", 62}},
         0.95,
         {{480000, 60, 75, 1},
          {936000, 60, 0, 1},
          {960000, 0, 0, 2},
          {1416000, 0, 0, 2},
          {1440000, 62, 75, 3},
          {1896000, 62, 0, 3}}},
        {"staccato shortest", {{120, "F", "9", 60}}, 0.75, {{0, 60, 75, 1}, {22500, 60, 0, 1}}},
        {"legato shortest", {{120, "F", "9", 60}}, 0.95, {{0, 60, 75, 1}, {28500, 60, 0, 1}}},
    };
    for (const auto& c : cases) {
        const PlaySchedule s = BuildPlaySchedule(Score(c.notes), c.gate);
        EXPECT_EQ(Events(s), c.events) << c.what;
        // A rest counts like a note, with two entries of velocity 0; the filler entry is left out.
        EXPECT_EQ(s.Count(), static_cast<int64_t>(2 * c.notes.size())) << c.what;
        EXPECT_EQ(s.time[0], 0.0) << c.what;
        EXPECT_EQ(s.place[0], 0) << c.what;
    }
}

// A longer note passes the one just before it at the same x and looks no further. In the second
// case "1" passes "5" but stays behind "2", which gives {0, 1, 3, 2}.
TEST(PlaySchedule, TiesAtOneXLookAtOneNeighbour) {
    const struct {
        std::vector<const char*> codes;
        std::vector<size_t> order;
    } cases[] = {
        {{"4", "2"}, {0, 2, 1}},
        {{"2", "5", "1"}, {0, 1, 3, 2}},
        {{"5", "2", "2"}, {0, 2, 3, 1}},
    };
    for (const auto& c : cases) {
        std::vector<ScheduleNote> notes;
        for (const char* code : c.codes) notes.push_back({136, code, "9", 60});
        EXPECT_EQ(NoteOrder(Score(notes)), c.order) << c.codes.size();
    }
    // Codes "2", "5", "1": the next x starts after the last of the order, code "5" (420 ticks).
    const PlaySchedule s = BuildPlaySchedule(
        Score({{136, "2", "9", 60}, {136, "5", "9", 62}, {136, "1", "9", 64}, {200, "4", "9", 65}}), 0.95);
    // Entries 1 to 3 are the chord's note-ons and entry 4 is the note-off of code "5" at 480000 +
    // 399000 = 879000, so the next note-on is entry 5. It waits for the full 420 ticks, not the
    // gated length.
    EXPECT_EQ(s.time[5], 480000.0 + 420000.0);
    EXPECT_EQ(s.note[5], 65);
}

// In the last case the "8" at 200 passes 300 and 250, then stops behind the longer "4" at 200.
TEST(PlaySchedule, TheTemplateStaysFirst) {
    // A note left of the template, and one at its x with a longer duration, follow it.
    EXPECT_EQ(NoteOrder(Score({{136, "4", "9", 60}, {100, "4", "9", 62}})), (std::vector<size_t>{0, 2, 1}));
    EXPECT_EQ(NoteOrder(Score({{120, "2", "9", 60}})), (std::vector<size_t>{0, 1}));
    // Out of x order: each note finds its place from the end.
    EXPECT_EQ(NoteOrder(Score({{300, "4", "9", 60}, {200, "4", "9", 62}, {250, "4", "9", 64}, {200, "8", "9", 65}})),
              (std::vector<size_t>{0, 2, 4, 3, 1}));
}

using PlayNotesWindow = playback_test::PlaybackWindow;

// Places follow the order in which the notes were made, not their x: the half at 136 is made last
// and has place 3, though it plays first.
TEST_F(PlayNotesWindow, BuildsFromTheStaffAndStartsAPass) {
    w->PlayNotes();
    EXPECT_EQ(w->noteCount, 0);
    EXPECT_EQ(w->PlaybackCursor(), 1);
    EXPECT_EQ(w->Ptime.size(), 1u);

    Put(280, 67);
    Put(136, 64);
    Put(136, 60, "2");
    now = 5000.0;
    w->PlayNotes();
    EXPECT_EQ(w->noteCount, 6);
    EXPECT_EQ(w->PlaybackCursor(), 1);
    EXPECT_EQ(w->PlaybackStart(), 5000.0);
    EXPECT_EQ(w->Pnote, (std::vector<int64_t>{0, 60, 64, 64, 67, 60, 67}));
    EXPECT_EQ(w->Pvel, (std::vector<int64_t>{0, 75, 75, 0, 75, 0, 0}));
    EXPECT_EQ(w->PPlace, (std::vector<int64_t>{0, 3, 2, 2, 1, 3, 1}));
    // The times leave the tempo out: a quarter is 480000 here although the window starts at 110 a
    // minute. The factor d is applied only when an event's due time is worked out.
    EXPECT_EQ(w->Ptime, (std::vector<double>{0, 480000, 480000, 936000, 960000, 1392000, 1416000}));
}
