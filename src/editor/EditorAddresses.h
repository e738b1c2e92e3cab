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

// Pages and control indices that both the pages and the handlers name.
namespace vt::form {

constexpr int kEffectPage = 3;
constexpr int kSubwooferPage = 7;
constexpr int kFirstEffectStrip = 157;  // MyScrollBar(157 .. 171): echo, reverb, effect strips
constexpr int kEffectStripCount = 15;
constexpr int kReverbTypeList = 5;      // MyComboBox(5)

} // namespace vt::form
