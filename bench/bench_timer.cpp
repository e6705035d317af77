// Playback timing of a period-0 timer: a repeating timer that, like the playback timers,
// compares the microsecond clock with the time of its next scheduled event on every pass
// and fires the event once it is due. One event every 5 ms for 10 s; prints how late the
// events fire against their schedule and what share of one core the process used.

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

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    constexpr int kEvents = 2000;         // 10 s
    constexpr double kStepUs = 5000.0;    // one event every 5 ms

    std::vector<double> lateness;
    lateness.reserve(kEvents);
    long passes = 0;
    int next = 0;
    double start = 0, cpuStart = 0;

    plat::Timer timer;
    timer.SetPeriod(0);
    timer.Action = [&] {
        ++passes;
        double now = plat::Microseconds();
        double due = start + (next + 1) * kStepUs;
        if (now < due) return;
        lateness.push_back(now - due);  // one event a pass, as playback fires them
        if (++next == kEvents) {
            timer.SetMode(0);
            QCoreApplication::quit();
        }
    };
    start = plat::Microseconds();
    cpuStart = CpuSeconds();
    timer.SetMode(2);
    app.exec();
    double wallUs = plat::Microseconds() - start;
    double cpu = CpuSeconds() - cpuStart;

    std::printf("events: %d\n", kEvents);
    std::printf("lateness_p50_us: %.0f\n", Percentile(lateness, 0.50));
    std::printf("lateness_p99_us: %.0f\n", Percentile(lateness, 0.99));
    std::printf("lateness_max_us: %.0f\n", *std::max_element(lateness.begin(), lateness.end()));
    std::printf("passes_per_second: %.0f\n", passes / (wallUs * 1e-6));
    std::printf("cpu_share_percent: %.1f\n", 100.0 * cpu / (wallUs * 1e-6));
    return 0;
}
