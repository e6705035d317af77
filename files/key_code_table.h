#pragma once
// The key codes of the five layout-dependent keys of the computer-keyboard piano, for
// each keyboard layout: Mac virtual key codes of the notes F#2, C6, F2, B4 and C5.

#include <array>
#include <cstdint>
#include <vector>

namespace kv {

inline constexpr std::array<std::array<int64_t, 5>, 2> kKeyCodeTable = {{
    {53, 36, 59, 94, 56},  // JIS: Escape, Return, Control, JIS underscore, Shift
    {50, 42, 57, 56, 94},  // US: grave accent, backslash, Caps Lock, Shift, JIS underscore
}};

// The column of a layout: JIS for 0, US for any other value.
inline const std::array<int64_t, 5>& KeyCodeColumn(int64_t keyboardFlag) {
    return kKeyCodeTable[keyboardFlag == 0 ? 0 : 1];
}

// Writes the column into key(0) … key(4); key(5) … key(7) hold no key (-1).
inline void FillKeyCodes(std::vector<int64_t>& key, int64_t keyboardFlag) {
    if (key.size() < 8) key.resize(8);
    const auto& column = KeyCodeColumn(keyboardFlag);
    for (size_t i = 0; i < column.size(); ++i) key[i] = column[i];
    for (size_t i = column.size(); i < 8; ++i) key[i] = -1;
}

}  // namespace kv
