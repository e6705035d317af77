#pragma once
// The texts of the window's hidden data labels, below its visible part.

#include <string>

namespace kv {

// Data0: the first 65,536 hexadecimal digits of the fractional part of pi, lower case,
// and a carriage return.
const std::string& Data0Text();
// CordData(k), k 0 … 7: the chord-progression list of category k.
const std::string& CordDataText(int k);

}  // namespace kv
