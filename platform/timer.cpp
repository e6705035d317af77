#include "platform/timer.h"

#include <QCoreApplication>
#include <QTimer>

namespace plat {

struct Timer::Impl {
    QTimer qt;
    bool inAction = false;
};

Timer::Timer() : impl_(std::make_unique<Impl>()) {
    impl_->qt.setTimerType(Qt::PreciseTimer);
    QObject::connect(&impl_->qt, &QTimer::timeout, [this] { fire(); });
}

Timer::~Timer() {
    if (QCoreApplication::instance()) impl_->qt.stop();
}

void Timer::SetMode(int mode) {
    mode_ = (mode == 1 || mode == 2) ? mode : 0;
    restart();
}

void Timer::SetPeriod(int milliseconds) {
    period_ = std::max(0, milliseconds);
    restart();
}

void Timer::SetTimerEnabled(bool enabled) {
    timerEnabled_ = enabled;
    restart();
}

void Timer::Reset() { restart(); }

void Timer::closing() {
    impl_->qt.stop();
    mode_ = 0;
}

void Timer::restart() {
    QTimer& qt = impl_->qt;
    qt.stop();
    if (mode_ == 0 || !timerEnabled_ || IsClosed()) return;
    // Period 0 runs "as often as the loop allows" from a 1 ms timer, so the program
    // sleeps between passes; a single shot of period 0 fires on the next pass.
    int interval = period_;
    if (interval == 0 && mode_ == 2) interval = 1;
    qt.setSingleShot(mode_ == 1);
    qt.start(interval);
}

void Timer::fire() {
    // A pass that comes while the Action is still running (a nested event loop) is skipped.
    if (impl_->inAction) return;
    if (mode_ == 1) mode_ = 0;  // a single shot is spent once it fires
    if (!Action) return;
    EventScope scope(*this);
    impl_->inAction = true;
    Dispatch(Action);
    impl_->inAction = false;
}

void CallLater(int milliseconds, std::function<void()> continuation) {
    if (!continuation || !QCoreApplication::instance()) return;
    QTimer::singleShot(std::max(0, milliseconds), Qt::PreciseTimer, QCoreApplication::instance(),
                       [c = std::move(continuation)] { Dispatch(c); });
}

}  // namespace plat
