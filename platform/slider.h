#pragma once
// A slider: a thumb on a track, horizontal when it is wider than high, else vertical.

#include <functional>

#include "platform/control.h"

namespace plat {

// The value rules a slider and a scroll bar share: Value always lies within
// Minimum…Maximum; a range set the wrong way round narrows to the bound just set.
struct ValueRange {
    int minimum = 0, maximum = 100, value = 0;
    int Clamp(int v) const { return v < minimum ? minimum : (v > maximum ? maximum : v); }
    void SetMinimum(int m) {
        minimum = m;
        if (maximum < m) maximum = m;
    }
    void SetMaximum(int m) {
        maximum = m;
        if (minimum > m) minimum = m;
    }
};

class Slider : public Control {
public:
    Slider();
    ~Slider() override;
    const char* KindName() const override { return "Slider"; }

    // Setting Value, or a bound that moves Value, raises ValueChanged at once, before the
    // setter returns; a value the slider already has raises nothing.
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
    // Live scrolling reports each value while the thumb is dragged; without it the value
    // is reported when the thumb is let go.
    bool LiveScroll() const { return live_; }
    void SetLiveScroll(bool live);
    // 0 none, 1 above or left, 2 below or right, 3 both sides.
    int TickStyle() const { return tickStyle_; }
    void SetTickStyle(int style);
    bool Vertical() const;
    bool Transparent = false;

    // Events; coordinates are the slider's own. A MouseDown that returns true takes the
    // press from the slider and the release raises MouseUp; MouseMove is raised while the
    // pointer moves over the slider with no button down.
    std::function<void()> ValueChanged;
    std::function<bool(int x, int y)> MouseDown;
    std::function<void(int x, int y)> MouseMove;
    std::function<void(int x, int y)> MouseUp;

    // For tests and for the layer: the user moves the thumb to `value` (not yet let go when
    // `released` is false, which reports it only with live scrolling).
    void SimulateDrag(int value, bool released = true);
    bool SimulateMouseDown(int x, int y);
    void SimulateMouseMove(int x, int y);
    void SimulateMouseUp(int x, int y);

private:
    class View;
    friend class View;
    void apply(int value);  // takes a value, raising ValueChanged when it moved
    void syncView();
    bool mouseDown(int x, int y);
    void mouseMove(int x, int y);
    void mouseUp(int x, int y);

    View* view_;
    ValueRange range_;
    int lineStep_ = 1, pageStep_ = 20;
    bool live_ = true;
    int tickStyle_ = 0;
    bool taken_ = false;
};

}  // namespace plat
