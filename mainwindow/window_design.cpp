/*
 * Binds the window's design accessors to the picture and menu modules.
 */
#include "mainwindow/window_design.h"

#include "app/menu_bar.h"
#include "pictures/pictures.h"

namespace kv {

plat::PicturePtr WindowBackdrop() { return PianoBack0(); }

plat::MenuBar* WindowMenuBar() { return &TheMenu(); }

}  // namespace kv
