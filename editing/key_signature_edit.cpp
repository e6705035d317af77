// The key-signature canvas: its menu chooses the signature, which transposes the score
// along the staff into the new key, or moves every note an octave.
#include "editing/key_change.h"
#include "editing/signature_tables.h"
#include "mainwindow/mw.h"
#include "pictures/pictures.h"
#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/menu.h"

namespace kv {

namespace {

const char* const kOctaveUp = "15:オクターブ上";
const char* const kOctaveDown = "16:オクターブ下";
constexpr int64_t kOctaveSteps = 7;

}  // namespace

void FollowKey(MW& w) {
    if (plat::Label* name = w.ST(34)) name->SetText(KeyNameOf(w.keyN));
    switch (w.tuningflag) {
        case 1: w.PythagoScale(); break;
        case 2: w.PureScale(); break;
        case 7: w.HarmonicScale(); break;
        default: break;
    }
}

void MW::KCV_MouseDrag(plat::Canvas& /*c*/, int64_t /*x*/, int64_t /*y*/) {}

bool MW::KCV_MouseDown(plat::Canvas& /*c*/, int64_t /*x*/, int64_t /*y*/) { return false; }

bool MW::KCV_ConstructContextualMenu(plat::Canvas& /*c*/, plat::MenuItem& base, int64_t /*x*/, int64_t /*y*/) {
    base.Append("(調号の選択)");
    base.Append("-");
    for (int64_t k = 0; k < kKeyRows; ++k) base.Append(KeyMenuText(k));
    base.Append(kOctaveUp);
    base.Append(kOctaveDown);
    return true;
}

bool MW::KCV_ContextualMenuAction(plat::Canvas& /*c*/, plat::MenuItem& hitItem) {
    const int64_t oldStep = KeyTonicStep(keyN);
    int64_t move = 0;
    const std::string& text = hitItem.Text;
    for (int64_t k = 0; k < kKeyRows; ++k) {
        if (text != KeyMenuText(k)) continue;
        if (keyN != k) NoteChanged = true;
        keyN = k;
        if (plat::Canvas* kcv = KCV())
            if (PictureAccessor picture = KeySignaturePicture(k)) kcv->SetBackdrop(picture());
        move = oldStep - KeyTonicStep(k);
        break;
    }
    if (text == kOctaveUp) move = -kOctaveSteps;
    else if (text == kOctaveDown) move = kOctaveSteps;
    MoveNotes(move);
    FollowKey(*this);
    return true;
}

void MW::ChangeKeyC() {
    keyN = 0;
    if (plat::Canvas* kcv = KCV()) kcv->SetBackdrop(S0());
}

}  // namespace kv
