// The synthesizer engine: its settings text, and silence with one clear message when it
// lacks a soundfont or an audio device.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <QTemporaryDir>

#include "platform/resources.h"
#include "platform/synth_settings.h"
#include "tests/platform/test_note_player_support.h"

using namespace np_test;
using plat::NotePlayer;
using plat::SynthConfig;
using plat::SynthEngine;

namespace {

// Collect has no object to write to, so messages land in this shared list; two ProblemLogs alive
// at once would mix their messages.
std::vector<std::string> g_reported;
void Collect(const std::string& message) { g_reported.push_back(message); }

// Collects what ReportProblem says while it lives.
struct ProblemLog {
    // Clears the list before installing the hook, so messages left by an earlier test are not
    // counted here.
    ProblemLog() {
        g_reported.clear();
        plat::SetProblemHook(Collect);
    }
    // Runs even when an ASSERT leaves the test early, so the hook never outlasts its test. An
    // engine declared after the log is destroyed first, while the hook still listens.
    ~ProblemLog() { plat::SetProblemHook(nullptr); }
    const std::vector<std::string>& messages() const { return g_reported; }
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Plays on a silent engine as the program would: nothing may fail or sound.
void PlayAround(const std::shared_ptr<SynthEngine>& engine) {
    NotePlayer np0(engine), np1(engine);
    // The sine in the pitch tests is 128 * 8 + 81 for bank 8, program 80; by that pattern 16385 =
    // 128 * 128 + 1 is bank 128, program 0, and 0 lies below the smallest code.
    for (int64_t code : {int64_t{1}, int64_t{16385}, int64_t{0}}) {
        np1.SetInstrument(code);
        // Pitches count 1/256 semitone, so this is key 60 raised by about 1.2 cents. Velocity 0
        // below ends the note and must name the same pitch.
        np1.PlayNote(60 * 256 + 3, 90);
        // Never released in the loop, so AllNotesOff has a note to deal with at the end.
        np0.PlayNote(64 * 256, 90);
        np1.PlayNote(60 * 256 + 3, 0);
    }
    EXPECT_EQ(np1.SoundingKey(60 * 256 + 3), -1);
    np0.AllNotesOff();
}

}  // namespace

TEST(SynthSettingsText, SplitsNameValueItemsAndNamesTheBadOnes) {
    struct Case {
        const char* text;
        // A vector of pairs, not a map, because order and repeated names must survive, as with the
        // two soundfont items.
        std::vector<std::pair<std::string, std::string>> items;
        size_t errors;
    } cases[] = {
        {"", {}, 0},
        {"  audio.driver=file   audio.file.name=/tmp/out.wav ",
         {{"audio.driver", "file"}, {"audio.file.name", "/tmp/out.wav"}},
         0},
        {"audio.file.name=\"/tmp/my take.wav\" audio.periods=3",
         {{"audio.file.name", "/tmp/my take.wav"}, {"audio.periods", "3"}},
         0},
        {"audio.alsa.device= a=b=c", {{"audio.alsa.device", ""}, {"a", "b=c"}}, 0},
        {"lonely audio.periods=2", {{"audio.periods", "2"}}, 1},
        {"=5 x=1", {{"x", "1"}}, 1},
        {"x=\"open y=2", {}, 1},
        {"x=\"a\"b y=2", {{"y", "2"}}, 1},
        {"soundfont=/a.sf2\tsoundfont=/b.sf2", {{"soundfont", "/a.sf2"}, {"soundfont", "/b.sf2"}}, 0},
    };
    for (const auto& c : cases) {
        // An item splits at its first equals sign, so a=b=c gives a and b=c. An unclosed quote
        // swallows the rest of the text, y=2 included, while a stray character after a closing
        // quote costs only its own item.
        const auto parsed = plat::ParseSettingsText(c.text);
        EXPECT_EQ(parsed.items, c.items) << c.text;
        EXPECT_EQ(parsed.errors.size(), c.errors) << c.text;
    }
    const auto bad = plat::ParseSettingsText("lonely");
    // Must be an ASSERT, since the next line indexes the first error.
    ASSERT_EQ(bad.errors.size(), 1u);
    EXPECT_TRUE(Contains(bad.errors[0], "lonely"));
}

TEST(SynthEngine, BadSettingsAreNamedAndLeftOut) {
    ProblemLog log;
    SynthConfig c;
    c.offline = true;
    c.readEnvironment = false;
    c.soundfonts = {GmSoundfont()};
    // Five bad items: a word for a number, a value out of range, an unknown name, an unknown
    // driver and a word without an equals sign. The last item is valid and must not be reported.
    c.settings = "audio.periods=abc synth.gain=99 no.such.setting=1 audio.driver=bogus lonely synth.polyphony=32";
    HoldSoundfont();
    auto engine = std::make_shared<SynthEngine>(c);
    EXPECT_TRUE(engine->Sounding());
    for (const char* part : {"audio.periods=abc", "synth.gain=99", "no.such.setting=1", "audio.driver=bogus", "lonely"})
        EXPECT_TRUE(Contains(engine->Problem(), part)) << part << " in: " << engine->Problem();
    EXPECT_FALSE(Contains(engine->Problem(), "polyphony"));
    // All five faults share one message, the same text that Problem() returns.
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_EQ(log.messages()[0], engine->Problem());
}

TEST(SynthEngine, WithoutASoundfontItIsSilentAfterOneMessage) {
    ProblemLog log;
    QTemporaryDir dir;
    const std::string missing = dir.filePath("missing.sf2").toStdString();
    const std::string notSoundfont = dir.filePath("text.sf2").toStdString();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // engine tries to load it.
    std::ofstream(notSoundfont) << "not a soundfont";
    SynthConfig c;
    c.offline = true;
    c.readEnvironment = false;
    c.settings = "soundfont=" + missing + " soundfont=" + notSoundfont;
    auto engine = std::make_shared<SynthEngine>(c);
    EXPECT_FALSE(engine->Sounding());
    EXPECT_TRUE(Contains(engine->Problem(), "音が出ません")) << engine->Problem();
    EXPECT_TRUE(Contains(engine->Problem(), missing)) << engine->Problem();
    EXPECT_TRUE(Contains(engine->Problem(), notSoundfont)) << engine->Problem();
    PlayAround(engine);
    const auto out = Render(*engine, 0.2);
    // Render returns an empty vector on failure, and Peak of that is 0, so without this check a
    // failed render would pass as silence.
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(Peak(out), 0.0);
    // Counted after playing and rendering, so a message per note would fail here.
    EXPECT_EQ(log.messages().size(), 1u);
}

TEST(SynthEngine, WithoutAnAudioDeviceItIsSilentAfterOneMessage) {
    ProblemLog log;
    SynthConfig c;
    c.readEnvironment = false;
    // A working soundfont leaves the audio device as the only cause of silence.
    c.soundfonts = {GmSoundfont()};
    c.settings = "audio.driver=alsa audio.alsa.device=kalvendora-no-such-device";
    HoldSoundfont();
    auto engine = std::make_shared<SynthEngine>(c);
    EXPECT_FALSE(engine->Sounding());
    EXPECT_TRUE(engine->AudioDriver().empty());
    EXPECT_TRUE(Contains(engine->Problem(), "音が出ません")) << engine->Problem();
    EXPECT_TRUE(Contains(engine->Problem(), "alsa")) << engine->Problem();
    PlayAround(engine);
    EXPECT_EQ(engine->ActiveVoices(), 0);
    EXPECT_EQ(log.messages().size(), 1u);
}

// What the program plays can be recorded through FluidSynth's file driver.
TEST(SynthEngine, TheEnvironmentChoosesTheFileDriverToRecord) {
    QTemporaryDir dir;
    const std::string wav = dir.filePath("take one.wav").toStdString();
    // The file name contains a space, so the value needs quotes to stay one item.
    const std::string env = "audio.driver=file audio.file.name=\"" + wav + "\"";
    setenv("KALVENDORA_FLUID", env.c_str(), 1);
    {
        // This scope destroys the player and engine before the recording is read back. The config
        // keeps its default readEnvironment, unlike in the other tests.
        SynthConfig c;
        c.soundfonts = {GmSoundfont()};
        HoldSoundfont();
        auto engine = std::make_shared<SynthEngine>(c);
        // Unset as soon as the engine is built, so a failing ASSERT below cannot leak the setting
        // into later tests.
        unsetenv("KALVENDORA_FLUID");
        ASSERT_TRUE(engine->Sounding()) << engine->Problem();
        EXPECT_EQ(engine->AudioDriver(), "file");
        NotePlayer player(engine);
        player.PlayNote(69 * 256, 110);
        // Nothing here calls Render; the driver writes the file by itself while the test waits.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    unsetenv("KALVENDORA_FLUID");
    std::ifstream in(wav, std::ios::binary);
    ASSERT_TRUE(in) << wav;
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 44 bytes is the usual WAV header, and 4800 more hold 2400 16-bit samples.
    ASSERT_GT(bytes.size(), 44u + 4800u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    int16_t loudest = 0;
    for (size_t i = 44; i + 1 < bytes.size(); i += 2) {
        // Samples are little-endian: bytes 0x2C 0x01 give 300. The uint8_t casts stop a low byte
        // of 0x80 or more from sign-extending over the high byte.
        const int16_t v = static_cast<int16_t>((static_cast<uint8_t>(bytes[i + 1]) << 8) | static_cast<uint8_t>(bytes[i]));
        loudest = std::max<int16_t>(loudest, static_cast<int16_t>(std::abs(v)));
    }
    // About 1% of full scale, enough to tell a note from a file of silence.
    EXPECT_GT(loudest, 300);
}
