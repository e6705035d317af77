#pragma once
// A score file handed over by the system: read whole and loaded, unless the window is busy.

#include <cstdint>
#include <string>

namespace kv {

class MW;

// False when the window is busy (the document is ignored) or the file cannot be read
// (said to the user); true once loaded.
bool OpenScoreDocument(MW& w, const std::string& path);

// The loader that every way in shares (OpenFile1, and OpenFile with tuning 0 for an empty
// tuning field): a text that is no score is refused, named by `path` when there is one.
// A score with unsaved changes is given up only after the save question (Ask), except
// where the user's command has asked it already (Quietly). A load leaves the score
// unchanged; false when nothing was loaded.
enum class Replacing { Ask, Quietly };
bool LoadScoreText(MW& w, const std::string& text, const std::string& path, int64_t defaultTuning,
                   Replacing replacing = Replacing::Ask);

}  // namespace kv
