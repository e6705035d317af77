#pragma once
// A radio button. The radio buttons that lie on one parent (the window, a group box, or
// one page of a page panel) form one group: selecting one deselects the others. It takes
// no keyboard focus.

#include <functional>
#include <string>

#include "platform/control.h"
#include "platform/text_style.h"

namespace plat {

class RadioButton : public Control, public TextStyle {
public:
    RadioButton();
    ~RadioButton() override;
    const char* KindName() const override { return "RadioButton"; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Transparent = false;

    // Selected. Selecting one (by a click or from code) deselects the others of its group
    // and raises its Action; deselecting, and selecting the selected one, raise nothing.
    bool Value() const { return value_; }
    void SetValue(bool selected);

    // Events. Coordinates are the button's own. A MouseDown that returns true takes the
    // press from the button (its selection does not change) and the release then raises
    // MouseUp; after false the button handles the press and no MouseUp follows.
    std::function<void()> Action;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;
    std::function<bool(int x, int y)> MouseDown;
    std::function<bool(int x, int y)> MouseUp;

    // For tests and for the layer: a click as the user makes it, press and release at (x, y).
    void SimulateClick(int x = 10, int y = 10);
    void SimulateMouseEnter();
    void SimulateMouseExit();

private:
    class View;
    friend class View;
    void fontChanged() override;
    bool mouseDown(int x, int y);
    void mouseUp(int x, int y);
    void setChecked(bool checked);
    void raise(const std::function<void()>& event);

    View* view_;
    std::string caption_;
    bool value_ = false;
};

}  // namespace plat
