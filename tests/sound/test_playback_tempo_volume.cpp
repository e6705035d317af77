// The tempo and volume sliders and the gate buttons: the tables, the labels, the speaker
// icon, the volume step and the busy guard of the gate buttons.
#include <gtest/gtest.h>

#include "pictures/picture_rules.h"
#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/radio_button.h"
#include "platform/resources.h"
#include "platform/slider.h"
#include "sound/midi_file.h"
#include "sound/tempo_volume.h"
#include "test_playback_fixture.h"
#include "tests/stand_in_programs.h"

using playback_test::PlaybackWindow;

namespace {

// The metronome numbers and names of the 16 tempo steps.
const struct {
    int step;
    int64_t shown;
    const char* name;
} kSteps[16] = {{0, 40, "Largo"},     {1, 50, "Largo"},     {2, 60, "Larghetto"},  {3, 70, "Adagio"},
                {4, 80, "Andante"},   {5, 90, "Andante"},   {6, 100, "Andante"},   {7, 110, "Moderato"},
                {8, 120, "Moderato"}, {9, 130, "Allegro"},  {10, 140, "Allegro"},  {11, 150, "Allegro"},
                {12, 160, "Presto"},  {13, 170, "Presto"},  {14, 190, "Presto"},   {15, 210, "Prestissimo"}};

// The microseconds per quarter note of the tempo event in a composed MIDI file; -1 for none.
int64_t ExportedTempo(kv::MW& w) {
    std::string hex, error;
    EXPECT_TRUE(kv::MidiFileHex(w.MadeMidi(), w.tempo, w.inst, w.MadeMidiTuning(), hex, error)) << error;
    const size_t at = hex.find("FF5103");
    return at == std::string::npos ? -1 : std::stoll(hex.substr(at + 6, 6), nullptr, 16);
}

}  // namespace

TEST(TempoTables, OutOfRangeStepsAndVolumeSteps) {
    EXPECT_FALSE(kv::TempoOfStep(-1));
    EXPECT_FALSE(kv::TempoOfStep(16));
    const int64_t steps[] = {0, 1, 2, 3, 4, 4, 5, 5, 6, 7};
    for (int64_t v = 0; v < 10; ++v) EXPECT_EQ(kv::VolumeStepOfValue(v), steps[v]) << v;
    EXPECT_EQ(kv::VolumeStepOfValue(10), -1);
    EXPECT_EQ(kv::VolumeStepOfValue(-1), -1);
}

// The shown number N of every step is the tempo: a quarter note plays in 60,000,000 / N µs,
// the MIDI file's tempo is 60,000,000 / N µs without the fraction, and the staff head shows N.
TEST_F(PlaybackWindow, EveryStepPlaysAndExportsTheTempoItShows) {
    Put(136, 60);  // its note-on comes one quarter note (the lead-in) after the start
    for (const auto& c : kSteps) {
        w->SL(1)->SetValue(c.step);
        const std::string shown = std::to_string(c.shown);
        EXPECT_EQ(w->ST(5)->Text(), shown) << c.step;
        EXPECT_EQ(w->ST(25)->Text(), shown) << c.step;
        EXPECT_EQ(w->ST(11)->Text(), c.name) << c.step;
        const double quarter = 60000000.0 / static_cast<double>(c.shown);
        w->PlayNotes();
        At(quarter - 1.0);
        w->Ti2_Action(*w->Ti2());
        EXPECT_FALSE(Sounding(60)) << c.step;
        At(quarter + 1.0);
        w->Ti2_Action(*w->Ti2());
        EXPECT_TRUE(Sounding(60)) << c.step;
        w->NP(1)->AllNotesOff();
        EXPECT_EQ(ExportedTempo(*w), 60000000 / c.shown) << c.step;
    }
}

TEST_F(PlaybackWindow, TheStartIsStepSevenThroughout) {
    EXPECT_EQ(w->SL(1)->Value(), 7);
    EXPECT_EQ(w->tGT, 0.95);
    EXPECT_EQ(w->tempo, "00FF51030852AE");  // 545454 µs: 110 quarter notes a minute
    EXPECT_EQ(w->ST(5)->Text(), "110");
    EXPECT_EQ(w->ST(25)->Text(), "110");
    EXPECT_EQ(w->ST(11)->Text(), "Moderato");
    Put(136, 60);
    EXPECT_EQ(ExportedTempo(*w), 545454);
    w->PlayNotes();
    At(545454.0);
    w->Ti2_Action(*w->Ti2());
    EXPECT_FALSE(Sounding(60));
    At(545455.0);
    w->Ti2_Action(*w->Ti2());
    EXPECT_TRUE(Sounding(60));
}

TEST_F(PlaybackWindow, VolumeSliderHandsTheStepOnAndShowsTheSpeaker) {
    const struct {
        int value;
        int64_t step;
    } cases[] = {{4, 4}, {5, 4}, {6, 5}, {7, 5}, {9, 7}, {1, 1}, {2, 2}, {0, 0}};
    for (const auto& c : cases) {
        w->SL(0)->SetValue(c.value);
        EXPECT_EQ(kv::LastVolumeStep(), c.step) << c.value;
        EXPECT_EQ(w->SpeakerCV()->Backdrop(), kv::SpeakerPicture(c.step)()) << c.value;
    }
}

TEST_F(PlaybackWindow, GateButtonsSetTheFactorUnlessBusy) {
    const double gates[] = {0.75, 0.85, 0.95};
    for (int64_t i : {0, 1, 2, 0}) {
        w->RBN(i)->SimulateClick();
        EXPECT_EQ(w->tGT, gates[i]) << i;
    }
    for (bool* busy : {&w->playflag, &w->repeatflag, &w->noteReading}) {
        *busy = true;
        w->RBN(2)->SimulateClick();
        EXPECT_EQ(w->tGT, 0.75);
        EXPECT_TRUE(w->RBN(0)->Value());
        *busy = false;
    }
    w->RBN(1)->SimulateClick();
    EXPECT_EQ(w->tGT, 0.85);
    // Staccato: a quarter note sounds 360 of its 480 ticks.
    Put(136, 60);
    w->RBN(0)->SimulateClick();
    w->PlayNotes();
    EXPECT_EQ(w->Ptime[2] - w->Ptime[1], 360000.0);
}

TEST_F(PlaybackWindow, VolumeStepsRunSetVolumeOneAtATimeAndTheLastOneWins) {
    for (int k = 0; k < 2; ++k) {  // runs left by earlier tests end first
        kvtest::ClearStandIns();
        QCoreApplication::processEvents();
    }
    const auto& log = kvtest::StandIns();
    const auto steps = [&] {
        std::vector<std::string> out;
        for (const auto& run : log.started) {
            EXPECT_EQ(run.program, plat::ResourcePath("SetVolume"));
            out.push_back(run.args.size() == 1 ? run.args[0] : "?");
        }
        return out;
    };
    w->SL(0)->SetValue(9);
    for (int v : {8, 3, 0, 2}) w->SL(0)->SetValue(v);  // dragged while the first run goes
    EXPECT_EQ(steps(), std::vector<std::string>{"7"});
    log.running.front()->End({});
    QCoreApplication::processEvents();
    EXPECT_EQ(steps(), (std::vector<std::string>{"7", "2"}));
    log.running.front()->End({});
    QCoreApplication::processEvents();
    EXPECT_EQ(log.started.size(), 2u);
    EXPECT_TRUE(log.running.empty());
}
