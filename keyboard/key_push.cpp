// Sounding one piano key and showing it on the on-screen piano: KeyPush on the player of
// playback, chords and the piano clicks (NP(1)), KeyPushH on the computer keyboard's (NP(0)).

#include "keyboard/piano_keys.h"
#include "mainwindow/mw.h"

namespace kv {

namespace {

// The note first, then the picture. A key outside the pitch table sounds and draws nothing.
// A release ends the pitch that the key's last press started, so a pitch table changed in
// between (a tuning chosen while a score plays) leaves no note sounding.
void PushKey(MW& w, int64_t player, int64_t noteNumber, int64_t velocity) {
    std::optional<int64_t> pitch = KeyPitch(w, player, noteNumber);
    if (!pitch) return;
    std::map<int64_t, int64_t>& started = w.startedPitch[static_cast<size_t>(player)];
    if (velocity != 0) {
        started[noteNumber] = *pitch;
    } else if (auto it = started.find(noteNumber); it != started.end()) {
        pitch = it->second;
        started.erase(it);
    }
    SendKeyNote(w, player, *pitch, velocity);
    DrawPianoKey(w, noteNumber, velocity != 0);
}

}  // namespace

void MW::KeyPush(int64_t noteNumber, int64_t velocity) {
    PushKey(*this, 1, noteNumber, velocity);
}

void MW::KeyPushH(int64_t noteNumber, int64_t velocity) { PushKey(*this, 0, noteNumber, velocity); }

}  // namespace kv
