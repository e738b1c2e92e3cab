#pragma once

#include <cmath>
#include <limits>

namespace vt {

// A double squeezed into [lo, hi] before it becomes an int, so that a huge, infinite or
// NaN value (typed by a user, read from a file) never reaches a float-to-int conversion
// that has no defined result. NaN gives lo. The fraction is dropped, as a cast does.
inline int ClampToInt(double x, int lo = std::numeric_limits<int>::min(), int hi = std::numeric_limits<int>::max())
{
    if (std::isnan(x) || x <= lo)
        return lo;
    if (x >= hi)
        return hi;
    return static_cast<int>(x);
}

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

// Rounded, then clamped into the int range (see ClampToInt).
inline int RoundToInt(double x) { return ClampToInt(RoundHalfEven(x)); }

} // namespace vt
