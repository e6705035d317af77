// The playback timers driven pass by pass with a test clock: due at time × d, every due event
// in one pass, the lit note and the paging of the edit-mode timers, the ends of a pass and the
// play-mode pause as a continuation.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include "keyboard/piano_keys.h"
#include "platform/canvas.h"
#include "platform/slider.h"
#include "score/note_edit.h"
#include "test_playback_fixture.h"

using playback_test::PlaybackWindow;

TEST_F(PlaybackWindow, AnEventFiresOnceItsTimeTimesDHasPassed) {
    const struct {
        int tempoStep;
        double due;  // microseconds after the start: a quarter note at the shown tempo N, 60,000,000 / N
    } cases[] = {{7, 60e6 / 110}, {0, 60e6 / 40}, {15, 60e6 / 210}};
    for (const auto& c : cases) {
        w->SL(1)->SetValue(c.tempoStep == 7 ? 6 : 7);
        w->SL(1)->SetValue(c.tempoStep);
        Put(136, 60);
        w->PlayNotes();
        At(c.due - 1.0);
        w->Ti2_Action(*w->Ti2());
        EXPECT_EQ(w->PlaybackCursor(), 1) << c.tempoStep;
        EXPECT_FALSE(Sounding(60)) << c.tempoStep;
        At(c.due + 0.001);
        w->Ti2_Action(*w->Ti2());
        EXPECT_EQ(w->PlaybackCursor(), 2) << c.tempoStep;
        EXPECT_TRUE(Sounding(60)) << c.tempoStep;
        w->NP(1)->AllNotesOff();
        w->ICV(1)->Close();
    }
}

TEST_F(PlaybackWindow, EventsDueTogetherGoOutInOnePassInTheirOrder) {
    Put(136, 60);
    Put(136, 64);
    Put(136, 67);
    w->PlayNotes();
    std::vector<int64_t> sent;
    kv::PianoNoteTrace = [&](int64_t, int64_t pitch, int64_t velocity) {
        if (velocity != 0) sent.push_back(pitch);
    };
    AtEvent(3);
    w->Ti21_Action(*w->Ti21());
    kv::PianoNoteTrace = nullptr;
    EXPECT_EQ(w->PlaybackCursor(), 4);
    EXPECT_EQ(sent, (std::vector<int64_t>{w->p[60], w->p[64], w->p[67]}));
    EXPECT_TRUE(Sounding(60) && Sounding(64) && Sounding(67));
    // Only the note of the last note-on is lit.
    for (int64_t i = 1; i <= 3; ++i) EXPECT_EQ(w->ICV(i)->nOnFlag, i == 3) << i;
    AtEvent(4);
    w->Ti21_Action(*w->Ti21());  // the three note-offs, and the pass starts again
    EXPECT_EQ(w->PlaybackCursor(), 1);
    EXPECT_FALSE(w->ICV(3)->nOnFlag);
    EXPECT_FALSE(Sounding(60) || Sounding(64) || Sounding(67));
}

TEST_F(PlaybackWindow, ATempoChangeRescalesTheRestOfThePass) {
    Put(136, 60);
    Put(168, 62);
    w->PlayNotes();  // step 7: the first note-on at 545454 µs, the second at 1090909
    At(600000.0);
    w->Ti2_Action(*w->Ti2());
    EXPECT_EQ(w->PlaybackCursor(), 2);
    w->SL(1)->SetValue(15);  // 210 a minute: events scheduled up to 1008000 are due
    for (int i = 0; i < 5; ++i) w->Ti2_Action(*w->Ti2());
    EXPECT_EQ(w->PlaybackCursor(), 4);  // the off at 936000 and the on at 960000; 1416000 is not
    EXPECT_TRUE(Sounding(62));
}

TEST_F(PlaybackWindow, ARunningTimerSleepsUntilItsEventAndATempoChangeWakesIt) {
    auto runLoop = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    int passes = 0;
    kv::MW::HandlerTrace = [&](std::string_view h, plat::Control&) { passes += h == "Ti21_Action"; };
    // Step 0: the note-on 1.5 s after the start, by the test's clock; the timer's own wake for
    // it, by the real one, comes only long after the test (on a busy machine too).
    w->SL(1)->SetValue(0);
    Put(136, 60);
    w->PlayNotes();
    w->Ti21()->SetMode(2);
    runLoop(30);
    EXPECT_EQ(passes, 1);  // the first pass found nothing due and went to sleep
    At(300000.0);
    runLoop(30);
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(Sounding(60));
    w->SL(1)->SetValue(15);  // 210 a minute: the note-on is due at 286 ms, already past
    runLoop(30);
    kv::MW::HandlerTrace = nullptr;
    EXPECT_EQ(passes, 2);
    EXPECT_TRUE(Sounding(60));
}

