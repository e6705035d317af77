#pragma once
// The menu bar as data: the six menus, each a top-level row and its item rows in menu
// order, with every item's name, index, text, shortcut and flags.
//
// Shortcuts are written as designed: a modifier word, "+" and one key ("Cmd+O",
// "Option+X", "Cmd+?"). An empty shortcut is set as empty; separators get none at all.
// On Linux there is no application menu: "about" stays in the Help menu, "prefarance"
// goes to the end of the Edit menu, and the File menu ends with a quit item.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kv {

struct MenuRow {
    std::string name;
    int64_t index = -1;                   // member index of an item array, -1 for a single item
    std::string text;                     // "-" is a separator
    std::optional<std::string> shortcut;  // nullopt: never set (separators)
    bool autoEnabled = true;
    bool applicationItem = false;         // "about" and "prefarance"
};

struct MenuTable {
    MenuRow menu;                // the top-level menu
    std::vector<MenuRow> rows;   // its items, top to bottom
};

// The six menus in menu-bar order: File, Edit, accompaniment patterns, scales, chord
// progressions, Help.
const std::vector<MenuTable>& MenuBarTable();

// The titles of the 41 accompaniment patterns, the 36 scales and the 18 chord
// progressions, by index.
const std::vector<std::string>& PatternTitles();
const std::vector<std::string>& ScaleNames();
const std::vector<std::string>& ProgressionNames();
// The item of pattern n (0 … 40) in the pattern menus, its two digits and title
// ("08：愛の讃歌"); "" outside.
std::string PatternItemText(int64_t n);

// The quit item that the Linux menu bar adds to the File menu.
inline constexpr const char* kQuitItemName = "FileQuit";

}  // namespace kv
