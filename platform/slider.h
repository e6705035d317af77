#pragma once
// A slider: a thumb on a track, horizontal when it is wider than high, else vertical.

#include <functional>

#include "platform/ranged_control.h"

namespace plat {

class Slider : public RangedControl {
public:
    Slider();
    ~Slider() override;
    const char* KindName() const override { return "Slider"; }

    // The value, its range and steps, ValueChanged and MouseDown: see RangedControl.
    // 0 none, 1 above or left, 2 below or right, 3 both sides.
    int TickStyle() const { return tickStyle_; }
    void SetTickStyle(int style);
    bool Transparent = false;

    // Events; coordinates are the slider's own. After a MouseDown that took the press the
    // release raises MouseUp; MouseMove is raised while the pointer moves over the slider
    // with no button down.
    std::function<void(int x, int y)> MouseMove;
    std::function<void(int x, int y)> MouseUp;

    // For tests and for the layer.
    void SimulateMouseMove(int x, int y);
    void SimulateMouseUp(int x, int y);

private:
    class View;
    friend class View;
    void syncExtras() override;
    bool mouseDown(int x, int y) override;
    void mouseMove(int x, int y);
    void mouseUp(int x, int y);

    View* view_;
    int tickStyle_ = 0;
    bool taken_ = false;
};

}  // namespace plat
