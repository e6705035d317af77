// The tempo and volume sliders and the gate buttons.

#include "sound/tempo_volume.h"

#include <cstdio>

#include "app/groval_module.h"
#include "mainwindow/mw.h"
#include "mainwindow/mw_members.h"
#include "pictures/picture_rules.h"
#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/radio_button.h"
#include "platform/slider.h"
#include "platform/text.h"
#include "sound/playback.h"
#include "sound/script_runs.h"

namespace kv {

namespace {

constexpr const char* kTempoShown = "40,50,60,70,80,90,100,110,120,130,140,150,160,170,190,210";
constexpr const char* kTempoNames =
    "Largo,Largo,Larghetto,Adagio,Andante,Andante,Andante,Moderato,Moderato,Allegro,Allegro,Allegro,Presto,"
    "Presto,Presto,Prestissimo";
constexpr int64_t kTempoSteps = 16;
constexpr double kMicrosecondsPerMinute = 60000000.0;
constexpr double kTicksPerQuarter = 480.0;

constexpr const char* kVolumeStepTable = "0,1,2,3,4,4,5,5,6,7";
constexpr int64_t kVolumeValues = 10;
constexpr int64_t kHighestVolumeStep = 7;

constexpr double kGateFactors[] = {0.75, 0.85, 0.95};

int64_t g_lastVolumeStep = -1;

}  // namespace

std::optional<TempoStep> TempoOfStep(int64_t step) {
    if (step < 0 || step >= kTempoSteps) return std::nullopt;
    const int64_t f = step + 1;
    const std::string shown = plat::NthField(kTempoShown, ",", f);
    const double quarter = kMicrosecondsPerMinute / plat::Val(shown);
    char hex[16];
    std::snprintf(hex, sizeof hex, "%06llX", static_cast<unsigned long long>(plat::ToInteger(quarter)));
    return TempoStep{hex, quarter / kTicksPerQuarter / 1000.0, shown, plat::NthField(kTempoNames, ",", f)};
}

std::string TempoEventText(const TempoStep& step) { return "00FF5103" + step.microseconds; }

int64_t VolumeStepOfValue(int64_t value) {
    if (value < 0 || value >= kVolumeValues) return -1;
    return static_cast<int64_t>(plat::Val(plat::NthField(kVolumeStepTable, ",", value + 1)));
}

std::optional<double> GateFactorOfButton(int64_t index) {
    if (index < 0 || index > 2) return std::nullopt;
    return kGateFactors[index];
}

void SetVolume(const std::vector<int64_t>& args) {
    if (args.empty()) return;
    g_lastVolumeStep = args[0];
    if (args[0] >= 0 && args[0] <= kHighestVolumeStep) RunSetVolume(args[0]);
}

int64_t LastVolumeStep() { return g_lastVolumeStep; }

namespace {

// Makes tempo step t the tempo of playback, of the MIDI file and of the staff head.
void ApplyTempo(MW& w, const TempoStep& t) {
    w.tempo = TempoEventText(t);
    w.d = t.d;
    WakePlayback(w);
    if (plat::Label* shown = w.ST(5)) shown->SetText(t.shown);
    if (plat::Label* name = w.ST(11)) name->SetText(t.name);
    if (plat::Label* beside = w.ST(25)) beside->SetText(t.shown);
}

}  // namespace

void MW::SL_Open(plat::Slider& s) {
    GrovalModule::SetControlSize(s, GrovalModule::kSmallControlSize);
    // The design step is in force from the start, before any change of the slider.
    if (MemberIndex(s, members::SL) != 1) return;
    if (const std::optional<TempoStep> t = TempoOfStep(s.Value())) ApplyTempo(*this, *t);
}

void MW::SL_ValueChanged(plat::Slider& s) {
    const int64_t i = MemberIndex(s, members::SL);
    if (i == 0) {
        // A value outside the slider's range has no step and changes nothing.
        const int64_t step = VolumeStepOfValue(s.Value());
        if (step < 0) return;
        SetVolume({step});
        if (plat::Canvas* speaker = SpeakerCV()) speaker->SetBackdrop(SpeakerPicture(step)());
    } else if (i == 1) {
        const std::optional<TempoStep> t = TempoOfStep(s.Value());
        if (!t) return;
        ApplyTempo(*this, *t);
        NoteChanged = true;  // the score file holds the tempo step
    }
}

bool MW::SL_MouseDown(plat::Slider& s, int64_t /*x*/, int64_t /*y*/) {
    MemberIndex(s, members::SL);
    return false;
}

void MW::SL_MouseMove(plat::Slider& s, int64_t /*x*/, int64_t /*y*/) { MemberIndex(s, members::SL); }
void MW::SL_MouseUp(plat::Slider& s, int64_t /*x*/, int64_t /*y*/) { MemberIndex(s, members::SL); }

void MW::RBN_Open(plat::RadioButton& r) {
    MemberIndex(r, members::RBN);
    GrovalModule::SetControlSize(r, GrovalModule::kSmallControlSize);
    tGT = 0.95;
}

void MW::RBN_Action(plat::RadioButton& r) {
    if (const std::optional<double> gate = GateFactorOfButton(MemberIndex(r, members::RBN))) tGT = *gate;
}

void MW::RBN_MouseEnter(plat::RadioButton& r) { MemberIndex(r, members::RBN); }
void MW::RBN_MouseExit(plat::RadioButton& r) { MemberIndex(r, members::RBN); }

bool MW::RBN_MouseDown(plat::RadioButton& r, int64_t /*x*/, int64_t /*y*/) {
    MemberIndex(r, members::RBN);
    return noteReading || playflag || repeatflag;
}

bool MW::RBN_MouseUp(plat::RadioButton& r, int64_t /*x*/, int64_t /*y*/) {
    MemberIndex(r, members::RBN);
    return false;
}

}  // namespace kv
