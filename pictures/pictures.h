#pragma once
// The program's pictures: one accessor per picture, named like it (PT21, S0, pianoB, nOn,
// KeyS7 ...). The first call loads "<name>.png" from the resource folder and keeps it; every
// later call hands out the same picture. Pictures of the transparent shape get Transparent
// = 1 when they are loaded. A file that is missing or unreadable gives no picture and one
// message, and the next call tries again.

#include <cstdint>
#include <span>
#include <string_view>

#include "pictures/picture_list.h"
#include "platform/picture.h"

namespace kv {

using PictureAccessor = plat::PicturePtr (*)();

#define KV_DECLARE_PICTURE(name, transparent, width, height) plat::PicturePtr name();
KV_PICTURE_LIST(KV_DECLARE_PICTURE)
#undef KV_DECLARE_PICTURE

// One row of the picture table.
struct PictureInfo {
    const char* name;
    bool transparent;
    int width;
    int height;
    PictureAccessor accessor;
};

// All 179 pictures, in table order.
std::span<const PictureInfo> AllPictures();
// The accessor of the picture of that exact name (case as written); nullptr for no picture.
PictureAccessor PictureNamed(std::string_view name);
// The name of an accessor's picture; "" for anything else.
std::string_view PictureName(PictureAccessor accessor);

}  // namespace kv

#include "pictures/picture_rules.h"
