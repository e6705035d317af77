// Choosing the accompaniment pattern: the pattern canvas's own menu and the menu bar's
// "伴奏パターン" menu; both move the menu bar's check mark and show the pattern's picture.
#include "chords/patterns.h"
#include "mainwindow/mw.h"
#include "pictures/pictures.h"
#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/page_panel.h"
#include "platform/text.h"
#include "platform/text_area.h"
#include "platform/text_field.h"

namespace kv {

namespace {

plat::PicturePtr PatternPictureOf(int64_t n) {
    PictureAccessor picture = PatternPicture(n);
    return picture ? picture() : nullptr;
}

void SetChecked(plat::MenuItem* item, bool checked) {
    if (item) item->Checked = checked;
}

// The menu bar's check mark moves to item n, which mIndex(3) then names.
void MovePatternCheck(MW& w, int64_t n) {
    SetChecked(w.patt(w.mIndex[3]), false);
    SetChecked(w.patt(n), true);
    w.mIndex[3] = n;
}

std::string PatternLabel(int64_t n) { return "コードパターン" + std::string(n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

void MW::pChange(int64_t pattern) {
    cordPat = pattern;
    if (plat::Canvas* c = PatCV()) c->SetBackdrop(PatternPictureOf(pattern));
    // The label names the pattern the picture shows, whichever menu or preset chose it.
    if (pattern >= 0 && pattern <= 40)
        if (plat::Label* label = ST(27)) label->SetText(PatternLabel(pattern));
}

bool MW::PatCV_MouseDown(plat::Canvas& /*c*/, int64_t /*x*/, int64_t /*y*/) { return false; }

bool MW::PatCV_ConstructContextualMenu(plat::Canvas& /*c*/, plat::MenuItem& base, int64_t /*x*/, int64_t /*y*/) {
    bool marked = false;
    for (const std::string& text : PatternCanvasMenu()) {
        plat::MenuItem* item = base.Append(text);
        if (!marked && item && PatternOfCanvasItem(text) >= 0 && PatternOfCanvasItem(text) == cordPat) {
            item->Checked = true;
            marked = true;
        }
    }
    // True: the menu shows.
    return true;
}

bool MW::PatCV_ContextualMenuAction(plat::Canvas& c, plat::MenuItem& hitItem) {
    const std::string lead = plat::Left(hitItem.Text, 2);
    const int64_t n = plat::ToInteger(plat::Val(lead));
    MovePatternCheck(*this, n);
    cordPat = n;
    c.SetBackdrop(PatternPictureOf(PatternOfCanvasItem(hitItem.Text)));
    if (plat::Label* label = ST(27)) label->SetText("コードパターン" + lead);
    return true;
}

bool MW::_patt_Action(int64_t index) {
    if (noteReading || playflag || repeatflag) return false;
    pChange(index);
    if (plat::PagePanel* panel = NPP()) panel->SetValue(1);
    if (plat::BevelButton* note = ChangeBB(0)) note->SetValue(false);
    if (plat::BevelButton* chord = ChangeBB(1)) chord->SetValue(true);
    MovePatternCheck(*this, index);
    if (plat::TextArea* title = EF(0)) title->SetEnabled(true);
    if (plat::TextArea* comment = EF(1)) comment->SetEnabled(true);
    if (plat::TextField* text = EFC()) text->SetEnabled(true);
    return false;
}

}  // namespace kv
