#pragma once
// A main window of its own for each playback test, with a microsecond clock and a pause
// that the test drives: no test waits real time.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>
#include <memory>
#include <vector>

#include "mainwindow/mw.h"
#include "platform/note_player.h"
#include "platform/scroll_bar.h"
#include "platform/timer.h"
#include "score/note_cv.h"
#include "sound/playback.h"

namespace playback_test {

class PlaybackWindow : public ::testing::Test {
protected:
    void SetUp() override {
        kv::SetPlaybackClock([this] { return now; });
        kv::SetPlaybackPause([this](std::function<void()> then) { pauses.push_back(std::move(then)); });
        window = std::make_unique<kv::MW>();
        window->RunOpenEvents();
        w = window.get();
    }
    void TearDown() override {
        for (plat::Timer* t : {w->Ti2(), w->Ti21(), w->Ti41(), w->Ti4()})
            if (t) t->SetMode(0);
        if (plat::ScrollBar* msb = w->MSB()) msb->SetValue(0);
        while (kv::NoteCV* n = w->ICV(1)) n->Close();
        if (plat::NotePlayer* np = w->NP(1)) np->AllNotesOff();
        window.reset();
        QCoreApplication::sendPostedEvents();
        kv::SetPlaybackClock({});
        kv::SetPlaybackPause({});
    }

    // A note (a rest for ve "0") at `left` with MIDI note `noteNo` and duration code `dr`.
    kv::NoteCV* Put(int left, int64_t noteNo, const char* dr = "4", const char* ve = "9") {
        kv::NoteCV* n = kv::NewNoteControl(*w);
        n->SetVe(ve);
        n->SetDr(dr);
        n->SetPitch(noteNo, 0, 0);
        n->SetLeft(left);
        n->SetTop(117);
        n->SetVisible(true);
        return n;
    }
    // True while key `key` sounds on the playback player NP(1).
    bool Sounding(int64_t key) const { return w->NP(1)->SoundingKey(w->p[static_cast<size_t>(key)]) != -1; }
    // The clock at `us` microseconds after the start of the pass.
    void At(double us) { now = w->PlaybackStart() + us; }
    // The clock when event k of the schedule is due (a hundredth of a microsecond later, so
    // that the rounding of start + time - start cannot hold it back).
    void AtEvent(int64_t k) { At(w->Ptime[static_cast<size_t>(k)] * w->d + 0.01); }

    double now = 1000.0;
    std::vector<std::function<void()>> pauses;
    std::unique_ptr<kv::MW> window;
    kv::MW* w = nullptr;
};

}  // namespace playback_test
