/*
 * Computes normalised second-order section coefficients for the response curves. Peaking and shelf
 * sections take a frequency, a sample rate, a Q or slope, and a gain in dB. The fixed-Q crossover
 * sections share one low-pass and one high-pass helper that differ only in the alpha divisor.
 * Every section's angle comes from kTwoPi, so the curves follow the processor's rounded constant.
 * Each builder hands its six raw terms to Normalised, which divides by a0.
 */
#include "graph/FilterCoefficients.h"

#include <cmath>

namespace vt {
namespace {

// Fixed-Q crossover sections: alpha = sin(w0) / (2 / sqrt(2)) and sin(w0) / (2 / sqrt(3)).
const double kButterworthDivisor = 2.0 / std::sqrt(2.0);
// Alpha is sin(w0) / (2Q), so these divisors fix Q at about 0.707 and 0.577.
const double kBesselDivisor = 2.0 / std::sqrt(3.0);

// For f0 = 1000 and fs = 48000, w0 is about 0.1309.
double Omega(double f0, double fs) { return kTwoPi * f0 / fs; }

// a0 is divided last and then stored as 1.0, so callers may ignore it.
BiquadCoefficients Normalised(double b0, double b1, double b2, double a0, double a1, double a2)
{
    BiquadCoefficients c;
    c.b0 = b0 / a0;
    c.b1 = b1 / a0;
    c.b2 = b2 / a0;
    c.a1 = a1 / a0;
    c.a2 = a2 / a0;
    c.a0 = 1.0;
    return c;
}

BiquadCoefficients LowPassSection(double f0, double fs, double divisor)
{
    const double w0 = Omega(f0, fs);
    const double cs = std::cos(w0);
    const double alpha = std::sin(w0) / divisor;
    // At w0 = 0 the b terms and the a terms each sum to 2(1 - cos), giving unity gain at DC.
    return Normalised((1.0 - cs) / 2.0, 1.0 - cs, (1.0 - cs) / 2.0, 1.0 + alpha, -2.0 * cs, 1.0 - alpha);
}

BiquadCoefficients HighPassSection(double f0, double fs, double divisor)
{
    const double w0 = Omega(f0, fs);
    const double cs = std::cos(w0);
    const double alpha = std::sin(w0) / divisor;
    // At DC the b terms sum to zero, so the section removes DC.
    return Normalised((1.0 + cs) / 2.0, -(1.0 + cs), (1.0 + cs) / 2.0, 1.0 + alpha, -2.0 * cs, 1.0 - alpha);
}

} // namespace

// Gives the square root of the linear gain. For 12 dB it returns about 1.995.
double DbToAmplitude40(double db) { return std::pow(10.0, db / 40.0); }

double ShelfAlpha(double w0, double a, double s)
{
    // With slope 1 the bracket is 2, so alpha is sin(w0) / sqrt(2) whatever the gain.
    return (std::sin(w0) / 2.0) * std::sqrt((a + 1.0 / a) * (1.0 / s - 1.0) + 2.0);
}

BiquadCoefficients PeakingCoefficients(double f0, double fs, double q, double gainDb)
{
    const double w0 = Omega(f0, fs);
    const double cs = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * q);
    const double a = DbToAmplitude40(gainDb);
    // At 0 dB, a is 1, so numerator and denominator match and the section is flat.
    return Normalised(1.0 + alpha * a, -2.0 * cs, 1.0 - alpha * a, 1.0 + alpha / a, -2.0 * cs, 1.0 - alpha / a);
}

BiquadCoefficients LowShelfCoefficients(double f0, double fs, double s, double gainDb)
{
    const double w0 = Omega(f0, fs);
    const double cs = std::cos(w0);
    const double a = DbToAmplitude40(gainDb);
    // At 0 dB the b and a terms match here too, so a shelf with no gain draws flat.
    const double r = 2.0 * std::sqrt(a) * ShelfAlpha(w0, a, s);
    return Normalised(a * ((a + 1.0) - (a - 1.0) * cs + r),
                      2.0 * a * ((a - 1.0) - (a + 1.0) * cs),
                      a * ((a + 1.0) - (a - 1.0) * cs - r),
                      (a + 1.0) + (a - 1.0) * cs + r,
                      -2.0 * ((a - 1.0) + (a + 1.0) * cs),
                      (a + 1.0) + (a - 1.0) * cs - r);
}

BiquadCoefficients HighShelfCoefficients(double f0, double fs, double s, double gainDb)
{
    const double w0 = Omega(f0, fs);
    const double cs = std::cos(w0);
    const double a = DbToAmplitude40(gainDb);
    const double r = 2.0 * std::sqrt(a) * ShelfAlpha(w0, a, s);
    return Normalised(a * ((a + 1.0) + (a - 1.0) * cs + r),
                      -2.0 * a * ((a - 1.0) + (a + 1.0) * cs),
                      a * ((a + 1.0) + (a - 1.0) * cs - r),
                      (a + 1.0) - (a - 1.0) * cs + r,
                      2.0 * ((a - 1.0) - (a + 1.0) * cs),
                      (a + 1.0) - (a - 1.0) * cs - r);
}

BiquadCoefficients ButterworthLowPass(double f0, double fs) { return LowPassSection(f0, fs, kButterworthDivisor); }
BiquadCoefficients ButterworthHighPass(double f0, double fs) { return HighPassSection(f0, fs, kButterworthDivisor); }
BiquadCoefficients BesselLowPass(double f0, double fs) { return LowPassSection(f0, fs, kBesselDivisor); }
BiquadCoefficients BesselHighPass(double f0, double fs) { return HighPassSection(f0, fs, kBesselDivisor); }

} // namespace vt
