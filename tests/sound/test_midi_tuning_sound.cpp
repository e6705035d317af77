// The exported MIDI file sounds what the window plays: the file written by the window's
// export, played by FluidSynth's own file player (as "MIDI再生" plays it) and rendered
// offline, against the window's pitches sounded by a note player, note by note.
#include <gtest/gtest.h>

#include <fluidsynth.h>

#include <string>
#include <vector>

#include "keyboard/piano_keys.h"
#include "platform/popup_menu.h"
#include "platform/text_area.h"
#include "sound/midi_file.h"
#include "tests/files/files_fixture.h"
#include "tests/platform/test_note_player_support.h"

using namespace np_test;

namespace {

constexpr int64_t kOcarina = 80;  // a tone whose strongest partial is its pitch
const std::vector<int64_t> kScale{60, 62, 64, 65, 67, 69, 71};
// With the text event's 240 ticks and the lead-in's 480 at 120 beats a minute, the first
// half note starts at 0.75 s, each next one a second later.
constexpr double kFirstNote = 0.75, kNoteSpacing = 1.0;

// Renders a MIDI file through FluidSynth's file player to its end (at most 30 s).
std::vector<float> PlayFile(const std::string& file) {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_player_t* player = synth ? new_fluid_player(synth) : nullptr;
    std::vector<float> left;
    if (player && fluid_synth_sfload(synth, GmSoundfont(), 1) != FLUID_FAILED &&
        fluid_player_add_mem(player, file.data(), file.size()) == FLUID_OK && fluid_player_play(player) == FLUID_OK) {
        constexpr int kBlock = 480;
        std::vector<float> l(kBlock), r(kBlock);
        while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && left.size() < 30 * kRate) {
            fluid_synth_write_float(synth, kBlock, l.data(), 0, 1, r.data(), 0, 1);
            left.insert(left.end(), l.begin(), l.end());
        }
    }
    if (player) delete_fluid_player(player);
    if (synth) delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return left;
}

double PeakNear(const std::vector<float>& x, int64_t pitch) {
    const double hz = EqualTemperedHz(static_cast<double>(pitch) / 256.0);
    return Signal(x, kRate).PeakHz(hz * 0.97, hz * 1.03);
}

// The measured stretch of note i of a render of the whole file.
std::vector<float> NoteOf(const std::vector<float>& x, size_t i) {
    const size_t from = static_cast<size_t>((kFirstNote + kNoteSpacing * static_cast<double>(i) + kSettle) * kRate);
    const size_t n = static_cast<size_t>(kMeasure * kRate);
    if (x.size() < from + n) return {};
    return std::vector<float>(x.begin() + static_cast<long>(from), x.begin() + static_cast<long>(from + n));
}

class MidiTuningSound : public kvtest::FilesWindow {
protected:
    void SetUp() override {
        FilesWindow::SetUp();
        w->tGT = 0.95;
        w->tempo = "00FF510307A120";
        w->inst = kOcarina;
        saveAnswer = (home.path() + "/曲名.mid").toStdString();
        for (size_t i = 0; i < kScale.size(); ++i) {
            kv::NoteCV* n = kv::NewNoteControl(*w);
            n->SetLeft(136 + 32 * static_cast<int>(i));
            n->SetPitch(kScale[i], 0, 0);
            n->SetVe("9");
            n->SetDr("2");  // half notes
            n->SetVisible(true);
        }
    }
    // The frequency at which the window's note player sounds key `key` as the window plays it.
    double WindowHz(int64_t key) {
        const int64_t pitch = *kv::KeyPitch(*w, 1, key);
        auto engine = OfflineEngine();
        plat::NotePlayer player(engine);
        player.SetInstrument(kOcarina);
        player.PlayNote(pitch, 75);
        const double hz = PeakNear(Window(Render(*engine, kSettle + kMeasure), kRate), pitch);
        player.PlayNote(pitch, 0);
        return hz;
    }
};

}  // namespace

// In every tuning, each note of the exported file sounds within 2 cents of the window.
TEST_F(MidiTuningSound, FluidSynthsFilePlayerSoundsWhatTheWindowPlays) {
    const struct {
        int row;
        int64_t keyN;
        const char* what;
    } cases[] = {
        {2, 0, "just, C major"},    {1, 1, "Pythagorean, G major"}, {3, 0, "meantone"},
        {4, 0, "Werckmeister"},     {7, 0, "harmonic, C major"},    {2, 4, "just, E major"},
        {0, 0, "equal temperament"},
    };
    for (const auto& c : cases) {
        w->keyN = c.keyN;
        w->PMS()->SimulateChoice(c.row);
        w->SaveMidi();
        ASSERT_TRUE(kvtest::Said().empty()) << kvtest::Said().front();
        const std::vector<float> sound = PlayFile(kvtest::ReadAll(QString::fromStdString(saveAnswer)));
        for (size_t i = 0; i < kScale.size(); ++i) {
            const int64_t key = kScale[i];
            const std::vector<float> note = NoteOf(sound, i);
            ASSERT_FALSE(note.empty()) << c.what << ": the file ends before key " << key;
            const double file = PeakNear(note, w->p[static_cast<size_t>(key)]);
            EXPECT_NEAR(Cents(file, WindowHz(key)), 0.0, 2.0) << c.what << ", key " << key;
        }
    }
}
