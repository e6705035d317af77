#pragma once
// The pictures a note control shows: its duration picture by family and code, and the
// accidental sign by sib.

#include <cstdint>
#include <string>

#include "platform/picture.h"

namespace kv {

// The picture of family 'n', 'u' or 'r' for a duration code "0" … "F"; nothing for any
// other code.
plat::PicturePtr DurationPicture(char family, const std::string& code);
// Sh for 1, Fl for 2, Nt for 3; nothing for any other value.
plat::PicturePtr SignPicture(int64_t sib);

}  // namespace kv
