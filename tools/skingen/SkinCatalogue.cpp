/*
 * Builds the list of skin images, one SkinEntry per id from 101 to 394. Each entry holds a size in
 * logical pixels and a function that paints it with the skin drawing primitives. The add helpers
 * fill a Builder in any order, then take sorts the entries and throws std::logic_error unless
 * every id appears exactly once. Text is translated when an entry is added, so the translator
 * installed at that moment fixes the words each drawer captures. Several drawers ignore the
 * rectangle they are given and use the fixed slot rectangles below instead.
 */
#include "SkinCatalogue.h"

#include "SkinArt.h"
#include "SkinIcons.h"
#include "SkinPalette.h"

#include <QCoreApplication>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

namespace skin {

namespace {

using Draw = std::function<void(QPainter&, const QRectF&)>;

// Where the slider images put their slots. The controls draw the tracks at (0, 0) (the
// fader groove at (0, 2)) and place the thumbs by their own geometry, so these rectangles
// line up the groove, the fill and the thumb's index line of each slider type.
const QRectF kFaderGroove(29, 18, 5, 137);   // in image 104, drawn 2 px lower
// This has the same x and height as the groove but starts at row 20. The groove's row 18 plus the
// 2 px offset applied to it lands on the same row, so the fill and the groove coincide.
const QRectF kFaderFill(29, 20, 5, 137);     // in image 103
// The two strip slots share x 21 and top 12 and differ only in height (108 against 135), which
// moves their bottom from 120 to 147.
const QRectF kStripSlot(21, 12, 5, 108);     // band strip, short style
const QRectF kStripSlotTall(21, 12, 5, 135); // band strip, tall style
// The numbers after each slot are the image ids in this file that use it.
const QRectF kWideSlot(6, 23, 134, 6);       // 135 / 136 / 271 / 275
const QRectF kSlot(2, 10, 135, 6);           // 140 / 141 / 273 / 277
const QRectF kLevelSlot(3, 12, 151, 6);      // 220 / 221 / 274

// Entries are collected in call order, and add never checks them. Duplicates and gaps are caught
// only in take.
class Builder {
public:
    void add(int id, int w, int h, Draw draw) { entries_.push_back({id, w, h, std::move(draw)}); }
    // Each listed id gets its own entry with a copy of the same drawer, for images that look alike
    // under several ids.
    void add(std::initializer_list<int> ids, int w, int h, const Draw& draw)
    {
        for (int id : ids)
            add(id, w, h, draw);
    }
    std::vector<SkinEntry> take()
    {
        // Sorting turns the coverage check into a position check: index i must hold id 101 + i. A
        // doubled 150 shows up as 150 where 151 is expected, and a missing 151 shows up as 152.
        std::sort(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
        // The catalogue covers 101 .. 394 exactly once each.
        for (int i = 0; i < static_cast<int>(entries_.size()); ++i)
            if (entries_[i].id != 101 + i)
                throw std::logic_error("skin catalogue: id " + std::to_string(101 + i) + " missing or doubled (found " +
                                       std::to_string(entries_[i].id) + ")");
        // The loop proves only that the ids run without a gap from 101. This size check adds the
        // upper end, since 294 consecutive ids from 101 finish at 394.
        if (entries_.size() != 294)
            throw std::logic_error("skin catalogue does not end at 394");
        // The vector is moved out rather than copied; SkinCatalogue does not use the Builder after
        // this call.
        return std::move(entries_);
    }

private:
    std::vector<SkinEntry> entries_;
};

// The text, look and font size are captured by value, so the drawer keeps the text as it was when
// the entry was added.
Draw plate(const QString& text, PlateLook look, int fontPx = 11)
{
    return [=](QPainter& p, const QRectF& r) { drawPlate(p, r, look, text, fontPx); };
}

// Strip texts are always drawn in the palette's text colour.
Draw stripText(const QString& text)
{
    return [=](QPainter& p, const QRectF& r) { drawStripText(p, r, text, pal::text); };
}

// List entries shown in the closed drop-down list over its dark field.
Draw entryText(const QString& text)
{
    return [=](QPainter& p, const QRectF& r) {
        // The field is inset 8 px on the left and 2 px on the right, then the font shrinks from 11
        // px until the text fits. A 72-wide entry leaves 62 px.
        drawFittedText(p, r.adjusted(8, 0, -2, 0), text, 11, pal::text, Qt::AlignVCenter | Qt::AlignLeft);
    };
}

void addPlaceholders(Builder& b)
{
    // These are closed id ranges that get a 22x22 placeholder, filling the ids the other add
    // functions skip. For example, 256..268 lies between the input texts at 251..255 and the value
    // box at 269.
    const std::pair<int, int> ranges[] = {{109, 109}, {111, 111}, {114, 128}, {138, 139}, {145, 149},
                                          {176, 179}, {184, 187}, {200, 207}, {210, 215}, {222, 223},
                                          {256, 268}, {278, 278}, {304, 305}, {307, 307}, {360, 360},
                                          {373, 373}};
    for (auto [first, last] : ranges)
        for (int id = first; id <= last; ++id)
            b.add(id, 22, 22, [](QPainter& p, const QRectF& r) { drawPlaceholder(p, r); });
}

void addSliders(Builder& b)
{
    // Value boxes fill their whole image; only the size differs between 101, 269 and 382.
    b.add(101, 22, 14, [](QPainter& p, const QRectF& r) { drawValueBox(p, r); });
    b.add(269, 31, 13, [](QPainter& p, const QRectF& r) { drawValueBox(p, r); });
    b.add(382, 35, 13, [](QPainter& p, const QRectF& r) { drawValueBox(p, r); });

    // Fader thumbs: body 22 rows with the index line on row 11, a shadow below.
    b.add(102, 15, 30, [](QPainter& p, const QRectF&) {
        // The rectangle is ignored and a 22-row body is drawn at the top; 22 body rows plus 8
        // shadow rows fill the 30-row image exactly.
        drawThumb(p, QRectF(0, 0, 15, 22), true, ThumbLook::Normal, 8);
    });
    b.add(270, 15, 30, [](QPainter& p, const QRectF&) {
        drawThumb(p, QRectF(0, 0, 15, 22), true, ThumbLook::Selected, 8);
    });
    // The grey thumbs get the whole 16x20 image and no shadow rows.
    b.add(107, 16, 20, [](QPainter& p, const QRectF& r) { drawThumb(p, r, true, ThumbLook::Grey, 0); });
    b.add(137, 15, 30, [](QPainter& p, const QRectF&) {
        drawThumb(p, QRectF(0, 0, 15, 22), false, ThumbLook::Normal, 8);
    });
    b.add(108, 16, 20, [](QPainter& p, const QRectF& r) { drawThumb(p, r, false, ThumbLook::Grey, 0); });

    // Vertical fader (type 0): groove with scale, blue fill.
    b.add(104, 59, 177, [](QPainter& p, const QRectF&) {
        // The backplate runs from x 3 to 56, leaving 3 px clear on each side of the 59-wide image.
        drawPanel(p, QRectF(3, 0, 53, 177), 5);
        // The left scale has 10 intervals from row 24 to 147, about 12.3 px apart. Its ticks run
        // from x 25, 4 px left of the groove at 29, outward to 17.
        drawTicks(p, 24, 147, 10, 25, 17, true);
        // The right scale mirrors it, starting at x 38 (4 px right of the groove's right edge at
        // 34) and ending at 46.
        drawTicks(p, 24, 147, 10, 38, 46, true);
        drawGroove(p, kFaderGroove);
    });
    // The fill gets its own image of the same 59x177 size as image 104, so the two line up when
    // one is laid over the other.
    b.add(103, 59, 177, [](QPainter& p, const QRectF&) { drawFill(p, kFaderFill, Fill::Blue, true); });

    // Band strips (type 1): backplate, groove with the dB scale (long tick at 0 dB), value boxes.
    const auto strip = [](const QRectF& slot, qreal boxTop, qreal rowStep) {
        // Each call returns a separate drawer with its own copy of slot, boxTop and rowStep.
        return [=](QPainter& p, const QRectF& r) {
            drawPanel(p, r, 4);
            // There are six intervals from row 18 to 7 rows above the slot bottom, with the long
            // tick at index 2. The short style spans 18..113, about 15.8 px per step; the tall
            // style spans 18..140, about 20.3 px.
            drawTicks(p, 18, slot.bottom() - 7, 6, 28, 34, true, 2);
            drawGroove(p, slot);
            // The box holds three value rows plus 2 px. Short style: 3 × 13.5 + 2 = 42.5 rows,
            // from 123 to 165.5. Tall style: 3 × 16 + 2 = 50 rows, from 156 to 206. Both fit
            // inside their image.
            const QRectF box(2, boxTop, 37, 3 * rowStep + 2);
            drawValueBox(p, box);
            // The save and restore keep the divider pen from staying set on the caller's painter.
            p.save();
            p.setPen(QPen(pal::lcdEdge, 1));
            // Two lines split the box into three rows. The +0.5 centres a 1 px line inside a pixel
            // row whenever boxTop + i × rowStep is a whole number.
            for (int i = 1; i < 3; ++i)
                p.drawLine(QPointF(4, boxTop + i * rowStep + 0.5), QPointF(37, boxTop + i * rowStep + 0.5));
            p.restore();
        };
    };
    b.add(113, 40, 181, strip(kStripSlot, 123, 13.5));
    b.add(374, 40, 216, strip(kStripSlotTall, 156, 16));
    // Each fill colour gets a short-style and a tall-style id, each drawn into an image of the
    // matching strip size.
    const struct { int shortId, tallId; Fill fill; } stripFills[] = {
        {112, 375, Fill::Blue}, {272, 377, Fill::Grey}, {276, 376, Fill::Magenta}};
    for (const auto& row : stripFills) {
        // The colour is copied out so each lambda captures only a Fill, not the local table row.
        const Fill f = row.fill;
        b.add(row.shortId, 40, 181, [f](QPainter& p, const QRectF&) { drawFill(p, kStripSlot, f, true); });
        b.add(row.tallId, 40, 216, [f](QPainter& p, const QRectF&) { drawFill(p, kStripSlotTall, f, true); });
    }

    // Horizontal tracks.
    // The band above the plate stays clear: the page prints the slider's name and unit
    // there, either side of the value box (HScrollSize 0 and 1).
    b.add(135, 146, 38, [](QPainter& p, const QRectF& r) {
        // The panel starts at row 14, leaving rows 0..13 free. The slot at rows 23..29 lies inside
        // the panel.
        drawPanel(p, r.adjusted(0, 14, 0, 0), 4);
        // There are 10 steps of 12.2 px from x 12 to 134. The ticks start at row 31, 2 px below
        // the slot's bottom at 29, and end at row 35.
        drawTicks(p, 12, 134, 10, 31, 35, false);
        drawGroove(p, kWideSlot);
    });
    b.add(140, 140, 28, [](QPainter& p, const QRectF& r) {
        drawPanel(p, r, 4);
        // This is the same kind of scale for the 140-wide track: x 7..129 and rows 19..23, under
        // the slot's bottom at 16.
        drawTicks(p, 7, 129, 10, 19, 23, false);
        drawGroove(p, kSlot);
    });
    b.add(220, 158, 24, [](QPainter& p, const QRectF& r) {
        drawPanel(p, r, 4);
        drawGroove(p, kLevelSlot);
        // This track has no scale. Opaque gaps cut the groove into segments, whereas the segmented
        // fills below use a translucent gap colour with alpha 200.
        drawSegmentGaps(p, kLevelSlot, QColor(0x1e, 0x22, 0x28));
    });
    const struct { int id; int w; int h; QRectF slot; Fill fill; bool segmented; } fills[] = {
        {136, 146, 38, kWideSlot, Fill::Blue, false}, {271, 146, 38, kWideSlot, Fill::Grey, false},
        {275, 146, 38, kWideSlot, Fill::Magenta, false}, {141, 140, 28, kSlot, Fill::Blue, false},
        {273, 140, 28, kSlot, Fill::Grey, false}, {277, 140, 28, kSlot, Fill::Magenta, false},
        {221, 158, 24, kLevelSlot, Fill::Blue, true}, {274, 158, 24, kLevelSlot, Fill::Grey, true},
    };
    for (const auto& f : fills) {
        // The copy is captured by value, so each drawer keeps its own slot rectangle and flags
        // after the local table goes out of scope.
        const auto row = f;
        b.add(row.id, row.w, row.h, [row](QPainter& p, const QRectF&) {
            drawFill(p, row.slot, row.fill, false);
            if (row.segmented)
                drawSegmentGaps(p, row.slot, QColor(0x04, 0x05, 0x06, 200));
        });
    }

    // Filter-type buttons: selected, unselected, grey.
    const struct { int selected, unselected, grey; const char* text; } types[] = {
        {129, 130, 300, "P"}, {131, 132, 301, "LS"}, {133, 134, 302, "HS"}};
    for (const auto& t : types) {
        // The text is converted once per type and shared by value among that type's three drawers.
        const QString text = QString::fromLatin1(t.text);
        b.add(t.selected, 12, 12, [text](QPainter& p, const QRectF& r) { drawTypeButton(p, r, text, PlateLook::Active); });
        b.add(t.unselected, 12, 12, [text](QPainter& p, const QRectF& r) { drawTypeButton(p, r, text, PlateLook::Normal); });
        b.add(t.grey, 12, 12, [text](QPainter& p, const QRectF& r) { drawTypeButton(p, r, text, PlateLook::Grey); });
    }
    b.add(294, 11, 11, [](QPainter& p, const QRectF& r) { drawCheckBox(p, r, false); });
    b.add(295, 11, 11, [](QPainter& p, const QRectF& r) { drawCheckBox(p, r, true); });
    // Sign button: "-" normal, "-" pressed, "+" normal, "+" pressed.
    const struct { int id; bool plus, pressed; } signs[] = {
        {308, false, false}, {309, false, true}, {310, true, false}, {311, true, true}};
    for (const auto& s : signs) {
        // The row is copied for the same reason as the fill rows: the drawer outlives the local
        // table.
        const auto row = s;
        b.add(row.id, 8, 11, [row](QPainter& p, const QRectF& r) { drawSignButton(p, r, row.plus, row.pressed); });
    }

    b.add(182, 127, 127, [](QPainter& p, const QRectF& r) { drawKnob(p, r); });
    // The two shadow images differ only in strength, 1.0 against 0.6.
    b.add(183, 127, 127, [](QPainter& p, const QRectF& r) { drawKnobShadow(p, r, 1.0); });
    b.add(306, 127, 127, [](QPainter& p, const QRectF& r) { drawKnobShadow(p, r, 0.6); });
}

void addLists(Builder& b)
{
    b.add(144, 65, 20, [](QPainter& p, const QRectF& r) { drawField(p, r); });
    b.add(150, 119, 20, [](QPainter& p, const QRectF& r) { drawField(p, r); });
    // The same unpressed and pressed framed arrow each serve two ids.
    b.add({151, 227}, 13, 9, [](QPainter& p, const QRectF& r) { drawDownArrow(p, r, false, true); });
    b.add({152, 228}, 13, 9, [](QPainter& p, const QRectF& r) { drawDownArrow(p, r, true, true); });
    // This is a larger 16x19 arrow, drawn unpressed and framed like 151.
    b.add(394, 16, 19, [](QPainter& p, const QRectF& r) { drawDownArrow(p, r, false, true); });
    b.add(316, 143, 27, [](QPainter& p, const QRectF& r) { drawVeil(p, r); });

    const struct { int id; int w; const char* text; } texts[] = {
        {153, 84, "LinkWitz 48dB"}, {154, 84, "LinkWitz 24dB"}, {155, 104, "ButterWorth 12dB"},
        {156, 71, "Bessel 24dB"}, {157, 71, "Bessel 12dB"}, {224, 104, "ButterWorth 12dB"},
        {225, 104, "ButterWorth 24dB"}};
    // These are strip texts 8 rows high, with widths from 71 to 104. "ButterWorth 12dB" appears at
    // both 155 and 224.
    for (const auto& t : texts)
        b.add(t.id, t.w, 8, stripText(QString::fromLatin1(t.text)));
    const char* inputs[] = {"AUX", "BGM", "OPT", "COAX", "BT"};
    // The input names go to ids 251..255, each 49x12.
    for (int i = 0; i < 5; ++i)
        b.add(251 + i, 49, 12, stripText(QString::fromLatin1(inputs[i])));
    // QT_TRANSLATE_NOOP only marks these strings under the MComboBox context; the lookup happens
    // in translate in the loop below.
    const char* reverbs[] = {QT_TRANSLATE_NOOP("MComboBox", "Custom"),     QT_TRANSLATE_NOOP("MComboBox", "Room"),
                             QT_TRANSLATE_NOOP("MComboBox", "Small Hall"), QT_TRANSLATE_NOOP("MComboBox", "Large Hall"),
                             QT_TRANSLATE_NOOP("MComboBox", "Voice"),      QT_TRANSLATE_NOOP("MComboBox", "Church"),
                             QT_TRANSLATE_NOOP("MComboBox", "Large Church")};
    // The reverb names go to ids 318..324, 12 rows high.
    for (int i = 0; i < 7; ++i)
        b.add(318 + i, 70, 12, stripText(QCoreApplication::translate("MComboBox", reverbs[i])));
    // i = 0 gives "Mode 1" at 229, and i = 10 gives "Mode 11" at 239, just before the key displays
    // start at 240.
    for (int i = 0; i < 11; ++i)
        b.add(229 + i, 72, 20, entryText(QCoreApplication::translate("MComboBox", "Mode %1").arg(i + 1)));
    const char* plates[] = {"OFF", "ON", "Off", "1", "2", "3", "-6dB", "-3dB", "0dB", "+3dB"};
    // The ten entry texts go to ids 363..372; for example, "-6dB" at index 6 lands on 369.
    for (int i = 0; i < 10; ++i)
        b.add(363 + i, 72, 20, entryText(QString::fromLatin1(plates[i])));
}

void addButtons(Builder& b)
{
    // Page tabs: dark (not shown) and grey (the page on screen).
    // Words drawn into the images are those of the windows, in the language of the catalogue
    // installed (main.cpp draws the skin of each language with it).
    const char* const tabs[] = {QT_TRANSLATE_NOOP("Layout", "Music"),  QT_TRANSLATE_NOOP("Layout", "Mic"),
                                QT_TRANSLATE_NOOP("Layout", "话筒3"),  QT_TRANSLATE_NOOP("Layout", "Effect"),
                                QT_TRANSLATE_NOOP("Layout", "Main"),   QT_TRANSLATE_NOOP("Layout", "Center"),
                                QT_TRANSLATE_NOOP("Layout", "Surr"),   QT_TRANSLATE_NOOP("Layout", "Sub"),
                                QT_TRANSLATE_NOOP("Layout", "Rec")};
    // Each tab gets an even id unselected and the next odd id selected: i = 0 gives 158 and 159,
    // and i = 8 gives 174 and 175.
    for (int i = 0; i < 9; ++i) {
        // The text is translated here, so the drawer captures the final words.
        const QString t = QCoreApplication::translate("Layout", tabs[i]);
        b.add(158 + 2 * i, 104, 33, [t](QPainter& p, const QRectF& r) { drawTab(p, r, false, t); });
        b.add(159 + 2 * i, 104, 33, [t](QPainter& p, const QRectF& r) { drawTab(p, r, true, t); });
    }
    // The three locked tabs are identical and share one drawer.
    b.add({385, 386, 387}, 104, 33, [](QPainter& p, const QRectF& r) { drawLockedTab(p, r); });

    // Plates in pairs: the first is the resting state, the second the pressed or chosen one.
    b.add(105, 72, 30, plate(QCoreApplication::translate("SkinCatalogue", "程序管理"), PlateLook::Normal, 13));
    b.add(106, 72, 30, plate(QCoreApplication::translate("SkinCatalogue", "程序管理"), PlateLook::Pressed, 13));
    b.add(180, 72, 30, plate(QCoreApplication::translate("SkinCatalogue", "开机设置"), PlateLook::Normal, 13));
    b.add(181, 72, 30, plate(QCoreApplication::translate("SkinCatalogue", "开机设置"), PlateLook::Pressed, 13));
    b.add(188, 71, 22, plate(QCoreApplication::translate("Layout", "Reset"), PlateLook::Normal));
    b.add(189, 71, 22, plate(QCoreApplication::translate("Layout", "Reset"), PlateLook::Pressed));
    b.add(190, 71, 22, plate(QCoreApplication::translate("Layout", "Bypass"), PlateLook::Normal));
    b.add(191, 71, 22, plate(QCoreApplication::translate("Layout", "Bypass"), PlateLook::Engaged));
    b.add(284, 71, 22, plate(QCoreApplication::translate("Layout", "Mode Copy"), PlateLook::Normal));
    b.add(285, 71, 22, plate(QCoreApplication::translate("Layout", "Mode Copy"), PlateLook::Pressed));
    // For Mic Copy the pressed look takes the lower id, 314, and the resting look 315.
    b.add(314, 71, 22, plate(QCoreApplication::translate("Layout", "Mic Copy"), PlateLook::Pressed));
    b.add(315, 71, 22, plate(QCoreApplication::translate("Layout", "Mic Copy"), PlateLook::Normal));
    // The narrow 38-wide plates use a 10 px font instead of the default 11.
    b.add(280, 38, 22, plate(QCoreApplication::translate("Layout", "Disc"), PlateLook::Normal, 10));
    b.add(281, 38, 22, plate(QCoreApplication::translate("Layout", "Disc"), PlateLook::ActiveMagenta, 10));
    b.add(282, 38, 22, plate(QCoreApplication::translate("Layout", "Sing"), PlateLook::Normal, 10));
    b.add(283, 38, 22, plate(QCoreApplication::translate("Layout", "Sing"), PlateLook::Active, 10));
    b.add(296, 38, 22, plate(QCoreApplication::translate("Layout", "Auto"), PlateLook::Normal, 10));
    b.add(297, 38, 22, plate(QCoreApplication::translate("Layout", "Auto"), PlateLook::Active, 10));
    b.add(298, 38, 22, plate(QCoreApplication::translate("Layout", "Manual"), PlateLook::Normal, 10));
    b.add(299, 38, 22, plate(QCoreApplication::translate("Layout", "Manual"), PlateLook::Active, 10));
    // The effect view buttons show their second image (the even id) while their view is on.
    const char* views[] = {QT_TRANSLATE_NOOP("Layout", "Rev EQ"), QT_TRANSLATE_NOOP("Layout", "Echo EQ"),
                           QT_TRANSLATE_NOOP("Layout", "Eff EQ")};
    for (int i = 0; i < 3; ++i) {
        // The even id gets the Active look; i = 1 puts "Echo EQ" at 288 Active and 289 Normal.
        b.add(286 + 2 * i, 72, 31, plate(QCoreApplication::translate("Layout", views[i]), PlateLook::Active, 12));
        b.add(287 + 2 * i, 72, 31, plate(QCoreApplication::translate("Layout", views[i]), PlateLook::Normal, 12));
    }
    // Profession has three looks, and the grey one sits apart at 317.
    b.add(312, 67, 29, plate(QCoreApplication::translate("Layout", "Profession"), PlateLook::Normal));
    b.add(313, 67, 29, plate(QCoreApplication::translate("Layout", "Profession"), PlateLook::Active));
    b.add(317, 67, 29, plate(QCoreApplication::translate("Layout", "Profession"), PlateLook::Grey));
    b.add(389, 71, 22, plate(QCoreApplication::translate("Layout", "Recall"), PlateLook::Normal));
    b.add(390, 71, 22, plate(QCoreApplication::translate("Layout", "Recall"), PlateLook::Pressed));
    b.add(391, 71, 22, plate(QCoreApplication::translate("Layout", "Save"), PlateLook::Normal));
    b.add(392, 71, 22, plate(QCoreApplication::translate("Layout", "Save"), PlateLook::Pressed));
    // Save alone has a third image, in the Highlight look.
    b.add(393, 71, 22, plate(QCoreApplication::translate("Layout", "Save"), PlateLook::Highlight));

    // k runs from -5 to 5 onto ids 240..250, with k = 0 at 245.
    for (int k = -5; k <= 5; ++k) {
        // Positive values get an explicit plus. k = 3 gives "Key: +3" at 248, k = -3 gives "Key:
        // -3" at 242, and k = 0 gives "Key: 0".
        const QString text = QCoreApplication::translate("ControlAccessibility", "Key: %1")
                                 .arg(k > 0 ? QStringLiteral("+%1").arg(k) : QString::number(k));
        b.add(245 + k, 58, 22, [text](QPainter& p, const QRectF& r) { drawLcd(p, r, text); });
    }

    // The four speaker ids cover every combination of the two flags.
    b.add(142, 24, 20, [](QPainter& p, const QRectF& r) { drawSpeaker(p, r, false, false); });
    b.add(143, 24, 20, [](QPainter& p, const QRectF& r) { drawSpeaker(p, r, true, false); });
    b.add(292, 24, 20, [](QPainter& p, const QRectF& r) { drawSpeaker(p, r, false, true); });
    b.add(293, 24, 20, [](QPainter& p, const QRectF& r) { drawSpeaker(p, r, true, true); });
    // Each arrow direction comes in the text colour and in pal::blueHi.
    b.add(192, 23, 22, [](QPainter& p, const QRectF& r) { drawTurnArrow(p, r, true, pal::text); });
    b.add(193, 23, 22, [](QPainter& p, const QRectF& r) { drawTurnArrow(p, r, true, pal::blueHi); });
    b.add(194, 23, 22, [](QPainter& p, const QRectF& r) { drawTurnArrow(p, r, false, pal::text); });
    b.add(195, 23, 22, [](QPainter& p, const QRectF& r) { drawTurnArrow(p, r, false, pal::blueHi); });
    // The second flag is false for 380 and 381 and true for 196 and 197; the first flag alternates
    // within each pair.
    b.add(380, 74, 17, [](QPainter& p, const QRectF& r) { drawSwitch(p, r, true, false); });
    b.add(381, 74, 17, [](QPainter& p, const QRectF& r) { drawSwitch(p, r, false, false); });
    b.add(196, 74, 17, [](QPainter& p, const QRectF& r) { drawSwitch(p, r, true, true); });
    b.add(197, 74, 17, [](QPainter& p, const QRectF& r) { drawSwitch(p, r, false, true); });
    b.add(378, 29, 27, [](QPainter& p, const QRectF& r) { drawRoundButton(p, r, RoundLook::On); });
    b.add(379, 29, 27, [](QPainter& p, const QRectF& r) { drawRoundButton(p, r, RoundLook::Off); });
    // One grey round button serves both 198 and 199.
    b.add({198, 199}, 29, 27, [](QPainter& p, const QRectF& r) { drawRoundButton(p, r, RoundLook::Grey); });
    b.add(208, 24, 24, [](QPainter& p, const QRectF& r) { drawWindowButton(p, r, true, false); });
    b.add(209, 24, 24, [](QPainter& p, const QRectF& r) { drawWindowButton(p, r, true, true); });
    b.add(216, 23, 24, [](QPainter& p, const QRectF& r) { drawWindowButton(p, r, false, false); });
    b.add(217, 23, 24, [](QPainter& p, const QRectF& r) { drawWindowButton(p, r, false, true); });
    b.add(218, 16, 16, [](QPainter& p, const QRectF& r) { drawOptionDot(p, r, false); });
    b.add(219, 16, 16, [](QPainter& p, const QRectF& r) { drawOptionDot(p, r, true); });
    b.add(359, 102, 27, [](QPainter& p, const QRectF& r) {
        // The three link indicators differ in flag, colour and caption. Offline uses pal::red
        // passed through QColor::darker(130), which divides its brightness by 1.3.
        drawLinkIndicator(p, r, false, pal::red.darker(130),
                          QCoreApplication::translate("ControlAccessibility", "Offline Mode"));
    });
    b.add(361, 102, 27, [](QPainter& p, const QRectF& r) {
        drawLinkIndicator(p, r, true, pal::amber, QCoreApplication::translate("ControlAccessibility", "Searching..."));
    });
    b.add(362, 102, 27, [](QPainter& p, const QRectF& r) {
        drawLinkIndicator(p, r, true, pal::green, QCoreApplication::translate("ControlAccessibility", "Online"));
    });
    b.add(110, 100, 30, [](QPainter& p, const QRectF& r) { drawLogo(p, r); });
}

void addGraph(Builder& b)
{
    // At 1000x400, the graph panel is the largest image in the catalogue.
    b.add(303, 1000, 400, [](QPainter& p, const QRectF& r) { drawGraphPanel(p, r); });
    b.add(226, 252, 45, [](QPainter& p, const QRectF& r) {
        drawOverlayText(p, r, QCoreApplication::translate("SkinCatalogue", "EQ BYPASS"), pal::amber);
    });
    // 279 and 388 draw the same grey dot with the same colours.
    b.add(279, 12, 12, [](QPainter& p, const QRectF& r) { drawDot(p, r, pal::greyLo, pal::grey); });
    b.add(388, 12, 12, [](QPainter& p, const QRectF& r) { drawDot(p, r, pal::greyLo, pal::grey); });
    b.add(383, 10, 10, [](QPainter& p, const QRectF& r) { drawBlock(p, r); });
    b.add(384, 40, 14, [](QPainter& p, const QRectF& r) { drawLevelBars(p, r); });
    // The names are "1" to "15", then "H" and "L", 17 in all, which matches the loop bound below.
    const QStringList names = [] {
        QStringList n;
        for (int i = 1; i <= 15; ++i)
            n << QString::number(i);
        return n << QStringLiteral("H") << QStringLiteral("L");
    }();
    // Index i maps to large marker 325 + i (33x33) and small marker 342 + i (17x17); i = 15 puts
    // "H" at 340 and 357.
    for (int i = 0; i < 17; ++i) {
        const QString t = names[i];
        b.add(325 + i, 33, 33, [t](QPainter& p, const QRectF& r) { drawMarker(p, r, t, true); });
        b.add(342 + i, 17, 17, [t](QPainter& p, const QRectF& r) { drawMarker(p, r, t, false); });
    }
}

} // namespace

// The add functions may run in any order because take sorts the entries. If together they leave a
// gap or repeat an id, take throws std::logic_error and no catalogue is returned.
std::vector<SkinEntry> SkinCatalogue()
{
    Builder b;
    addPlaceholders(b);
    addSliders(b);
    addLists(b);
    addButtons(b);
    addGraph(b);
    return b.take();
}

} // namespace skin
