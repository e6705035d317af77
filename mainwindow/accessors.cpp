// The control accessors: the member of that name, and index for an array, as its
// platform kind; nullptr when there is none.

#include <string>

#include "mainwindow/mw.h"
#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/group_box.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/note_player.h"
#include "platform/page_panel.h"
#include "platform/popup_menu.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/scroll_bar.h"
#include "platform/slider.h"
#include "platform/text_area.h"
#include "platform/text_field.h"
#include "platform/timer.h"
#include "score/note_cv.h"

namespace kv {

namespace {

// Every member of one name has the same kind, so the cast fails only on a wrong build.
template <class K>
K* As(plat::Control* c, const char* name) {
    // A null goes straight back, before the cast, so a caller can tell a member that does not
    // exist from one of the wrong kind. PlaceTransportCaption and the constructor test for it,
    // because a member is found only once createMember has added it.
    if (!c) return nullptr;
    // The cast accepts K and any class derived from it, so a member may be created as a subclass
    // of its platform kind.
    auto* k = dynamic_cast<K*>(c);
    // Throwing keeps nullptr for the one meaning "not there". If the control found under SL had
    // the ClassName Label, the text would read "member of SL is a Label".
    if (!k) throw plat::CastError(std::string("member of ") + name + " is a " + c->ClassName);
    return k;
}

}  // namespace

// The first literal finds the control and the second only words the error, so a renamed member
// needs both changed, along with its control table and row names. The pointer is borrowed:
// AddControl took over the member's unique_ptr, so callers must not delete it.
plat::Canvas* MW::DCanvas(int64_t index) const { return As<plat::Canvas>(ControlByNameIndex("DCanvas", index), "DCanvas"); }
// Index 36 is fixed in PlaceTransportCaption, which centres that label's words over PlayCV 2, 1
// and 0.
plat::Label* MW::ST(int64_t index) const { return As<plat::Label>(ControlByNameIndex("ST", index), "ST"); }
plat::GroupBox* MW::GB(int64_t index) const { return As<plat::GroupBox>(ControlByNameIndex("GB", index), "GB"); }
plat::RadioButton* MW::RBT(int64_t index) const { return As<plat::RadioButton>(ControlByNameIndex("RBT", index), "RBT"); }
plat::BevelButton* MW::ChangeBB(int64_t index) const { return As<plat::BevelButton>(ControlByNameIndex("ChangeBB", index), "ChangeBB"); }
// Rows count its pages from 1, while SetParent gets them from 0: createMember turns page 2, the
// chord page, into panel 1, the same number ShadeChordDisplay passes to AddPagePlate.
plat::PagePanel* MW::NPP() const { return As<plat::PagePanel>(ControlByName("NPP"), "NPP"); }
plat::BevelButton* MW::NBB(int64_t index) const { return As<plat::BevelButton>(ControlByNameIndex("NBB", index), "NBB"); }
plat::BevelButton* MW::VBB(int64_t index) const { return As<plat::BevelButton>(ControlByNameIndex("VBB", index), "VBB"); }
plat::BevelButton* MW::CKBB(int64_t index) const { return As<plat::BevelButton>(ControlByNameIndex("CKBB", index), "CKBB"); }
plat::BevelButton* MW::CTBB(int64_t index) const { return As<plat::BevelButton>(ControlByNameIndex("CTBB", index), "CTBB"); }
plat::Canvas* MW::PatCV() const { return As<plat::Canvas>(ControlByName("PatCV"), "PatCV"); }
plat::BevelButton* MW::CIBB() const { return As<plat::BevelButton>(ControlByName("CIBB"), "CIBB"); }
plat::Label* MW::CST(int64_t index) const { return As<plat::Label>(ControlByNameIndex("CST", index), "CST"); }
plat::BevelButton* MW::MCBB() const { return As<plat::BevelButton>(ControlByName("MCBB"), "MCBB"); }
plat::RadioButton* MW::RBN(int64_t index) const { return As<plat::RadioButton>(ControlByNameIndex("RBN", index), "RBN"); }
plat::TextField* MW::EFC() const { return As<plat::TextField>(ControlByName("EFC"), "EFC"); }
plat::RadioButton* MW::RBC(int64_t index) const { return As<plat::RadioButton>(ControlByNameIndex("RBC", index), "RBC"); }
// Index 0 is play, 1 stop and 2 repeat; the caption code visits them as 2, 1, 0 to match the order
// of its words.
plat::Canvas* MW::PlayCV(int64_t index) const { return As<plat::Canvas>(ControlByNameIndex("PlayCV", index), "PlayCV"); }
plat::Slider* MW::SL(int64_t index) const { return As<plat::Slider>(ControlByNameIndex("SL", index), "SL"); }
plat::Canvas* MW::PianoCV() const { return As<plat::Canvas>(ControlByName("PianoCV"), "PianoCV"); }
// The digit belongs to the name: BBI0 and BBI1 are two single controls, each found by its whole
// name, not elements 0 and 1 of an array.
plat::BevelButton* MW::BBI0() const { return As<plat::BevelButton>(ControlByName("BBI0"), "BBI0"); }
plat::BevelButton* MW::BBI1() const { return As<plat::BevelButton>(ControlByName("BBI1"), "BBI1"); }
plat::Timer* MW::Ti2() const { return As<plat::Timer>(ControlByName("Ti2"), "Ti2"); }
// Note players, like timers, get no parent, bounds or tab index in createMember.
plat::NotePlayer* MW::NP(int64_t index) const { return As<plat::NotePlayer>(ControlByNameIndex("NP", index), "NP"); }
plat::Label* MW::Data0() const { return As<plat::Label>(ControlByName("Data0"), "Data0"); }
plat::ListBox* MW::LB0() const { return As<plat::ListBox>(ControlByName("LB0"), "LB0"); }
plat::BevelButton* MW::MBB(int64_t index) const { return As<plat::BevelButton>(ControlByNameIndex("MBB", index), "MBB"); }
// A TextArea, although EFC, EFN, EFS, EFF and EFR are TextField; a shared prefix does not mean a
// shared kind.
plat::TextArea* MW::EF(int64_t index) const { return As<plat::TextArea>(ControlByNameIndex("EF", index), "EF"); }
plat::Label* MW::CordData(int64_t index) const { return As<plat::Label>(ControlByNameIndex("CordData", index), "CordData"); }
// The constructor calls this after CreateControls to make the keyboard poll wake on key changes;
// any earlier and the lookup would give nullptr, skipping that setting.
plat::Timer* MW::Ti0() const { return As<plat::Timer>(ControlByName("Ti0"), "Ti0"); }
plat::Timer* MW::Ti21() const { return As<plat::Timer>(ControlByName("Ti21"), "Ti21"); }
plat::Timer* MW::Ti41() const { return As<plat::Timer>(ControlByName("Ti41"), "Ti41"); }
plat::Canvas* MW::SystemCV(int64_t index) const { return As<plat::Canvas>(ControlByNameIndex("SystemCV", index), "SystemCV"); }
plat::Timer* MW::DelayTimer() const { return As<plat::Timer>(ControlByName("DelayTimer"), "DelayTimer"); }
plat::Canvas* MW::SpeakerCV() const { return As<plat::Canvas>(ControlByName("SpeakerCV"), "SpeakerCV"); }
plat::PopupMenu* MW::PMS() const { return As<plat::PopupMenu>(ControlByName("PMS"), "PMS"); }
plat::PushButton* MW::PBS() const { return As<plat::PushButton>(ControlByName("PBS"), "PBS"); }
plat::Slider* MW::SLN(int64_t index) const { return As<plat::Slider>(ControlByNameIndex("SLN", index), "SLN"); }
plat::TextField* MW::EFN(int64_t index) const { return As<plat::TextField>(ControlByNameIndex("EFN", index), "EFN"); }
plat::TextField* MW::EFS(int64_t index) const { return As<plat::TextField>(ControlByNameIndex("EFS", index), "EFS"); }
plat::TextField* MW::EFF(int64_t index) const { return As<plat::TextField>(ControlByNameIndex("EFF", index), "EFF"); }
// The index is the member's own number, not its place in creation order: a list such as EFR(6..1)
// creates 6 first, and EFR(6) still finds it.
plat::TextField* MW::EFR(int64_t index) const { return As<plat::TextField>(ControlByNameIndex("EFR", index), "EFR"); }
plat::Timer* MW::Ti4() const { return As<plat::Timer>(ControlByName("Ti4"), "Ti4"); }
plat::Canvas* MW::BCV() const { return As<plat::Canvas>(ControlByName("BCV"), "BCV"); }
// Rows can name this canvas as a parent; ResolveParent then looks it up by the same name and
// throws if it has not been created yet.
plat::Canvas* MW::HMCV() const { return As<plat::Canvas>(ControlByName("HMCV"), "HMCV"); }
plat::Canvas* MW::KCV() const { return As<plat::Canvas>(ControlByName("KCV"), "KCV"); }
plat::Canvas* MW::TCV() const { return As<plat::Canvas>(ControlByName("TCV"), "TCV"); }
plat::Canvas* MW::PCV() const { return As<plat::Canvas>(ControlByName("PCV"), "PCV"); }
plat::Canvas* MW::MCV() const { return As<plat::Canvas>(ControlByName("MCV"), "MCV"); }
// The one accessor whose type is not a platform class: Kind::Note members are built as NoteCV,
// with the index passed to the constructor.
NoteCV* MW::ICV(int64_t index) const { return As<NoteCV>(ControlByNameIndex("ICV", index), "ICV"); }
plat::ScrollBar* MW::MSB() const { return As<plat::ScrollBar>(ControlByName("MSB"), "MSB"); }
plat::Canvas* MW::RMCV() const { return As<plat::Canvas>(ControlByName("RMCV"), "RMCV"); }

}  // namespace kv
