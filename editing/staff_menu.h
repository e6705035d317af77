#pragma once
// The staff's context menu and the bar items of the Edit menu: one command number for
// each bar command, delete-all, open and save.

#include <cstdint>
#include <string>
#include <vector>

namespace kv {

enum class StaffCommand : int64_t {
    BarCut = 0,
    BarCopy = 1,
    BarPaste = 2,
    BarClear = 3,
    BarInsert = 4,
    RepeatPiece = 5,
    DeleteAll = 6,
    OpenScore = 7,
    SaveScore = 8,
};

// The staff menu's items in display order, title and separators ("-") included.
const std::vector<std::string>& StaffMenuTexts();
// The command number of a staff-menu text, matched whole; -1 for any other text.
int64_t StaffMenuCommand(const std::string& text);

}  // namespace kv
