/*
 * Computes the main window's opening rectangle, its size-dependent parts and the tool strip's
 * status text area, all in pixels.
 */
#include "editor/MainWindowGeometry.h"

#include "common/Rounding.h"

#include <algorithm>

namespace vt {

QRect InitialMainWindowRect(const QSize& screen)
{
    const int left = TwipsToPixels(1000);
    // Top in twips: a screen 1000 high gives 2*(1000-800)=400 twips, rounding to 27 pixels; up to
    // 800 gives 50 twips, 3 pixels.
    const int topTwips = screen.height() > 800 ? 2 * (screen.height() - 800) : 50;
    const int top = TwipsToPixels(topTwips);
    // Minimum plus two thirds of the spare size: a screen 1600 wide gives 970 + 630/1.5 = 1390.
    const int width = static_cast<int>(kMainWindowMinWidth + (screen.width() - kMainWindowMinWidth) / 1.5);
    const int height = static_cast<int>(kMainWindowMinHeight + (screen.height() - kMainWindowMinHeight) / 1.5);
    return {left, top, width, height};
}

MainWindowLayout LayoutForClientSize(const QSize& client, int picture1Top, int picture4Height)
{
    MainWindowLayout l;
    const int w = client.width();
    const int h = client.height();
    l.picture1 = QRect(kPageLeft, picture1Top, w - 15, h - 355);
    l.picture4 = QRect(kPageLeft, l.picture1.y() + l.picture1.height(), l.picture1.width(), picture4Height);
    l.picture2Width = RoundToInt((w - 13) * 15.0 / kTwipsPerPixel);
    l.stripRight = l.picture4.width();
    return l;
}

const StripButtonPlacement kStripButtonPlacements[] = {
    {"cmdBassAutoControl2_0", 78}, {"cmdBassAutoControl2_1", 40}, {"cmdBassMode_0", 154},
    {"cmdBassMode_1", 116},        {"cmdModeCopy", 225},          {"MBtnFlag3", 296},
};
const int kStripButtonPlacementCount = int(sizeof(kStripButtonPlacements) / sizeof(kStripButtonPlacements[0]));

QRect ModeStatusRect(int stripRight, int stripHeight)
{
    constexpr int kLeft = 296;  // right of the key button (228 + 58) and a gap
    constexpr int kGap = 8;
    int firstFromRight = 0;     // the leftmost button placed from the right edge
    for (const StripButtonPlacement& p : kStripButtonPlacements)
        firstFromRight = std::max(firstFromRight, p.fromRight);
    // With stripRight 900: 900-296-8-296 = 300 pixels wide; a narrow strip clamps to 0.
    return {kLeft, 0, std::max(0, stripRight - firstFromRight - kGap - kLeft), stripHeight};
}

} // namespace vt
