#pragma once
// Timers: Mode 0 off, 1 fire once, 2 fire repeatedly; Period in milliseconds.
// Period 0 fires as often as the event loop allows, from a precise 1 ms timer, so
// that nothing spins a core.

#include <functional>
#include <memory>

#include "platform/control.h"

namespace plat {

class Timer : public Control {
public:
    Timer();
    ~Timer() override;
    const char* KindName() const override { return "Timer"; }

    int Mode() const { return mode_; }
    void SetMode(int mode);          // 0, 1 or 2; other values switch it off
    int RunMode() const { return mode_; }
    void SetRunMode(int mode) { SetMode(mode); }
    int Period() const { return period_; }
    void SetPeriod(int milliseconds);  // negative reads as 0
    bool TimerEnabled() const { return timerEnabled_; }
    void SetTimerEnabled(bool enabled);
    // Starts the period again from now.
    void Reset();

    std::function<void()> Action;

protected:
    void closing() override;

private:
    void restart();
    void fire();
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int mode_ = 0;
    int period_ = 1000;
    bool timerEnabled_ = true;
};

// Runs `continuation` once after `milliseconds`, from the event loop. The pauses of the
// program are written this way: nothing waits in a loop.
void CallLater(int milliseconds, std::function<void()> continuation);

}  // namespace plat
