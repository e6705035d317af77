#pragma once
// A canvas: shows its backdrop picture at the picture's own size from its top-left
// corner, then whatever its Paint event draws. Mouse coordinates are the canvas's own.

#include <functional>
#include <memory>
#include <string>

#include "platform/control.h"
#include "platform/picture.h"

namespace plat {

class MenuItem;

class Canvas : public Control {
public:
    Canvas();
    ~Canvas() override;
    const char* KindName() const override { return "Canvas"; }

    void SetBackdrop(PicturePtr picture);  // shown at once
    PicturePtr Backdrop() const { return backdrop_; }
    // A transparent canvas shows what lies under it where it draws nothing.
    bool Transparent = true;
    bool AcceptFocus = false;

    // Moves the canvas's drawing and every control on it by (dx, dy) pixels. The controls lie
    // on one container widget, which moves as a whole: the cost does not grow with their number.
    void Scroll(int dx, int dy);

    // True while the mouse-down being handled is a contextual click (right button or Ctrl-click).
    bool IsContextualClick() const { return contextualClick_; }

    // Events.
    std::function<void(Graphics& g)> Paint;
    std::function<bool(const std::string& key)> KeyDown;
    // MouseDrag and MouseUp follow only a MouseDown that returned true.
    std::function<bool(int x, int y)> MouseDown;
    std::function<void(int x, int y)> MouseDrag;
    std::function<void(int x, int y)> MouseUp;
    std::function<void()> MouseEnter;
    // Follows every MouseEnter: when the pointer leaves, and when the canvas closes with
    // the pointer in it.
    std::function<void()> MouseExit;
    // Fills `base` with the items of the contextual menu; true shows it.
    std::function<bool(MenuItem& base, int x, int y)> ConstructContextualMenu;
    std::function<bool(MenuItem& hitItem)> ContextualMenuAction;

    // For tests and for the layer: raise the events as the user would.
    bool SimulateMouseDown(int x, int y, bool contextual = false);
    void SimulateMouseDrag(int x, int y);
    void SimulateMouseUp(int x, int y);
    void SimulateMouseEnter();
    void SimulateMouseExit();
    // A contextual click at (x, y) as the user makes it (MouseDown first, then the menu),
    // choosing the item with that text (searched through submenus) instead of showing the
    // menu; false when no menu was built or no such item is in it.
    bool SimulateContextualChoice(int x, int y, const std::string& itemText);
    bool SimulateKeyDown(const std::string& key);

protected:
    void closing() override;
    QWidget* childContainer(int page) const override;

private:
    struct Impl;
    friend struct Impl;
    friend class CanvasWidget;
    bool press(int x, int y, bool contextual, const std::string* choice, bool* chose);
    void drag(int x, int y);
    void release(int x, int y);
    bool contextualMenu(int x, int y, const std::string* choice);
    std::unique_ptr<Impl> impl_;
    mutable QWidget* content_ = nullptr;  // holds the controls on the canvas, made when the first is placed
    PicturePtr backdrop_;
    bool contextualClick_ = false;
    bool tracking_ = false;
    bool hovered_ = false;  // between MouseEnter and MouseExit
};

}  // namespace plat
