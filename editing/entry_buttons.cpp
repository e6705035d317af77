// The entry buttons: the duration buttons NBB (16 notes over 16 rests) and the dynamics
// buttons VBB; exactly one of each array is pressed, the one the next entry uses.
#include "editing/note_placement.h"
#include "mainwindow/mw.h"
#include "mainwindow/mw_members.h"
#include "platform/bevel_button.h"

namespace kv {

namespace {

constexpr int64_t kDefaultDurationButton = 4;  // quarter note
constexpr int64_t kDefaultDynamicsButton = 4;  // "m/9"

// Releases the pressed member of an array and presses member i.
template <class Accessor>
void PressOnly(Accessor member, int64_t pressed, int64_t i) {
    if (plat::BevelButton* b = member(pressed)) b->SetValue(false);
    if (plat::BevelButton* b = member(i)) b->SetValue(true);
}

}  // namespace

void MW::NBB_Open(plat::BevelButton& b) {
    MemberIndex(b, members::NBB);
    preNBB = kDefaultDurationButton;
    noteSpace = NoteSpaceOfCode(kDefaultDurationButton);
}

void MW::NBB_Action(plat::BevelButton& b) {
    const int64_t i = MemberIndex(b, members::NBB);
    if (noteReading || playflag || repeatflag) return;
    PressOnly([this](int64_t k) { return NBB(k); }, preNBB, i);
    preNBB = i;
    noteSpace = NoteSpaceOfCode(EntryIsRest(i) ? i - 16 : i);
}

void MW::VBB_Open(plat::BevelButton& b) {
    MemberIndex(b, members::VBB);
    preVBB = kDefaultDynamicsButton;
}

void MW::VBB_Action(plat::BevelButton& b) {
    const int64_t i = MemberIndex(b, members::VBB);
    PressOnly([this](int64_t k) { return VBB(k); }, preVBB, i);
    preVBB = i;
}

}  // namespace kv
