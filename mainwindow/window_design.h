#pragma once
// The main window's own design: its size, its backdrop and its menu bar.

#include "platform/menu.h"
#include "platform/picture.h"

namespace kv {

inline constexpr int kWindowWidth = 1520;
inline constexpr int kWindowHeight = 670;

// The backdrop the window is built with (body style 0).
plat::PicturePtr WindowBackdrop();
// The program's shared menu bar.
plat::MenuBar* WindowMenuBar();

}  // namespace kv
