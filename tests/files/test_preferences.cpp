// The preferences file's text: the members, Base64 lines, and the values that a damaged
// file leaves at their start.
#include <gtest/gtest.h>

#include <limits>

#include "files/preferences.h"

using kv::PrefFromJson;
using kv::PrefJson;
using kv::PrefValues;

namespace {

// Two checks on the same values: the exact text, so spacing, member order and number form are
// fixed, and then the way back, which starts from a default `PrefValues{}` so that an equal result
// can only have come out of the text.
TEST(Preferences, CompactMembersInOrderAndBackAgain) {
    PrefValues v{-40, 1200, 1, 3, 15, 10, "", "", ""};
    EXPECT_EQ(PrefJson(v),
              "{\"MWLeft\":-40,\"MWTop\":1200,\"keyboardFlag\":1,\"Sl0Value\":3,\"Sl1Value\":15,"
              "\"backFlag\":10,\"printerSetupStr\":\"\",\"scoreFolder\":\"\",\"midiFolder\":\"\"}");
    // Every byte value from 0 to 255 goes into the printer setup, among them NUL, quotes and bytes
    // that are no valid UTF-8. They survive because that member is stored as Base64, while the
    // folders are plain JSON strings and need their quotes and backslashes escaped.
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    v.printerSetupStr = all;
    v.scoreFolder = "/home/u/楽譜 \"a\" \\b";
    v.midiFolder = "/home/u/MIDI";
    std::string problem;
    EXPECT_EQ(PrefFromJson(PrefJson(v), PrefValues{}, &problem), v);
    EXPECT_TRUE(problem.empty());
}

TEST(Preferences, Base64LinesOf76) {
    // Three bytes become four characters, so 57 bytes give 57 / 3 * 4 = 76 and no line break is
    // needed yet.
    EXPECT_EQ(kv::Base64Lines(std::string(57, 'x')).size(), 76u) << "57 bytes fill one line";
    const std::string two = kv::Base64Lines(std::string(58, 'x'));
    ASSERT_NE(two.find('\n'), std::string::npos);
    EXPECT_EQ(two.find('\n'), 76u);
    // The 58th byte stands alone on the second line, padded to "eA==". Comparing everything after
    // the break also shows that no newline follows the last line.
    EXPECT_EQ(two.substr(77), "eA==");
    std::string back;
    // The same data with "\n", with "\r\n" and with no break at all must decode alike.
    for (const std::string& text : {two, std::string(two).replace(76, 1, "\r\n"), two.substr(0, 76) + two.substr(77)}) {
        ASSERT_TRUE(kv::FromBase64Lines(text, back));
        EXPECT_EQ(back, std::string(58, 'x'));
    }
    EXPECT_FALSE(kv::FromBase64Lines("no*base64!", back));
}

TEST(Preferences, DamagedFilesKeepTheStartValues) {
    const PrefValues start{100, 50, 0, 5, 7, 0, "setup", "/s", "/m"};
    struct Case {
        const char* text;
        PrefValues expected;
        bool problem;
    };
    // A wrong type keeps the start value without counting as damage, 3.9 is cut to 3, and 1e300
    // stops at the limit of int64_t. Flags out of range such as 9 and -4 pass through here
    // unchanged. A number at the very end of a cut text is dropped, as "1" might have been the
    // start of 12.
    const Case cases[] = {
        {"", start, false},
        {"{}", start, false},
        {"not json", start, true},
        {"[1,2,3]", start, true},
        {"{\"MWLeft\":", start, true},
        {"{\"MWLeft\":\"12\",\"keyboardFlag\":true,\"Sl0Value\":null,\"backFlag\":[3]}", start, false},
        {"{\"backFlag\":7,\"Sl1Value\":3.9}", {100, 50, 0, 5, 3, 7, "setup", "/s", "/m"}, false},
        {"{\"MWTop\":1e300,\"MWLeft\":-1e300}",
         {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), 0, 5, 7, 0, "setup", "/s", "/m"}, false},
        {"{\"printerSetupStr\":\"%%%\"}", start, false},
        {"{\"printerSetupStr\":5}", start, false},
        {"{\"printerSetupStr\":\"\"}", {100, 50, 0, 5, 7, 0, "", "/s", "/m"}, false},
        {"{\"keyboardFlag\":9,\"backFlag\":-4}", {100, 50, 9, 5, 7, -4, "setup", "/s", "/m"}, false},
        // Damaged: what still stands whole is taken; a number or string cut off is not.
        {"{\"MWLeft\":120,\"MWTop\":-8,\"keyboardFlag\":1,\"Sl0Value\":3,\"Sl1Va", {120, -8, 1, 3, 7, 0, "setup", "/s", "/m"}, true},
        {"{\"backFlag\" : 6 ,\"printerSetupStr\":\"c2V0\\ndXA=\",\"Sl1Value\":1", {100, 50, 0, 5, 7, 6, "setup", "/s", "/m"}, true},
        {"{\"printerSetupStr\":\"eHl6\"}, garbage", {100, 50, 0, 5, 7, 0, "xyz", "/s", "/m"}, true},
        {"{\"printerSetupStr\":\"eHl6", start, true},
        // The folders: strings only, and from a damaged text when their string is whole.
        {"{\"scoreFolder\":\"/楽譜\",\"midiFolder\":7}", {100, 50, 0, 5, 7, 0, "setup", "/楽譜", "/m"}, false},
        {"{\"midiFolder\":\"/a \\\"b\\\"\",\"scoreFolder\":\"/cut", {100, 50, 0, 5, 7, 0, "setup", "/s", "/a \"b\""}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string problem;
        EXPECT_EQ(PrefFromJson(c.text, start, &problem), c.expected);
        EXPECT_EQ(!problem.empty(), c.problem) << problem;
    }
}

}  // namespace
