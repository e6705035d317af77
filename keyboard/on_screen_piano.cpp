// The on-screen piano: a click sounds the key through KeyPush and holds it until the mouse
// is let go; in edit mode the click also writes the key's note at the insertion point.

#include "keyboard/piano_hit_test.h"
#include "keyboard/piano_keys.h"
#include "mainwindow/mw.h"
#include "platform/canvas.h"
#include "platform/radio_button.h"
#include "platform/scroll_bar.h"

namespace kv {

namespace {

constexpr int64_t kPianoVelocity = 90;
// Past this x the next entered note lies off the staff: page on by five bars.
constexpr int64_t kLastEntryX = 983;
constexpr int kPageStep = 840;
constexpr int64_t kFirstEntryXAfterPaging = 280;

bool EditMode(const MW& w) {
    plat::RadioButton* edit = w.RBT(1);
    return edit && edit->Value();
}

}  // namespace

bool MW::PianoCV_MouseDown(plat::Canvas& /*c*/, int64_t x, int64_t y) {
    if (playflag || repeatflag) return false;
    if (preNote[0] > kLastEntryX) {
        if (plat::ScrollBar* msb = MSB()) msb->SetValue(msb->Value() + kPageStep);
        preNote[0] = kFirstEntryXAfterPaging;
    }
    const PianoHit hit = PianoHitTest(x, y);
    switch (hit.kind) {
        case PianoHit::None:
            MDPoint = 0;
            return true;
        case PianoHit::Gap:
            return true;
        case PianoHit::Key:
            break;
    }
    const int64_t note = hit.note;
    KeyPush(note, kPianoVelocity);
    if (EditMode(*this)) {
        if (y > kPianoBlackBandBottom) {
            InScore(note, 0);
        } else if (y <= 60) {
            InScore(note + 1, 2);  // the flat of the white note above
        } else {
            InScore(note - 1, 1);  // the sharp of the white note below
        }
    }
    MDPoint = note;
    return true;
}

void MW::PianoCV_MouseUp(plat::Canvas& /*c*/, int64_t /*x*/, int64_t /*y*/) {
    KeyPush(MDPoint, 0);
    if (std::optional<int64_t> pitch = KeyPitch(*this, 0, MDPoint)) SendKeyNote(*this, 0, *pitch, 0);
}

void MW::PianoCV_MouseEnter(plat::Canvas& /*c*/) { SetMouseCursor("finger"); }

void MW::PianoCV_MouseExit(plat::Canvas& /*c*/) { SetMouseCursor("finger"); }

void MW::PianoCV_Open(plat::Canvas& c) {
    c.SetFocus();
    LoadPianoKeyPictures();
}

}  // namespace kv
