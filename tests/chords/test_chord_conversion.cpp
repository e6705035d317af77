// Chord-progression text converted into bars of accompaniment, from the convert button
// and from the chord-progression menu.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "chord_text_fixture.h"
#include "chords/chord_symbols.h"
#include "chords/progression_presets.h"
#include "files/file_io.h"
#include "sound/playback.h"
#include "platform/bevel_button.h"
#include "platform/text_area.h"
#include "platform/text_field.h"

using namespace kv;

namespace chord_text_test {
namespace {

// The tests write chord text into a real window, run the conversion from the button's handler or
// the progression menu, and read the result back from the staff. Each symbol becomes one bar, so
// preCord[0] is checked against the number of symbols, and the notes of a bar are found by their
// Left. That lookup holds only while the staff is unscrolled. Many checks compare a bar with the
// same bar from another conversion rather than with fixed notes. The messages kept by the fixture
// show whether a text was read whole, and the last tests carry the longest song through playback
// and a saved file.
class ChordConversion : public ChordTextWindow {
protected:
    void Convert(const std::string& text) {
        // The conversion takes its text from the field, so the field is filled before the handler
        // runs.
        w->EFC()->SetText(text);
        w->MCBB_Action(*w->MCBB());
    }
    // The pitch classes that bar k sounds.
    std::set<int64_t> ClassesOfBar(int64_t k) const {
        std::set<int64_t> out;
        // Note numbers reduce to classes with C as 0, so 67 gives 67 % 12 = 7, a G. Rests are
        // passed over and add no class.
        for (NoteCV* n : NotesOfBar(k))
            if (!n->IsRest()) out.insert(n->noteNo() % 12);
        return out;
    }
    // Bar k as (offset in the bar, sounding note, codes), in order.
    std::vector<std::string> Bar(int64_t k) const {
        std::vector<std::string> out;
        // Taking off 144 * k makes bars comparable wherever they stand: a Left of 120 in bar 0 and
        // one of 264 in bar 1 both give 120.
        for (NoteCV* n : NotesOfBar(k))
            out.push_back(std::to_string(n->Left() - 144 * k) + ":" + std::to_string(n->noteNo()) + n->ve() + n->dr());
        // The order is that of text, not of time. It only has to be the same for equal bars,
        // whatever order their notes were created in.
        std::sort(out.begin(), out.end());
        return out;
    }
    int64_t LastLeft() const {
        // An empty staff gives 0.
        int64_t last = 0;
        for (int64_t i = 1; NoteCV* n = w->ICV(i); ++i) last = std::max<int64_t>(last, n->Left());
        return last;
    }
};

TEST_F(ChordConversion, TypedSymbolsBecomeOneBarEachInTheCurrentPattern) {
    // The three old notes must be gone afterwards. Otherwise the count below would exceed four
    // equal bars.
    w->ChangeNuvik("C494 D494 E494");
    Convert("C Am Dm7 G7");
    EXPECT_EQ(w->preCord[0], 4);
    const size_t perBar = NotesOfBar(0).size();
    ASSERT_GT(perBar, 0u);
    EXPECT_EQ(static_cast<size_t>(Count()), 4 * perBar);
    // These are pitch classes with C as 0, so Am is A, C, E = 9, 0, 4.
    const std::set<int64_t> chords[] = {{0, 4, 7}, {9, 0, 4}, {2, 5, 9, 0}, {7, 11, 2, 5}};
    const int64_t roots[] = {0, 9, 2, 7};
    for (int64_t k = 0; k < 4; ++k) {
        EXPECT_EQ(NotesOfBar(k).size(), perBar) << k;
        const std::set<int64_t> classes = ClassesOfBar(k);
        // The pattern may leave chord tones out but may not add foreign ones, so this is a subset
        // test. The root must be there in any case.
        EXPECT_TRUE(std::includes(chords[k].begin(), chords[k].end(), classes.begin(), classes.end())) << k;
        EXPECT_TRUE(classes.count(roots[k])) << k;
    }
    EXPECT_EQ(w->kN[1], 67);  // the current chord is the last symbol's, G7
    EXPECT_EQ(w->MSB()->Value(), 0);
    EXPECT_EQ(w->EFC()->Text(), "C Am Dm7 G7");
    EXPECT_EQ(w->cordPat, 8);
    EXPECT_TRUE(w->NoteChanged);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ChordConversion, EmptyAndUnknownSymbolsWriteTheirOwnBars) {
    Convert("C");
    const std::vector<std::string> cMajor = Bar(0);
    Convert("Am");
    const std::vector<std::string> aMinor = Bar(0);
    Convert("A");
    const std::vector<std::string> aMajor = Bar(0);
    Convert("Dm");
    const std::vector<std::string> dMinor = Bar(0);
    // The checks below tell a fallback to major from other readings only if these bars differ.
    ASSERT_NE(cMajor, aMajor);
    ASSERT_NE(aMinor, aMajor);

    ASSERT_TRUE(messages.empty());

    // The leading space and the second of the two spaces after C each make an empty symbol, bars 0
    // and 2. The trailing space makes none, which gives 9 bars.
    Convert(" C  | Cmaj7 add9 Amaug CM Dｍ ");
    EXPECT_EQ(w->preCord[0], 9);
    // Bars 0 and 2 are the empty symbols, 3 is "|", 4 is "Cmaj7" and 7 is "CM". All of them come
    // out as C major.
    for (int64_t k : {0, 1, 2, 3, 4, 7}) EXPECT_EQ(Bar(k), cMajor) << k;
    EXPECT_EQ(Bar(5), aMajor);  // "add9" is root A with the quality "dd9"
    // "Amaug" keeps its root A and gets the major chord. The "m" at its start does not make it A
    // minor.
    EXPECT_EQ(Bar(6), aMajor);
    EXPECT_EQ(Bar(8), dMinor);
    // Then it says which symbols it could not read, naming the page's notation.
    ASSERT_EQ(messages.size(), 1u);
    // The two empty symbols also get C major but are not counted as unread.
    EXPECT_NE(messages[0].find("4 個"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("「|」「Cmaj7」「add9」「Amaug」。"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find(" M7 "), std::string::npos);
    EXPECT_NE(messages[0].find(" m7(-5) "), std::string::npos);
}

TEST_F(ChordConversion, UnreadSymbolsAreSaidEveryTimeTheFirstFewByName) {
    const std::string text = "Cmaj7 Xyz H7 Am7🎵 C Dm7 E♭ Fmaj G7 X Y";
    Convert(text);
    EXPECT_EQ(w->preCord[0], 11);
    ASSERT_EQ(messages.size(), 1u);
    // Of the 11 symbols, C, Dm7 and G7 are read. That leaves 8: five are named and the other 3 are
    // only counted.
    EXPECT_NE(messages[0].find("8 個"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("「Cmaj7」「Xyz」「H7」「Am7🎵」「E♭」ほか 3 個"), std::string::npos) << messages[0];
    // Fmaj is the sixth unread symbol, the first one past the named five.
    EXPECT_EQ(messages[0].find("Fmaj"), std::string::npos);
    Convert(text);
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], messages[0]);
    EXPECT_EQ(w->EFC()->Text(), text);
}

TEST_F(ChordConversion, ATextWithoutSymbolsChangesNothingAsksNothingAndSaysSo) {
    w->ChangeNuvik("C494 D494 E494");
    int asked = 0;
    // Each call is counted and answered with Cancel, so a conversion that asks must leave the
    // score alone.
    FileDialogs::AskSave = [&asked](const std::string&, const std::string&) {
        ++asked;
        return FileDialogs::SaveAnswer::Cancel;
    };
    // Both ASCII and full-width spaces separate symbols, so none of these texts holds one.
    for (const char* text : {"", " ", "   ", "　　", " 　 "}) {
        SCOPED_TRACE(text);
        messages.clear();
        w->NoteChanged = true;  // unsaved: a conversion would ask first
        Convert(text);
        EXPECT_EQ(Count(), 3);
        EXPECT_EQ(w->ICV(1)->note(), "C494");
        EXPECT_EQ(asked, 0);
        EXPECT_TRUE(w->NoteChanged);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("コード記号がない"), std::string::npos) << messages[0];
    }
    Convert("C");  // a text with a symbol asks
    // The count was 0 through all the blank texts, so this one question comes from "C". Its Cancel
    // keeps the three notes.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Count(), 3);
    // The hook outlives the test while its lambda refers to the local counter, so it has to be
    // removed here.
    FileDialogs::AskSave = nullptr;
}

TEST_F(ChordConversion, FullWidthTextWritesTheBarsOfItsAsciiForm) {
    // With this pattern all six voices sound together, so the comparison covers the whole chord
    // and not a selection of its tones.
    w->pChange(0);
    const std::pair<const char*, const char*> cases[] = {
        {"Ｃ Ａｍ Ｄｍ７ Ｇ７", "C Am Dm7 G7"},
        {"C　Am　F", "C Am F"},
        {"Ｆ＃ｍ７（－５）　ＢｂＭ７", "F#m7(-5) BbM7"},
    };
    for (const auto& [typed, ascii] : cases) {
        SCOPED_TRACE(typed);
        Convert(ascii);
        const int64_t bars = w->preCord[0];
        // The expected bars are copied out first, because the next conversion replaces the notes
        // they come from.
        std::vector<std::vector<std::string>> expected;
        for (int64_t k = 0; k < bars; ++k) expected.push_back(Bar(k));
        Convert(typed);
        EXPECT_EQ(w->preCord[0], bars);
        for (int64_t k = 0; k < bars; ++k) EXPECT_EQ(Bar(k), expected[static_cast<size_t>(k)]) << k;
        EXPECT_EQ(w->EFC()->Text(), typed);  // the text stays as typed
    }
    // This is the last case, where the full-width space splits the text into two symbols.
    EXPECT_EQ(w->preCord[0], 2);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ChordConversion, ThirteenthChordsHoldTheirThirteenth) {
    w->pChange(0);  // voices 1 … 6 as whole notes
    Convert("C7(13) C7(-13) G7(13)");
    EXPECT_EQ(ClassesOfBar(0), (std::set<int64_t>{0, 4, 7, 10, 2, 9}));  // C E G Bb D A
    EXPECT_EQ(ClassesOfBar(1), (std::set<int64_t>{0, 4, 7, 10, 2, 8}));  // … Ab
    // Counted from G = 7, the seventh is 17 % 12 = 5, the ninth 21 % 12 = 9 and the thirteenth 28
    // % 12 = 4.
    EXPECT_EQ(ClassesOfBar(2), (std::set<int64_t>{7, 11, 2, 5, 9, 4}));  // G B D F A E
    // The 13th sounds: A5 (81) is in the exported file, note on at velocity 75.
    EXPECT_NE(w->MadeMidi().find("90514B"), std::string::npos);
}

TEST_F(ChordConversion, TheConversionMarksTheScoreWhateverItsSize) {
    w->pChange(0);  // six whole notes a bar
    w->EFC()->SetText("C F G");
    // The mark is cleared after the text is set and just before the handler runs, so a mark found
    // afterwards comes from the conversion. Convert leaves no room for this step.
    w->NoteChanged = false;
    w->MCBB_Action(*w->MCBB());
    EXPECT_EQ(Count(), 18);
    EXPECT_TRUE(w->NoteChanged);
}

TEST_F(ChordConversion, ChordInputGoesOnWithTheLastSymbolsChord) {
    Convert("C G7");
    w->CIBB_Action(*w->CIBB());
    EXPECT_EQ(w->preCord[0], 3);
    // The added bar follows the two converted ones and repeats G7 in the same pattern.
    EXPECT_EQ(Bar(2), Bar(1));
}

TEST_F(ChordConversion, TextLongerThanTheStaffLengthensItAndClearingShortensIt) {
    std::string text;
    for (int i = 0; i < 80; ++i) text += i % 2 ? "G7 " : "C ";
    Convert(text);
    EXPECT_EQ(w->preCord[0], 80);
    EXPECT_FALSE(NotesOfBar(79).empty());
    // Six bars stay in view at the end of the scroll, so the maximum is 74 * 144 = 10656.
    EXPECT_EQ(w->MSB()->Maximum(), (80 - 6) * 144);  // the last bar can be scrolled into view
    EXPECT_TRUE(messages.empty());
    w->MSB()->SetValue(w->MSB()->Maximum());
    EXPECT_EQ(w->MSB()->Value(), (80 - 6) * 144);
    w->ClearNotes();
    // This is (72 - 6) * 144, the range of the staff at its usual 72 bars.
    EXPECT_EQ(w->MSB()->Maximum(), 9504);
    EXPECT_EQ(w->MSB()->Value(), 0);
}

TEST_F(ChordConversion, TextBeyondTheLongestStaffFillsItAndSaysWhatIsLeft) {
    w->cordPat = 41;  // outside the table: bars without notes, quick to write
    std::string text;
    for (int i = 0; i < 1005; ++i) text += "C ";
    Convert(text);
    // The staff stops at 999 bars, so 1005 - 999 = 6 symbols are left over, the number the message
    // gives.
    EXPECT_EQ(w->preCord[0], 999);
    EXPECT_EQ(w->MSB()->Maximum(), (999 - 6) * 144);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("1005"), std::string::npos);
    EXPECT_NE(messages[0].find("999"), std::string::npos);
    EXPECT_NE(messages[0].find("残りの 6 小節"), std::string::npos);
    EXPECT_EQ(w->EFC()->Text(), text);  // the text stays whole
    Convert(text);
    EXPECT_EQ(messages.size(), 2u);  // said every time
}

// The menu item and the draw d together choose a song. The other fields are what the window must
// show after it is written.
struct SongCase {
    int64_t item, d;
    const char* title;
    int64_t pattern, bars;
};

TEST_F(ChordConversion, MenuItemsWriteTheirDrawnSongs) {
    const SongCase cases[] = {
        {0, 0, "メジャースリー(聖者の行進)", 2, 16},
        {4, 2, "メジャー4ダイアトニック(思い出のサンフランシスコ)", 6, 32},
        {6, 4, "メジャーペンタトニック(ソラメルテンのカノン)", 8, 16},
        {10, 0, "クリシェ/ベースライン(メージャークリシェ)", 1, 39},
        {12, 2, "名曲のコード進行01(この胸のときめきを)", 9, 8},
        {0, 4, "メジャースリー(思い出のグリーングラス)", 8, 86},  // beyond the 72 bars of the staff
    };
    // Of all the songs only the two clichés hold symbols that the tables lack ("|", "add9",
    // "Cmaj7", "Amaug"), and they say so.
    for (const SongCase& c : cases) {
        SCOPED_TRACE(c.title);
        messages.clear();
        // The seed is set right before the action, since any draw in between would use up the
        // value meant for the song.
        FixNextDraw(6, c.d);
        w->_cordpatt_Action(c.item);
        EXPECT_EQ(w->EF(0)->Text(), c.title);
        EXPECT_EQ(w->EFC()->Text(), PresetFor(c.item, c.d)->chords);
        EXPECT_EQ(w->cordPat, c.pattern);
        EXPECT_EQ(w->preCord[0], c.bars);
        EXPECT_FALSE(NotesOfBar(c.bars - 1).empty());
        // No note may start past the last bar. For 39 bars the limit is 120 + 5616 = 5736.
        EXPECT_LT(LastLeft(), 120 + 144 * c.bars);
        if (c.item == 10) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_NE(messages[0].find("8 個"), std::string::npos) << messages[0];
        } else {
            EXPECT_TRUE(messages.empty());
        }
    }
    // Item 10 with a first draw of 0 or 1 must hold unread symbols, and every other preset must
    // hold none.
    for (const ProgressionPreset& p : ProgressionPresets())
        EXPECT_EQ(UnreadChordSymbols(p.chords).empty(), p.item != 10 || p.firstDraw > 1) << p.title;
}

