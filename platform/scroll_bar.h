#pragma once
// A scroll bar: horizontal when it is wider than high, else vertical. Its value follows
// the slider's rules (see slider.h).

#include <functional>

#include "platform/control.h"
#include "platform/slider.h"

namespace plat {

class ScrollBar : public Control {
public:
    ScrollBar();
    ~ScrollBar() override;
    const char* KindName() const override { return "ScrollBar"; }

    // Setting Value, or a bound that moves Value, raises ValueChanged at once, before the
    // setter returns; a value the scroll bar already has raises nothing.
    int Value() const { return range_.value; }
    void SetValue(int value);
    int Minimum() const { return range_.minimum; }
    void SetMinimum(int minimum);
    int Maximum() const { return range_.maximum; }
    void SetMaximum(int maximum);
    int LineStep() const { return lineStep_; }
    void SetLineStep(int step);
    int PageStep() const { return pageStep_; }
    void SetPageStep(int step);
    bool LiveScroll() const { return live_; }
    void SetLiveScroll(bool live);
    bool AcceptFocus() const { return acceptFocus_; }
    void SetAcceptFocus(bool accept);
    bool Vertical() const;

    // Events; a MouseDown that returns true takes the press from the scroll bar.
    std::function<void()> ValueChanged;
    std::function<bool(int x, int y)> MouseDown;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;

    // For tests and for the layer: the user's actions.
    void SimulateDrag(int value, bool released = true);
    // A click on an arrow (steps = ±1 line) or in the track (±1 page).
    void SimulateLineStep(int steps);
    void SimulatePageStep(int pages);
    bool SimulateMouseDown(int x, int y);
    void SimulateMouseEnter();
    void SimulateMouseExit();

private:
    class View;
    friend class View;
    void apply(int value);
    void syncView();
    bool mouseDown(int x, int y);
    void raise(const std::function<void()>& event);

    View* view_;
    ValueRange range_;
    int lineStep_ = 1, pageStep_ = 20;
    bool live_ = true;
    bool acceptFocus_ = false;
};

}  // namespace plat
