// Sounding one piano key and showing it on the on-screen piano: KeyPush on the player of
// playback, chords and the piano clicks (NP(1)), KeyPushH on the computer keyboard's (NP(0)).

#include "keyboard/piano_keys.h"
#include "mainwindow/mw.h"

namespace kv {

namespace {

// The note first, then the picture. A key outside the pitch table sounds and draws nothing.
void PushKey(MW& w, int64_t player, int64_t noteNumber, int64_t velocity) {
    std::optional<int64_t> pitch = KeyPitch(w, noteNumber);
    if (!pitch) return;
    SendKeyNote(w, player, *pitch, velocity);
    DrawPianoKey(w, noteNumber, velocity != 0);
}

}  // namespace

void MW::KeyPush(int64_t noteNumber, int64_t velocity) {
    PushKey(*this, 1, noteNumber, velocity);
}

void MW::KeyPushH(int64_t noteNumber, int64_t velocity) { PushKey(*this, 0, noteNumber, velocity); }

}  // namespace kv
