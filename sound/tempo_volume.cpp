// The tempo and volume sliders and the gate buttons.

#include "sound/tempo_volume.h"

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

constexpr const char* kTempoMicroseconds =
    "124F80,0F4240,0D1436,0B71B0,0A2C2A,0927C0,0852AE,07A120,070AE2,068A1B,05B8D8,051615,0493E0,03D090,03450D,045C12";
constexpr const char* kTempoFactors = "1.5,1.4,1.3,1.25,1.2,1.15,1.1,1,0.95,0.9,0.85,0.8,0.75,0.7,0.65,0.6";
constexpr const char* kTempoShown = "40,50,60,70,80,90,100,110,120,130,140,150,160,170,190,210";
constexpr const char* kTempoNames =
    "Largo,Largo,Larghetto,Adagio,Andante,Andante,Andante,Moderato,Moderato,Allegro,Allegro,Allegro,Presto,"
    "Presto,Presto,Prestissimo";
constexpr int64_t kTempoSteps = 16;

constexpr const char* kVolumeStepTable = "0,1,2,3,4,4,5,5,6,7";
constexpr int64_t kVolumeValues = 10;
constexpr int64_t kHighestVolumeStep = 7;

constexpr double kGateFactors[] = {0.75, 0.85, 0.95};

int64_t g_lastVolumeStep = -1;

}  // namespace

std::optional<TempoStep> TempoOfStep(int64_t step) {
    if (step < 0 || step >= kTempoSteps) return std::nullopt;
    const int64_t f = step + 1;
    return TempoStep{plat::NthField(kTempoMicroseconds, ",", f), plat::Val(plat::NthField(kTempoFactors, ",", f)),
                     plat::NthField(kTempoShown, ",", f), plat::NthField(kTempoNames, ",", f)};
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

void MW::SL_Open(plat::Slider& s) {
    MemberIndex(s, members::SL);
    GrovalModule::SetControlSize(s, GrovalModule::kSmallControlSize);
    d = 1.0;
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
        tempo = TempoEventText(*t);
        d = t->d;
        WakePlayback(*this);
        if (plat::Label* shown = ST(5)) shown->SetText(t->shown);
        if (plat::Label* name = ST(11)) name->SetText(t->name);
        if (plat::Label* beside = ST(25)) beside->SetText(t->shown);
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
