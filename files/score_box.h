#pragma once
// The score box: a folder "ScoreBox" of seven category folders "Score00" … "Score06",
// each holding ".note" score files.

#include <cstdint>
#include <string>
#include <vector>

namespace kv {

// The box: "ScoreBox" in the application's folder (the folder that holds bin/ and
// Resources/) when that folder is writable, else in the user's data folder
// (~/.local/share/Kalvendora/ScoreBox). SetScoreBoxFolder overrides it ("" undoes).
std::string ScoreBoxFolder();
void SetScoreBoxFolder(const std::string& folder);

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
