// MScrollBar: the static images of each form and its moving parts.

#include "controls/MScrollBar.h"
#include "model/FieldRanges.h"

#include "common/Rounding.h"
#include "controls/ScrollBarForms.h"
#include "controls/SkinImages.h"
#include "model/ValueScales.h"

#include <QPainter>

#include <algorithm>

namespace vt {

namespace {

// textColour uses the second colour while the parameter is locked.
constexpr QRgb kTextColour = 0xFFDDDDDD;
constexpr QRgb kLockedTextColour = 0xFF888888;

// Coordinates are rounded to whole pixels, and the image is named by its numeric id and drawn with
// angle 0.
void Draw(const SkinImages& skin, QPainter& p, int id, qreal x, qreal y)
{
    float angle = 0.0f;
    DrawSkinImage(skin, QString::number(id), p, RoundToInt(x), RoundToInt(y), angle);
}

void Text(QPainter& p, const QString& text, QRgb colour, QPoint at, int cells)
{
    // The text position is passed on as an "x,y" string together with the cell count.
    DrawSkinText(p, text, colour, QStringLiteral("%1,%2").arg(at.x()).arg(at.y()), cells);
}

// Keeps a stored index within a table of count entries, so an out-of-range frequency or Q still
// draws the text of the nearest entry.
int ClampIndex(int index, int count) { return std::clamp(index, 0, count - 1); }

} // namespace

QString MScrollBar::valueText() const
{
    // A band strip shows gain as position plus 10 (position 240 shows 250), unless a gain beyond
    // the track is stored.
    if (type_ == 1)
        return GainText(beyondEndValue_ >= 0 ? beyondEndValue_ : std::min(position_, maxValue_) + 10);
    return validValueType() ? PositionText(valueType_, std::min(position_, maxValue_)) : QString();
}

QRgb MScrollBar::textColour() const
{
    return locked() ? kLockedTextColour : kTextColour;
}

void MScrollBar::paintStaticLayer(QPainter& p)
{
    // The static layer holds each form's background and fixed images; a hidden slider draws none.
    if (!tVisible_)
        return;
    const SkinImages& s = skin();
    switch (type_) {
    case 0:
        Draw(s, p, 104, 0, 2);
        Draw(s, p, 269, 22, 160);
        break;
    case 1:
        Draw(s, p, tallStyle_ ? 374 : 113, 0, 0);
        // Label id 0 means no label image is drawn.
        if (labelId_ != 0)
            Draw(s, p, labelId_, 15, 0);
        break;
    case 2: {
        const HScrollLayout& l = HScrollLayoutOf(hLayout_);
        Draw(s, p, l.image1, 0, 0);
        Draw(s, p, l.image2, l.image2At.x(), l.image2At.y());
        break;
    }
    case 3:
        Draw(s, p, 135, 0, 0);
        Draw(s, p, 139, 126, 5);
        break;
    case 4:
        Draw(s, p, 140, 0, 0);
        Draw(s, p, 138, 57, 1.5);
        break;
    case 5:
        Draw(s, p, 382, 47, 140);
        break;
    case 6:
        Draw(s, p, 220, 0, 0);
        Draw(s, p, 101, 157, 7);
        break;
    case 7:
        Draw(s, p, 135, 0, 0);
        Draw(s, p, valueType_ != 0 ? 269 : 101, 135, 5);
        break;
    default:
        break;
    }
}

void MScrollBar::paintMovingParts(QPainter& p)
{
    if (!tVisible_)
        return;
    // The position is clamped before drawing, so the thumb and the text never go past the track's
    // end.
    position_ = std::min(position_, maxValue_);
    const qreal c = thumbCentre();
    switch (type_) {
    case 0: paintFader(p, c); break;
    case 1: paintStrip(p, c); break;
    // The last argument is the cell count for the value text: 3 for type 2 and 6 for types 3 and
    // 7.
    case 2: paintHorizontal(p, c, 3); break;
    case 3:
    case 7: paintHorizontal(p, c, 6); break;
    case 4: paintSmall(p, c); break;
    case 5: paintKnob(p); break;
    case 6: paintLevel(p, c); break;
    default: break;
    }
}

void MScrollBar::paintSignButton(QPainter& p, QPoint at)
{
    // There are four images: flag set or clear, each either pressed or released.
    const int id = signFlag_ ? (signPressed_ ? 309 : 308) : (signPressed_ ? 311 : 310);
    Draw(skin(), p, id, at.x(), at.y());
}

void MScrollBar::paintFader(QPainter& p, qreal c)
{
    const bool isLocked = locked();
    // A locked fader draws no fill below the thumb and shows the locked thumb image; the focus
    // image is used only when unlocked.
    if (!isLocked)
        DrawSkinImageBelow(skin(), QStringLiteral("103"), p, c);
    Draw(skin(), p, isLocked ? 107 : (forceShowFocus_ ? 270 : 102), 24, c - 11);
    Text(p, valueText(), textColour(), {30, 160}, 2);
    paintSignButton(p, {13, 161});
}

void MScrollBar::paintStrip(QPainter& p, qreal c)
{
    const SkinImages& s = skin();
    const bool isLocked = locked();
    const bool tall = tallStyle_ != 0;
    const StripRows rows{tallStyle_};
    int track = tall ? 375 : 112;
    // Grey for locked or EQ-disabled takes precedence over the bass-mode colour.
    if (isLocked || eqDisabled_)
        track = tall ? 377 : 272;
    else if (bassColour())
        track = tall ? 376 : 276;
    DrawSkinImageBelow(s, QString::number(track), p, c);
    for (int k = 0; k < 3; ++k) {
        // Three filter-shape buttons are stacked 18 pixels apart; the one matching the Q type's
        // shape gets the selected image, or its locked variant.
        const int id = k == FilterShape(qType_) ? (isLocked ? 300 + k : 129 + 2 * k) : 130 + 2 * k;
        Draw(s, p, id, 0, 60 + 18 * k);
    }
    // The focus thumb shows only when the strip is neither locked nor EQ-disabled.
    const int thumb = forceShowFocus_ && !isLocked && !eqDisabled_ ? 270 : (isLocked ? 107 : 102);
    Draw(s, p, thumb, 16, c - 8);
    const QRgb colour = textColour();
    Text(p, valueText(), colour, rows.gainText(), 4);
    // The Q text shows q_ for peaking filters and sQ_ for shelves.
    const int qIndex = ClampIndex(qType_ == 0 ? q_ : sQ_, kQCount);
    Text(p, QText(qIndex), colour, rows.qText(), 5);
    Text(p, FrequencyText(ClampIndex(freq_, kFrequencyCount)), colour, rows.freqText(), 4);
    const QPoint box = rows.bypassBox();
    Draw(s, p, eqDisabled_ ? 295 : 294, box.x(), box.y());
}

int MScrollBar::horizontalFill() const
{
    const HScrollLayout& l = HScrollLayoutOf(hLayout_);
    const bool isLocked = locked();
    // Per-bass-mode parameters turn grey when locked or EQ-disabled, and otherwise use the bass or
    // normal fill. Other parameters turn grey when locked, or when a mute address is set and
    // muted() holds.
    if (bassModeParam()) {
        if (isLocked || eqDisabled_)
            return l.fillGrey;
        return bassColour() ? l.fillBass : l.fillNormal;
    }
    if (muteAddr_ == 0 || isLocked)
        return isLocked ? l.fillGrey : l.fillNormal;
    return muted() ? l.fillGrey : l.fillNormal;
}

void MScrollBar::paintHorizontal(QPainter& p, qreal c, int cells)
{
    const HScrollLayout& l = HScrollLayoutOf(hLayout_);
    DrawSkinImageLeftOf(skin(), QString::number(horizontalFill()), p, c);
    Draw(skin(), p, locked() ? 108 : 137, c - 7.5, origin_.y());
    Text(p, valueText(), textColour(), l.textAt, cells);
    // Only horizontal layout 3 has a sign button, drawn one pixel lower while pressed.
    if (hScrollSize_ == 3)
        paintSignButton(p, {140, signPressed_ ? 6 : 5});
}

void MScrollBar::paintSmall(QPainter& p, qreal c)
{
    const bool isLocked = locked();
    int fill = 141;
    // Small sliders turn grey when locked, or when a per-bass-mode parameter is EQ-disabled.
    if (isLocked || (bassModeParam() && eqDisabled_))
        fill = 273;
    else if (bassColour())
        fill = 277;
    DrawSkinImageLeftOf(skin(), QString::number(fill), p, c);
    Draw(skin(), p, isLocked ? 108 : 137, c - 7.5, 18);
    Text(p, valueText(), textColour(), {64, 2}, 3);
}

void MScrollBar::paintKnob(QPainter& p)
{
    // The knob image is rotated to knobAngle, and the knob draws no fill.
    float angle = static_cast<float>(knobAngle());
    DrawSkinImage(skin(), QStringLiteral("182"), p, 0, 0, angle);
    Text(p, valueText(), textColour(), {58, 140}, 2);
}

void MScrollBar::paintLevel(QPainter& p, qreal c)
{
    // The mute fill shows only when a mute address is set and its parameter is at 1.
    const int fill = muteAddr_ != 0 && muted() ? 274 : 221;
    DrawSkinImageLeftOf(skin(), QString::number(fill), p, c);
    Draw(skin(), p, 137, c - 7.5, 4);
    Text(p, valueText(), textColour(), {159, 8}, 2);
}

} // namespace vt
