/*
 * Pins down the text helpers at their edges: splitting into fields, reading and writing numbers,
 * and slicing by character. Input that is out of range, malformed or empty is expected to give an
 * empty string, zero or the nearest limit, not an error.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/text.h"

using namespace plat;

TEST(NthField, CountsFromOneAndGivesEmptyOutsideTheFields) {
    const char* table = "0,5,10,20";
    struct Case { int64_t n; const char* want; } cases[] = {
        {1, "0"}, {2, "5"}, {4, "20"}, {5, ""}, {0, ""}, {-3, ""}, {INT64_MAX, ""}};
    for (auto c : cases) EXPECT_EQ(NthField(table, ",", c.n), c.want) << c.n;
    EXPECT_EQ(NthField("a;;b", ";", 2), "");
    EXPECT_EQ(NthField("a;;b", ";", 3), "b");
    EXPECT_EQ(NthField("C494 E498", " ", 2), "E498");
    EXPECT_EQ(NthField("", ",", 1), "");
    EXPECT_EQ(CountFields("", ","), 0);
    EXPECT_EQ(CountFields("a", ","), 1);
    // A trailing separator opens one more, empty field, while the empty text above has none.
    EXPECT_EQ(CountFields("a,b,", ","), 3);
}

TEST(Val, ReadsTheLeadingNumberAndNeverFails) {
    // Reading stops where the number does, so "1e" without exponent digits is 1. Sixteen hex F's
    // fill 64 bits and read as signed, giving -1.
    struct Case { const char* text; double want; } cases[] = {
        {"440", 440}, {"-702", -702}, {"  12abc", 12}, {"281.6", 281.6}, {"1e3", 1000},
        {"1e", 1}, {".5", 0.5}, {"-", 0}, {"abc", 0}, {"", 0}, {"&hFF", 255}, {"&b101", 5},
        {"&h", 0}, {"&o17", 15}, {"&hFFFFFFFFFFFFFFFF", -1}, {"1e999", 1.7976931348623157e308},
        {"-1e999", -1.7976931348623157e308}};
    for (auto c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.want) << c.text;
    // Compared exactly: the tolerance of EXPECT_DOUBLE_EQ would let infinity pass for the largest
    // double.
    EXPECT_EQ(Val(std::string(5000, '9')), 1.7976931348623157e308);
}

TEST(ToInteger, TruncatesAndSaturates) {
    EXPECT_EQ(ToInteger(2.9), 2);
    EXPECT_EQ(ToInteger(-2.9), -2);
    EXPECT_EQ(ToInteger(1e300), INT64_MAX);
    EXPECT_EQ(ToInteger(-1e300), INT64_MIN);
    EXPECT_EQ(ToInteger(std::nan("")), 0);
}

TEST(StrAndHex, PlainDecimalAndUpperCaseHex) {
    EXPECT_EQ(Str(int64_t{-702}), "-702");
    EXPECT_EQ(Str(440.0), "440");
    EXPECT_EQ(Str(281.6), "281.6");
    EXPECT_EQ(Str(261.626), "261.626");
    EXPECT_EQ(Str(0.0), "0");
    EXPECT_EQ(Hex(255), "FF");
    EXPECT_EQ(Hex(0), "0");
    EXPECT_EQ(Hex(-1), "FFFFFFFFFFFFFFFF");
}

TEST(CharacterSlicing, CountsCharactersNotBytes) {
    const std::string jp = "曲名abc";
    EXPECT_EQ(Len(jp), 5);
    EXPECT_EQ(Left(jp, 2), "曲名");
    // Mid counts from one: character 2 is 名, and two characters from there give "名a".
    EXPECT_EQ(Mid(jp, 2, 2), "名a");
    EXPECT_EQ(Right(jp, 1), "c");
    EXPECT_EQ(Mid(jp, 9), "");
    EXPECT_EQ(Left(jp, 0), "");
    EXPECT_EQ(Right(jp, 99), jp);
    // Start plus length would overflow here, so the length has to be limited to what remains of
    // the text.
    EXPECT_EQ(Mid(jp, 2, INT64_MAX), "名abc");
    EXPECT_EQ(Mid(jp, INT64_MAX, INT64_MAX), "");
    EXPECT_EQ(Left(jp, INT64_MAX), jp);
}
