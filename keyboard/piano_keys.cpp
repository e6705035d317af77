/*
 * Carries a key event to a note player and to the piano picture. A caller gets the pitch from
 * KeyPitch first and hands it on, since the sending functions do no tuning themselves. Sound and
 * picture are separate calls, so a caller that wants both makes both.
 */
#include "keyboard/piano_keys.h"

#include "mainwindow/mw.h"
#include "pictures/picture_rules.h"
#include "platform/canvas.h"
#include "platform/note_player.h"
#include "sound/instrument_table.h"

namespace kv {

// The answer depends on the tuning and instrument at the moment of the call, so a caller that ends
// a note later has to keep the pitch it started with.
std::optional<int64_t> KeyPitch(const MW& w, int64_t player, int64_t note) {
    if (note < 0 || note >= static_cast<int64_t>(w.p.size())) return std::nullopt;
    const int64_t tuned = w.p[static_cast<size_t>(note)];
    const plat::NotePlayer* np = w.NP(player);
    return np ? PitchForInstrument(np->Instrument(), note, tuned) : tuned;
}

void SendKeyNote(MW& w, int64_t player, int64_t pitch, int64_t velocity) {
    plat::NotePlayer* np = w.NP(player);
    if (!np) return;
    if (PianoNoteTrace) PianoNoteTrace(player, pitch, velocity);
    np->PlayNote(pitch, velocity);
}

int64_t StartKeyNote(MW& w, int64_t player, int64_t pitch, int64_t velocity) {
    plat::NotePlayer* np = w.NP(player);
    if (!np) return 0;
    if (PianoNoteTrace) PianoNoteTrace(player, pitch, velocity);
    return np->StartNote(pitch, velocity);
}

// The number alone selects the note to end; pitch goes only to the trace.
void StopKeyNote(MW& w, int64_t player, int64_t pitch, int64_t number) {
    plat::NotePlayer* np = w.NP(player);
    if (!np) return;
    if (PianoNoteTrace) PianoNoteTrace(player, pitch, 0);
    np->StopNote(number);
}

void DrawPianoKey(MW& w, int64_t note, bool pressed) {
    std::optional<PianoKeyPicture> key = PianoKeyPictures(note);
    if (!key) return;
    plat::Canvas* piano = w.PianoCV();
    if (!piano) return;
    plat::PicturePtr backdrop = piano->Backdrop();
    if (!backdrop) return;
    plat::PicturePtr pic = (pressed ? key->pressed : key->released)();
    if (!pic) return;
    // Traced after every check has passed, so the hook sees no key that was skipped.
    if (PianoDrawTrace) PianoDrawTrace(note, pressed);
    backdrop->graphics().DrawPicture(pic, key->x, 0);
    piano->RefreshRect(key->x, 0, pic->Width(), pic->Height());  // only the key drawn
}

void LoadPianoKeyPictures() {
    for (int64_t note = 36; note <= 96; ++note)
        if (const std::optional<PianoKeyPicture> key = PianoKeyPictures(note)) {
            key->pressed();
            key->released();
        }
}

void RefreshPiano(MW& w) {
    if (plat::Canvas* piano = w.PianoCV()) piano->Refresh();
}

}  // namespace kv
