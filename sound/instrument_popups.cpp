// The instrument popups: the family menu BBI0, the instrument menu BBI1, the two note
// players that always carry the same instrument, and the restore of a score's instrument.

#include "mainwindow/mw.h"
#include "mainwindow/mw_members.h"
#include "platform/bevel_button.h"
#include "platform/note_player.h"
#include "platform/text.h"
#include "sound/instrument_table.h"

namespace kv {

namespace {

void FillInstrumentMenu(plat::BevelButton& menu, int64_t family) {
    for (const InstrumentEntry& e : InstrumentFamily(family)) menu.AddRow(std::string(e.name));
}

// Both note players get the window's instrument, NP(1) first.
void GiveInstrument(MW& w) {
    for (int64_t i : {1, 0})
        if (plat::NotePlayer* np = w.NP(i)) np->SetInstrument(w.inst);
}

// The menu shows the family; inst and instgroup become the family's first code and its list.
void ShowFamily(MW& w, int64_t family) {
    plat::BevelButton* menu = w.BBI1();
    if (menu) menu->DeleteAllRows();
    if (!HasInstrumentFamily(family)) return;
    w.inst = InstrumentFamily(family)[0].code;
    w.instgroup = InstrumentCodeList(family);
    if (menu) FillInstrumentMenu(*menu, family);
}

int64_t CodeOfRow(const std::string& codes, int64_t row) {
    return plat::ToInteger(plat::Val(plat::NthField(codes, ",", row + 1)));
}

}  // namespace

void MW::BBI0_Open(plat::BevelButton& b) {
    for (int64_t g = 0; g < kFamilySeparatorRow; ++g) b.AddRow(std::string(InstrumentFamilyName(g)));
    b.AddSeparator();
    b.AddRow(std::string(InstrumentFamilyName(kDrumFamilyRow)));
    b.SetMenuValue(0);
    b.SetCaption(b.List(0));
    inst = 1;
    instgroup = InstrumentCodeList(0);
}

void MW::BBI1_Open(plat::BevelButton& b) {
    FillInstrumentMenu(b, 0);
    b.SetMenuValue(0);
    b.SetCaption(b.List(0));
}

void MW::NP_Open(plat::NotePlayer& np) {
    const int64_t i = MemberIndex(np, members::NP);
    if (plat::NotePlayer* player = NP(i)) player->SetInstrument(1);
}

// The menu offers only family rows; any other value changes nothing.
void MW::BBI0_Action(plat::BevelButton& b) {
    const int64_t g = b.MenuValue();
    if (!HasInstrumentFamily(g)) return;
    const int64_t before = inst;
    b.SetCaption(b.List(g));
    ShowFamily(*this, g);
    if (plat::BevelButton* menu = BBI1()) {
        menu->SetCaption(menu->List(0));
        menu->SetMenuValue(0);
    }
    GiveInstrument(*this);
    // The score file holds the instrument.
    if (inst != before) NoteChanged = true;
}

void MW::BBI1_Action(plat::BevelButton& b) {
    const int64_t r = b.MenuValue();
    const int64_t before = inst;
    b.SetCaption(b.List(r));
    inst = CodeOfRow(instgroup, r);
    GiveInstrument(*this);
    if (inst != before) NoteChanged = true;
}

// A stored group without a family (a damaged score line) restores family 0, as an
// empty field does, so the menus, inst and the players never fall apart.
void MW::BBI0Action(int64_t row) {
    const int64_t g = HasInstrumentFamily(row) ? row : 0;
    if (plat::BevelButton* family = BBI0()) {
        family->SetCaption(family->List(g));
        family->SetMenuValue(g);
    }
    ShowFamily(*this, g);
}

// A stored row that the family does not have restores its first row.
void MW::BBI1Action(int64_t row) {
    const int64_t r = row >= 0 && row < plat::CountFields(instgroup, ",") ? row : 0;
    if (plat::BevelButton* menu = BBI1()) {
        menu->SetCaption(menu->List(r));
        menu->SetMenuValue(r);
    }
    inst = CodeOfRow(instgroup, r);
    GiveInstrument(*this);
}

}  // namespace kv
