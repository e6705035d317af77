/*
 * Keeps a value within its range and mirrors it on a Qt slider. Changes from code and from the
 * user meet in apply, which clamps, stores, updates the slider and only then raises ValueChanged.
 * syncView is the one-way path from the stored state to the slider.
 */
#include "platform/ranged_control.h"

#include <QAbstractSlider>

namespace plat {

void RangedControl::attachSlider(QAbstractSlider* slider) {
    slider_ = slider;
    syncView();
    attachWidget(slider);
}

void RangedControl::raise(const std::function<void()>& event) {
    if (event) RaiseEvent([&] { event(); });
}

void RangedControl::syncView() {
    if (!slider_) return;
    // With signals on, these calls would come back through the view into apply. The range goes
    // first because Qt bounds a new value by the current range.
    const bool blocked = slider_->blockSignals(true);
    slider_->setRange(range_.minimum, range_.maximum);
    slider_->setValue(range_.value);
    slider_->setSingleStep(lineStep_);
    slider_->setPageStep(pageStep_);
    slider_->setTracking(live_);
    syncExtras();
    slider_->blockSignals(blocked);
}

void RangedControl::apply(int value) {
    value = range_.Clamp(value);
    if (value == range_.value) return;
    range_.value = value;
    syncView();
    raise(ValueChanged);
}

void RangedControl::SetValue(int value) { apply(value); }

void RangedControl::SetMinimum(int minimum) {
    range_.SetMinimum(minimum);
    syncView();
    // The stored value may now lie below the range. With value 10 and a new minimum of 30,
    // apply(10) clamps to 30, stores it and raises ValueChanged; a value still in range raises
    // nothing.
    apply(range_.value);
}

void RangedControl::SetMaximum(int maximum) {
    range_.SetMaximum(maximum);
    syncView();
    apply(range_.value);
}

void RangedControl::SetLineStep(int step) {
    lineStep_ = std::max(step, 1);
    syncView();
}

void RangedControl::SetPageStep(int step) {
    pageStep_ = std::max(step, 1);
    syncView();
}

void RangedControl::SetLiveScroll(bool live) {
    live_ = live;
    syncView();
}

bool RangedControl::Vertical() const { return Height() > Width(); }

bool RangedControl::mouseDown(int x, int y) {
    return MouseDown && RaiseEvent(false, [&] { return MouseDown(x, y); });
}

void RangedControl::SimulateDrag(int value, bool released) {
    if (!Enabled() || !slider_) return;
    slider_->setSliderDown(true);
    slider_->setSliderPosition(value);
    // Without tracking, Qt commits the dragged position only here, when the thumb is let go.
    if (released) slider_->setSliderDown(false);
}

bool RangedControl::SimulateMouseDown(int x, int y) { return mouseDown(x, y); }

}  // namespace plat
