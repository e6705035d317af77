/*
 * Wraps a 64-bit Mersenne Twister whose whole sequence follows from the seed it keeps.
 */
#include "platform/random.h"

#include <chrono>

namespace plat {

Random::Random() {
    std::random_device device;
    auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The device's number fills the upper 32 bits and the clock is XORed over it, so both feed the
    // seed.
    SetSeed(static_cast<int64_t>((static_cast<uint64_t>(device()) << 32) ^ now));
}

void Random::SetSeed(int64_t seed) {
    seed_ = seed;
    engine_.seed(static_cast<uint64_t>(seed));
}

int64_t Random::InRange(int64_t lo, int64_t hi) {
    // The distribution requires lo <= hi.
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int64_t>(lo, hi)(engine_);
}

double Random::Number() {
    // 53 random bits over 2^53: never 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace plat
