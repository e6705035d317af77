#pragma once
// A main window of its own for each chord test, opened as at start-up, with
// equal-temperament pitches and a record of every note the piano input sends.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <vector>

#include "keyboard/piano_keys.h"
#include "mainwindow/mw.h"
#include "platform/bevel_button.h"
#include "platform/menu.h"
#include "platform/note_player.h"
#include "platform/radio_button.h"
#include "platform/scroll_bar.h"
#include "platform/timer.h"
#include "score/note_cv.h"

namespace chordtest {

struct Sent {
    int64_t note, velocity;
    bool operator==(const Sent&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Sent& s) { return os << s.note << "@" << s.velocity; }

class ChordWindow : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<kv::MW>();
        // The menu bar is shared by every window: its pattern marks start as at start-up.
        window->RunOpenEvents();
        w = window.get();
        for (int64_t i = 0; i <= 40; ++i)
            if (plat::MenuItem* item = w->patt(i)) item->Checked = i == 8;
        if (plat::Timer* t = w->Ti0()) t->SetMode(0);
        for (size_t n = 0; n < w->p.size(); ++n) w->p[n] = static_cast<int64_t>(n) * 256;
        kv::PianoNoteTrace = [this](int64_t player, int64_t pitch, int64_t vel) {
            if (player == 1) sent.push_back({pitch / 256, vel});
        };
    }
    void TearDown() override {
        kv::PianoNoteTrace = nullptr;
        if (plat::ScrollBar* msb = w->MSB()) msb->SetValue(0);
        while (kv::NoteCV* n = w->ICV(1)) n->Close();
        window.reset();
        QCoreApplication::sendPostedEvents();
    }
    void Root(int i) { w->CKBB(i)->SimulateClick(); }
    void Type(int i) { w->CTBB(i)->SimulateClick(); }
    void Enter() { w->CIBB()->SimulateClick(); }
    int64_t Count() const {
        int64_t i = 1;
        while (w->ICV(i)) ++i;
        return i - 1;
    }
    // The notes whose Left lies in bar k of the current view.
    std::vector<kv::NoteCV*> InBar(int64_t k) const {
        std::vector<kv::NoteCV*> notes;
        for (int64_t i = 1; kv::NoteCV* n = w->ICV(i); ++i)
            if (n->Left() >= 120 + 144 * k && n->Left() < 264 + 144 * k) notes.push_back(n);
        return notes;
    }
    bool Sounding(int64_t note) const { return w->NP(1)->SoundingKey(w->p[static_cast<size_t>(note)]) >= 0; }

    std::unique_ptr<kv::MW> window;
    kv::MW* w = nullptr;
    std::vector<Sent> sent;
};

}  // namespace chordtest
