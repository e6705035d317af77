// The chord page: root, type and position buttons choose the current chord kN, the four
// labels show its name and tones, and the chord sounds from a click until the pointer
// leaves the button.
#include <algorithm>

#include "app/groval_module.h"
#include "chords/chord_tables.h"
#include "chords/voicing.h"
#include "mainwindow/mw.h"
#include "mainwindow/mw_members.h"
#include "platform/bevel_button.h"
#include "platform/label.h"
#include "platform/radio_button.h"

namespace kv {

namespace {

constexpr int64_t kPreviewVelocity = 50;
constexpr int64_t kMiddleC = 60;

bool Busy(const MW& w) { return w.noteReading || w.playflag || w.repeatflag; }

void SetLabel(plat::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

// Raises the member that was pressed and presses the new one.
void MovePressed(plat::BevelButton* from, plat::BevelButton* to) {
    if (from) from->SetValue(false);
    if (to) to->SetValue(true);
}

}  // namespace

void MW::CordChange(int64_t type, int64_t root) {
    const ChordVoices v = CordVoicing(type, root, fP);
    std::copy(v.begin(), v.end(), kN.begin());
}

void MW::CKBB_Open(plat::BevelButton& b) {
    MemberIndex(b, members::CKBB);
    preNNBB = kMiddleC;
}

void MW::CKBB_Action(plat::BevelButton& b) {
    const int64_t i = MemberIndex(b, members::CKBB);
    if (Busy(*this) || i < 0 || i >= kChordRoots) return;
    MovePressed(CKBB(preKNBB), CKBB(i));
    preKNBB = i;
    preNNBB = RootNoteByIndex(i);
    CordChange(preCNBB, preNNBB);
    SetLabel(CST(0), CordRootName(i));
    SetLabel(CST(3), CordSpellingCell(CordString, i));
    CordOn();
}

void MW::CKBB_MouseExit(plat::BevelButton& b) {
    MemberIndex(b, members::CKBB);
    CordOff();
}

void MW::CTBB_Open(plat::BevelButton& b) {
    MemberIndex(b, members::CTBB);
    CordString = CordSpellingRow(0);
    keySF = 1;
}

void MW::CTBB_Action(plat::BevelButton& b) {
    const int64_t i = MemberIndex(b, members::CTBB);
    if (Busy(*this) || i < 0 || i >= kChordTypes) return;
    MovePressed(CTBB(preCNBB), CTBB(i));
    preCNBB = i;
    CordChange(i, preNNBB);
    CordString = CordSpellingRow(i);
    keySF = CordTypeAccidental(i);
    SetLabel(CST(1), CordTypeText(i));
    SetLabel(CST(2), CordTensionText(i));
    SetLabel(CST(3), CordSpellingCell(CordString, preKNBB));
    CordOn();
}

void MW::CTBB_MouseExit(plat::BevelButton& b) {
    MemberIndex(b, members::CTBB);
    CordOff();
}

void MW::RBC_Open(plat::RadioButton& r) {
    MemberIndex(r, members::RBC);
    GrovalModule::SetControlSize(r, GrovalModule::kSmallControlSize);
    fP = 0;
    CordChange(0, kMiddleC);
}

void MW::RBC_Action(plat::RadioButton& r) {
    fP = CordPositionOctave(MemberIndex(r, members::RBC));
    CordChange(preCNBB, preNNBB);
}

bool MW::RBC_MouseDown(plat::RadioButton& r, int64_t /*x*/, int64_t /*y*/) {
    MemberIndex(r, members::RBC);
    return Busy(*this);
}

void MW::RBC_MouseEnter(plat::RadioButton& r) { MemberIndex(r, members::RBC); }
void MW::RBC_MouseExit(plat::RadioButton& r) { MemberIndex(r, members::RBC); }

void MW::CordOn() {
    for (size_t i = 1; i <= 4; ++i) {
        KeyPush(kN[i], kPreviewVelocity);
        cordSounding.push_back(kN[i]);
    }
}

void MW::CordOff() {
    // Each key the preview sounded is released once, in the order it first sounded; a
    // note that a playing score or a held key sounds is not the preview's to end.
    std::vector<int64_t> released;
    for (int64_t key : cordSounding) {
        if (std::find(released.begin(), released.end(), key) != released.end()) continue;
        released.push_back(key);
        KeyPush(key, 0);
    }
    cordSounding.clear();
}

}  // namespace kv
