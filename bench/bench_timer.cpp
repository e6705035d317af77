// Playback timing of a period-0 timer: a repeating timer that, like the playback timers,
// fires every scheduled event whose time has come and then sleeps until the next one is due.
// One event every 5 ms for 10 s; prints how late the events fire against their schedule, the
// passes a second and what share of one core the process used, next to the same loop driven
// by a 1 ms timer that checks the clock on every pass (the reference of the same run).

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "platform/clock.h"
#include "platform/timer.h"

namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

struct Figures {
    std::vector<double> lateness;
    long passes = 0;
    double wallUs = 0, cpu = 0;
};

// Runs the schedule on `timer`: `sleeps` true asks for a wake at the next event's time after
// each pass, false leaves the timer to its own period.
Figures Run(QCoreApplication& app, plat::Timer& timer, bool sleeps) {
    constexpr int kEvents = 2000;       // 10 s
    constexpr double kStepUs = 5000.0;  // one event every 5 ms
    Figures f;
    f.lateness.reserve(kEvents);
    int next = 0;
    double start = 0;
    timer.Action = [&] {
        ++f.passes;
        for (;;) {
            double now = plat::Microseconds();
            double due = start + (next + 1) * kStepUs;
            if (now < due) {
                if (sleeps) timer.WakeIn(due - now);
                return;
            }
            f.lateness.push_back(now - due);
            if (++next == kEvents) {
                timer.SetMode(0);
                QCoreApplication::quit();
                return;
            }
        }
    };
    start = plat::Microseconds();
    const double cpuStart = CpuSeconds();
    timer.SetMode(2);
    app.exec();
    f.wallUs = plat::Microseconds() - start;
    f.cpu = CpuSeconds() - cpuStart;
    return f;
}

void Print(const char* name, const Figures& f, const Figures* reference) {
    const double share = 100.0 * f.cpu / (f.wallUs * 1e-6);
    std::printf("%s: lateness p50 %.0f p99 %.0f max %.0f us | %.0f passes/s | CPU %.2f %% of a core", name,
                Percentile(f.lateness, 0.50), Percentile(f.lateness, 0.99),
                *std::max_element(f.lateness.begin(), f.lateness.end()), f.passes / (f.wallUs * 1e-6), share);
    if (reference) std::printf(" (x%.2f of the reference)", share / (100.0 * reference->cpu / (reference->wallUs * 1e-6)));
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    plat::Timer polling;
    polling.SetPeriod(1);
    const Figures reference = Run(app, polling, false);
    plat::Timer sleeping;
    sleeping.SetPeriod(0);
    const Figures figures = Run(app, sleeping, true);
    Print("reference, a 1 ms timer checking the clock", reference, nullptr);
    Print("period 0, asleep until the next event", figures, &reference);
    return 0;
}
