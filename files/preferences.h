#pragma once
// The preferences file: one compact JSON object in ~/.config/Kalvendora/Kalvendora.json
// with the window position, the keyboard layout, the two sliders, the body style, the
// printer page setup (Base64 in lines of 76 characters) and the folders last used for
// scores and MIDI files.

#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

struct PrefValues {
    int64_t MWLeft = 0;
    int64_t MWTop = 0;
    int64_t keyboardFlag = 0;
    int64_t Sl0Value = 5;
    int64_t Sl1Value = 7;
    int64_t backFlag = 0;
    std::string printerSetupStr;  // raw bytes
    std::string scoreFolder;      // where the open and save dialogs of scores last were
    std::string midiFolder;       // where the last MIDI file was written
    bool operator==(const PrefValues&) const = default;
};

// The file's text: the members in their fixed order, no blanks, no line end.
std::string PrefJson(const PrefValues& values);

// The values of a file's text. A member that is missing or of another type keeps its
// value in `start`; numbers are truncated to integers and saturate. When the text is no
// JSON object (a damaged file) `problem` says why, and every member that still stands
// whole in the text is taken all the same.
PrefValues PrefFromJson(std::string_view text, const PrefValues& start, std::string* problem = nullptr);

// Copies a damaged preferences file beside itself ("Kalvendora.json.damaged", then
// ".damaged2", … never over an earlier copy); the copy's path, or "" when none was made.
std::string KeepDamagedCopy(const std::string& path);

// Standard Base64 with "=" padding, broken by line feeds into lines of `lineLength`.
std::string Base64Lines(std::string_view bytes, int lineLength = 76);
// The bytes of a Base64 text with or without line breaks (CR LF or LF); false for text
// that is not Base64.
bool FromBase64Lines(std::string_view text, std::string& bytes);

// The folder "Kalvendora" in the user's configuration folder, and the file in it.
std::string PreferencesFolder();
std::string PreferencesFile();

}  // namespace kv
