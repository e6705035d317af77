#pragma once
// The framework's clocks: monotonic, starting when the program starts.

#include <cstdint>

namespace plat {

// Microseconds since start-up, as a Double.
double Microseconds();
// Ticks (60 a second) since start-up.
int64_t Ticks();

}  // namespace plat
