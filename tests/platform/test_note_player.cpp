// The note player's notes and instruments, on an offline engine.

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <string>

#include "platform/text.h"
#include "tests/platform/test_note_player_support.h"

using namespace np_test;
using plat::NotePlayer;
using plat::PresetRef;

namespace {

constexpr int64_t kSine = 128 * 8 + 81;  // a short release keeps the tests quick

// Renders until every voice has ended; false when some voice still sounds after 10 s.
bool FallsSilent(plat::SynthEngine& engine) {
    RenderUntilQuiet(engine);
    return engine.ActiveVoices() == 0;
}

struct Rig {
    std::shared_ptr<plat::SynthEngine> engine = OfflineEngine();
    NotePlayer player{engine};
    Rig() { player.SetInstrument(kSine); }
};

}  // namespace

TEST(NotePlayerInstrument, DecodesGeneralMidiGsVariationsAndDrumSets) {
    struct Case {
        int64_t code;
        bool drum;
        PresetRef first;
        PresetRef last;  // the fallback at the end of the chain
    } cases[] = {
        {1, false, {0, 0}, {0, 0}},
        {128, false, {0, 127}, {0, 0}},
        {1025, false, {8, 0}, {0, 0}},       // variation 8 of program 1
        {3079, false, {24, 6}, {0, 0}},      // variation 24 of program 7
        {4149, false, {32, 52}, {0, 0}},     // variation 32 of program 53
        {167, false, {1, 38}, {0, 0}},       // variation 1 of program 39
        {1278, false, {9, 125}, {0, 0}},     // variation 9 of program 126
        {16384, false, {127, 127}, {0, 0}},  // variation 127 of program 128
        {16385, true, {128, 0}, {128, 0}},   // the standard set
        {16410, true, {128, 25}, {128, 0}},
        {16441, true, {128, 56}, {128, 0}},
        {16512, true, {128, 127}, {128, 0}},
        {0, false, {0, 0}, {0, 0}},
        {-1, false, {0, 0}, {0, 0}},
        {16513, false, {0, 0}, {0, 0}},
        {INT64_MAX, false, {0, 0}, {0, 0}},
        {INT64_MIN, false, {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        bool drum = !c.drum;
        const auto chain = plat::InstrumentPresets(c.code, &drum);
        ASSERT_FALSE(chain.empty()) << c.code;
        EXPECT_EQ(drum, c.drum) << c.code;
        EXPECT_EQ(chain.front(), c.first) << c.code;
        EXPECT_EQ(chain.back(), c.last) << c.code;
    }
    // A GS variation falls back to its sub-capital tone, then to the capital tone.
    bool drum = false;
    EXPECT_EQ(plat::InstrumentPresets(1278, &drum),
              (std::vector<PresetRef>{{9, 125}, {8, 125}, {0, 125}, {0, 0}}));
}

// Every instrument of the instrument table finds a preset (its own or a fallback) in
// Debian's FluidR3 soundfonts, and a note on it starts a voice.
TEST(NotePlayerInstrument, EveryTableInstrumentSelectsAPresetAndSounds) {
    const std::string codes =
        "1,2,3,4,5,6,7,8,1025,2049,1026,1027,1028,1029,2053,3077,1030,2054,1031,2055,3079,9,10,11,12,13,14,15,16,"
        "1036,1037,1039,1167,17,18,19,20,21,22,23,24,1041,2065,4113,1042,4114,1044,2068,1046,25,26,27,28,29,30,31,"
        "32,1049,2073,4121,1050,2074,1051,1052,1053,2077,1055,1056,33,34,35,36,37,38,39,40,167,1063,1064,2088,41,"
        "42,43,44,45,46,47,48,1065,49,50,51,52,53,54,55,56,1073,1075,4149,57,58,59,60,61,62,63,64,186,189,1086,1087,"
        "2111,1088,2112,65,66,67,68,69,70,71,72,73,74,75,76,77,78,79,80,81,82,83,84,85,86,87,88,209,1105,210,1106,"
        "89,90,91,92,93,94,95,96,97,98,99,100,101,102,103,104,227,231,359,105,106,107,108,109,110,111,112,233,1132,"
        "113,114,115,116,117,118,119,120,1140,1141,1142,1143,1271,121,122,123,124,125,126,127,128,249,377,250,251,"
        "379,507,635,763,252,380,508,253,381,509,637,765,254,382,510,638,766,894,1022,1150,1278,255,383,511,639,"
        "767,256,384,512,16385,16393,16401,16409,16410,16417,16425,16433,16441";
    plat::SynthConfig config;
    config.offline = true;
    config.readEnvironment = false;
    config.settings = "synth.polyphony=4096";  // no voice below is taken for another
    HoldSoundfont();
    auto engine = std::make_shared<plat::SynthEngine>(config);  // GM and GS, found as the program finds them
    ASSERT_TRUE(engine->Sounding()) << engine->Problem();
    NotePlayer player(engine);
    const auto spare = engine->AcquireChannels();
    const int64_t count = plat::CountFields(codes, ",");
    ASSERT_EQ(count, 235);
    int exact = 0;
    for (int64_t i = 1; i <= count; ++i) {
        const int64_t code = static_cast<int64_t>(plat::Val(plat::NthField(codes, ",", i)));
        bool drum = false;
        const auto chain = plat::InstrumentPresets(code, &drum);
        PresetRef chosen;
        ASSERT_TRUE(engine->SelectPreset(drum ? spare.drum : spare.melodic, chain, &chosen)) << code;
        if (chosen == chain.front()) ++exact;
        player.SetInstrument(code);
        EXPECT_EQ(player.Instrument(), code);
        // C3 or C5: some instruments lack one of them (the contrabass has no C5).
        const int before = engine->ActiveVoices();
        for (int64_t pitch : {48 * 256, 72 * 256}) {
            player.PlayNote(pitch, 100);
            player.PlayNote(pitch, 0);  // releasing, its voices still count
        }
        EXPECT_GT(engine->ActiveVoices(), before) << "instrument " << code << " starts no voice";
    }
    // FluidR3 has 199 of them; the other 36 GS variations fall back to a capital tone.
    EXPECT_GE(exact, 199);
}

TEST(NotePlayerInstrument, PianoDrumSetAndGsPresetsAreHeard) {
    for (int64_t code : {int64_t{1}, int64_t{1029}, int64_t{1278}, int64_t{16385}, int64_t{16441}, int64_t{0},
                         int64_t{-7}, int64_t{99999}}) {
        HoldSoundfont();
        plat::SynthConfig config;
        config.offline = true;
        config.readEnvironment = false;
        auto engine = std::make_shared<plat::SynthEngine>(config);
        NotePlayer player(engine);
        player.SetInstrument(code);
        player.PlayNote(60 * 256, 100);
        EXPECT_GT(Peak(Render(*engine, 0.3)), 0.01) << "instrument " << code;
    }
}

namespace {
// AddressSanitizer's shadow memory and redzones are resident too.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}
}  // namespace

// Of both soundfonts (FluidR3 GM alone holds 141 MB of samples) memory takes only the
// samples of the instruments in use: two players on the piano grow it by about 24 MB, most
// of it FluidSynth's tables of the presets; the drum set they do not play would add 11 MB.
TEST(NotePlayerInstrument, MemoryHoldsOnlyTheSamplesOfTheInstrumentInUse) {
    if (kAddressSanitizer) GTEST_SKIP() << "resident memory under AddressSanitizer is no measure";
    const long before = ResidentKb();
    plat::SynthConfig config;
    config.offline = true;
    config.readEnvironment = false;
    auto engine = std::make_shared<plat::SynthEngine>(config);
    ASSERT_TRUE(engine->Sounding()) << engine->Problem();
    NotePlayer np0(engine), np1(engine);
    np1.PlayNote(60 * 256, 100);
    EXPECT_GT(Peak(Render(*engine, 0.2)), 0.01);
    const long grown = ResidentKb() - before;
    EXPECT_LT(grown, 29 * 1024) << grown << " kB";
}

// A player that changes instrument lets go of the old preset; its sounding notes go on
// with their samples, and the new instrument sounds at once.
TEST(NotePlayerInstrument, NotesGoOnAcrossAChangeAndTheNewInstrumentSounds) {
    auto engine = OfflineEngine();
    NotePlayer player(engine);
    player.SetInstrument(49);  // strings hold
    player.PlayNote(60 * 256, 100);
    Render(*engine, 0.2);
    for (int64_t code : {int64_t{16385}, int64_t{1}, int64_t{74}}) {
        player.SetInstrument(code);
        EXPECT_GT(Peak(Render(*engine, 0.2)), 0.01) << "the held note after changing to " << code;
    }
    player.PlayNote(72 * 256, 100);
    const std::vector<float> both = Render(*engine, 0.3);
    player.PlayNote(60 * 256, 0);
    EXPECT_GT(Peak(both), 0.01);
    player.PlayNote(72 * 256, 0);
    EXPECT_TRUE(FallsSilent(*engine));
}

// A drum key chooses a sound: a fractional pitch plays the nearest key as it is.
TEST(NotePlayerInstrument, DrumSetsPlayTheNearestKeyUntuned) {
    std::vector<float> renders[2];
    const int64_t pitches[2] = {38 * 256, 38 * 256 + 40};
    for (int i = 0; i < 2; ++i) {
        auto engine = OfflineEngine();
        NotePlayer player(engine);
        player.SetInstrument(16385);
        player.PlayNote(pitches[i], 100);
        EXPECT_EQ(player.SoundingKey(pitches[i]), 38);
        renders[i] = Render(*engine, 0.3);
    }
    EXPECT_GT(Peak(renders[0]), 0.01);
    EXPECT_TRUE(renders[0] == renders[1]);
}

TEST(NotePlayerNotes, NoteOffEndsTheNoteOfThatPitchOnly) {
    Rig r;
    const int64_t a = 60 * 256, b = 60 * 256 + 8;
    r.player.PlayNote(a, 100);
    const int voicesOfOne = r.engine->ActiveVoices();
    r.player.PlayNote(b, 100);
    r.player.PlayNote(b, 0);
    Render(*r.engine, 1.0);
    EXPECT_EQ(r.player.SoundingKey(a), 60);
    EXPECT_EQ(r.player.SoundingKey(b), -1);
    EXPECT_EQ(r.engine->ActiveVoices(), voicesOfOne);
    r.player.PlayNote(a, 0);
    EXPECT_TRUE(FallsSilent(*r.engine));
}

TEST(NotePlayerNotes, NoteOffFindsItsNoteAcrossInstrumentChanges) {
    Rig r;
    r.player.PlayNote(60 * 256 + 3, 100);  // melodic channel
    r.player.SetInstrument(16385);
    r.player.PlayNote(36 * 256, 100);  // drum channel
    r.player.SetInstrument(kSine);
    r.player.PlayNote(60 * 256 + 3, 0);
    r.player.PlayNote(36 * 256, 0);
    EXPECT_TRUE(FallsSilent(*r.engine));
}

// A note-off ends only the note of its own pitch: one near another note leaves that
// note sounding (its own note-off, with the pitch it started at, ends it).
TEST(NotePlayerNotes, NoteOffOfAnotherPitchEndsNoNote) {
    Rig r;
    r.player.PlayNote(64 * 256 - 36, 100);  // E4 in just intonation
    r.player.PlayNote(67 * 256, 100);
    for (int64_t near : {65 * 256, 64 * 256, 67 * 256 + 2, 67 * 256 - 1}) r.player.PlayNote(near, 0);
    EXPECT_EQ(r.player.SoundingKey(64 * 256 - 36), 64);
    EXPECT_EQ(r.player.SoundingKey(67 * 256), 67);
    r.player.PlayNote(64 * 256 - 36, 0);
    r.player.PlayNote(67 * 256, 0);
    EXPECT_TRUE(FallsSilent(*r.engine));
}

// Two keys that sound one pitch (a key pressed after a retuning lands where a held key
// sounds): each note ends by its own number only; a note-off by pitch ends both.
TEST(NotePlayerNotes, NotesStartedOnTheirOwnEndOnlyByTheirNumber) {
    Rig r;
    const int64_t pitch = 61 * 256 + 210;
    const int64_t first = r.player.StartNote(pitch, 90);
    const int64_t second = r.player.StartNote(pitch, 90);
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    EXPECT_NE(first, second);
    const int firstKey = r.player.SoundingKey(pitch);
    r.player.StopNote(first);
    EXPECT_GE(r.player.SoundingKey(pitch), 0);
    EXPECT_NE(r.player.SoundingKey(pitch), firstKey);
    r.player.StopNote(first);  // ended already: nothing
    EXPECT_GE(r.player.SoundingKey(pitch), 0);
    r.player.StopNote(second);
    EXPECT_TRUE(FallsSilent(*r.engine));
    EXPECT_EQ(r.player.StartNote(pitch, 0), 0);

    r.player.StartNote(pitch, 90);
    r.player.PlayNote(pitch, 90);  // a PlayNote note beside it
    r.player.PlayNote(pitch, 0);
    EXPECT_EQ(r.player.SoundingKey(pitch), -1);
    EXPECT_TRUE(FallsSilent(*r.engine));
}

TEST(NotePlayerNotes, APitchPlayedTwiceEndsWithOneNoteOff) {
    Rig r;
    r.player.PlayNote(62 * 256, 90);
    r.player.PlayNote(62 * 256, 90);
    r.player.PlayNote(62 * 256, 0);
    EXPECT_TRUE(FallsSilent(*r.engine));
    r.player.PlayNote(62 * 256, 0);  // a note-off with nothing sounding does nothing
    r.player.PlayNote(0, 0);
}

TEST(NotePlayerNotes, AnyPitchOrVelocitySoundsWithinTheKeysAndEnds) {
    Rig r;
    const int64_t pitches[] = {0, -1, -300 * 256, 127 * 256, 127 * 256 + 255, 144 * 256, INT64_MAX, INT64_MIN};
    const int64_t velocities[] = {-1, 1, 127, 128, INT64_MAX, INT64_MIN, 90, 50};
    for (size_t i = 0; i < std::size(pitches); ++i) {
        r.player.PlayNote(pitches[i], velocities[i]);
        const int key = r.player.SoundingKey(pitches[i]);
        EXPECT_GE(key, 0) << pitches[i];
        EXPECT_LE(key, 127) << pitches[i];
    }
    EXPECT_GT(Peak(Render(*r.engine, 0.2)), 0.01);
    for (int64_t p : pitches) r.player.PlayNote(p, 0);
    EXPECT_TRUE(FallsSilent(*r.engine));
}

TEST(NotePlayerNotes, AllNotesOffEndsEveryNoteOfThePlayerOnly) {
    auto engine = OfflineEngine();
    NotePlayer np0(engine), np1(engine);
    np0.SetInstrument(kSine);
    np1.SetInstrument(kSine);
    np1.PlayNote(72 * 256, 100);
    const int voicesOfOne = engine->ActiveVoices();
    for (int64_t p = 60 * 256; p < 60 * 256 + 40; p += 4) np0.PlayNote(p, 100);  // ten notes on ten slots
    np0.PlayNote(72 * 256, 100);  // the same pitch on the other player
    np0.AllNotesOff();
    Render(*engine, 1.0);
    EXPECT_EQ(engine->ActiveVoices(), voicesOfOne);
    EXPECT_EQ(np1.SoundingKey(72 * 256), 72);
    np1.PlayNote(72 * 256, 0);
    EXPECT_TRUE(FallsSilent(*engine));
}

TEST(NotePlayerNotes, AClosedPlayerEndsItsNotesAndGivesBackItsChannels) {
    auto engine = OfflineEngine();
    for (int i = 0; i < 40; ++i) {  // more players in turn than the engine has channels for at once
        NotePlayer player(engine);
        player.SetInstrument(kSine);
        player.PlayNote(60 * 256 + i, 100);
        ASSERT_EQ(player.SoundingKey(60 * 256 + i), 60) << "player " << i;
    }
    EXPECT_TRUE(FallsSilent(*engine));
}

TEST(NotePlayerNotes, MoreHeldNotesThanKeysDropTheRest) {
    Rig r;
    for (int64_t i = 0; i < 130; ++i) r.player.PlayNote(60 * 256 + i, 10);
    EXPECT_EQ(r.player.SoundingKey(60 * 256 + 129), -1);
    r.player.AllNotesOff();
    EXPECT_TRUE(FallsSilent(*r.engine));
}
