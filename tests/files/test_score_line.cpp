// The score line: writing, reading back, and what the reader makes of damaged text.
#include <gtest/gtest.h>

#include <limits>

#include "files/score_line.h"

using kv::NoteFileRecord;
using kv::NoteFileText;
using kv::ParseNoteFileText;
using kv::WriteNoteFileText;

namespace {

// The smallest score with a note in it. Whatever is not set here keeps its default, so the tests
// see those defaults written out as zeros and an empty chord field.
NoteFileText OneNote() {
    NoteFileText s;
    s.notes.push_back({136, 144, "0", 60, 60, 0, 0, 0, "9", "4", "C494"});
    s.title = "曲名";
    s.comment = "作曲家/解説";
    s.tempo = 7;
    s.tuning = 2;
    return s;
}

TEST(ScoreLine, WritesTheDocumentedLine) {
    // After the records come title, comment, two numbers, tempo (7), keyN, timeN, the chords and,
    // as the tenth field, the tuning (2).
    EXPECT_EQ(WriteNoteFileText(OneNote()), "136,144,0,60,60,0,0,0,9,4,C494 ;曲名;作曲家/解説;0;0;7;0;0;;2");
    NoteFileText empty;
    empty.tuning = 0;
    EXPECT_EQ(WriteNoteFileText(empty), ";;;0;0;0;0;0;;0") << "an empty staff begins with \";\"";
}

TEST(ScoreLine, RoundTripKeepsEveryValueAndTheRecordOrder) {
    NoteFileText s = OneNote();
    // Entered right to left, a flat with a key-signature offset, a rest, Japanese texts
    // with commas and blanks.
    s.notes.insert(s.notes.begin(), {400, 141, "1", 61, 62, -1, 2, 0, "A", "F", "D4b9F"});
    // The last values are text: read as a number, "00" would come back as "0" and the comparison
    // below would fail.
    s.notes.push_back({280, 150, "0", 57, 58, 0, 0, -1, "0", "2", "00"});
    s.title = "春の歌, 第1番";
    s.comment = "作曲 by 誰か";
    s.family = 3;
    s.instrument = 11;
    s.keyN = 9;
    s.timeN = 2;
    s.chords = "C Am F G7";
    s.tuning = 5;
    const std::string line = WriteNoteFileText(s);
    // The record at 400 stays ahead of the one at 136, so the writer keeps the vector's order and
    // does not sort by position.
    EXPECT_NE(line.find("400,141,1,61,62,-1,2,0,A,F,D4b9F 136,"), std::string::npos);
    for (const std::string& ending : {std::string(""), std::string("\n"), std::string("\r\n")}) {
        const auto parsed = ParseNoteFileText(line + ending);
        ASSERT_TRUE(parsed.ok) << parsed.error;
        EXPECT_EQ(parsed.score, s);
    }
}

TEST(ScoreLine, MissingAndOddFieldsReadAsTheReaderSays) {
    struct Case {
        const char* text;
        const char* title;
        const char* comment;
        int64_t keyN, timeN, tempo;
        // Empty when the line has no tenth field, which keeps a missing tuning apart from a
        // written 0.
        std::optional<int64_t> tuning;
    };
    // No text here has anything before its first ";", so none yields a note. Fractions are cut
    // toward zero (12.7 gives 12, -3.9 gives -3), and a field that is no number, such as "abc",
    // gives 0.
    const Case cases[] = {
        {";t;c;0;0;7;3;1;C", "t", "c", 3, 1, 7, std::nullopt},          // nine fields: no tuning
        {";t", "t", "", 0, 0, 0, std::nullopt},                          // most fields missing
        {"", "", "", 0, 0, 0, std::nullopt},                             // nothing at all
        {";t;c;0;0;12.7;-3.9;abc;;4", "t", "c", -3, 0, 12, 4},           // truncation, not a number
        {";a;b;x;y;z;w;v;;3", "a", "b", 0, 0, 0, 3},                     // a ";" in the title shifts
        {";t\rx;c\r;0;0;1;2;3;;1\r", "tx", "c", 2, 3, 1, 1},             // carriage returns anywhere
        {";t;c;0;0;99999999999999999999999;14;8;;7", "t", "c", 14, 8,
         std::numeric_limits<int64_t>::max(), 7},                        // huge numbers saturate
        {";t;c;0;0;-1e300;15;9;;-2", "t", "c", 15, 9, std::numeric_limits<int64_t>::min(), -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto p = ParseNoteFileText(c.text);
        ASSERT_TRUE(p.ok) << p.error;
        EXPECT_TRUE(p.score.notes.empty());
        EXPECT_EQ(p.score.title, c.title);
        EXPECT_EQ(p.score.comment, c.comment);
        EXPECT_EQ(p.score.keyN, c.keyN);
        EXPECT_EQ(p.score.timeN, c.timeN);
        EXPECT_EQ(p.score.tempo, c.tempo);
        EXPECT_EQ(p.score.tuning, c.tuning);
    }
}

TEST(ScoreLine, RecordsWithMissingOrExtraValues) {
    // Values are taken by position: a short record is filled up with zeros and empty texts, and
    // whatever follows the eleventh value is dropped, here "extra" and "more".
    const auto p = ParseNoteFileText("136,144 1,2,x,4,5,6,7,8,9,A,B,extra,more  7,8,,,,,,,0,3,00   ;t");
    ASSERT_TRUE(p.ok);
    ASSERT_EQ(p.score.notes.size(), 3u) << "doubled blanks hold no note";
    EXPECT_EQ(p.score.notes[0], (NoteFileRecord{136, 144, "", 0, 0, 0, 0, 0, "", "", ""}));
    EXPECT_EQ(p.score.notes[1], (NoteFileRecord{1, 2, "x", 4, 5, 6, 7, 8, "9", "A", "B"}));
    EXPECT_EQ(p.score.notes[2], (NoteFileRecord{7, 8, "", 0, 0, 0, 0, 0, "0", "3", "00"}));
}

TEST(ScoreLine, TextThatIsNoScoreIsRefusedWithAMessage) {
    // The first text needs its explicit length, since a string built from the bare literal would
    // end at the NUL and hold only "136,144,0".
    const std::string cases[] = {
        std::string("136,144,0\0,60;t", 16),      // a NUL byte: a binary file
        std::string("136;\xff\xfe;t"),             // not UTF-8
        std::string("1;\xe6\x9b;t"),               // a cut multi-byte character
        std::string("1;\xed\xa0\x80;t"),           // an encoded surrogate
        std::string(kv::kMaxScoreFileBytes + 1, 'a'),
    };
    for (const std::string& text : cases) {
        const auto p = ParseNoteFileText(text);
        EXPECT_FALSE(p.ok);
        EXPECT_FALSE(p.error.empty());
    }
    std::string many;
    // The "<=" makes one record more than the limit allows.
    for (size_t i = 0; i <= kv::kMaxScoreNotes; ++i) many += "1,2 ";
    const auto p = ParseNoteFileText(many + ";t");
    EXPECT_FALSE(p.ok);
    // Every refusal carries a message, so the wording is checked to tie this one to the number of
    // notes.
    EXPECT_NE(p.error.find("多すぎ"), std::string::npos);
}

}  // namespace
