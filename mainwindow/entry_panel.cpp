// The entry panel's page switch: the two buttons "N" and "C" right of the panel choose its
// page and show which one is selected.

#include "mainwindow/mw.h"
#include "mainwindow/mw_members.h"
#include "platform/bevel_button.h"
#include "platform/page_panel.h"

namespace kv {

namespace {

// Page 0 (the note page) or 1 (the chord page), then the switch buttons to match.
void ShowEntryPage(MW& w, int page) {
    w.NPP()->SetValue(page);
    w.ChangeBB(0)->SetValue(page == 0);
    w.ChangeBB(1)->SetValue(page == 1);
}

}  // namespace

// Also while a score loads, plays or repeats: the page is no part of those.
void MW::ChangeBB_Action(plat::BevelButton& member) {
    const int64_t i = MemberIndex(member, members::ChangeBB);
    if (i == 0 || i == 1) ShowEntryPage(*this, static_cast<int>(i));
}

void MW::NPP_Open(plat::PagePanel& /*panel*/) { ShowEntryPage(*this, 0); }

}  // namespace kv
