/*
 * Keeps one fixed record per member class and checks controls against it. The lookup goes from a
 * control's short name to its record, while the cast and the index prologue compare a received
 * control with the record its handler expects, so a mismatch ends in an exception before the index
 * is read. Timers stand apart: they reach their window through a weak reference set after
 * construction.
 */
#include "mainwindow/mw_members.h"

#include <array>

#include "score/note_cv.h"

namespace kv {

namespace members {
// The header's extern declarations give these const objects external linkage, so other sources
// share the same records.
const MemberClass DCanvas{"MW.DCanvas", "DCanvas", Kind::Canvas};
const MemberClass ST{"MW.ST", "ST", Kind::Label};
const MemberClass GB{"MW.GB", "GB", Kind::GroupBox};
const MemberClass RBT{"MW.RBT", "RBT", Kind::RadioButton};
const MemberClass ChangeBB{"MW.ChangeBB", "ChangeBB", Kind::BevelButton};
const MemberClass NBB{"MW.NBB", "NBB", Kind::BevelButton};
const MemberClass VBB{"MW.VBB", "VBB", Kind::BevelButton};
const MemberClass CKBB{"MW.CKBB", "CKBB", Kind::BevelButton};
const MemberClass CTBB{"MW.CTBB", "CTBB", Kind::BevelButton};
const MemberClass CST{"MW.CST", "CST", Kind::Label};
const MemberClass RBN{"MW.RBN", "RBN", Kind::RadioButton};
const MemberClass RBC{"MW.RBC", "RBC", Kind::RadioButton};
const MemberClass PlayCV{"MW.PlayCV", "PlayCV", Kind::Canvas};
const MemberClass SL{"MW.SL", "SL", Kind::Slider};
const MemberClass NP{"MW.NP", "NP", Kind::NotePlayer};
const MemberClass MBB{"MW.MBB", "MBB", Kind::BevelButton};
const MemberClass EF{"MW.EF", "EF", Kind::TextArea};
const MemberClass CordData{"MW.CordData", "CordData", Kind::Label};
const MemberClass SystemCV{"MW.SystemCV", "SystemCV", Kind::Canvas};
const MemberClass SLN{"MW.SLN", "SLN", Kind::Slider};
const MemberClass EFN{"MW.EFN", "EFN", Kind::TextField};
const MemberClass EFS{"MW.EFS", "EFS", Kind::TextField};
const MemberClass EFF{"MW.EFF", "EFF", Kind::TextField};
const MemberClass EFR{"MW.EFR", "EFR", Kind::TextField};
// Takes its class name from NoteCV itself, so the two can't drift apart.
const MemberClass ICV{NoteCV::kClassName, "ICV", Kind::Note};
const MemberClass Ti2{"MW._wrapper_Ti2", "Ti2", Kind::Timer};
const MemberClass Ti0{"MW._wrapper_Ti0", "Ti0", Kind::Timer};
const MemberClass Ti21{"MW._wrapper_Ti21", "Ti21", Kind::Timer};
const MemberClass Ti41{"MW._wrapper_Ti41", "Ti41", Kind::Timer};
const MemberClass DelayTimer{"MW._wrapper_DelayTimer", "DelayTimer", Kind::Timer};
const MemberClass Ti4{"MW._wrapper_Ti4", "Ti4", Kind::Timer};
}  // namespace members

const MemberClass* LookupMemberClass(std::string_view control) {
    using namespace members;
    // The size must match the number of entries: with too few, the rest would be null pointers
    // that the loop dereferences. A record left out here is never found by name.
    static const std::array<const MemberClass*, 31> all = {
        &DCanvas, &ST,  &GB,  &RBT,      &ChangeBB, &NBB, &VBB, &CKBB, &CTBB, &CST, &RBN,
        &RBC,     &PlayCV, &SL, &NP,     &MBB,      &EF,  &CordData, &SystemCV, &SLN, &EFN,
        &EFS,     &EFF, &EFR, &ICV,      &Ti2,      &Ti0, &Ti21, &Ti41, &DelayTimer, &Ti4};
    for (const MemberClass* c : all)
        if (control == c->control) return c;
    return nullptr;
}

plat::Control* CastToMemberClass(plat::Control* c, const MemberClass& cls) {
    return plat::MemberCast<plat::Control>(c, cls.name);
}

int64_t MemberIndex(plat::Control& received, const MemberClass& cls) {
    plat::Control* member = CastToMemberClass(&received, cls);
    // A wrong class has already thrown inside the cast; this keeps a null result from being
    // dereferenced.
    if (!member) throw plat::NilObjectError();
    return member->Index;
}

TimerMember::~TimerMember() = default;

// A second call replaces and frees the earlier reference, never the window.
void TimerMember::_SetWindow(plat::Window& window) {
    ownerWindow_ = std::make_unique<WeakWindowRef>(window);
}

plat::Window* TimerMember::Window() const {
    if (!ownerWindow_) return nullptr;
    return ownerWindow_->Value();
}

}  // namespace kv
