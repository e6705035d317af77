// Play and edit mode (the radio pair RBT) and the window's own keys: Return silences every
// note, the arrows step the volume and tempo sliders.

#include "app/groval_module.h"
#include "keyboard/computer_keyboard.h"
#include "keyboard/piano_keys.h"
#include "mainwindow/mw.h"
#include "mainwindow/mw_members.h"
#include "platform/note_player.h"
#include "platform/radio_button.h"
#include "platform/slider.h"
#include "platform/text_area.h"
#include "platform/text_field.h"
#include "platform/timer.h"

namespace kv {

namespace {

constexpr int kPollRunning = 2;
constexpr int kPollOff = 0;

// In play mode the letter keys are piano keys, and Ti0_Action plays nothing while one of these
// three entries has the focus. A missing entry is skipped.
void EnableTextEntry(MW& w, bool enabled) {
    if (plat::TextArea* title = w.EF(0)) title->SetEnabled(enabled);
    if (plat::TextArea* comment = w.EF(1)) comment->SetEnabled(enabled);
    if (plat::TextField* chords = w.EFC()) chords->SetEnabled(enabled);
}

void StepSlider(plat::Slider* s, int step) {
    if (s) s->SetValue(s->Value() + step);
}

}  // namespace

void MW::RBT_Action(plat::RadioButton& r) {
    const int64_t i = MemberIndex(r, members::RBT);
    plat::Timer* poll = Ti0();
    if (i == 0) {
        if (poll) poll->SetMode(kPollRunning);
        EnableTextEntry(*this, false);
    } else if (i == 1) {
        // Read before SetMode, because afterwards the mode is off in either case. Choosing edit
        // mode again with the poll already off then skips ReleaseComputerKeys, whose AllNotesOff
        // would cut whatever player 0 is sounding.
        const bool wasPolling = poll && poll->Mode() != kPollOff;
        if (poll) poll->SetMode(kPollOff);
        if (wasPolling) ReleaseComputerKeys(*this);
        EnableTextEntry(*this, true);
    }
}

void MW::RBT_MouseEnter(plat::RadioButton& r) { MemberIndex(r, members::RBT); }

void MW::RBT_MouseExit(plat::RadioButton& r) { MemberIndex(r, members::RBT); }

bool MW::RBT_MouseDown(plat::RadioButton& r, int64_t /*x*/, int64_t /*y*/) {
    MemberIndex(r, members::RBT);
    return noteReading || playflag || repeatflag;
}

void MW::RBT_Open(plat::RadioButton& r) {
    MemberIndex(r, members::RBT);
    GrovalModule::SetControlSize(r, GrovalModule::kSmallControlSize);
}

bool MW::Event_KeyDown(const std::string& key) {
    if (key.empty()) return true;
    // Only the first byte counts, and the cast keeps a byte above 127 from turning negative.
    switch (static_cast<unsigned char>(key[0])) {
        case 13:  // Return: every note of both players
            // Velocity 0 makes these note-offs, sent at the table's pitches without KeyPitch's
            // drum-set rule; the AllNotesOff calls below do not depend on a pitch. The computer
            // keys' flags stay as they are, so a key still held remains silent until it is let go
            // and pressed again.
            for (int64_t n = 1; n <= 127; ++n) {
                SendKeyNote(*this, 0, p[static_cast<size_t>(n)], 0);
                SendKeyNote(*this, 1, p[static_cast<size_t>(n)], 0);
            }
            for (int64_t i = 0; i <= 1; ++i) {
                if (plat::NotePlayer* np = NP(i)) np->AllNotesOff();
            }
            break;
        case 30: StepSlider(SL(0), +1); break;  // up: louder
        case 31: StepSlider(SL(0), -1); break;  // down
        case 29: StepSlider(SL(1), +1); break;  // right: faster
        case 28: StepSlider(SL(1), -1); break;  // left
        default: break;
    }
    return true;
}

}  // namespace kv
