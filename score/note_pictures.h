#pragma once
// The pictures a note control shows: its duration picture by family and code, and the
// accidental sign by sib.

#include <cstdint>
#include <string_view>

#include "platform/picture.h"

namespace kv {

using PictureAccessor = plat::PicturePtr (*)();

// The accessor of a note control's picture: a rest's r picture, else the u picture when
// position is true and the n picture when false; nullptr for a code without a picture.
PictureAccessor NotePictureRule(bool rest, bool position, std::string_view code);
// The picture of family 'n', 'u' or 'r' for a duration code "0" … "F"; nothing for any
// other code.
plat::PicturePtr DurationPicture(char family, std::string_view code);
// Sh for 1, Fl for 2, Nt for 3; nothing for any other value.
plat::PicturePtr SignPicture(int64_t sib);

}  // namespace kv
