#pragma once

#include <QRect>
#include <QSize>

namespace vt {

// 15 twips make one pixel at the standard resolution; layouts are kept in pixels.
constexpr double kTwipsPerPixel = 15.0;
inline int TwipsToPixels(double twips) { return static_cast<int>(twips / kTwipsPerPixel + 0.5); }

// Page containers: Left 105, Top 1035, Width 14385, Height 3795 twips.
constexpr int kPageLeft = 7;
constexpr int kPageTop = 69;
constexpr int kPageWidth = 959;
constexpr int kPageHeight = 253;
constexpr int kPageCount = 8;

constexpr int kMainWindowMinWidth = 970;
constexpr int kMainWindowMinHeight = 520;

// Where the main window opens inside a frame area of the given size (pixels).
QRect InitialMainWindowRect(const QSize& screen);

// The parts of the main window that follow its size.
struct MainWindowLayout {
    QRect picture1;        // the graph area
    QRect picture4;        // the tool strip under it
    int picture2Width = 0; // the top strip
    int stripRight = 0;    // P: right-hand edge the tool strip buttons are placed from
};
MainWindowLayout LayoutForClientSize(const QSize& client, int picture1Top, int picture4Height);

// The stored mode's status text in the tool strip: from right of the key button to left of
// the first button placed from the strip's right edge, the strip's height (two lines).
QRect ModeStatusRect(int stripRight, int stripHeight);

// Tool strip buttons placed from the strip's right edge: name and distance from it.
struct StripButtonPlacement {
    const char* name;
    int fromRight;
};
extern const StripButtonPlacement kStripButtonPlacements[];
extern const int kStripButtonPlacementCount;

} // namespace vt
