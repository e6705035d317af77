// The main window's tunings and the tuning panel: the popup that chooses a tuning, the
// cent sliders, and the button that builds a pitch table from the cents column.
//
// Setting a slider from code runs SLN_ValueChanged at once; the tunings write a row's
// cents text after its slider, so the text that stays is the tuning's own.

#include <algorithm>
#include <cstdint>

#include "app/groval_module.h"
#include "mainwindow/mw.h"
#include "mainwindow/mw_members.h"
#include "platform/label.h"
#include "platform/popup_menu.h"
#include "platform/push_button.h"
#include "platform/slider.h"
#include "platform/text.h"
#include "platform/text_field.h"
#include "sound/temperament.h"
#include "sound/tuning.h"
#include "sound/tuning_tables.h"

namespace kv {

namespace {

void SetText(plat::TextField* f, const std::string& text) {
    if (f) f->SetText(text);
}

void SetSlider(plat::Slider* s, int64_t value) {
    if (s) s->SetValue(static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)));
}

void SetLabel(plat::Label* l, const std::string& text) {
    if (l) l->SetText(text);
}

void KeepCents(MW& w, const TuningRows& rows) {
    for (size_t j = 0; j < 12; ++j) w.sent[j] = rows[j].cents;
}

// The frequency column: what each row sounds through the pitch table in force.
void ShowSoundingFrequencies(MW& w) {
    const std::array<std::string, 12> hz = SoundingFrequencyTexts(w.p);
    for (int64_t j = 0; j < 12; ++j) SetText(w.EFF(j), hz[static_cast<size_t>(j)]);
}

// A tuning by ratios from the tonic of the current key signature.
void ApplyKeyTuning(MW& w, const KeyTuning& tuning) {
    const Tonic tonic = TonicOf(tuning, w.keyN);
    const std::array<double, 12> degrees = ScaleDegrees(tuning, tonic);
    std::copy(degrees.begin(), degrees.end(), w.scale.begin());
    w.sentStr = std::string(tuning.ratioList);
    FillKeyBased(degrees, tonic.pitchClass, w.p, w.h);
    const TuningRows rows = KeyBasedRows(tuning.ratioList, tonic.pitchClass, w.h);
    KeepCents(w, rows);
    for (int64_t j = 0; j < 12; ++j) {
        const TuningRow& r = rows[static_cast<size_t>(j)];
        SetText(w.EFR(j), r.ratio);
        SetSlider(w.SLN(j), r.slider);
        SetText(w.EFS(j), plat::Str(r.cents));
    }
    ShowSoundingFrequencies(w);
    SetLabel(w.ST(34), KeyName(w.keyN, tuning.keyNames));
}

}  // namespace

void MW::TempertmentScale() {
    sentStr = std::string(EqualTemperamentRatioList);
    FillEqualTemperament(p, h);
    const TuningRows rows = EqualTemperamentRows();
    KeepCents(*this, rows);
    for (int64_t j = 0; j < 12; ++j) {
        const TuningRow& r = rows[static_cast<size_t>(j)];
        SetText(EFR(j), r.ratio);
        SetSlider(SLN(j), r.slider);
        SetText(EFS(j), plat::Str(r.cents));
        SetText(EFN(j), "0");
    }
    ShowSoundingFrequencies(*this);
    SetLabel(ST(34), KeyName(keyN));
}

void MW::PythagoScale() { ApplyKeyTuning(*this, PythagoreanTuning()); }
void MW::PureScale() { ApplyKeyTuning(*this, JustTuning()); }
void MW::HarmonicScale() { ApplyKeyTuning(*this, HarmonicTuning()); }

