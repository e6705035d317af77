#pragma once
// The text form of synthesizer settings: "name=value" items separated by blanks, a value
// in double quotes when it holds blanks ("audio.file.name=\"/tmp/my take.wav\"").

#include <string>
#include <utility>
#include <vector>

namespace plat {

struct SettingsText {
    std::vector<std::pair<std::string, std::string>> items;  // in the order given
    std::vector<std::string> errors;                           // one per item left out
};

SettingsText ParseSettingsText(const std::string& text);

}  // namespace plat
