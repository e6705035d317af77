// The chord tables and the voicing: roots, types, offsets, spelled tones, display texts.
#include <gtest/gtest.h>

#include <set>

#include "chords/chord_tables.h"
#include "chords/voicing.h"
#include "platform/text.h"

using kv::ChordVoices;

namespace {

// One voicing and its eight expected voices. fP counts octaves, so it moves every voice by 12 for
// each step up or down.
struct VoicingCase {
    int64_t type, root, fP;
    ChordVoices voices;
};

// The first three rows show the octave step on one chord: C major has its root at 60, then 72 with
// fP 1 and 48 with fP -1. Voices need not rise with their index: add9 has 74 in voice 4 before 72
// in voice 5. An unknown type contributes neither root nor offsets, which leaves 12 * fP in every
// voice: 12 for type 29 with fP 1, 0 for type -1 with fP 0.
const VoicingCase kVoicings[] = {
    {0, 60, 0, {55, 60, 64, 67, 72, 76, 79, 84}},    // C major, middle
    {0, 60, 1, {67, 72, 76, 79, 84, 88, 91, 96}},    // high
    {0, 60, -1, {43, 48, 52, 55, 60, 64, 67, 72}},   // low
    {0, 57, 0, {52, 57, 61, 64, 69, 73, 76, 81}},    // A lies below middle C
    {11, 60, 0, {55, 60, 64, 67, 74, 72, 76, 79}},   // add9: the ninth before the octave
    {2, 67, 0, {62, 67, 71, 74, 77, 79, 83, 86}},    // G7
    {17, 66, -1, {48, 54, 57, 60, 63, 66, 69, 72}},  // F#dim7, low
    {8, 68, 1, {76, 80, 84, 88, 90, 92, 96, 100}},   // G#7(+5), high
    {13, 62, 0, {57, 62, 67, 69, 74, 79, 81, 86}},   // Dsus4
    {27, 60, 0, {55, 60, 64, 67, 70, 74, 81, 82}},   // C7(13): the 13th in voice 6
    {28, 59, 1, {66, 71, 75, 78, 81, 85, 91, 93}},   // B7(-13), high
    {29, 60, 1, {12, 12, 12, 12, 12, 12, 12, 12}},   // no such type: no root, only the octave
    {-1, 60, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
};

}  // namespace

TEST(ChordVoicing, TypesRootsAndPositionsGiveTheListedVoices) {
    for (const VoicingCase& c : kVoicings) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " root " << c.root << " fP " << c.fP);
        EXPECT_EQ(kv::CordVoicing(c.type, c.root, c.fP), c.voices);
    }
}

// Goes through all roots, types and position buttons. The bounds are tight, so a lower or higher
// root, or a wider chord, needs them worked out again.
TEST(ChordVoicing, EveryChordOfThePageLiesOnThePianoAndPreviewsInsideItsDrawnKeys) {
    for (int64_t root = 0; root < kv::kChordRoots; ++root)
        for (int64_t type = 0; type < kv::kChordTypes; ++type)
            for (int64_t button = 0; button < 3; ++button) {
                // The position button is turned into an octave first; CordVoicing takes the
                // octave, not the button's index.
                const ChordVoices v = kv::CordVoicing(type, kv::RootNoteByIndex(root), kv::CordPositionOctave(button));
                SCOPED_TRACE(testing::Message() << "root " << root << " type " << type << " button " << button);
                for (int64_t n : v) {
                    // The lowest voice is 39. A dim7 in the low position has its root at 57 - 12 =
                    // 45, and voice 0 lies 6 below it.
                    EXPECT_GE(n, 39);
                    // The highest voice is 104: G# major in the high position has its root at 68 +
                    // 12 = 80, and voice 7 lies two octaves above that.
                    EXPECT_LE(n, 104);
                }
                // Voices 1 to 4 are the ones a click on the page sounds. Their limits are A in the
                // low position, 57 - 12 = 45, and the ninth of G#add9 in the high one, 80 + 14 =
                // 94.
                for (size_t i = 1; i <= 4; ++i) {
                    EXPECT_GE(v[i], 45);
                    EXPECT_LE(v[i], 94);
                }
                // Voice 1 is the root, voice 0 the fifth an octave down.
                EXPECT_EQ(v[1] - kv::RootNoteByIndex(root), 12 * kv::CordPositionOctave(button));
                // Tied to voice 3 and not to a fixed interval, so that an altered fifth moves
                // both. F#dim7 in the low position has voice 3 at 60 and voice 0 at 48.
                EXPECT_EQ(v[0], v[3] - 12);
            }
}

