// The tempo and volume sliders and the gate buttons: the tables, the labels, the speaker
// icon, the volume step and the busy guard of the gate buttons.
#include <gtest/gtest.h>

#include "pictures/picture_rules.h"
#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/radio_button.h"
#include "platform/resources.h"
#include "platform/slider.h"
#include "sound/tempo_volume.h"
#include "test_playback_fixture.h"
#include "tests/stand_in_programs.h"

using playback_test::PlaybackWindow;

TEST(TempoTables, StepsAndOutOfRange) {
    const struct {
        int64_t step;
        const char* us;
        double d;
        const char* shown;
        const char* name;
    } cases[] = {{0, "124F80", 1.5, "40", "Largo"},        {1, "0F4240", 1.4, "50", "Largo"},
                 {2, "0D1436", 1.3, "60", "Larghetto"},    {3, "0B71B0", 1.25, "70", "Adagio"},
                 {6, "0852AE", 1.1, "100", "Andante"},     {7, "07A120", 1.0, "110", "Moderato"},
                 {8, "070AE2", 0.95, "120", "Moderato"},   {11, "051615", 0.8, "150", "Allegro"},
                 {14, "03450D", 0.65, "190", "Presto"},    {15, "045C12", 0.6, "210", "Prestissimo"}};
    for (const auto& c : cases) {
        const auto t = kv::TempoOfStep(c.step);
        ASSERT_TRUE(t) << c.step;
        EXPECT_EQ(kv::TempoEventText(*t), std::string("00FF5103") + c.us) << c.step;
        EXPECT_DOUBLE_EQ(t->d, c.d) << c.step;
        EXPECT_EQ(t->shown, c.shown) << c.step;
        EXPECT_EQ(t->name, c.name) << c.step;
    }
    EXPECT_FALSE(kv::TempoOfStep(-1));
    EXPECT_FALSE(kv::TempoOfStep(16));
    const int64_t steps[] = {0, 1, 2, 3, 4, 4, 5, 5, 6, 7};
    for (int64_t v = 0; v < 10; ++v) EXPECT_EQ(kv::VolumeStepOfValue(v), steps[v]) << v;
    EXPECT_EQ(kv::VolumeStepOfValue(10), -1);
    EXPECT_EQ(kv::VolumeStepOfValue(-1), -1);
}

TEST_F(PlaybackWindow, FreshStartValues) {
    EXPECT_EQ(w->d, 1.0);
    EXPECT_EQ(w->tGT, 0.95);
    EXPECT_EQ(w->tempo, "");
    EXPECT_EQ(w->ST(5)->Text(), "120");
    EXPECT_EQ(w->ST(11)->Text(), "Moderato");
    EXPECT_EQ(w->ST(25)->Text(), "");
}

TEST_F(PlaybackWindow, TempoSliderSetsFactorTempoAndLabels) {
    const struct {
        int value;
        const char* tempo;
        double d;
        const char* shown;
        const char* name;
    } cases[] = {{0, "00FF5103124F80", 1.5, "40", "Largo"},
                 {15, "00FF5103045C12", 0.6, "210", "Prestissimo"},
                 {7, "00FF510307A120", 1.0, "110", "Moderato"}};
    for (const auto& c : cases) {
        w->SL(1)->SetValue(c.value);
        EXPECT_EQ(w->tempo, c.tempo) << c.value;
        EXPECT_DOUBLE_EQ(w->d, c.d) << c.value;
        EXPECT_EQ(w->ST(5)->Text(), c.shown) << c.value;
        EXPECT_EQ(w->ST(25)->Text(), c.shown) << c.value;
        EXPECT_EQ(w->ST(11)->Text(), c.name) << c.value;
    }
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
