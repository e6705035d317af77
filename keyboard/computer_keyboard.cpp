// The computer keyboard as a piano: Ti0 polls the 45 keys of the key map on every pass it
// makes (one whenever a key changes state) and sounds them on NP(0). A key sounds once when it goes down (its flag
// armed by an earlier release) and ends its note when it comes up.

#include "keyboard/computer_keyboard.h"

#include "keyboard/computer_key_map.h"
#include "keyboard/piano_keys.h"
#include "mainwindow/mw.h"
#include "platform/keyboard.h"
#include "platform/text_area.h"
#include "platform/text_field.h"
#include "platform/note_player.h"

namespace kv {

namespace {

constexpr int64_t kComputerKeyVelocity = 90;
constexpr int64_t kComputerKeyPlayer = 0;

int64_t KeyCode(const MW& w, const ComputerKey& k) {
    if (k.layoutIndex < 0) return k.code;
    return w.key[static_cast<size_t>(k.layoutIndex)];
}

bool IsDown(const MW& w, const ComputerKey& k) {
    return plat::Keyboard::AsyncKeyDown(static_cast<int>(KeyCode(w, k)));
}

// A release ends the note that the key's press started and no other. A key whose note
// has ended already (or that has not sounded) sends its note-off at the pitch its note
// has in the table now, and that ends nothing.
void ReleaseKey(MW& w, const ComputerKey& k) {
    DrawPianoKey(w, k.note, false);
    std::optional<MW::ComputerKeyNote>& held = w.flagNote[static_cast<size_t>(k.flagIndex)];
    if (held) {
        StopKeyNote(w, kComputerKeyPlayer, held->pitch, held->number);
    } else if (std::optional<int64_t> pitch = KeyPitch(w, kComputerKeyPlayer, k.note)) {
        StopKeyNote(w, kComputerKeyPlayer, *pitch, 0);
    }
    held.reset();
}

// A key typed into the window's text entries (title, comment, chord progression) is text
// and plays nothing.
bool TypingText(const MW& w) {
    const plat::Control* entries[] = {w.EF(0), w.EF(1), w.EFC()};
    for (const plat::Control* c : entries)
        if (c && c->HasFocus()) return true;
    return false;
}

}  // namespace

void MW::Ti0_Action(plat::Timer& /*t*/) {
    // The keys play only while this window is the active one and no text entry of it holds
    // the focus: a key typed into a dialog, another window or a text counts as up, so a key
    // held when the window stops being active ends.
    const bool keysPlay = IsActive() && !TypingText(*this);
    for (const ComputerKey& k : ComputerKeyMap) {
        const size_t f = static_cast<size_t>(k.flagIndex);
        const bool down = keysPlay && IsDown(*this, k);
        if (down && flag[f]) {
            if (std::optional<int64_t> pitch = KeyPitch(*this, kComputerKeyPlayer, k.note))
                flagNote[f] = ComputerKeyNote{*pitch, StartKeyNote(*this, kComputerKeyPlayer, *pitch, kComputerKeyVelocity)};
            DrawPianoKey(*this, k.note, true);
            flag[f] = false;
            continue;
        }
        if (!(keysPlay && IsDown(*this, k)) && !flag[f]) {
            ReleaseKey(*this, k);
            flag[f] = true;
        }
    }
    // Each key drawn has asked for its own area to be redrawn; nothing else changed.
}

void ReleaseComputerKeys(MW& w) {
    for (const ComputerKey& k : ComputerKeyMap) {
        if (!w.flag[static_cast<size_t>(k.flagIndex)]) ReleaseKey(w, k);
    }
    if (plat::NotePlayer* np = w.NP(kComputerKeyPlayer)) np->AllNotesOff();
}

}  // namespace kv
