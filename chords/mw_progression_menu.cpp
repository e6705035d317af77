// The chord-progression menu, which fills the score with one of an item's songs, and the
// random progression, which writes a chord text from the stored short progressions.
#include "chords/progression_presets.h"
#include "chords/random_progression.h"
#include "files/changed_flag.h"
#include "mainwindow/mw.h"
#include "platform/bevel_button.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/page_panel.h"
#include "platform/random.h"
#include "platform/scroll_bar.h"
#include "platform/text_area.h"
#include "platform/text_field.h"

namespace kv {

namespace {

// The draw d runs from 0 to 5, the same span that the firstDraw to lastDraw ranges of the preset
// rows cover, so the two must change together.
constexpr int64_t kDraws = 6;

int64_t LessThan(MW& w, int64_t k) { return w.Rn->InRange(0, k - 1); }

}  // namespace

bool MW::_cordpatt_Action(int64_t index) {
    // Both guards come before the first change, so a refused choice leaves the check mark, the
    // fields and the notes as they were.
    if (noteReading || playflag || repeatflag) return false;
    if (!MayReplaceScore(*this)) return false;
    ClearNotes2();
    const int64_t d = LessThan(*this, kDraws);
    // The old item is unchecked before the new one is checked, so choosing the same item twice
    // leaves it checked.
    if (plat::MenuItem* old = cordpatt(mIndex[4])) old->Checked = false;
    plat::MenuItem* chosen = cordpatt(index);
    if (chosen) chosen->Checked = true;
    mIndex[4] = index;
    if (plat::PagePanel* npp = NPP()) npp->SetValue(1);
    if (plat::BevelButton* notePage = ChangeBB(0)) notePage->SetValue(false);
    if (plat::BevelButton* chordPage = ChangeBB(1)) chordPage->SetValue(true);
    for (int64_t i = 0; i < 2; ++i)
        if (plat::TextArea* area = EF(i)) area->SetEnabled(true);
    if (plat::TextField* field = EFC()) field->SetEnabled(true);
    const ProgressionPreset* song = PresetFor(index, d);
    if (!song) return false;
    pChange(song->pattern);
    if (plat::TextArea* title = EF(0))
        title->SetText((chosen ? chosen->Text : std::string()) + "(" + std::string(song->title) + ")");
    if (plat::TextField* field = EFC()) field->SetText(std::string(song->chords));
    if (plat::ScrollBar* msb = MSB()) msb->SetValue(0);
    ClearNotes();
    // The chords come from the preset, not from the text field, so this call does not depend on
    // the field existing.
    ChangeCordToNote(std::string(song->chords));
    return false;
}

void MW::MakeCordMusic() {
    // The two callbacks supply the random numbers and the stored list texts, so the drawing code
    // needs no window; it asks for one list text per call.
    const RandomProgression made = DrawRandomProgression(
        [this](int64_t k) { return LessThan(*this, k); },
        [this](int64_t list) { return CordData(list)->Text(); });
    EF(0)->SetText(made.title);
    EFC()->SetText(made.chords);
}

}  // namespace kv
