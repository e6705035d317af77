#pragma once
// Menu items: the menu bar's menus and items, contextual menus and pop-up rows.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace plat {

class Window;

class MenuItem {
public:
    MenuItem() = default;
    explicit MenuItem(std::string text, std::string name = {});
    virtual ~MenuItem() = default;

    std::string Name;       // the name handlers are bound to
    std::string Text;       // "-" makes a separator
    std::string Shortcut;   // "C" for Cmd-C (Ctrl on Linux); "Alt+" or "Shift+" may precede
    int64_t Index = -1;     // member index in an item array, -1 for a single item
    std::string Tag;
    bool AutoEnabled = true;
    bool Visible = true;
    bool Checked = false;
    bool Enabled = true;
    // Shown in the application menu on macOS; elsewhere it stays in the menu it is added to.
    bool ApplicationItem = false;

    MenuItem* Append(std::unique_ptr<MenuItem> item);
    MenuItem* Append(const std::string& text);
    int64_t Count() const { return static_cast<int64_t>(children_.size()); }
    MenuItem* Item(int64_t i) const;
    // Depth-first search by name and index (-1 matches a single item).
    MenuItem* Find(const std::string& name, int64_t index = -1);
    MenuItem* FindText(const std::string& text);
    bool IsSeparator() const { return Text == "-"; }
    MenuItem* Parent() const { return parent_; }

private:
    MenuItem* parent_ = nullptr;
    std::vector<std::unique_ptr<MenuItem>> children_;
};

// The menu bar: a root item whose children are the menus. Choosing an item calls the
// handler bound to its name on the window; EnableMenuItems runs before a menu opens.
class MenuBar : public MenuItem {
public:
    MenuBar() = default;
    // Handler bindings by item name; an array handler receives the member's index.
    using Handler = std::function<bool()>;
    using ArrayHandler = std::function<bool(int64_t index)>;
    void Bind(const std::string& name, Handler h);
    void BindArray(const std::string& name, ArrayHandler h);
    // Calls the bound handler; false when none is bound or it returned false.
    bool Choose(MenuItem& item);
    bool HasHandler(const std::string& name) const;

private:
    std::vector<std::pair<std::string, Handler>> handlers_;
    std::vector<std::pair<std::string, ArrayHandler>> arrayHandlers_;
};

// The Qt form of a shortcut: "Cmd+O" and "O" give "Ctrl+O", "Option+X" and "Alt+X"
// give "Alt+X", "Shift+" adds Shift; "" for none.
std::string QtShortcutText(const std::string& shortcut);

// For the layer. Adds the items of `item` to `menu` (submenus for items with children,
// separators for "-"); each action carries its item.
void PopulateQMenu(QMenu* menu, MenuItem& item);
// The item an action of PopulateQMenu stands for, or nullptr.
MenuItem* MenuItemOfAction(QAction* action);
// The menu bar of `bar` for `window`: before a menu shows, auto-enabled items are enabled,
// the window's EnableMenuItems runs and the menu is rebuilt from the items; a choice calls
// bar.Choose, and EditUndo, EditCut, EditCopy, EditPaste and EditSelectAll without a bound
// handler act on the focused text control.
QMenuBar* BuildQMenuBar(MenuBar& bar, Window* window, QWidget* parent);

}  // namespace plat