void MW::PureScale2() {
    const KeyTuning& tuning = MinorJustTuning();
    const Tonic tonic = TonicOf(tuning, keyN);
    const std::array<double, 12> degrees = ScaleDegrees(tuning, tonic);
    std::copy(degrees.begin(), degrees.end(), scale.begin());
    sentStr = std::string(tuning.ratioList);
    FillKeyBased(degrees, tonic.pitchClass, p, h);
    const TuningRows rows = KeyBasedRows(tuning.ratioList, tonic.pitchClass, h);
    KeepCents(*this, rows);
    for (int64_t j = 0; j < 12; ++j) {
        const TuningRow& r = rows[static_cast<size_t>(j)];
        SetText(EFR(j), r.ratio);
        SetText(EFS(j), plat::Str(r.cents));
        SetSlider(SLN(j), r.slider);
    }
    ShowSoundingFrequencies(*this);
    SetLabel(ST(34), KeyName(keyN, tuning.keyNames));
}

void MW::OldTempertment(int64_t kind) {
    const HistoricalTemperament* t = HistoricalTemperamentTable(kind);
    if (!t) return;
    sentStr = std::string(t->ratioList);
    const TuningRows rows = TemperamentRows(*t);
    KeepCents(*this, rows);
    for (int64_t j = 0; j < 12; ++j) {
        const TuningRow& r = rows[static_cast<size_t>(j)];
        SetSlider(SLN(j), r.slider);
        SetText(EFS(j), plat::Str(r.cents));
        SetText(EFR(j), r.ratio);
    }
    FillTemperament(*t, p);
    ShowSoundingFrequencies(*this);
}

void MW::PMS_Change(plat::PopupMenu& pm) {
    const int64_t row = pm.ListIndex();
    switch (row) {
    case 1: PythagoScale(); break;
    case 2: PureScale(); break;
    case 3: case 4: case 5: case 6: OldTempertment(row - 2); break;
    case 7: HarmonicScale(); break;
    default: TempertmentScale(); break;
    }
    SetLabel(ST(35), pm.Text());
    tuningflag = row;
    NoteChanged = true;  // the score file holds the tuning
}

void MW::PMS_Open(plat::PopupMenu& pm) {
    GrovalModule::SetControlSize(pm, GrovalModule::kSmallControlSize);
    pm.SetListIndex(2);
    tuningflag = 2;
}

void MW::PBS_Action(plat::PushButton& /*pb*/) {
    std::array<double, 12> cents{};
    for (int64_t j = 0; j < 12; ++j) {
        const plat::TextField* f = EFS(j);
        cents[static_cast<size_t>(j)] = f ? plat::Val(f->Text()) : 100.0 * static_cast<double>(j);
    }
    // A key-based tuning's column counts from its tonic; the pitch table counts from C.
    std::array<double, 12> aboveC = cents;
    const double origin = 100.0 * static_cast<double>(CentsColumnOrigin(sent));
    for (double& c : aboveC) c += origin;
    FillFromCents(aboveC, p);

    // The ratios are those of the frequencies shown, which are the ones that sound.
    const std::array<std::string, 12> shown = SoundingFrequencyTexts(p);
    for (int64_t j = 0; j < 12; ++j) SetText(EFF(j), shown[static_cast<size_t>(j)]);
    const std::array<std::string, 12> ratio = RatioTextsFromFrequencies(shown, TonicPitchClass(keyN));
    for (int64_t j = 0; j < 12; ++j) SetText(EFR(j), ratio[static_cast<size_t>(j)]);
}

void MW::PBS_Open(plat::PushButton& pb) {
    GrovalModule::SetControlSize(pb, GrovalModule::kSmallControlSize);
}

void MW::SLN_ValueChanged(plat::Slider& s) {
    const int64_t j = MemberIndex(s, members::SLN);
    if (j < 0 || j > 11) return;
    const int64_t value = s.Value();
    SetText(EFN(j), plat::Str(value));
    SetText(EFS(j), plat::Str(SliderCents(sent, j, value)));
}

void MW::SLN_Open(plat::Slider& s) {
    MemberIndex(s, members::SLN);
    GrovalModule::SetControlSize(s, GrovalModule::kMiniControlSize);
}

void MW::EFS_Open(plat::TextField& f) {
    MemberIndex(f, members::EFS);
    for (int64_t j = 0; j < 12; ++j) sent[static_cast<size_t>(j)] = 100 * j;
}

}  // namespace kv