TEST_F(PlaybackWindow, PlayModeEndPausesThenPlaysAgain) {
    Put(136, 60);
    w->PlayNotes();
    w->playflag = true;
    w->Ti2()->SetMode(2);
    AtEvent(1);
    w->Ti2_Action(*w->Ti2());
    EXPECT_TRUE(pauses.empty());
    At(10e6);
    w->Ti2_Action(*w->Ti2());  // the last event ends the pass in the same pass
    EXPECT_FALSE(Sounding(60));
    EXPECT_EQ(w->PlaybackCursor(), 1);
    EXPECT_EQ(w->Ti2()->Mode(), 0);
    ASSERT_EQ(pauses.size(), 1u);
    now += 5e6;
    pauses[0]();
    EXPECT_EQ(w->Ti2()->Mode(), 2);
    EXPECT_EQ(w->PlaybackStart(), now);
    At(479999.0);
    w->Ti2_Action(*w->Ti2());
    EXPECT_EQ(w->PlaybackCursor(), 1);  // the lead-in again
}

TEST_F(PlaybackWindow, StopDuringThePauseEndsPlayback) {
    Put(136, 60);
    w->PlayNotes();
    w->playflag = true;
    w->Ti2()->SetMode(2);
    At(10e6);
    w->Ti2_Action(*w->Ti2());  // the note-on, the note-off and the end of the pass
    ASSERT_EQ(pauses.size(), 1u);
    const double start = w->PlaybackStart();
    w->playflag = false;  // the stop button
    pauses[0]();
    EXPECT_EQ(w->Ti2()->Mode(), 0);
    EXPECT_EQ(w->PlaybackStart(), start);
}

TEST_F(PlaybackWindow, EditModeEndStartsAgainAtOnce) {
    Put(136, 60);
    w->PlayNotes();
    At(10e6);
    w->Ti21_Action(*w->Ti21());
    EXPECT_TRUE(pauses.empty());
    EXPECT_EQ(w->PlaybackCursor(), 1);
    EXPECT_EQ(w->PlaybackStart(), now);
    AtEvent(1);
    w->Ti21_Action(*w->Ti21());
    EXPECT_TRUE(Sounding(60));
}

TEST_F(PlaybackWindow, EditModePagesByTheNotesPlace) {
    const struct {
        int left;
        int scroll;
    } cases[] = {{983, 0}, {984, 720}, {1000, 720}};
    for (const auto& c : cases) {
        Put(c.left, 60);
        w->PlayNotes();
        AtEvent(1);
        w->Ti21_Action(*w->Ti21());
        EXPECT_EQ(w->MSB()->Value(), c.scroll) << c.left;
        EXPECT_EQ(w->ICV(1)->Left(), c.left - c.scroll) << c.left;
        At(10e6);
        w->Ti21_Action(*w->Ti21());  // end of the pass: back to the start of the staff
        EXPECT_EQ(w->MSB()->Value(), 0) << c.left;
        EXPECT_EQ(w->ICV(1)->Left(), c.left) << c.left;
        w->ICV(1)->Close();
    }
}

TEST_F(PlaybackWindow, EditModeTurnsThePageAheadOfTheNoteThatNeedsIt) {
    Put(136, 60);
    Put(1000, 64);  // past the visible staff
    w->PlayNotes();
    w->Ti21()->SetMode(2);  // running, as the play button leaves it
    ASSERT_EQ(w->PPlace[3], 2);  // event 3 sounds the second note
    const double due = w->Ptime[3] * w->d;
    AtEvent(1);
    w->Ti21_Action(*w->Ti21());
    At(due - 61000);
    w->Ti21_Action(*w->Ti21());
    EXPECT_EQ(w->MSB()->Value(), 0);  // not yet
    At(due - 59000);
    w->Ti21_Action(*w->Ti21());
    EXPECT_EQ(w->MSB()->Value(), 720);  // the page is turned before the note is due
    EXPECT_FALSE(Sounding(64));
    AtEvent(3);
    w->Ti21_Action(*w->Ti21());
    EXPECT_TRUE(Sounding(64));
    EXPECT_EQ(w->MSB()->Value(), 720);  // and only once
    EXPECT_EQ(w->ICV(2)->Left(), 1000 - 720);
}

TEST_F(PlaybackWindow, ADeletedNoteIsSkippedAndPlaybackGoesOn) {
    Put(136, 60);
    kv::NoteCV* second = Put(168, 62);
    Put(200, 64);
    w->PlayNotes();
    AtEvent(2);
    w->Ti21_Action(*w->Ti21());
    kv::DeleteNote(*second);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(w->PPlace[3], kv::kNoNoteControl);
    AtEvent(5);
    w->Ti21_Action(*w->Ti21());
    EXPECT_EQ(w->PlaybackCursor(), 6);
    EXPECT_TRUE(Sounding(64));
    EXPECT_TRUE(w->ICV(2)->nOnFlag);  // the third note, now ICV(2)
}

TEST_F(PlaybackWindow, AnEmptyScheduleFiresNothing) {
    w->PlayNotes();
    At(10e6);
    w->Ti2_Action(*w->Ti2());
    w->Ti21_Action(*w->Ti21());
    EXPECT_EQ(w->PlaybackCursor(), 1);
    EXPECT_TRUE(pauses.empty());
}
