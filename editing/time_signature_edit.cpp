// The time-signature canvas: its menu chooses the meter's picture and the staff sheet.
#include "editing/signature_tables.h"
#include "mainwindow/mw.h"
#include "pictures/pictures.h"
#include "platform/canvas.h"
#include "platform/menu.h"

namespace kv {

void MW::TCV_MouseDrag(plat::Canvas& /*c*/, int64_t /*x*/, int64_t /*y*/) {}

bool MW::TCV_MouseDown(plat::Canvas& /*c*/, int64_t /*x*/, int64_t /*y*/) { return false; }

bool MW::TCV_ConstructContextualMenu(plat::Canvas& /*c*/, plat::MenuItem& base, int64_t /*x*/, int64_t /*y*/) {
    base.Append("(拍子の選択)");
    base.Append("-");
    for (int64_t k = 0; k < kTimeRows; ++k) base.Append(TimeMenuText(k));
    return true;
}

bool MW::TCV_ContextualMenuAction(plat::Canvas& /*c*/, plat::MenuItem& hitItem) {
    for (int64_t k = 0; k < kTimeRows; ++k) {
        if (hitItem.Text != TimeMenuText(k)) continue;
        if (plat::Canvas* tcv = TCV()) tcv->SetBackdrop(TimeSignaturePicture(k)());
        if (plat::Canvas* mcv = MCV()) mcv->SetBackdrop(StaffSheetPicture(k)());
        if (timeN != k) NoteChanged = true;
        timeN = k;
        break;
    }
    if (plat::Canvas* mcv = MCV()) mcv->Refresh();
    return true;
}

}  // namespace kv
