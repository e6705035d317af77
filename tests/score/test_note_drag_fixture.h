#pragma once
// A main window of its own for each test of the notes under the mouse, a tick clock the
// test sets, equal-tempered pitches, and an offline synthesizer behind the note players
// so that a test can tell whether a note still sounds.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <string>

#include "mainwindow/mw.h"
#include "platform/note_player.h"
#include "platform/synth_engine.h"
#include "score/note_cv.h"
#include "score/note_mouse.h"
#include "score/note_pictures.h"

namespace note_mouse_test {

// Before any window exists: the note players' shared engine renders offline (it needs no
// audio device, and a note-on is kept until its note-off).
class OfflineSynthEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        plat::SynthConfig c;
        c.offline = true;
        c.readEnvironment = false;
        c.soundfonts = {"/usr/share/sounds/sf2/FluidR3_GM.sf2"};
        plat::SynthEngine::ConfigureShared(c);
    }
};

struct NoteSetup {
    int left = 200;
    int top = 144;
    int64_t nline = 60, sf = 0, ks = 0, sib = 0;
    std::string ve = "9", dr = "4";
    bool position = false;
};

class NoteWindow : public ::testing::Test {
protected:
    void SetUp() override {
        kv::SetNoteTicksSource([this] { return now; });
        window = std::make_unique<kv::MW>();
        window->RunOpenEvents();
        w = window.get();
        for (size_t i = 0; i < w->p.size(); ++i) w->p[i] = static_cast<int64_t>(i) * 256;
        w->NoteChanged = false;
    }
    void TearDown() override {
        while (kv::NoteCV* n = w->ICV(1)) n->Close();
        window.reset();
        QCoreApplication::sendPostedEvents();
        kv::SetNoteTicksSource({});
    }

    kv::NoteCV* Add(const NoteSetup& s) {
        kv::NoteCV* n = kv::NewNoteControl(*w);
        n->SetVe(s.ve);
        n->SetDr(s.dr);
        n->SetPitch(s.nline, s.sf, s.ks);
        n->sib = s.sib;
        n->position = s.position;
        n->SetLeft(s.left);
        n->SetTop(s.top);
        n->SetBackdrop(kv::DurationPicture(s.ve == "0" ? 'r' : (s.position ? 'u' : 'n'), s.dr));
        n->SetVisible(true);
        w->NoteChanged = false;
        return n;
    }
    kv::NoteCV* AddRest(int left, int top, const std::string& dr = "4") {
        NoteSetup s;
        s.left = left;
        s.top = top;
        s.nline = 0;
        s.ve = "0";
        s.dr = dr;
        return Add(s);
    }

    // A click at the grip point, held without moving and released, a while after any
    // click before it.
    void Click(kv::NoteCV* n) {
        now += 100;
        ASSERT_TRUE(n->SimulateMouseDown(kGripX, kGripY));
        n->SimulateMouseUp(kGripX, kGripY);
    }
    // Picks the note up at the grip point, a while after any click before, moves the
    // pointer by (dx, dy) and drops it.
    void DragBy(kv::NoteCV* n, int dx, int dy) {
        now += 100;
        ASSERT_TRUE(n->SimulateMouseDown(kGripX, kGripY));
        n->SimulateMouseDrag(kGripX + dx, kGripY + dy);
        n->SimulateMouseUp(kGripX, kGripY);
    }
    int64_t Count() const {
        int64_t i = 1;
        while (w->ICV(i)) ++i;
        return i - 1;
    }

    // The hover sound of a note, as the pointer entering it starts it.
    void Sound(int64_t key) { w->NP(1)->PlayNote(key * 256, 75); }
    bool Sounding(int64_t key) const { return w->NP(1)->SoundingKey(key * 256) >= 0; }
    // Skips a test whose sound cannot be observed.
    bool SynthHeard() {
        Sound(100);
        bool heard = Sounding(100);
        w->NP(1)->PlayNote(100 * 256, 0);
        return heard;
    }

    static constexpr int kGripX = 5;
    static constexpr int kGripY = 20;
    int64_t now = 1000;
    std::unique_ptr<kv::MW> window;
    kv::MW* w = nullptr;
};

}  // namespace note_mouse_test
