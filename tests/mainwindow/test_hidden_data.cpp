// The texts of the hidden data labels: the digits of pi in Data0, checked against a digit
// formula that computes any position on its own, and the eight chord-progression lists.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "mainwindow/hidden_data.h"
#include "mainwindow/mw.h"
#include "platform/label.h"

namespace kv {
namespace {

// 16^e mod m.
uint64_t PowMod16(int64_t e, uint64_t m) {
    uint64_t result = 1 % m, base = 16 % m;
    for (; e > 0; e >>= 1) {
        if (e & 1) result = result * base % m;
        base = base * base % m;
    }
    return result;
}

// The fractional part of 16^d · Σ 1/(16^k (8k + j)).
double Series(int j, int64_t d) {
    double s = 0;
    for (int64_t k = 0; k <= d; ++k) {
        const uint64_t den = 8 * static_cast<uint64_t>(k) + j;
        s += static_cast<double>(PowMod16(d - k, den)) / static_cast<double>(den);
        s -= std::floor(s);
    }
    for (int64_t k = d + 1; k <= d + 20; ++k) s += std::pow(16.0, static_cast<double>(d - k)) / (8.0 * k + j);
    return s - std::floor(s);
}

// Hexadecimal digits d + 1 … d + count of pi's fraction (d from 0), by the
// Bailey–Borwein–Plouffe digit formula; a double carries about nine of them.
std::string PiDigitsAt(int64_t d, int count) {
    double x = 4 * Series(1, d) - 2 * Series(4, d) - Series(5, d) - Series(6, d);
    x -= std::floor(x);
    std::string out;
    for (int i = 0; i < count; ++i) {
        x *= 16;
        const int digit = static_cast<int>(x);
        out += "0123456789abcdef"[digit];
        x -= digit;
    }
    return out;
}

TEST(Data0, SixtyFiveThousandFiveHundredThirtySixDigitsOfPiAndACarriageReturn) {
    const std::string& text = Data0Text();
    ASSERT_EQ(text.size(), 65537u);
    EXPECT_EQ(text.back(), '\r');
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        const char c = text[i];
        ASSERT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << "character " << i;
    }
    // pi = 3.243f6a88 85a308d3 …, the well-known opening.
    EXPECT_EQ(text.substr(0, 144),
              "243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c89"
              "452821e638d01377be5466cf34e90c6cc0ac29b7c97c50dd3f84d5b5b5470917"
              "9216d5d98979fb1b");
    // Spread over the whole text, the last digits included.
    for (int64_t d : {0, 1, 999, 4096, 10000, 32767, 50000, 65000, 65530}) {
        EXPECT_EQ(text.substr(static_cast<size_t>(d), 6), PiDigitsAt(d, 6)) << "from digit " << d + 1;
    }
}

TEST(CordData, EightListsOfProgressionsOfTheirCategories) {
    const struct {
        size_t count;
        const char* first;
        const char* last;
    } lists[8] = {{35, "C F C G", "C C7 F Fm"},
                  {27, "Am Dm Am E", "Am Bb E7 F"},
                  {32, "C F Bdim7 C", "C7(9) F7(13) C7(9) G7(13)"},
                  {23, "Am Dm G#dim7 Am", "C7 Am7 Dm7 G7"},
                  {35, "C CM7 F G", "Cadd9 F6(9) G F6(9)"},
                  {10, "Am G F E7", "Am G F G"},
                  {80, "C CM7 G F", "Cadd9 Dsus4 Em7 F6(9)"},
                  {38, "Am C E7 Am", "Am D G F"}};
    // A root, an optional sharp or flat and an optional quality; "ｍ" is the full-width m.
    const std::regex symbol("[A-G][#b]?(m|ｍ|M|sus|add|dim|aug|[0-9]|\\(|\\)|[+-])*");
    const std::string wideM = "ｍ";
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE("CordData(" + std::to_string(k) + ")");
        const std::string& text = CordDataText(k);
        std::vector<std::string> fields;
        size_t from = 0;
        for (size_t comma; (comma = text.find(',', from)) != std::string::npos; from = comma + 1)
            fields.push_back(text.substr(from, comma - from));
        fields.push_back(text.substr(from));
        ASSERT_EQ(fields.size(), lists[k].count);
        EXPECT_EQ(fields.front(), lists[k].first);
        EXPECT_EQ(fields.back(), lists[k].last);
        for (size_t f = 0; f < fields.size(); ++f) {
            const std::string& p = fields[f];
            const size_t number = f + 1;
            // Blanks only between symbols, except the one that opens field 12 of list 1.
            const bool leadingBlank = k == 1 && number == 12;
            EXPECT_EQ(!p.empty() && p.front() == ' ', leadingBlank) << "field " << number;
            EXPECT_EQ(p.find("  "), std::string::npos) << "field " << number;
            EXPECT_NE(p.back(), ' ') << "field " << number;
            std::vector<std::string> chords;
            for (size_t a = leadingBlank ? 1 : 0, b; a < p.size(); a = b + 1) {
                b = p.find(' ', a);
                if (b == std::string::npos) b = p.size();
                chords.push_back(p.substr(a, b - a));
            }
            EXPECT_GE(chords.size(), 3u) << "field " << number;
            EXPECT_LE(chords.size(), 5u) << "field " << number;
            for (const std::string& c : chords) EXPECT_TRUE(std::regex_match(c, symbol)) << c;
            const bool wide = (k == 0 && number >= 18 && number <= 21) || (k == 1 && number >= 13 && number <= 19);
            EXPECT_EQ(p.find(wideM) != std::string::npos, wide) << "field " << number << ": " << p;
        }
    }
    EXPECT_THROW(CordDataText(8), std::out_of_range);
}

TEST(HiddenLabels, CarryTheirTextsInTheBuiltWindow) {
    MW w;
    EXPECT_EQ(w.Data0()->Text(), Data0Text());
    for (int k = 0; k < 8; ++k) EXPECT_EQ(w.CordData(k)->Text(), CordDataText(k)) << k;
    // The label keeps the stored blank after the comma.
    EXPECT_NE(w.CordData(1)->Text().find("Am Dm7 E7 Am, Am C Gm Em7,"), std::string::npos);
}

}  // namespace
}  // namespace kv
