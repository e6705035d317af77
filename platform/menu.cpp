/*
 * Keeps a tree of menu items and turns it into Qt menus. A chosen Qt action leads back to its
 * item, then by the item's name to a bound handler or, failing that, to an edit command of the
 * focused widget. The items hold the lasting state: the menu bar rebuilds a menu's actions from
 * them each time it opens, so changes to text, marks or enabling show up then. Actions and
 * callbacks keep raw addresses of items, bar and window, which must therefore outlive the Qt
 * menus.
 */
#include "platform/menu.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QProxyStyle>
#include <QScreen>
#include <QWidget>

#include <cctype>

#include "platform/control.h"
#include "platform/fonts.h"
#include "platform/window.h"

namespace plat {

MenuItem::MenuItem(std::string text, std::string name) : Name(std::move(name)), Text(std::move(text)) {}

// A null item adds nothing and returns nullptr. The returned pointer stays good as more siblings
// are added, because the vector moves only the owning pointers and not the items.
MenuItem* MenuItem::Append(std::unique_ptr<MenuItem> item) {
    if (!item) return nullptr;
    item->parent_ = this;
    children_.push_back(std::move(item));
    return children_.back().get();
}

MenuItem* MenuItem::Append(const std::string& text) { return Append(std::make_unique<MenuItem>(text)); }

MenuItem* MenuItem::Item(int64_t i) const {
    if (i < 0 || i >= Count()) return nullptr;
    return children_[static_cast<size_t>(i)].get();
}

// Tests a child, then its whole subtree, before the next sibling; the item it is called on is not
// tested itself. The index must be equal, so the default of -1 passes over members of an item
// array.
MenuItem* MenuItem::Find(const std::string& name, int64_t index) {
    for (auto& child : children_) {
        if (child->Name == name && child->Index == index) return child.get();
        if (MenuItem* found = child->Find(name, index)) return found;
    }
    return nullptr;
}

MenuItem* MenuItem::FindText(const std::string& text) {
    for (auto& child : children_) {
        if (child->Text == text) return child.get();
        if (MenuItem* found = child->FindText(text)) return found;
    }
    return nullptr;
}

// Binding a name again replaces its handler, so each name has one entry. An empty handler keeps
// the entry, but Choose and HasHandler treat the name as unbound.
void MenuBar::Bind(const std::string& name, Handler h) {
    for (auto& [n, handler] : handlers_)
        if (n == name) {
            handler = std::move(h);
            return;
        }
    handlers_.emplace_back(name, std::move(h));
}

void MenuBar::BindArray(const std::string& name, ArrayHandler h) {
    for (auto& [n, handler] : arrayHandlers_)
        if (n == name) {
            handler = std::move(h);
            return;
        }
    arrayHandlers_.emplace_back(name, std::move(h));
}

// An array member tries the array handlers first and falls back to a plain handler of the same
// name; an item with index -1 goes straight to the plain ones. The first match decides the result,
// even when it returns false.
bool MenuBar::Choose(MenuItem& item) {
    if (item.Index >= 0) {
        for (auto& [name, handler] : arrayHandlers_)
            if (name == item.Name && handler) {
                const int64_t index = item.Index;
                return Dispatch(false, [&h = handler, index] { return h(index); });
            }
    }
    for (auto& [name, handler] : handlers_)
        if (name == item.Name && handler) return Dispatch(false, [&h = handler] { return h(); });
    return false;
}

bool MenuBar::HasHandler(const std::string& name) const {
    for (const auto& [n, handler] : handlers_)
        if (n == name && handler) return true;
    for (const auto& [n, handler] : arrayHandlers_)
        if (n == name && handler) return true;
    return false;
}

namespace {

// Ignores case in `s` only, so `prefix` must be given in lower case. `s` is changed only on
// success.
bool TakePrefix(std::string& s, const char* prefix) {
    size_t n = std::char_traits<char>::length(prefix);
    if (s.size() <= n) return false;  // the key itself must remain
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    s.erase(0, n);
    return true;
}

// Qt reads a single ampersand as a mnemonic mark; doubled, it is drawn as one, so "R&D" is passed
// as "R&&D" and shows as "R&D".
QString MenuText(const std::string& text) { return QString::fromStdString(text).replace("&", "&&"); }

constexpr double kMenuFontSize = 13;

// Long menus scroll in one column instead of breaking into columns over the menu bar.
class MenuLook : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == QStyle::SH_Menu_Scrollable) return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// Every menu in one Japanese font, so that digits and kana of a row never mix two fonts.
void Dress(QMenu* menu) {
    static MenuLook* look = new MenuLook;  // lives as long as the program's menus
    menu->setStyle(look);
    menu->setFont(ResolveFont("System", kMenuFontSize));
}

void AddItems(QMenu* menu, MenuItem& item, const std::function<void(MenuItem&)>& choose) {
    Dress(menu);
    for (int64_t i = 0; i < item.Count(); ++i) {
        MenuItem* child = item.Item(i);
        if (!child->Visible) continue;
        if (child->IsSeparator()) {
            menu->addSeparator();
            continue;
        }
        QAction* action;
        if (child->Count() > 0) {
            QMenu* sub = menu->addMenu(MenuText(child->Text));
            AddItems(sub, *child, choose);
            action = sub->menuAction();
        } else {
            action = menu->addAction(MenuText(child->Text));
            std::string keys = QtShortcutText(child->Shortcut);
            if (!keys.empty()) action->setShortcut(QKeySequence(QString::fromStdString(keys)));
            // The mark comes from the item alone. A click toggles Qt's copy but not `Checked`, so
            // the next rebuild shows the item's value again.
            if (child->Checked) {
                action->setCheckable(true);
                action->setChecked(true);
            }
            if (choose) QObject::connect(action, &QAction::triggered, [child, choose] { choose(*child); });
        }
        action->setEnabled(child->Enabled);
        // Separators are skipped before this and carry no data, so MenuItemOfAction gives nullptr
        // for them.
        action->setData(QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(child)));
    }
}

