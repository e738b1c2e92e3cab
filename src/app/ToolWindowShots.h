#pragma once

namespace vt {

class LinkSession;
class PageScreenshots;
class ToolWindows;

// Adds the pictures of the "Tools" windows to the screenshot walk: the menu visibility
// settings, and the communication log during a full read.
void AddToolWindowShots(PageScreenshots& walk, ToolWindows& tools, LinkSession& session);

} // namespace vt
