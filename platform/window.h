#pragma once
// A top-level window: borderless when asked, with a backdrop picture, its controls
// registered by name (single controls and control arrays) and the window events.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/control_array.h"
#include "platform/picture.h"

class QWidget;

namespace plat {

class MenuBar;
class MenuItem;

class Window {
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Frame and placement.
    void SetFrameless(bool frameless);
    void SetBounds(int left, int top, int width, int height);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int x);
    void SetTop(int y);
    // The whole window, menu bar included, takes at most width × height: a layout larger than
    // the room left for it scrolls inside the window, under the menu bar, at its own size.
    void FitWithin(int width, int height);
    // The whole window's size, menu bar included.
    int FrameWidth() const;
    int FrameHeight() const;
    void SetTitle(const std::string& title);

    // Clear, non-opaque background: only the backdrop and the controls show.
    void SetTransparentBackground(bool clear);
    void SetAlphaValue(double alpha);
    void SetHasShadow(bool shadow);

    void SetBackdrop(PicturePtr picture);
    PicturePtr Backdrop() const { return backdrop_; }

    void Show();
    void Hide();
    bool Visible() const;
    // Whether this is the active window, the one the keys go to (also a shown window while
    // no window of the application holds the focus and no modal dialog is open).
    bool IsActive() const;
    void Minimize();
    // Asks the window to close: CancelClose may refuse, then Close runs and the window goes.
    void Close();
    void Refresh();

    // Mouse cursor over the window: "arrow", "finger", "wait" or "ibeam".
    void SetMouseCursor(const std::string& cursor);

    // Files with this extension ("note", no dot, any case) dropped on the window's
    // background reach DropFiles; call once for each extension accepted.
    void AcceptFileDrop(const std::string& extension);

    // Menu bar shown with this window (kept by the caller).
    void SetMenuBar(MenuBar* bar);
    MenuBar* GetMenuBar() const { return menuBar_; }

    // Events. MouseDown is raised for clicks on the window's own background.
    std::function<void()> Open;
    std::function<bool(bool appQuitting)> CancelClose;
    std::function<void()> CloseEvent;
    // MouseDrag and MouseUp follow only a MouseDown that returned true.
    std::function<bool(int x, int y)> MouseDown;
    std::function<void(int x, int y)> MouseDrag;
    std::function<void(int x, int y)> MouseUp;
    std::function<void()> MouseEnter;
    // Keys that no focused control took; the key as text (see KeyEventText).
    std::function<bool(const std::string& key)> KeyDown;
    std::function<void()> EnableMenuItems;
    // The accepted files of one drop, in the order they were dropped.
    std::function<void(const std::vector<std::string>& paths)> DropFiles;

    // Controls. The window owns what it adds; arrays are created on the first member.
    // A single control (Index kSingleIndex) is registered under its name alone.
    template <typename C>
    C* AddControl(std::unique_ptr<C> control) {
        C* raw = control.get();
        adopt(std::unique_ptr<Control>(std::move(control)));
        return raw;
    }
    Control* ControlByName(const std::string& name) const;
    Control* ControlByNameIndex(const std::string& name, int64_t index) const;
    ControlArrayBase* Array(const std::string& name) const;
    // Closes the members of the array `name` from index `first` on, as Close does one by one,
    // in time proportional to the members closed: none is left above a closed one to move.
    void CloseMembersFrom(const std::string& name, int64_t first);
    // Every control in the order it was added (closed ones left out).
    std::vector<Control*> Controls() const;
    int64_t ControlCount() const;

    // Sets the keyboard-focus order: controls of one parent (and page) by their TabIndex,
    // a parent's own place deciding where its children come in the chain.
    void ApplyTabOrder();

    // Raises the Open events: every control's first, in creation order, then the window's.
    void RunOpenEvents();

    // Closes the window as a quit does: CancelClose(true) may refuse (false), then Close runs.
    bool CloseForQuit();
    // Closes the window without its question (CancelClose is not asked), then Close runs:
    // for the end of a session whose question was put before.
    void CloseUnasked();
    bool IsClosed() const;
    // Windows that exist, in the order they were made.
    static std::vector<Window*> Windows();

    // For tests and for the layer: raise the background events as the user would.
    bool SimulateMouseDown(int x, int y);
    void SimulateMouseDrag(int x, int y);
    void SimulateMouseUp(int x, int y);
    bool SimulateKeyDown(const std::string& key);

    // The widget that holds the backdrop and the controls; window coordinates are its own.
    QWidget* widget() const;
    // The top-level widget (the content plus the menu bar).
    QWidget* frame() const;

private:
    friend class Control;
    void adopt(std::unique_ptr<Control> control);
    std::unique_ptr<Control> detach(Control* control);  // called by Control::Close
    void destroyClosedControls();  // those closed from it that still wait for the event loop
    bool requestClose(bool appQuitting, bool ask = true);
    struct Impl;
    std::unique_ptr<Impl> impl_;
    PicturePtr backdrop_;
    MenuBar* menuBar_ = nullptr;
    // In the order added; a closed control leaves an empty place until the list is compacted.
    std::vector<std::unique_ptr<Control>> controls_;
    size_t liveControls_ = 0;
    std::map<std::string, Control*> singles_;
    std::map<std::string, std::unique_ptr<ControlArrayBase>> arrays_;
};

}  // namespace plat
