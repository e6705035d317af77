#pragma once
// The note control's own contextual menu: three submenus that change one note's velocity
// code, duration code (with the switch between note and rest) and accidental sign.
// An item is known by its text; its first character is its code (velocity, duration) or
// its leading digit the sign it shows (accidental).

#include <array>

namespace kv {

inline constexpr const char* kVelocityMenuTitle = "音量の変更";
inline constexpr const char* kDurationMenuTitle = "音長の変更";
inline constexpr const char* kAccidentalMenuTitle = "臨時符号";
inline constexpr const char* kNoteRestSwitchItem = "音符/休符変換";

// Items of the velocity submenu, codes "0" … "F" in order; "0:休符" makes a rest.
inline constexpr std::array<const char*, 16> kVelocityMenuItems = {
    "0:休符", "1: - -", "2: - -", "3:ppp", "4: - -", "5:pp", "6: - -", "7:p",
    "8:mp",   "9:m",    "A:mf",   "B:f",   "C: - -", "D:ff", "E: - -", "F:fff"};
// Items of the duration submenu, codes "0" … "F" in order; a separator and the
// note/rest switch follow them.
inline constexpr std::array<const char*, 16> kDurationMenuItems = {
    "0:全音符",  "1:点2音符", "2:2音符",   "3:点4音符",  "4:4音符",   "5:点点8音符",
    "6:点8音符", "7:3連2音符", "8:8音符",  "9:点16音符", "A:3連4音符", "B:16音符",
    "C:3連8音符", "D:32音符", "E:3連16音符", "F:64音符"};
// Items of the accidental submenu, sib 0 … 3: none, sharp, flat, natural.
inline constexpr std::array<const char*, 4> kAccidentalMenuItems = {"0:  ", "1:#", "2:b", "3:n"};

}  // namespace kv
