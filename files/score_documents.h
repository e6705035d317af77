#pragma once
// A score file handed over by the system: read whole and loaded, unless the window is busy.

#include <string>

namespace kv {

class MW;

// False when the window is busy (the document is ignored) or the file cannot be read
// (said to the user); true once loaded.
bool OpenScoreDocument(MW& w, const std::string& path);

}  // namespace kv
