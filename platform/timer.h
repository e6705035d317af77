#pragma once
// Timers: Mode 0 off, 1 fire once, 2 fire repeatedly; Period in milliseconds.
// A repeating timer of period 0 stands for a pass of the event loop, without a clock that
// keeps a core awake: it runs on the next turn of the loop after it is started or woken,
// and then sleeps until it is woken again (Wake, WakeIn, or a key changing state for a
// timer that watches the keyboard).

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

    // A repeating timer of period 0 runs one pass on the next turn of the event loop (Wake),
    // or once `microseconds` have passed (WakeIn; the earliest wake asked for holds). Other
    // timers, and a timer that is off, ignore both.
    void Wake();
    void WakeIn(double microseconds);
    // Wakes the timer whenever a key of the computer keyboard goes down or up.
    void SetWakeOnKeyChange(bool wake);

    std::function<void()> Action;

protected:
    void closing() override;

private:
    bool sleepsBetweenPasses() const;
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
