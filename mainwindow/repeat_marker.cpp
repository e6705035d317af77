// The repeat marker at the right end of the staff: it takes no clicks, drags or menus.

#include "mainwindow/mw.h"

namespace kv {

void MW::RMCV_MouseDrag(plat::Canvas& /*c*/, int64_t /*x*/, int64_t /*y*/) {}
bool MW::RMCV_MouseDown(plat::Canvas& /*c*/, int64_t /*x*/, int64_t /*y*/) { return false; }
bool MW::RMCV_ConstructContextualMenu(plat::Canvas& /*c*/, plat::MenuItem& /*base*/, int64_t /*x*/, int64_t /*y*/) {
    return false;
}
bool MW::RMCV_ContextualMenuAction(plat::Canvas& /*c*/, plat::MenuItem& /*hitItem*/) { return false; }

}  // namespace kv
