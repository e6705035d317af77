#pragma once
// The program's one menu bar, shared by the application and the main window. Building
// it only makes the items; the main window binds their handlers by item name.

#include "app/menu_tables.h"
#include "platform/menu.h"

namespace kv {

class Menu : public plat::MenuBar {
public:
    // Builds the six menus, in menu-bar order.
    Menu();

    void Untitled0();  // File
    void Untitled1();  // Edit
    void Untitled2();  // accompaniment patterns
    void Untitled3();  // scales
    void Untitled4();  // chord progressions
    void Untitled5();  // Help

private:
    void build(const MenuTable& table);
};

// The shared menu bar, built on the first call. A failure while building leaves no
// instance behind and passes to the caller.
Menu& TheMenu();

}  // namespace kv
