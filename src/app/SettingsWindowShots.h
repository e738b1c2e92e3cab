#pragma once

namespace vt {

class PageScreenshots;
class SettingsWindows;

// Adds the pictures of the settings windows to the screenshot walk, each window alone:
// "Administrator Setting", "Device Setting", "Advanced Settings" and the recording window.
void AddSettingsWindowShots(PageScreenshots& walk, SettingsWindows& settings);

} // namespace vt
