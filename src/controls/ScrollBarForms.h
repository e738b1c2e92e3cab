#pragma once

#include <QPoint>
#include <QSize>

namespace vt {

constexpr int kScrollBarTypeCount = 8;   // ScrollBarType 0 .. 7
constexpr int kHScrollLayoutCount = 5;   // HScrollSize 0 .. 4
constexpr int kTwipsPerPixel = 15;       // the knob measures the pointer in twips

// Size, thumb and track of each ScrollBarType (pixels inside the control). Types 2, 3
// and 7 take their track origin from the horizontal layout, type 2 also its size; the
// band strip grows with its tall style.
struct ScrollBarForm {
    QSize size;        // empty: by the horizontal layout
    QSize thumb;       // hit-test size of the thumb
    QPoint origin;     // (x0, y0); unused where the horizontal layout gives it
    int length;        // track length L
    bool vertical;     // maximum at the top
};

// Images and places of the horizontal sliders by HScrollSize.
struct HScrollLayout {
    QPoint origin;
    int image1;        // drawn at (0, 0) by type 2
    int image2;        // value box, drawn at image2At by type 2
    QPoint image2At;
    int fillNormal, fillGrey, fillBass;
    QPoint textAt;
    QSize type2Size;
};

const ScrollBarForm& FormOf(int scrollBarType);
const HScrollLayout& HScrollLayoutOf(int hScrollSize);

// Band strip (type 1) rows, shifted by the tall style s = EQNormalStyle.
struct StripRows {
    int s;
    int lengthExtra() const { return 27 * s; }
    int height() const { return 178 + 46 * s; }
    // Open intervals (lo, hi) in y.
    bool inBypassRow(qreal y) const { return 166 + 42 * s < y && y < 177 + 42 * s; }
    bool inGainRow(qreal y) const { return 125 + 33 * s < y && y < 139 + 33 * s; }
    bool inFreqRow(qreal y) const { return 138 + 36 * s < y && y < 152 + 36 * s; }
    bool inQRow(qreal y) const { return 151 + 39 * s < y && y < 165 + 39 * s; }
    QPoint gainText() const { return {8, 125 + 33 * s}; }
    QPoint freqText() const { return {9, 138 + 36 * s}; }
    QPoint qText() const { return {5, 151 + 39 * s}; }
    QPoint bypassBox() const { return {17, 166 + 42 * s}; }
    QPoint gainEntry() const { return {3, 123 + 33 * s}; }
    QPoint freqEntry() const { return {4, 136 + 36 * s}; }
    QPoint qEntry() const { return {4, 149 + 39 * s}; }
};

} // namespace vt