TEST_F(ChordConversion, EveryBarOfTheLongestSongIsInThePlaybackSchedule) {
    FixNextDraw(6, 4);
    w->_cordpatt_Action(0);
    // ICV(0) fills place 0, so a note's position in this vector equals its ICV index. The lookup
    // through s.place below relies on that.
    std::vector<ScheduleNote> notes{{w->ICV(0)->Left(), w->ICV(0)->dr(), w->ICV(0)->ve(), 0, 0}};
    for (int64_t i = 1; NoteCV* n = w->ICV(i); ++i) notes.push_back({n->Left(), n->dr(), n->ve(), n->noteNo(), i});
    const PlaySchedule s = BuildPlaySchedule(notes, 1.0);
    // When the first note of each bar starts: bar k at k bars' time.
    std::vector<double> barStart(86, -1.0);
    for (int64_t e = 1; e <= s.Count(); ++e) {
        // Events with velocity 0 end a note, and only starts are wanted here.
        if (s.vel[e] == 0) continue;
        const int64_t k = (w->ICV(s.place[e])->Left() - 120) / 144;
        ASSERT_LT(k, 86);
        // The -1 marks a bar not met yet, so only its first start is kept. A bar without any start
        // keeps -1 and fails the last check.
        if (barStart[k] < 0) barStart[k] = s.time[e];
    }
    const double bar = barStart[1] - barStart[0];
    ASSERT_GT(bar, 0.0);
    for (int64_t k = 0; k < 86; ++k) EXPECT_DOUBLE_EQ(barStart[k], barStart[0] + k * bar) << k;
}

TEST_F(ChordConversion, TheLongestSongSavesAndLoadsWhole) {
    FixNextDraw(6, 4);
    w->_cordpatt_Action(0);
    const int64_t written = Count();
    ASSERT_EQ(w->preCord[0], 86);
    QTemporaryDir dir;
    const std::string path = dir.filePath("green.note").toStdString();
    // The hook answers with the path in place of a dialog. It refers to a local string, so it is
    // cleared once the file is saved.
    FileDialogs::ChooseSaveFile = [&](const std::string&, const std::string&) { return path; };
    w->SaveFile();
    FileDialogs::ChooseSaveFile = nullptr;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_FALSE(text.str().empty());
    // OpenFile1 takes the contents of the file, not its path.
    w->OpenFile1(text.str());
    EXPECT_EQ(Count(), written);
    EXPECT_FALSE(NotesOfBar(85).empty());
    EXPECT_LT(LastLeft(), 120 + 144 * 86);
    EXPECT_EQ(w->MSB()->Maximum(), (86 - 6) * 144);  // the loaded staff reaches its last bar
    EXPECT_EQ(w->EFC()->Text(), PresetFor(0, 4)->chords);  // back whole, not converted again
}

}  // namespace
}  // namespace chord_text_test
