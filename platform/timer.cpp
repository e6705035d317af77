#include "platform/timer.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/keyboard.h"

namespace plat {

namespace {

// The timers that a key change wakes.
std::vector<Timer*>& KeyWatchers() {
    static std::vector<Timer*> watchers;
    return watchers;
}

void WakeKeyWatchers() {
    for (Timer* t : std::vector<Timer*>(KeyWatchers())) t->Wake();
}

}  // namespace

struct Timer::Impl {
    QTimer qt;
    bool inAction = false;
    bool wokenInAction = false;  // a wake that came while the Action ran a nested loop
    bool watchesKeys = false;
};

Timer::Timer() : impl_(std::make_unique<Impl>()) {
    impl_->qt.setTimerType(Qt::PreciseTimer);
    QObject::connect(&impl_->qt, &QTimer::timeout, [this] { fire(); });
}

Timer::~Timer() {
    SetWakeOnKeyChange(false);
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

bool Timer::sleepsBetweenPasses() const { return mode_ == 2 && period_ == 0; }

void Timer::restart() {
    QTimer& qt = impl_->qt;
    qt.stop();
    if (mode_ == 0 || !timerEnabled_ || IsClosed()) return;
    // A period-0 timer starts with one pass on the next turn of the loop, then sleeps; a
    // single shot of period 0 also fires on the next turn.
    qt.setSingleShot(mode_ == 1 || sleepsBetweenPasses());
    qt.start(period_);
}

void Timer::Wake() { WakeIn(0); }

void Timer::WakeIn(double microseconds) {
    if (!sleepsBetweenPasses() || !timerEnabled_ || IsClosed()) return;
    // Whole milliseconds, rounded up so that the pass never comes before its time.
    constexpr double kMaxMs = std::numeric_limits<int>::max() / 2;
    const int ms = static_cast<int>(std::clamp(std::ceil(microseconds / 1000.0), 0.0, kMaxMs));
    QTimer& qt = impl_->qt;
    if (qt.isActive() && qt.remainingTime() <= ms) return;
    qt.setSingleShot(true);
    qt.start(ms);
}

void Timer::SetWakeOnKeyChange(bool wake) {
    if (wake == impl_->watchesKeys) return;
    impl_->watchesKeys = wake;
    std::vector<Timer*>& watchers = KeyWatchers();
    if (wake) {
        watchers.push_back(this);
        Keyboard::SetChangeHook(WakeKeyWatchers);
    } else {
        watchers.erase(std::remove(watchers.begin(), watchers.end(), this), watchers.end());
    }
}

void Timer::fire() {
    // A pass that comes while the Action is still running (a nested event loop) is skipped;
    // a sleeping timer takes it once the Action returns.
    if (impl_->inAction) {
        impl_->wokenInAction = true;
        return;
    }
    if (mode_ == 1) mode_ = 0;  // a single shot is spent once it fires
    if (!Action) return;
    EventScope scope(*this);
    impl_->inAction = true;
    impl_->wokenInAction = false;
    Dispatch(Action);
    impl_->inAction = false;
    if (impl_->wokenInAction && !IsClosed()) Wake();
}

void CallLater(int milliseconds, std::function<void()> continuation) {
    if (!continuation || !QCoreApplication::instance()) return;
    QTimer::singleShot(std::max(0, milliseconds), Qt::PreciseTimer, QCoreApplication::instance(),
                       [c = std::move(continuation)] { Dispatch(c); });
}

}  // namespace plat
