#pragma once
// A scroll bar: horizontal when it is wider than high, else vertical. Its value follows
// the slider's rules (see ranged_control.h).

#include <functional>

#include "platform/ranged_control.h"

namespace plat {

class ScrollBar : public RangedControl {
public:
    ScrollBar();
    ~ScrollBar() override;
    const char* KindName() const override { return "ScrollBar"; }

    // The value, its range and steps, ValueChanged and MouseDown: see RangedControl.
    bool AcceptFocus() const { return acceptFocus_; }
    void SetAcceptFocus(bool accept);

    // Events.
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;

    // For tests and for the layer: the user's actions.
    // A click on an arrow (steps = ±1 line) or in the track (±1 page).
    void SimulateLineStep(int steps);
    void SimulatePageStep(int pages);
    void SimulateMouseEnter();
    void SimulateMouseExit();

private:
    class View;
    friend class View;

    View* view_;
    bool acceptFocus_ = false;
};

}  // namespace plat
