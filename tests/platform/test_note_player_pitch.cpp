// The note player sounds the pitch it is given: offline renders, measured against an
// untuned render of the same key, so that the soundfont's own tuning of its samples
// cancels out. The instrument is the soundfont's sine wave (GS variation 8 of program
// 81), a pure tone whose spectral peak is the pitch itself.

#include <gtest/gtest.h>

#include <map>

#include "tests/platform/test_note_player_support.h"

using namespace np_test;

namespace {

constexpr int64_t kSine = 128 * 8 + 81;
constexpr int kSineBank = 8, kSineProgram = 80;

struct PitchCase {
    int64_t pitch;  // 1/256 semitone
    const char* what;
};

double Tolerance(int key) { return key >= 36 && key <= 84 ? 0.6 : 1.0; }
double TargetCents(int64_t pitch, int key) { return static_cast<double>(pitch) * 100.0 / 256.0 - 100.0 * key; }

class Measurer {
public:
    Measurer() : reference_(kSineBank, kSineProgram) {}
    bool ok() const { return reference_.ok(); }
    // Cents of `x` (a render on `key`) above the untuned render of `key`.
    double CentsAboveKey(const Signal& x, int key, double expected) {
        auto it = refs_.find(key);
        if (it == refs_.end()) it = refs_.emplace(key, Signal(reference_.RenderKey(key), kRate)).first;
        return CentsAbove(x, it->second, key, expected);
    }

private:
    ReferenceSynth reference_;
    std::map<int, Signal> refs_;
};

Signal RenderWindow(plat::SynthEngine& engine) {
    return Signal(Window(Render(engine, kSettle + kMeasure), engine.SampleRate()), engine.SampleRate());
}

// Plays each pitch alone on one player, one after the other, and measures it.
void ExpectPitches(const std::vector<PitchCase>& cases) {
    auto engine = OfflineEngine();
    ASSERT_TRUE(engine->Sounding()) << engine->Problem();
    plat::NotePlayer player(engine);
    player.SetInstrument(kSine);
    Measurer measure;
    ASSERT_TRUE(measure.ok());
    for (const auto& c : cases) {
        player.PlayNote(c.pitch, 100);
        const int key = player.SoundingKey(c.pitch);
        ASSERT_GE(key, 0) << c.what;
        const Signal x = RenderWindow(*engine);
        player.PlayNote(c.pitch, 0);
        RenderUntilQuiet(*engine);
        const double target = TargetCents(c.pitch, key);
        EXPECT_NEAR(measure.CentsAboveKey(x, key, target), target, Tolerance(key)) << c.what << " on key " << key;
    }
}

}  // namespace

TEST(NotePlayerPitch, SoundsWholeAndFractionalPitchesWithinHalfACent) {
    ExpectPitches({
        {60 * 256, "C4"},
        {69 * 256, "A4"},
        {36 * 256, "C2"},
        {84 * 256, "C6"},
        // FluidSynth truncates to whole cents: without the half-cent bias these two
        // would sound 0.39 cent flat and 0.61 cent flat.
        {60 * 256 + 1, "C4 + 0.39 cent"},
        {60 * 256 - 1, "C4 - 0.39 cent"},
        {62 * 256 + 10, "D4 + 3.9 cents"},
        {64 * 256 - 36, "E4 - 14.1 cents (just major third)"},
        {66 * 256 + 127, "F#4 + 49.6 cents"},
        {66 * 256 + 129, "G4 - 49.6 cents"},
        {70 * 256 + 46, "A#4 + 18 cents"},
        {45 * 256 - 77, "A2 - 30 cents"},
        {79 * 256 + 200, "G5 + 78 cents"},
    });
}

TEST(NotePlayerPitch, SoundsTheEndsOfTheRange) {
    ExpectPitches({
        {21 * 256, "A0"},
        {24 * 256 + 64, "C1 + 25 cents"},
        {30 * 256 - 20, "F#1 - 7.8 cents"},
        {96 * 256 + 3, "C7 + 1.2 cents"},
        {102 * 256 - 90, "F#7 - 35 cents"},
        {108 * 256 + 30, "C8 + 11.7 cents"},
    });
}

// Two notes 3.1 cents apart sound together, each at its own pitch on its own key slot:
// the mix less a render of the first note alone is the second note, and ending the first
// leaves the second sounding.
TEST(NotePlayerPitch, TwoPitchesCentsApartSoundTogetherEachAtItsPitch) {
    const int64_t a = 60 * 256, b = 60 * 256 + 8;
    Measurer measure;
    ASSERT_TRUE(measure.ok());

    auto alone = OfflineEngine();
    plat::NotePlayer soloist(alone);
    soloist.SetInstrument(kSine);
    soloist.PlayNote(a, 100);
    const auto onlyA = Render(*alone, kSettle + kMeasure);

    auto engine = OfflineEngine();
    plat::NotePlayer player(engine);
    player.SetInstrument(kSine);
    player.PlayNote(a, 100);
    player.PlayNote(b, 100);
    const int keyA = player.SoundingKey(a), keyB = player.SoundingKey(b);
    EXPECT_EQ(keyA, 60);
    ASSERT_GE(keyB, 0);
    EXPECT_NE(keyB, keyA);
    auto mix = Render(*engine, kSettle + kMeasure);
    ASSERT_EQ(mix.size(), onlyA.size());
    std::vector<float> rest(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) rest[i] = mix[i] - onlyA[i];
    EXPECT_GT(Peak(rest), 0.3 * Peak(onlyA)) << "the second note is missing";
    const double targetB = TargetCents(b, keyB);
    EXPECT_NEAR(measure.CentsAboveKey(Signal(Window(rest, kRate), kRate), keyB, targetB), targetB, 0.6);

    player.PlayNote(a, 0);
    Render(*engine, 0.5);  // the first note dies away
    EXPECT_EQ(player.SoundingKey(a), -1);
    EXPECT_EQ(player.SoundingKey(b), keyB);
    const Signal after = RenderWindow(*engine);
    EXPECT_NEAR(measure.CentsAboveKey(after, keyB, targetB), targetB, 0.6);
}

// Notes that come and go near a held note take other slots and leave its pitch alone.
TEST(NotePlayerPitch, NotesComingAndGoingBesideAHeldNoteLeaveItsPitch) {
    Measurer measure;
    ASSERT_TRUE(measure.ok());
    auto engine = OfflineEngine();
    plat::NotePlayer player(engine);
    player.SetInstrument(kSine);
    const int64_t held = 64 * 256 - 36;
    player.PlayNote(held, 100);
    Render(*engine, 0.05);
    for (int64_t p : {64 * 256 + 20, 64 * 256 - 90, 64 * 256 + 5}) {
        player.PlayNote(p, 100);
        player.PlayNote(p, 0);
    }
    Render(*engine, 0.5);
    const int key = player.SoundingKey(held);
    ASSERT_EQ(key, 64);
    const double target = TargetCents(held, key);
    EXPECT_NEAR(measure.CentsAboveKey(RenderWindow(*engine), key, target), target, 0.6);
}
