#pragma once

#include <cmath>

namespace vt {

// The one rounding rule of the program: to the nearest integer, halves to even.
// Written out rather than relying on the floating-point environment's mode.
inline double RoundHalfEven(double x)
{
    const double floor = std::floor(x);
    const double diff = x - floor;
    if (diff < 0.5)
        return floor;
    if (diff > 0.5)
        return floor + 1.0;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

inline int RoundToInt(double x) { return static_cast<int>(RoundHalfEven(x)); }

} // namespace vt
