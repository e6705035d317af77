#pragma once
// The score box: a folder "ScoreBox" of seven category folders "Score00" … "Score06",
// each holding ".note" score files.

#include <cstdint>
#include <string>
#include <vector>

namespace kv {

// The box: "Kalvendora/ScoreBox" in the user's data folder ($XDG_DATA_HOME, by default
// ~/.local/share), never beside the program, which a rebuild may delete.
// SetScoreBoxFolder overrides it ("" undoes).
std::string ScoreBoxFolder();
void SetScoreBoxFolder(const std::string& folder);

// Where earlier versions kept the box: "ScoreBox" in the application's folder (the folder
// that holds bin/ and Resources/) when that folder is writable, else "". SetOldScoreBoxFolder
// overrides it ("" undoes), so that tests keep the build tree out of it.
std::string OldScoreBoxFolder();
void SetOldScoreBoxFolder(const std::string& folder);

// Moves the score box at `from` to `to`: the whole folder when `to` is not there yet and
// lies on the same file system, else file by file (every file kept whole in one place),
// each file that `to` does not hold already; the folders it empties are removed. What the
// user is told, in one message: where the scores went, and which stayed and why, with how
// it ends (then `whole` is false); "" when `from` held no file (nothing to say).
struct ScoreBoxMove {
    std::string message;
    bool whole = true;
};
ScoreBoxMove MoveScoreBox(const std::string& from, const std::string& to);

// At the application's start: the box of an earlier version moved into place, and the
// seven category folders made where they are missing; what there is to say is said once.
void PrepareScoreBox();

// The category folder named `category` ("Score00") inside the box.
std::string CategoryFolder(const std::string& category);

// Names of the items of `folder` that end in ".note", in the listing's order, less the
// ending; none when the folder is missing.
std::vector<std::string> ScoreNamesIn(const std::string& folder);

// The running number of row r (from 0) as the list shows it: the last two characters of
// a blank and r + 1 (" 1" … "99", then "00", "01" …).
std::string RowNumberText(int64_t row);

// The user's Desktop and the file of a score in a category.
std::string DesktopFolder();
std::string ScoreFilePath(const std::string& category, const std::string& name);

}  // namespace kv
