/*
 * Builds the menu bar from the rows of MenuBarTable. The constructor runs the six builders in
 * turn, and each appends one menu and then fills it, so the order of the calls is the order on the
 * bar. TheMenu keeps the one shared instance.
 */
#include "app/menu_bar.h"

#include <memory>
#include <stdexcept>

namespace kv {

namespace {

std::unique_ptr<plat::MenuItem> MakeItem(const MenuRow& row) {
    auto item = std::make_unique<plat::MenuItem>();
    item->Name = row.name;
    item->AutoEnabled = row.autoEnabled;
    item->Index = row.index;
    item->Text = row.text;
    item->Visible = true;
    // The shortcut is optional in a row; without one the item keeps its default.
    if (row.shortcut) item->Shortcut = *row.shortcut;
    item->ApplicationItem = row.applicationItem;
    return item;
}

}  // namespace

Menu::Menu() {
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
}

// The table is read with at(), so a missing entry throws instead of reading past the end.
void Menu::Untitled0() { build(MenuBarTable().at(0)); }
void Menu::Untitled1() { build(MenuBarTable().at(1)); }
void Menu::Untitled2() { build(MenuBarTable().at(2)); }
void Menu::Untitled3() { build(MenuBarTable().at(3)); }
void Menu::Untitled4() { build(MenuBarTable().at(4)); }
void Menu::Untitled5() { build(MenuBarTable().at(5)); }

void Menu::build(const MenuTable& table) {
    // The menu goes on the bar before its rows, because the lookup below has to find it there.
    Append(MakeItem(table.menu));
    for (const MenuRow& row : table.rows) {
        // Each item goes to its menu, looked up by name among the bar's menus.
        plat::MenuItem* menu = nullptr;
        for (int64_t i = 0; i < Count() && !menu; ++i)
            if (Item(i)->Name == table.menu.name) menu = Item(i);
        if (!menu) throw std::logic_error("no menu named " + table.menu.name);
        menu->Append(MakeItem(row));
    }
}

Menu& TheMenu() {
    static std::unique_ptr<Menu> shared;
    // If the constructor throws, the pointer stays empty and the next call tries again.
    if (!shared) shared = std::make_unique<Menu>();
    return *shared;
}

}  // namespace kv
