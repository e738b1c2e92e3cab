#pragma once

// The frequency and Q scales. Free of Qt so that the response math can use them.

namespace vt {

constexpr int kFrequencyCount = 363;  // index 0 .. 362
constexpr int kFrequencyOffIndexLow = 0;     // 17 Hz, "OFF" for a high-pass
constexpr int kFrequencyOffIndexHigh = 362;  // 20220 Hz, "OFF" for a low-pass
constexpr int kFrequencyIndex1k = 205;
constexpr int kQCount = 101;          // index 0 .. 100
constexpr int kQIndexOne = 16;        // Q 1.00
constexpr int kQIndex071 = 10;        // Q 0.71
constexpr int kShelfQMaxIndex = 26;   // shelf slopes use 0.40 .. 1.80

// 1/36-octave frequencies in Hz; index 205 is 1000 Hz.
const float* FrequencyTable();
// Q values 0.40 .. 128.00.
const float* QTable();

// Exact check inputs first, then the first index whose frequency is >= f; 362 above all.
int FrequencyToIndex(float hz);
// The first index whose Q is >= q; 100 above all.
int QToIndex(float q);

// Kind of the graph's selected band, as stored in ParamSlot::kind.
// When useBandLimits is false the limits are 1 .. 361 whatever the band.
int ClampFrequencyIndex(int index, bool useBandLimits, int selectedKind, int page);

} // namespace vt
