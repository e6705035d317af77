// Which picture shows a setting, against the tables of the pattern, signature, note, staff,
// body, piano-key, button and speaker pictures.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "pictures/pictures.h"

namespace kv {
namespace {

// Turns an accessor into its picture's name, so a table of strings can state what is expected and
// a failure prints readable names. Checks written as `&PT00` compare the accessor itself. Null
// results are compared directly and never passed through here.
std::string Name(PictureAccessor a) { return std::string(PictureName(a)); }

// The two digits are zero-padded, so 7 must give "PT07", and 0 to 40 each have a picture of their
// own.
TEST(PictureRules, PatternNumberGivesPTAndTwoDigits) {
    for (int n = 0; n <= 40; ++n) {
        char name[8];
        std::snprintf(name, sizeof name, "PT%02d", n);
        EXPECT_EQ(Name(PatternPicture(n)), name);
    }
    // Numbers on either side of the range fall back to PT00 instead of null.
    for (int n : {41, -1, 100}) EXPECT_EQ(PatternPicture(n), &PT00) << n;
}

TEST(PictureRules, TimeSignaturesGoByBeatValueThenCount) {
    // The index is not the number in the picture's name: 0 gives T4 and 1 gives T7, so the order
    // has to be spelled out.
    const char* const kByTimeN[9] = {"T4", "T7", "T3", "T2", "T1", "T9", "T5", "T6", "T8"};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(Name(TimeSignaturePicture(k)), kByTimeN[k]) << k;
    // Unlike the patterns, an index outside 0 to 8 has no fallback and gives null.
    EXPECT_EQ(TimeSignaturePicture(-1), nullptr);
    EXPECT_EQ(TimeSignaturePicture(9), nullptr);
}

TEST(PictureRules, KeySignaturesCountSharpsThenFlats) {
    // Index 0 is S0, 1 to 7 run through S7, and the flats start at 8 with F1, so 14 is F7.
    const char* const kByKeyN[15] = {"S0", "S1", "S2", "S3", "S4", "S5", "S6", "S7",
                                     "F1", "F2", "F3", "F4", "F5", "F6", "F7"};
    for (int k = 0; k < 15; ++k) EXPECT_EQ(Name(KeySignaturePicture(k)), kByKeyN[k]) << k;
    EXPECT_EQ(KeySignaturePicture(-1), nullptr);
    EXPECT_EQ(KeySignaturePicture(15), nullptr);
}

TEST(PictureRules, DurationPictureIsFamilyLetterAndCode) {
    // All 48 pairs are tried; family 'n' with code "4" must give "n4".
    for (char family : {'r', 'n', 'u'})
        for (char code : std::string("0123456789ABCDEF"))
            EXPECT_EQ(Name(DurationCodePicture(family, std::string(1, code))), (std::string{family, code}));
    // The code may be a lower-case letter, while the family letter must match exactly, as 'N'
    // below shows.
    EXPECT_EQ(DurationCodePicture('u', "a"), &uA);
    EXPECT_EQ(DurationCodePicture('r', "A"), &rA);
    // A code is exactly one hexadecimal digit: "10" fails for its length although both characters
    // are valid digits.
    for (const char* bad : {"", "G", "10", "-", " "}) {
        EXPECT_EQ(DurationCodePicture('n', bad), nullptr) << bad;
        EXPECT_EQ(DurationCodePicture('r', bad), nullptr) << bad;
    }
    EXPECT_EQ(DurationCodePicture('x', "4"), nullptr);
    EXPECT_EQ(DurationCodePicture('N', "4"), nullptr);
}

TEST(PictureRules, StaffSheetAndBodyStyle) {
    const char* const kSheets[9] = {"Sheet1", "Sheet2", "Sheet2", "Sheet1", "Sheet1",
                                    "Sheet2", "Sheet1", "Sheet2", "Sheet2"};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(Name(StaffSheetPicture(k)), kSheets[k]) << k;
    // Out of range falls back to Sheet1, the sheet that index 0 also uses.
    EXPECT_EQ(StaffSheetPicture(9), &Sheet1);
    EXPECT_EQ(StaffSheetPicture(-1), &Sheet1);

    for (int n = 0; n <= 10; ++n) EXPECT_EQ(Name(BodyStylePicture(n)), "PianoBack" + std::to_string(n));
    EXPECT_EQ(BodyStylePicture(11), &PianoBack0);
    EXPECT_EQ(BodyStylePicture(-1), &PianoBack0);
}

// Every drawn key: its x in the piano and its two pictures.
TEST(PictureRules, PianoKeyPicturesFollowThePianoGeometry) {
    // The keys run from note 36 to 96. A white key's position in this list gives its x: note 60 is
    // at index 14, so 1 + 33 * 14 = 463.
    const int kWhite[36] = {36, 38, 40, 41, 43, 45, 47, 48, 50, 52, 53, 55, 57, 59, 60, 62, 64, 65,
                            67, 69, 71, 72, 74, 76, 77, 79, 81, 83, 84, 86, 88, 89, 91, 93, 95, 96};
    // Black keys are not evenly spaced and do not repeat exactly by octave: notes 37 and 49 lie
    // 232 apart, 39 and 51 lie 235, while seven white keys take 231. Hence each x is listed.
    const struct {
        int note, x;
    } kBlack[25] = {{37, 20},   {39, 57},   {42, 120},  {44, 157},  {46, 193},  {49, 252},  {51, 292},
                    {54, 351},  {56, 388},  {58, 424},  {61, 483},  {63, 523},  {66, 582},  {68, 619},
                    {70, 655},  {73, 714},  {75, 754},  {78, 813},  {80, 850},  {82, 886},  {85, 945},
                    {87, 985},  {90, 1044}, {92, 1081}, {94, 1117}};
    // The white shapes by note name C D E F G A B, the top C apart.
    const char* const kReleased[12] = {"Key1", "", "Key5", "", "Key4", "Key1", "", "Key2", "", "Key3", "", "Key4"};
    // Indexed by note % 12, so note 41 reads entry 5, "Keys1". The blank entries belong to black
    // keys and are never read, since the loop visits white notes only.
    const char* const kPressed[12] = {"Keys1", "", "Keys5", "", "Keys4", "Keys1", "", "Keys2", "", "Keys3", "", "Keys4"};
    for (int w = 0; w < 36; ++w) {
        const int note = kWhite[w];
        SCOPED_TRACE(note);
        const auto key = PianoKeyPictures(note);
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(key->x, 1 + 33 * w);
        // Note 96 must be singled out before the table is used, because 96 % 12 is 0 and would
        // give the ordinary C shape.
        EXPECT_EQ(Name(key->released), note == 96 ? "Key6" : kReleased[note % 12]);
        EXPECT_EQ(Name(key->pressed), note == 96 ? "Keys6" : kPressed[note % 12]);
    }
    for (const auto& b : kBlack) {
        const auto key = PianoKeyPictures(b.note);
        ASSERT_TRUE(key.has_value()) << b.note;
        EXPECT_EQ(key->x, b.x) << b.note;
        EXPECT_EQ(key->released, &Key7) << b.note;
        EXPECT_EQ(key->pressed, &KeyS7) << b.note;
    }
    // 35 and 97 are the nearest notes outside the keyboard.
    for (int note : {35, 97, 0, -1, 21, 108}) EXPECT_FALSE(PianoKeyPictures(note).has_value()) << note;
}

TEST(PictureRules, TransportButtonsNormalHighlightAndLeaving) {
    const char* const kNormal[7] = {"PlayButton", "StopButton", "RepeatButton", "ChangeMidi0",
                                    "PlayMidi0",  "MidiToAiff0", "PlayAiff0"};
    const char* const kLit[7] = {"PlayButtonB", "StopButtonB", "RepeatButtonB", "ChangeMidi1",
                                 "PlayMidi1",   "MidiToAiff1", "PlayAiff1"};
    for (int m = 0; m < 7; ++m) {
        EXPECT_EQ(Name(TransportNormalPicture(m)), kNormal[m]);
        EXPECT_EQ(Name(TransportHighlightPicture(m)), kLit[m]);
        // Leaving: the play and list buttons stay lit while their playback runs.
        for (bool play : {false, true})
            for (bool repeat : {false, true}) {
                // Each flag affects only its own button: with repeat alone set, button 0 returns
                // to PlayButton, and button 1 ignores both flags.
                const bool lit = (m == 0 && play) || (m == 2 && repeat);
                EXPECT_EQ(Name(TransportExitPicture(m, play, repeat)), lit ? kLit[m] : kNormal[m])
                    << m << " " << play << " " << repeat;
            }
    }
    for (int m : {-1, 7}) {
        EXPECT_EQ(TransportNormalPicture(m), nullptr);
        EXPECT_EQ(TransportHighlightPicture(m), nullptr);
        EXPECT_EQ(TransportExitPicture(m, true, true), nullptr);
    }
}

TEST(PictureRules, TitleBarAndBodyStyleButtons) {
    EXPECT_EQ(TitleButtonPicture(0, true), &rButtonX);
    EXPECT_EQ(TitleButtonPicture(0, false), &rButton);
    EXPECT_EQ(TitleButtonPicture(1, true), &yButtonD);
    EXPECT_EQ(TitleButtonPicture(1, false), &yButton);
    // Null comes back whatever the flag, so a caller must test the result before calling it.
    EXPECT_EQ(TitleButtonPicture(2, true), nullptr);  // keeps gButton
    EXPECT_EQ(TitleButtonPicture(2, false), nullptr);
    EXPECT_EQ(TitleButtonPicture(3, true), nullptr);

    EXPECT_EQ(BodyStyleButtonPicture(BodyButtonState::Rest), &PianoIcon0);
    EXPECT_EQ(BodyStyleButtonPicture(BodyButtonState::Pressed), &PianoIcon1);
    EXPECT_EQ(BodyStyleButtonPicture(BodyButtonState::Hover), &PianoIcon2);
}

TEST(PictureRules, SpeakerFollowsTheVolumeStep) {
    // Slider value → volume step → picture, as the volume slider shows it.
    const int kStep[10] = {0, 1, 2, 3, 4, 4, 5, 5, 6, 7};
    // Steps pair up, two to a picture: slider value 5 is step 4, which shows Speaker2.
    const char* const kPicture[10] = {"Speaker0", "Speaker0", "Speaker1", "Speaker1", "Speaker2",
                                      "Speaker2", "Speaker2", "Speaker2", "Speaker3", "Speaker3"};
    for (int value = 0; value < 10; ++value) EXPECT_EQ(Name(SpeakerPicture(kStep[value])), kPicture[value]) << value;
    // Step 8 does not stay at the loudest picture but drops to Speaker0, as a negative step does.
    for (int step : {-1, 8, 100}) EXPECT_EQ(SpeakerPicture(step), &Speaker0) << step;
}

}  // namespace
}  // namespace kv