// Enharmonic names such as C# and Db are separate indexes with one note number. The names run
// upward from C, but A to B take 57 to 59, below middle C, so note numbers do not rise with the
// index throughout.
TEST(ChordTables, RootsHaveTheirNamesAndNotesAndNothingOutsideTheTable) {
    const char* const names[] = {"C", "C#", "Db", "D", "D#", "Eb", "E", "F", "F#",
                                 "Gb", "G", "G#", "Ab", "A", "A#", "Bb", "B"};
    const int64_t notes[] = {60, 61, 61, 62, 63, 63, 64, 65, 66, 66, 67, 68, 68, 57, 58, 58, 59};
    for (int64_t i = 0; i < kv::kChordRoots; ++i) {
        EXPECT_EQ(kv::CordRootName(i), names[i]);
        EXPECT_EQ(kv::RootNoteByIndex(i), notes[i]);
    }
    // An index outside the table gives an empty name and note 0, with no clamping to the nearest
    // root.
    for (int64_t i : {-1, 17, 100}) {
        EXPECT_EQ(kv::CordRootName(i), "");
        EXPECT_EQ(kv::RootNoteByIndex(i), 0);
    }
}

// The quality text is the type text followed directly by the tension text: type 6 gives "m7" and
// "(-5)", together "m7(-5)". Type 0 has neither, so its quality is empty.
TEST(ChordTables, DisplayTextsSplitTheQualityIntoTypeAndTension) {
    struct Case {
        int64_t type;
        const char* cst1;
        const char* cst2;
    };
    const Case cases[] = {{0, "", ""},      {1, "m", ""},         {6, "m7", "(-5)"},  {8, "7", "(+5)"},
                          {13, "sus4", ""}, {17, "dim7", ""},     {21, "M7", "(9)"},  {25, "m7", "(11)"},
                          {28, "7", "(-13)"}, {29, "", ""},       {-1, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(kv::CordTypeText(c.type), c.cst1);
        EXPECT_EQ(kv::CordTensionText(c.type), c.cst2);
        EXPECT_EQ(kv::CordQualityText(c.type), std::string(c.cst1) + c.cst2);
    }
    // The number of fields must equal the number of types, 0 to 28. Empty fields count too, as a
    // major chord has no type text and many chords have no tension.
    EXPECT_EQ(plat::CountFields(kv::CordTypeTable, ","), 29);
    EXPECT_EQ(plat::CountFields(kv::CordTensionTable, ","), 29);
}

// The spelling is kept as the table has it, even where it mixes accidentals: B minor reads "B D
// Gb", with Gb for the fifth. Tests of the sounding tones therefore have to compare pitch classes,
// not names.
TEST(ChordTables, SpellingCellsAreShownAsWrittenOneForEachRootOfEachType) {
    struct Case {
        int64_t type, root;
        const char* cell;
    };
    const Case cases[] = {
        {0, 0, "C E G"},   {0, 1, "C# F G#"},          {0, 2, "Db F Ab"},     {1, 16, "B D Gb"},
        {2, 3, "D F# A C"}, {27, 3, "D Gb A C E B"}, {8, 13, "A C# E# G"},  {12, 4, "D# Gb A# F"},
        {28, 16, "B Eb Gb A Db G"},
    };
    for (const Case& c : cases) EXPECT_EQ(kv::CordSpellingCell(kv::CordSpellingRow(c.type), c.root), c.cell);
    for (int64_t type = 0; type < kv::kChordTypes; ++type) {
        const std::string row = kv::CordSpellingRow(type);
        // A row holds one cell for each root, separated by commas, while the tones inside a cell
        // are separated by blanks. A wrong count ends the test here, before cells are looked up by
        // root index.
        ASSERT_EQ(plat::CountFields(row, ","), kv::kChordRoots) << "type " << type;
        // Every cell names its own root first.
        for (int64_t root = 0; root < kv::kChordRoots; ++root)
            EXPECT_EQ(plat::NthField(kv::CordSpellingCell(row, root), " ", 1), kv::CordRootName(root))
                << "type " << type << " root " << root;
    }
    // An unknown type gives an empty row, and a root beyond the last gives an empty cell.
    EXPECT_EQ(kv::CordSpellingRow(29), "");
    EXPECT_EQ(kv::CordSpellingRow(-1), "");
    EXPECT_EQ(kv::CordSpellingCell(kv::CordSpellingRow(0), 17), "");
}

// The pitch class of a spelled tone ("C", "F#", "Bb", "E#").
int64_t PitchClassOf(const std::string& name) {
    // Semitones above C for the letters A to G, so A is 9, B is 11 and C is 0. The name must start
    // with one of these capitals, since its letter is the index.
    static const int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A … G
    int64_t pc = kLetters[name[0] - 'A'];
    // Each sign after the letter moves the tone by one semitone; whatever is not '#' counts as a
    // flat.
    for (size_t i = 1; i < name.size(); ++i) pc += name[i] == '#' ? 1 : -1;
    // Adding 12 first keeps the remainder from going negative: Cb is 0 - 1 = -1, which becomes 11.
    return (pc + 12) % 12;
}

// Names and voices are compared as sets of pitch classes, so octaves, doublings and enharmonic
// spelling do not matter. D7(13) has voices 62, 66, 69, 72, 76 and 83, that is 2, 6, 9, 0, 4 and
// 11, the same classes as "D Gb A C E B".
TEST(ChordTables, EveryCellNamesTheTonesThatTheWrittenChordHolds) {
    // Pattern 00 writes voices 1 … 6; the cell names their pitch classes, no more, no fewer.
    for (int64_t type = 0; type < kv::kChordTypes; ++type)
        for (int64_t root = 0; root < kv::kChordRoots; ++root) {
            const ChordVoices v = kv::CordVoicing(type, kv::RootNoteByIndex(root), 0);
            std::set<int64_t> written, named;
            // Voice 0 only repeats the fifth, and voice 7 is used by no pattern, so both stay out
            // of the comparison.
            for (size_t i = 1; i <= 6; ++i) written.insert(v[i] % 12);
            const std::string cell = kv::CordSpellingCell(kv::CordSpellingRow(type), root);
            for (int64_t n = 1; n <= plat::CountFields(cell, " "); ++n) named.insert(PitchClassOf(plat::NthField(cell, " ", n)));
            EXPECT_EQ(named, written) << "type " << type << " root " << root << ": " << cell;
        }
}

TEST(ChordTables, TheChordPageButtonsTakeTheirCaptionsAndPlacesFromTheTables) {
    for (int64_t i = 0; i < kv::kChordRoots; ++i) {
        const kv::ChordButtonPlace at = kv::CordRootButtonPlace(i);
        EXPECT_EQ(at.top, 306);
        EXPECT_EQ(at.width, 20);
        EXPECT_EQ(at.height, 24);
        // The first button has no left neighbour to compare with.
        if (i > 0) {
            EXPECT_GT(at.left, kv::CordRootButtonPlace(i - 1).left) << i;
        }
    }
    EXPECT_EQ(kv::CordTypeCaption(0), "M");
    EXPECT_EQ(kv::CordTypeCaption(13), "Sus4");
    EXPECT_EQ(kv::CordTypeCaption(6), "m7(-5)");
    EXPECT_EQ(kv::CordTypeCaption(28), "7(-13)");
    // "M", "m" and "7" span both rows; then the upper row 3 … 16 and the lower 17 … 28,
    // each left to right.
    for (int64_t t = 0; t < kv::kChordTypes; ++t) {
        const kv::ChordButtonPlace at = kv::CordTypeButtonPlace(t);
        EXPECT_EQ(at.top, t < 17 ? 331 : 344) << t;
        // Type 17 starts the lower row at the left again, so it is not compared with type 16 at
        // the end of the upper one.
        if (t != 0 && t != 17) {
            const kv::ChordButtonPlace before = kv::CordTypeButtonPlace(t - 1);
            EXPECT_GT(at.left, before.left) << t;
        }
    }
    // A width of 0 is how a place outside the table can be told from a real button.
    for (int64_t i : {-1, 17}) EXPECT_EQ(kv::CordRootButtonPlace(i).width, 0);
    for (int64_t t : {-1, 29}) {
        EXPECT_EQ(kv::CordTypeButtonPlace(t).width, 0);
        EXPECT_EQ(kv::CordTypeCaption(t), "");
    }
}

TEST(ChordTables, MinorAndDiminishedTypesPreferFlats) {
    for (int64_t type = 0; type < kv::kChordTypes; ++type) {
        // The minor types, with or without sevenths, sixths and tensions, and the two diminished
        // ones. The result is -1 for flats and 1 for sharps; a new type has to be put on one side
        // here.
        const bool flat = type == 1 || type == 4 || type == 5 || type == 6 || type == 10 || type == 12 ||
                          type == 16 || type == 17 || type == 22 || type == 24 || type == 25;
        EXPECT_EQ(kv::CordTypeAccidental(type), flat ? -1 : 1) << "type " << type;
    }
}
