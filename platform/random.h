#pragma once
// The framework's random-number generator.

#include <cstdint>
#include <random>

namespace plat {

class Random {
public:
    // A fresh generator with a seed of its own.
    Random();

    // A whole number from lo to hi, both included; lo when hi < lo.
    int64_t InRange(int64_t lo, int64_t hi);
    // A number with 0 <= x < 1.
    double Number();

    int64_t Seed() const { return seed_; }
    // Starts the sequence again from `seed`: equal seeds give equal sequences.
    void SetSeed(int64_t seed);

private:
    std::mt19937_64 engine_;
    int64_t seed_ = 0;
};

}  // namespace plat
