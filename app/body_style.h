#pragma once
// The eleven body styles of the main window: its backdrop picture and the name that
// the stage label shows.

#include <array>
#include <cstdint>
#include <string>

#include "platform/picture.h"

namespace kv {

struct BodyStyle {
    const char* backdrop;              // the picture's name
    plat::PicturePtr (*picture)();     // its accessor
    const char* name;
};

inline constexpr int64_t kBodyStyleCount = 11;

const std::array<BodyStyle, kBodyStyleCount>& BodyStyleTable();

// The style that a value stands for: itself for 0 … 10, style 0 for any other value.
const BodyStyle& BodyStyleOf(int64_t style);

}  // namespace kv
