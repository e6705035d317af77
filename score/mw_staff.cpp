// The main window's side of the score: the staff canvas's paint, the hover sound of the
// notes, the note-picture choosers, the staff frame conversions, and the token-list loader
// with the scale menu.

#include "files/changed_flag.h"
#include "mainwindow/mw.h"
#include "mainwindow/mw_members.h"
#include "pictures/pictures.h"
#include "platform/canvas.h"
#include "platform/menu.h"
#include "platform/page_panel.h"
#include "platform/scroll_bar.h"
#include "platform/text_area.h"
#include "score/note_cv.h"
#include "score/note_pictures.h"
#include "score/note_token.h"
#include "score/scale_examples.h"
#include "score/staff_geometry.h"
#include "score/staff_paint.h"
#include "score/token_loader.h"

namespace kv {

// The new index is one past the array's last, and the lower bound of 1 leaves index 0 to the
// template. AddControl takes over ownership; the returned pointer only refers to the note.
NoteCV* NewNoteControl(MW& w) {
    int64_t index = 1;
    if (plat::ControlArrayBase* icv = w.Array("ICV")) index = std::max<int64_t>(1, icv->LastIndex() + 1);
    NoteCV* note = w.AddControl(std::make_unique<NoteCV>(index));
    note->SetParent(w.MCV());
    note->SetBounds(120, 60, NoteCV::kWidth, NoteCV::kHeight);
    w.WireControlEvents("ICV", *note);
    note->Event_Open();
    return note;
}

void MW::MCV_Paint(plat::Canvas& c, plat::Graphics& g) {
    plat::ScrollBar* msb = MSB();
    PaintStaffSheet(g, StaffSheetPicture(timeN)(), msb ? msb->Value() : 0);
}

void MW::ICV_MouseExit(NoteCV& n) {
    MemberIndex(n, members::ICV);
    // Ends oldNoteNo and not noteNo, because a drag or a menu choice may have changed the pitch
    // since the sound began.
    KeyPush(n.oldNoteNo, 0);
}

void MW::ICV_MouseEnter(NoteCV& n) {
    MemberIndex(n, members::ICV);
    if (n.ve() == "0") return;
    KeyPush(n.noteNo(), VelocityOfCode(n.ve()));
    n.oldNoteNo = n.noteNo();
}

plat::PicturePtr MW::nNotePicture(const std::string& dr) { return DurationPicture('n', dr); }
plat::PicturePtr MW::uNotePicture(const std::string& dr) { return DurationPicture('u', dr); }
plat::PicturePtr MW::rNotePicture(const std::string& dr) { return DurationPicture('r', dr); }

// The kv:: is needed: without it the name finds this member itself, which would then call itself
// without end.
int64_t MW::NoteLine(int64_t pitch) { return kv::NoteLine(pitch); }
int64_t MW::NotePosition(int64_t pitch) { return kv::NotePosition(pitch); }

void MW::ChangeNuvik(const std::string& tokens) {
    std::vector<LoadedNote> records = ParseTokenList(tokens);
    ClearNotes();
    ChangeKeyC();
    NoteCV* last = nullptr;
    for (const LoadedNote& r : records) {
        NoteCV* n = NewNoteControl(*this);
        n->SetVe(r.ve);
        n->SetDr(r.dr);
        // Completes the pitch: nline 60, sf 1 and ks 0 give noteNo 61. Until here the setters
        // above work out a token from an nline of 0.
        n->SetPitch(r.nline, r.sf, r.ks);
        n->sib = r.sib;
        n->SetLeft(static_cast<int>(r.left));
        n->SetTop(static_cast<int>(r.top));
        n->position = r.position;
        if (r.IsRest()) n->SetBackdrop(rNotePicture(r.dr));
        else n->SetBackdrop(r.position ? uNotePicture(r.dr) : nNotePicture(r.dr));
        // Shown last, since the constructor hides the control, so it appears with its place and
        // picture set.
        n->SetVisible(true);
        last = n;
    }
    // The same step of 32 past the note as after a drop; with no records preNote stays as it was.
    if (last) preNote[0] = last->Left() + 32;
    NoteChanged = true;
}

bool MW::_Scales_Action(int64_t index) {
    if (noteReading || playflag || repeatflag) return false;
    // Only the menu's own scales have an example; another index changes nothing.
    if (index < 0 || index >= kScaleExampleCount) return false;
    // Asked before the lines below touch anything, so a refusal keeps check marks, notes and
    // title.
    if (!MayReplaceScore(*this)) return false;
    if (plat::PagePanel* npp = NPP()) npp->SetValue(0);
    // Clearing the old mark first keeps the item checked when the same scale is chosen again.
    if (plat::MenuItem* old = Scales(mIndex[0])) old->Checked = false;
    plat::MenuItem* chosen = Scales(index);
    if (chosen) chosen->Checked = true;
    mIndex[0] = index;
    ChangeNuvik(ScaleExampleTable(index));
    if (plat::TextArea* title = EF(0)) title->SetText((chosen ? chosen->Text : std::string()) + "スケール");
    return false;
}

}  // namespace kv