// Only ever switches items on. An item that is not auto-enabled keeps its state, but its children
// are still visited.
void AutoEnable(MenuItem& item) {
    for (int64_t i = 0; i < item.Count(); ++i) {
        MenuItem* child = item.Item(i);
        if (child->AutoEnabled) child->Enabled = true;
        AutoEnable(*child);
    }
}

// The standard editing commands of a focused text control, for items without a handler.
bool StandardEdit(const std::string& name) {
    static const std::pair<const char*, const char*> kCommands[] = {
        {"EditUndo", "undo()"}, {"EditCut", "cut()"}, {"EditCopy", "copy()"},
        {"EditPaste", "paste()"}, {"EditSelectAll", "selectAll()"}};
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return false;
    for (auto [item, method] : kCommands) {
        if (name != item) continue;
        // The lookup needs the full signature, while invokeMethod below takes the bare name, hence
        // the cut of two characters: "selectAll()" becomes "selectAll". A focused widget without
        // the method gives false, and the choice goes on to the bar.
        if (focus->metaObject()->indexOfMethod(method) < 0) return false;
        std::string slot(method);
        slot.resize(slot.size() - 2);
        return QMetaObject::invokeMethod(focus, slot.c_str());
    }
    return false;
}

}  // namespace

std::string QtShortcutText(const std::string& shortcut) {
    std::string s = shortcut;
    bool ctrl = false, alt = false, shift = false, named = false;
    // Repeats until a pass strips nothing, so modifiers may come in any order: "Shift+Cmd+s" loses
    // "Shift+" in the first pass and "Cmd+" in the second, and ends as "Ctrl+Shift+S".
    for (bool more = true; more;) {
        more = false;
        for (const char* p : {"cmd+", "command+", "ctrl+", "control+"})
            if (TakePrefix(s, p)) ctrl = named = more = true;
        for (const char* p : {"option+", "opt+", "alt+"})
            if (TakePrefix(s, p)) alt = named = more = true;
        if (TakePrefix(s, "shift+")) shift = named = more = true;
    }
    if (s.empty()) return {};
    if (!named) ctrl = true;  // a bare key is a command-key shortcut
    if (s.size() == 1) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    std::string out;
    if (ctrl) out += "Ctrl+";
    if (alt) out += "Alt+";
    if (shift) out += "Shift+";
    return out + s;
}

// With no callback the actions are left unconnected; the caller finds the chosen item through
// MenuItemOfAction.
void PopulateQMenu(QMenu* menu, MenuItem& item) { AddItems(menu, item, nullptr); }

MenuItem* MenuItemOfAction(QAction* action) {
    if (!action) return nullptr;
    return reinterpret_cast<MenuItem*>(action->data().value<quintptr>());
}

QMenuBar* BuildQMenuBar(MenuBar& bar, Window* window, QWidget* parent) {
    auto* qbar = new QMenuBar(parent);
    qbar->setFont(ResolveFont("System", kMenuFontSize));
    auto choose = [&bar](MenuItem& item) {
        if (!bar.HasHandler(item.Name) && StandardEdit(item.Name)) return;
        bar.Choose(item);
    };
    for (int64_t i = 0; i < bar.Count(); ++i) {
        MenuItem* top = bar.Item(i);
        if (!top->Visible || top->IsSeparator()) continue;
        QMenu* menu = new QMenu(MenuText(top->Text), qbar);
        qbar->addMenu(menu);
        // Filled already here so that the shortcuts exist before the menu is first opened.
        AddItems(menu, *top, choose);
        QObject::connect(menu, &QMenu::aboutToShow, menu, [&bar, window, menu, top, choose] {
            // The order matters: enabling first lets EnableMenuItems switch items off again, and
            // the rebuild then copies the final state into the actions.
            AutoEnable(bar);
            if (window && window->EnableMenuItems) Dispatch(window->EnableMenuItems);
            // clear() removes the actions but not the submenu widgets, which would pile up with
            // each opening. Deeper submenus go with their parents.
            for (QMenu* sub : menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) sub->deleteLater();
            menu->clear();
            AddItems(menu, *top, choose);
        });
    }
    return qbar;
}

}  // namespace plat
