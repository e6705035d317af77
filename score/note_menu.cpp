// The note control's contextual menu: built anew for every contextual click from the
// note's codes, with the current value of each submenu checked; a choice changes the
// note in place.
#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>

#include "mainwindow/mw.h"
#include "platform/menu.h"
#include "score/note_cv.h"
#include "score/note_edit.h"
#include "score/note_menu.h"
#include "score/note_pictures.h"
#include "score/staff_geometry.h"

namespace kv {

namespace {

template <size_t N>
int IndexOfText(const std::array<const char*, N>& items, const std::string& text) {
    for (size_t i = 0; i < N; ++i)
        if (text == items[i]) return static_cast<int>(i);
    return -1;
}

bool SameCode(const char* itemText, const std::string& code) {
    return code.size() == 1 && std::toupper(static_cast<unsigned char>(itemText[0])) ==
                                   std::toupper(static_cast<unsigned char>(code[0]));
}

// Appends a submenu of `items` to `base` with the first item that `checks` checked, then
// a separator.
template <size_t N, typename Pred>
plat::MenuItem* AppendSubmenu(plat::MenuItem& base, const char* title, const std::array<const char*, N>& items,
                              Pred checks) {
    plat::MenuItem* sub = base.Append(std::make_unique<plat::MenuItem>(title));
    bool checked = false;
    for (const char* text : items) {
        plat::MenuItem* item = sub->Append(text);
        if (!checked && checks(text)) item->Checked = checked = true;
    }
    return sub;
}

// The note becomes a rest: no sign, no written accidental, a rest place by its height.
void MakeRest(NoteCV& n) {
    n.sib = 0;
    n.SetSf(0);
    n.SetVe("0");
    n.SetBackdrop(DurationPicture('r', n.dr()));
    n.SetTop(static_cast<int>(RestTop(n.Top())));
}

// The rest becomes a note of velocity code `ve` where it stands, with the picture of its
// height and the pitch of its staff row.
void MakeNote(NoteCV& n, const std::string& ve, MW* w) {
    n.SetVe(ve);
    if (UsesUPictures(BandSet::Standard, n.Top())) {
        n.position = true;
        n.SetBackdrop(n.uNotePicture(n.dr()));
    } else {
        n.position = false;
        n.SetBackdrop(n.nNotePicture(n.dr()));
    }
    DerivePitchFromPlace(n, w ? w->keyN : 0);
}

}  // namespace

bool NoteCV::Event_ConstructContextualMenu(plat::MenuItem& base, int /*x*/, int /*y*/) {
    if (MW* w = WindowOf(*this)) {
        w->selectNNum = Index;
        EndNoteSound(*w, noteNo());
        // The menu ends the hover as leaving the note does: the pointer may be elsewhere
        // when it closes, and no exit follows then.
        w->ICV_MouseExit(*this);
    }
    AppendSubmenu(base, kVelocityMenuTitle, kVelocityMenuItems,
                  [&](const char* text) { return SameCode(text, ve()); });
    base.Append("-");
    plat::MenuItem* durations = AppendSubmenu(base, kDurationMenuTitle, kDurationMenuItems,
                                              [&](const char* text) { return SameCode(text, dr()); });
    durations->Append("-");
    durations->Append(kNoteRestSwitchItem);
    base.Append("-");
    AppendSubmenu(base, kAccidentalMenuTitle, kAccidentalMenuItems,
                  [&](const char* text) { return std::atoi(text) == sib; });
    base.Append("-");
    return true;
}

bool NoteCV::Event_ContextualMenuAction(plat::MenuItem& hitItem) {
    MW* w = WindowOf(*this);
    const std::string& text = hitItem.Text;
    const NoteState before = StateOf(*this);

    if (int k = IndexOfText(kVelocityMenuItems, text); k >= 0) {
        const std::string code(1, text[0]);
        if (k == 0) MakeRest(*this);
        else if (IsRest()) MakeNote(*this, code, w);
        else SetVe(code);
    }
    Refresh();

    // A rest shows no sign: accidentals are for notes only.
    if (int k = IndexOfText(kAccidentalMenuItems, text); k >= 0 && !IsRest()) {
        sib = k;
        static constexpr int64_t kWritten[3] = {0, 1, -1};
        SetSf(k == 3 ? -ks() : kWritten[k]);
    }

    const int d = IndexOfText(kDurationMenuItems, text);
    if (d >= 0) {
        const std::string code(1, text[0]);
        if (IsRest()) SetBackdrop(DurationPicture('r', code));
        else SetBackdrop(position ? uNotePicture(code) : nNotePicture(code));
        SetDr(code);
    } else if (text == kNoteRestSwitchItem) {
        if (IsRest()) MakeNote(*this, "9", w);
        else MakeRest(*this);
    }

    MarkChangedUnlessSame(*this, before);
    Refresh();
    return false;
}

}  // namespace kv
