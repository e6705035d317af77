#pragma once
// What a slider and a scroll bar share: a value within a range, line and page steps,
// live scrolling, and a MouseDown that can take the press.

#include <functional>

#include "platform/control.h"

class QAbstractSlider;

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

class RangedControl : public Control {
public:
    // Setting Value, or a bound that moves Value, raises ValueChanged at once, before the
    // setter returns; a value the control already has raises nothing.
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
    // Horizontal when it is wider than high, else vertical.
    bool Vertical() const;

    // Events; coordinates are the control's own. A MouseDown that returns true takes the
    // press from the control.
    std::function<void()> ValueChanged;
    std::function<bool(int x, int y)> MouseDown;

    // For tests and for the layer: the user moves the thumb to `value` (not yet let go when
    // `released` is false, which reports it only with live scrolling).
    void SimulateDrag(int value, bool released = true);
    bool SimulateMouseDown(int x, int y);

protected:
    template <class, class>
    friend class RangedView;
    RangedControl() = default;
    // Takes the Qt slider that shows the control: brings it up to date and attaches it.
    void attachSlider(QAbstractSlider* slider);
    // Shows the range, value, steps and tracking on the Qt slider, raising nothing.
    void syncView();
    // A kind's own view settings, applied by syncView while the slider's signals are blocked.
    virtual void syncExtras() {}
    // Takes a value, raising ValueChanged when it moved.
    void apply(int value);
    // Raises MouseDown; true when it took the press.
    virtual bool mouseDown(int x, int y);
    void raise(const std::function<void()>& event);

private:
    QAbstractSlider* slider_ = nullptr;
    ValueRange range_;
    int lineStep_ = 1, pageStep_ = 20;
    bool live_ = true;
};

}  // namespace plat
