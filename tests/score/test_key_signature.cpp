/*
 * Checks the key signature table by index, first as lists of altered pitch classes and then as the
 * offset of single pitches, including indexes and pitches beyond the usual ranges.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "score/key_signature.h"

using namespace kv;

TEST(KeySignatureAccidentals, SharpsFromFAndFlatsFromB) {
    // The row number is the key: 0 alters nothing, 1 to 7 add sharps and 8 to 14 add flats. Each
    // sharp lies 7 semitones above the last, modulo 12 (5, 0, 7), and each flat 5 above (11, 4,
    // 9).
    struct Row { int64_t offset; std::vector<int> classes; } rows[15] = {
        {0, {}},
        {+1, {5}}, {+1, {5, 0}}, {+1, {5, 0, 7}}, {+1, {5, 0, 7, 2}}, {+1, {5, 0, 7, 2, 9}},
        {+1, {5, 0, 7, 2, 9, 4}}, {+1, {5, 0, 7, 2, 9, 4, 11}},
        {-1, {11}}, {-1, {11, 4}}, {-1, {11, 4, 9}}, {-1, {11, 4, 9, 2}}, {-1, {11, 4, 9, 2, 7}},
        {-1, {11, 4, 9, 2, 7, 0}}, {-1, {11, 4, 9, 2, 7, 0, 5}},
    };
    for (int64_t k = 0; k < 15; ++k) {
        const KeySignatureAlteration a = KeySignatureAccidentals(k);
        EXPECT_EQ(a.offset, rows[k].offset) << k;
        EXPECT_EQ(std::vector<int>(a.pitchClasses.begin(), a.pitchClasses.end()), rows[k].classes) << k;
        // Every octave of a staff pitch alike; classes the key leaves alone give 0.
        for (int64_t pitch = 21; pitch <= 108; ++pitch) {
            const bool altered = std::find(rows[k].classes.begin(), rows[k].classes.end(), pitch % 12) !=
                                 rows[k].classes.end();
            EXPECT_EQ(KeySignatureOffset(k, pitch), altered ? rows[k].offset : 0) << k << " " << pitch;
        }
    }
}

TEST(KeySignatureAccidentals, IndexesOutsideTheKeysAndOddPitchesAlterNothing) {
    for (int64_t k : std::vector<int64_t>{-1, 15, 16, INT64_MAX, INT64_MIN}) {
        EXPECT_EQ(KeySignatureAccidentals(k).offset, 0) << k;
        EXPECT_TRUE(KeySignatureAccidentals(k).pitchClasses.empty()) << k;
        EXPECT_EQ(KeySignatureOffset(k, 65), 0) << k;
    }
    EXPECT_EQ(KeySignatureOffset(1, 5), 1);    // F-1 and lower octaves too
    // In C++ -7 % 12 is -7, so the class must be wrapped to 5 to be found.
    EXPECT_EQ(KeySignatureOffset(1, -7), 1);   // -7 is an F below MIDI 0
    EXPECT_EQ(KeySignatureOffset(8, -1), -1);  // and -1 a B
    // The lowest value wraps to class 4, an E, which one flat leaves alone.
    EXPECT_EQ(KeySignatureOffset(8, INT64_MIN), 0);
}
