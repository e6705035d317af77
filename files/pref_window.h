#pragma once
// The preferences window: the keyboard layout and the body style of the main window,
// a close button and a toolbar whose two buttons open the list of their setting.

#include <functional>
#include <string>

#include "platform/window.h"

class QToolBar;
class QAction;

namespace plat {
class Label;
class PopupMenu;
class PushButton;
}  // namespace plat

namespace kv {

// The toolbar: a button for each setting, which opens that setting's list.
class Toolbar1 {
public:
    explicit Toolbar1(plat::Window& window);
    ~Toolbar1();
    QAction* ToolItem1 = nullptr;  // "キーボード"
    QAction* ToolItem2 = nullptr;  // "ボディーカラー"
    QToolBar* widget() const { return bar_; }

private:
    QToolBar* bar_ = nullptr;
};

class PrefWindow : public plat::Window {
public:
    // Builds the window completely: design values, controls, toolbar, then Open.
    PrefWindow();
    ~PrefWindow() override;

    virtual void Layout();
    virtual void CreateControls();
    virtual void _CreateControls0();
    plat::PushButton* CloseButton() const;
    Toolbar1* Toolbar11() const { return toolbar_.get(); }
    plat::PopupMenu* keybordPM() const;
    plat::PopupMenu* backPM() const;
    plat::Label* Label2() const;
    plat::Label* Label3() const;
    virtual void CloseButton_Action(plat::PushButton& button);
    virtual void keybordPM_Change(plat::PopupMenu& popup);
    virtual void backPM_Change(plat::PopupMenu& popup);
    virtual void Event_Open();
    bool IsEventImplemented(const std::string& eventName) const { return eventName == "Open"; }

    // Shows the window modally and returns once it is closed. Tests (and a run without a
    // screen) answer through ModalHook, which gets the shown window; without a hook and
    // without a screen the window closes at once.
    void ShowModal();
    static inline std::function<void(PrefWindow&)> ModalHook;

private:
    std::unique_ptr<Toolbar1> toolbar_;
};

// The one preferences window: the existing one, or a new one built on first use (and
// after the last one was closed).
PrefWindow& ThePrefWindow();
// The existing, not closed preferences window, or nullptr.
PrefWindow* PrefWindowInstance();

}  // namespace kv
