/*
 * Converts between text and numbers and slices UTF-8 strings by character. Val skips blanks, then
 * hands prefixed text to RadixValue or gathers a decimal prefix for strtod, and both ways yield a
 * finite double. Left and Right reduce to Mid, which, like Len, works from the table of byte
 * offsets that CharStarts builds anew on each call, so the cost of a slice grows with the length
 * of the text.
 */
#include "platform/text.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace plat {

std::string NthField(std::string_view source, std::string_view separator, int64_t n) {
    if (n <= 0) return {};
    if (separator.empty()) return n == 1 ? std::string(source) : std::string();
    size_t start = 0;
    // Stops at the wanted field without splitting the rest. In "a,,b" field 2 is empty, and asking
    // for field 4 finds no separator after field 3 and returns empty.
    for (int64_t field = 1;; ++field) {
        size_t end = source.find(separator, start);
        if (field == n) {
            return std::string(source.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        }
        if (end == std::string_view::npos) return {};
        start = end + separator.size();
    }
}

int64_t CountFields(std::string_view source, std::string_view separator) {
    if (source.empty()) return 0;
    if (separator.empty()) return 1;
    int64_t count = 1;
    // Searching resumes after the whole separator, so matches never overlap: "aaa" split on "aa"
    // has 2 fields. NthField advances the same way, which keeps the two in agreement.
    for (size_t pos = source.find(separator); pos != std::string_view::npos;
         pos = source.find(separator, pos + separator.size()))
        ++count;
    return count;
}

namespace {

double Saturate(double v) {
    if (std::isnan(v)) return 0.0;
    if (v > DBL_MAX) return DBL_MAX;
    if (v < -DBL_MAX) return -DBL_MAX;
    return v;
}

// Stops at the first character that is no digit of the radix, so "102" in binary reads as 2.
// Sixteen F digits set all 64 bits and come out as -1.
double RadixValue(std::string_view digits, int radix) {
    // Reads as an unsigned 64-bit pattern, then as signed, as the framework does.
    uint64_t acc = 0;
    bool any = false;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else break;
        if (d >= radix) break;
        any = true;
        // Tested by division before the step, because acc * radix + d would wrap silently. On
        // overflow all bits are set, which the signed reading turns into -1.
        if (acc > (std::numeric_limits<uint64_t>::max() - d) / radix) {
            acc = std::numeric_limits<uint64_t>::max();
            break;
        }
        acc = acc * radix + d;
    }
    if (!any) return 0.0;
    return static_cast<double>(static_cast<int64_t>(acc));
}

}  // namespace

double Val(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    text.remove_prefix(i);
    if (text.size() >= 2 && text[0] == '&') {
        char k = text[1];
        if (k == 'h' || k == 'H') return RadixValue(text.substr(2), 16);
        if (k == 'b' || k == 'B') return RadixValue(text.substr(2), 2);
        if (k == 'o' || k == 'O') return RadixValue(text.substr(2), 8);
        return 0.0;
    }
    // Copy the longest prefix that looks like a decimal number, then convert it.
    std::string number;
    size_t p = 0;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) number += text[p++];
    // Counts digits on both sides of the point, so ".5" and "5." are numbers while "-" and "."
    // read 0.
    size_t digits = 0;
    while (p < text.size() && text[p] >= '0' && text[p] <= '9') { number += text[p++]; ++digits; }
    if (p < text.size() && text[p] == '.') {
        number += text[p++];
        while (p < text.size() && text[p] >= '0' && text[p] <= '9') { number += text[p++]; ++digits; }
    }
    if (digits == 0) return 0.0;
    if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
        size_t q = p + 1;
        // The exponent is gathered apart and joined only once it has a digit: "2e+" reads as 2,
        // "2e+1" as 20.
        std::string exp = "e";
        if (q < text.size() && (text[q] == '+' || text[q] == '-')) exp += text[q++];
        size_t expDigits = 0;
        while (q < text.size() && text[q] >= '0' && text[q] <= '9') { exp += text[q++]; ++expDigits; }
        if (expDigits > 0) number += exp;
    }
    // strtod returns infinity for text such as "1e999"; Saturate brings it back to DBL_MAX.
    return Saturate(std::strtod(number.c_str(), nullptr));
}

int64_t ToInteger(double value) {
    if (std::isnan(value)) return 0;
    // As a double this constant rounds to 2^63, the first value that doesn't fit, so >= is needed:
    // casting it would be undefined.
    if (value >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

std::string Hex(int64_t value) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(value));
    return buf;
}

std::string Str(int64_t value) { return std::to_string(value); }
std::string Str(int value) { return std::to_string(value); }

std::string Str(double value) {
    // Also catches negative zero, which would otherwise print as "-0".
    if (value == 0.0) return "0";
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.7g", value);
    return buf;
}

namespace {

// Byte offsets of each code point start, plus the end.
std::vector<size_t> CharStarts(std::string_view s) {
    std::vector<size_t> starts;
    // UTF-8 continuation bytes have the form 10xxxxxx and start no character. "aéb" gives offsets
    // 0, 1, 3 and the end 4, hence a length of 3.
    for (size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
    starts.push_back(s.size());
    return starts;
}

}  // namespace

int64_t Len(std::string_view text) { return static_cast<int64_t>(CharStarts(text).size()) - 1; }

std::string Mid(std::string_view text, int64_t start, int64_t count) {
    auto starts = CharStarts(text);
    int64_t n = static_cast<int64_t>(starts.size()) - 1;
    if (start < 1) start = 1;
    if (start > n) return {};
    // count may be as large as Int64 allows: compare with what is left, never add.
    int64_t last = (count < 0 || count >= n - (start - 1)) ? n : start - 1 + count;
    return std::string(text.substr(starts[start - 1], starts[last] - starts[start - 1]));
}

std::string Left(std::string_view text, int64_t count) {
    // Must return here, since Mid takes a negative count as "to the end".
    if (count <= 0) return {};
    return Mid(text, 1, count);
}

std::string Right(std::string_view text, int64_t count) {
    if (count <= 0) return {};
    int64_t n = Len(text);
    if (count >= n) return std::string(text);
    return Mid(text, n - count + 1, count);
}

}  // namespace plat
