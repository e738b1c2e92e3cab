#pragma once

// Parameter addresses the main window's pages and handlers treat specially.
namespace vt::editor_addr {

constexpr int MicFbxOption = 277;        // page 1's four-way option (per slot)
constexpr int Mic3FbxOption = 2573;      // page 2's four-way option (slot 0)
constexpr int EchoLowCut = 774;
constexpr int EchoHighCut = 775;
constexpr int ReverbLowCut = 781;
constexpr int ReverbHighCut = 782;
constexpr int ReverbPreDelay = 784;
constexpr int ReverbTime = 788;
constexpr int ReverbType = 810;
constexpr int SubHighPassFrequency = 1800;
constexpr int SubLowPassFrequency = 1802;

} // namespace vt::editor_addr
