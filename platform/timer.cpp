#include "platform/timer.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/clock.h"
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

// A wake at a time to the microsecond: a timer file descriptor that the event loop watches, as
// the loop's own timers round their waits to whole milliseconds.
class TimedWake {
public:
    explicit TimedWake(std::function<void()> fire) {
        fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (fd_ < 0) return;
        notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this, fire = std::move(fire)] {
            uint64_t expirations = 0;
            if (::read(fd_, &expirations, sizeof expirations) < 0) return;
            deadline_ = -1;
            fire();
        });
    }
    ~TimedWake() {
        notifier_.reset();
        if (fd_ >= 0) ::close(fd_);
    }
    bool Works() const { return fd_ >= 0; }
    // Arms the wake `microseconds` from now unless an earlier one is armed already.
    void In(double microseconds) {
        const double at = Microseconds() + microseconds;
        if (deadline_ >= 0 && deadline_ <= at) return;
        deadline_ = at;
        const auto ns = static_cast<long long>(std::max(1000.0, microseconds * 1000.0));
        itimerspec spec{};
        spec.it_value.tv_sec = static_cast<time_t>(ns / 1000000000LL);
        spec.it_value.tv_nsec = static_cast<long>(ns % 1000000000LL);
        timerfd_settime(fd_, 0, &spec, nullptr);
    }
    void Stop() {
        if (deadline_ < 0) return;
        deadline_ = -1;
        itimerspec off{};
        timerfd_settime(fd_, 0, &off, nullptr);
    }

private:
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    double deadline_ = -1;  // when the armed wake comes, or -1
};

struct Timer::Impl {
    QTimer qt;
    std::unique_ptr<TimedWake> timed;  // made on the first WakeIn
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
    if (QCoreApplication::instance()) {
        impl_->qt.stop();
        impl_->timed.reset();
    } else {
        (void)impl_->timed.release();  // the toolkit is gone: nothing left to undo
    }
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
    if (impl_->timed) impl_->timed->Stop();
    mode_ = 0;
}

bool Timer::sleepsBetweenPasses() const { return mode_ == 2 && period_ == 0; }

void Timer::restart() {
    QTimer& qt = impl_->qt;
    qt.stop();
    if (impl_->timed) impl_->timed->Stop();
    if (mode_ == 0 || !timerEnabled_ || IsClosed()) return;
    // A period-0 timer starts with one pass on the next turn of the loop, then sleeps; a
    // single shot of period 0 also fires on the next turn.
    qt.setSingleShot(mode_ == 1 || sleepsBetweenPasses());
    qt.start(period_);
}

void Timer::Wake() {
    if (!sleepsBetweenPasses() || !timerEnabled_ || IsClosed()) return;
    QTimer& qt = impl_->qt;
    if (qt.isActive() && qt.remainingTime() == 0) return;
    qt.setSingleShot(true);
    qt.start(0);
}

void Timer::WakeIn(double microseconds) {
    if (!sleepsBetweenPasses() || !timerEnabled_ || IsClosed()) return;
    if (microseconds <= 0) return Wake();
    if (!impl_->timed) impl_->timed = std::make_unique<TimedWake>([this] { fire(); });
    if (impl_->timed->Works()) return impl_->timed->In(microseconds);
    // Without a timer descriptor: whole milliseconds, rounded up so that the pass never
    // comes before its time.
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
