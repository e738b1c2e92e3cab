#pragma once

// Second-order section coefficients for the response curves, at the processor's
// sample rate. Plain C++: shared by the graph, vtctl and the tests.

namespace vt {

// The processor's own rounded constants; the curves must match its filters, so
// these are not replaced by the exact values of 2*pi and pi/48000.
constexpr double kTwoPi = 6.2831852;
constexpr double kHalfAngleFactor = 0.0000654498;  // half the digital angle per Hz at 48 kHz
constexpr double kSampleRate = 48000.0;

// b0, b1, b2, a1, a2 already divided by the section's own a0, so the stored a0 is 1.0.
struct BiquadCoefficients {
    double b0 = 1.0;
    double b1 = 0.0;
    double b2 = 0.0;
    double a1 = 0.0;
    double a2 = 0.0;
    double a0 = 1.0;
};

// 10^(dB / 40): the amplitude term of the peaking and shelf sections.
double DbToAmplitude40(double db);
// The shelf slope term: (sin w0 / 2) * sqrt((A + 1/A) * (1/S - 1) + 2).
double ShelfAlpha(double w0, double a, double s);

BiquadCoefficients PeakingCoefficients(double f0, double fs, double q, double gainDb);
BiquadCoefficients LowShelfCoefficients(double f0, double fs, double s, double gainDb);
BiquadCoefficients HighShelfCoefficients(double f0, double fs, double s, double gainDb);
BiquadCoefficients ButterworthLowPass(double f0, double fs);
BiquadCoefficients ButterworthHighPass(double f0, double fs);
BiquadCoefficients BesselLowPass(double f0, double fs);
BiquadCoefficients BesselHighPass(double f0, double fs);

} // namespace vt
