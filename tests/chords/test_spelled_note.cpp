// Chord notes spelled by the chord type's preference under a key signature.
#include <gtest/gtest.h>

#include <cstdlib>

#include "chords/spelled_note.h"

namespace kv {
namespace {

struct SpellCase {
    int64_t pitch, keySF, keyN;
    SpelledNote spelled;  // nline, sf, ks, sib
};

TEST(SpelledNote, BlackKeysFollowTheChordAndShowWhatTheySound) {
    const SpellCase cases[] = {
        {61, +1, 0, {60, +1, 0, 1}},   // C#
        {61, -1, 0, {62, -1, 0, 2}},   // Db
        {70, -1, 0, {71, -1, 0, 2}},   // Bb
        {66, +1, 1, {65, 0, +1, 0}},   // F# given by one sharp
        {70, -1, 8, {71, 0, -1, 0}},   // Bb given by one flat
        {63, +1, 9, {62, +1, 0, 1}},   // D# in two flats: D is not altered
        {66, -1, 1, {67, -1, 0, 2}},   // Gb in one sharp
        // The preferred neighbour is altered the other way: written on the other one.
        {61, -1, 4, {60, 0, +1, 0}},   // Db in four sharps (D#) is the signature's C#
        {63, +1, 11, {64, 0, -1, 0}},  // D# in four flats (Db) is the signature's Eb
        // No chord type chosen yet: the signature's direction.
        {61, 0, 0, {60, +1, 0, 1}},
        {61, 0, 9, {62, -1, 0, 2}},
    };
    for (const SpellCase& c : cases) {
        const SpelledNote s = SpellChordNote(c.pitch, c.keySF, c.keyN);
        EXPECT_EQ(s, c.spelled) << c.pitch << " keySF " << c.keySF << " keyN " << c.keyN;
        EXPECT_EQ(s.nline + s.sf + s.ks, c.pitch);
    }
}

TEST(SpelledNote, WhiteKeysStandOnTheirRowWithANaturalWhereTheSignatureAltersIt) {
    EXPECT_EQ(SpellChordNote(65, +1, 0), (SpelledNote{65, 0, 0, 0}));
    EXPECT_EQ(SpellChordNote(65, -1, 1), (SpelledNote{65, -1, +1, 3}));
    EXPECT_EQ(SpellChordNote(71, +1, 8), (SpelledNote{71, +1, -1, 3}));
    EXPECT_EQ(SpellChordNote(64, +1, 7), (SpelledNote{64, -1, +1, 3}));
}

TEST(SpelledNote, EveryPitchSoundsAsGivenInEveryKeyAndPreference) {
    for (int64_t keyN = 0; keyN <= 14; ++keyN)
        for (int64_t keySF : {-1, 0, 1})
            for (int64_t pitch = 21; pitch <= 108; ++pitch) {
                const SpelledNote s = SpellChordNote(pitch, keySF, keyN);
                ASSERT_EQ(s.nline + s.sf + s.ks, pitch) << pitch << " " << keySF << " " << keyN;
                ASSERT_LE(std::abs(s.sf), 1);
                ASSERT_EQ(s.sib == 0, s.sf == 0);
                const int64_t row = s.nline % 12;
                ASSERT_TRUE(row != 1 && row != 3 && row != 6 && row != 8 && row != 10) << pitch;
            }
}

}  // namespace
}  // namespace kv
