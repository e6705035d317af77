#pragma once
// A main window of its own for each test, shown as the active window, with
// equal-temperament pitches, a fresh copy of the piano picture as the piano's backdrop,
// the key poll stopped (tests run passes themselves), no key held, and a record of every
// note sent and key drawn.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <memory>
#include <vector>

#include "keyboard/piano_keys.h"
#include "mainwindow/mw.h"
#include "pictures/pictures.h"
#include "platform/canvas.h"
#include "platform/keyboard.h"
#include "platform/note_player.h"
#include "platform/synth_engine.h"
#include "platform/timer.h"

namespace kbtest {

struct Note {
    int64_t player, pitch, velocity;
    bool operator==(const Note&) const = default;
};
struct Draw {
    int64_t note;
    bool pressed;
    bool operator==(const Draw&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Note& n) {
    return os << "NP(" << n.player << ").PlayNote(" << n.pitch << ", " << n.velocity << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Draw& d) {
    return os << (d.pressed ? "pressed " : "released ") << d.note;
}

class KeyboardWindow : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Keyboard::ReleaseAll();
        window = std::make_unique<kv::MW>();
        window->RunOpenEvents();
        w = window.get();
        if (plat::Timer* t = w->Ti0()) t->SetMode(0);
        w->Show();
        ASSERT_TRUE(Activate(w->frame()));
        plat::Keyboard::ReleaseAll();
        for (size_t n = 0; n < w->p.size(); ++n) w->p[n] = static_cast<int64_t>(n) * 256;
        plat::PicturePtr piano = kv::pianoB();
        ASSERT_NE(piano, nullptr);
        backdrop = std::make_shared<plat::Picture>(piano->image().copy());
        w->PianoCV()->SetBackdrop(backdrop);
        kv::PianoNoteTrace = [this](int64_t player, int64_t pitch, int64_t vel) {
            notes.push_back({player, pitch, vel});
        };
        kv::PianoDrawTrace = [this](int64_t note, bool pressed) { draws.push_back({note, pressed}); };
    }
    void TearDown() override {
        kv::PianoNoteTrace = nullptr;
        kv::PianoDrawTrace = nullptr;
        plat::Keyboard::ReleaseAll();
        window.reset();
        QCoreApplication::sendPostedEvents();
        // The offline synthesizer frees a voice only once it has rendered its end: without
        // this, the notes of earlier tests would use up every voice.
        std::shared_ptr<plat::SynthEngine> engine = plat::SynthEngine::Shared();
        std::vector<float> left(4096), right(4096);
        for (int i = 0; i < 2000 && engine && engine->ActiveVoices() > 0; ++i)
            engine->Render(left.data(), right.data(), static_cast<int>(left.size()));
    }
    // Brings a window to the front, as a click on it would.
    static bool Activate(QWidget* window) {
        window->activateWindow();
        for (int i = 0; i < 200 && !window->isActiveWindow(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return window->isActiveWindow();
    }
    void Clear() {
        notes.clear();
        draws.clear();
    }
    void Poll() { w->Ti0_Action(*w->Ti0()); }
    // Whether the piano's backdrop shows that picture with its top-left at (x, 0): every
    // opaque pixel of the picture (the key's shape) is the backdrop's pixel there.
    bool Shows(kv::PictureAccessor picture, int x) const {
        plat::PicturePtr pic = picture();
        if (!pic) return false;
        const QImage key = pic->image().convertToFormat(QImage::Format_ARGB32);
        const QImage shown = w->PianoCV()->Backdrop()->image().convertToFormat(QImage::Format_ARGB32);
        int opaque = 0;
        for (int py = 0; py < key.height(); ++py) {
            for (int px = 0; px < key.width(); ++px) {
                const QRgb k = key.pixel(px, py);
                if (qAlpha(k) != 255) continue;
                ++opaque;
                if (shown.pixel(x + px, py) != k) return false;
            }
        }
        return opaque > 0;
    }
    bool Sounding(int64_t player, int64_t note) const {
        return w->NP(player)->SoundingKey(w->p[static_cast<size_t>(note)]) >= 0;
    }

    std::unique_ptr<kv::MW> window;
    kv::MW* w = nullptr;
    plat::PicturePtr backdrop;
    std::vector<Note> notes;
    std::vector<Draw> draws;
};

}  // namespace kbtest
