#pragma once
// Text and number conversions of the desktop framework. Strings are UTF-8;
// positions and lengths count characters (code points), not bytes.

#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// Field n (counted from 1) of `source` split on `separator`; empty for n <= 0,
// n past the last field, or an empty separator with n != 1.
std::string NthField(std::string_view source, std::string_view separator, int64_t n);
// Number of fields; an empty source has 0 fields.
int64_t CountFields(std::string_view source, std::string_view separator);

// Leading number of the text: decimal with optional sign, fraction and exponent,
// or "&h" hexadecimal, "&b" binary, "&o" octal. Leading blanks are skipped; text
// that is not a number reads 0. Huge values saturate to the largest finite Double.
double Val(std::string_view text);

// Double to Integer, truncating toward zero; saturates at the Int64 ends, NaN gives 0.
int64_t ToInteger(double value);

// Upper-case hexadecimal text of an Integer (two's complement for negatives).
std::string Hex(int64_t value);
// Plain decimal text: "440", "-702", "281.6", "261.626".
std::string Str(int64_t value);
std::string Str(int value);
std::string Str(double value);

// Character-based slicing, as the framework counts: Mid starts at 1.
int64_t Len(std::string_view text);
std::string Left(std::string_view text, int64_t count);
std::string Right(std::string_view text, int64_t count);
std::string Mid(std::string_view text, int64_t start, int64_t count = -1);

}  // namespace plat
