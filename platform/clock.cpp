/*
 * Gives the time elapsed since a steady-clock start point that both functions share.
 */
#include "platform/clock.h"

#include <chrono>

namespace plat {

namespace {
const auto kStart = std::chrono::steady_clock::now();
}

double Microseconds() {
    auto elapsed = std::chrono::steady_clock::now() - kStart;
    return std::chrono::duration<double, std::micro>(elapsed).count();
}

int64_t Ticks() {
    auto elapsed = std::chrono::steady_clock::now() - kStart;
    // Multiplying first keeps fractions of a second: 1500000 microseconds give 90 ticks, not 60.
    return std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() * 60 / 1000000;
}

}  // namespace plat
